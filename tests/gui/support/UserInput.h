#pragma once

#include <QPoint>

class QAction;
class QToolButton;
class QWidget;

// Input as the window system delivers it: clicks at a widget's place in its
// top-level window, which hands them to whatever lies there.

// A click at point (in pWidget's own coordinates; its centre when left out).
void ClickInWindow(QWidget* pWidget, QPoint point);
void ClickInWindow(QWidget* pWidget);

// Chooses pAction from the menu on a tool button's arrow: a click on the
// arrow, then a click on the entry once the menu shows. True when the entry
// was triggered by it.
bool ChooseFromButtonMenu(QToolButton* pButton, QAction* pAction);
