#pragma once

#include <functional>

class QWidget;

// Runs fn once, from the event loop, after the window's first paint: for
// start-up work the first sight of the window need not wait for.
void AfterFirstPaint(QWidget* pWindow, std::function<void()> fn);
