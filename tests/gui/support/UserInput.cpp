#include "support/UserInput.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWindow>

void ClickInWindow(QWidget* pWidget, QPoint point) {
    QWidget* pWindow = pWidget->window();
    QTest::mouseClick(pWindow->windowHandle(), Qt::LeftButton, {}, pWidget->mapTo(pWindow, point));
}

void ClickInWindow(QWidget* pWidget) { ClickInWindow(pWidget, pWidget->rect().center()); }

bool ChooseFromButtonMenu(QToolButton* pButton, QAction* pAction) {
    QMenu* pMenu = pButton->menu();
    if (!pMenu || !pMenu->actions().contains(pAction))
        return false;
    // The button runs the menu in a loop of its own until it closes, so the
    // click on the entry is queued from the menu's showing and runs inside it.
    const QMetaObject::Connection shown = QObject::connect(pMenu, &QMenu::aboutToShow, pMenu, [pMenu, pAction] {
        QMetaObject::invokeMethod(
            pMenu,
            [pMenu, pAction] {
                QTest::mouseClick(pMenu->windowHandle(), Qt::LeftButton, {}, pMenu->actionGeometry(pAction).center());
                // An entry that did not take the click must not leave the test in the menu's loop.
                if (pMenu->isVisible())
                    pMenu->close();
            },
            Qt::QueuedConnection);
    });
    QSignalSpy triggered(pAction, &QAction::triggered);
    // The arrow is the button's right edge.
    ClickInWindow(pButton, QPoint(pButton->width() - 4, pButton->height() / 2));
    QObject::disconnect(shown);
    return triggered.count() == 1;
}
