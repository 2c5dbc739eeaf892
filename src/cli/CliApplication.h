#pragma once

#include <QCoreApplication>

#include <memory>

// The application object of horalux-cli. Commands that draw pages lay their
// notes out like the program's text boxes, which takes the widget kit; they
// get a widget application on the offscreen platform (unless QT_QPA_PLATFORM
// names another), so they need no display. All others stay without a GUI.
std::unique_ptr<QCoreApplication> CreateCliApplication(int& argc, char** argv);
