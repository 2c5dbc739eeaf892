#include "view/FormSurface.h"

#include "view/HoraluxView.h"

#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

CFormSurface::CFormSurface(CHoraluxView* pView) : QWidget(pView), m_pView(pView) {
    setMouseTracking(true);
}

namespace {
// Static texts, pictures and lines let the mouse through to the form; every
// other control keeps it.
bool IsStatic(const QWidget* pChild) {
    return qobject_cast<const QLabel*>(pChild) || pChild->metaObject() == &QFrame::staticMetaObject;
}
} // namespace

bool CFormSurface::IsOwnSurfaceAt(const QPoint& pt) const {
    QWidget* pChild = childAt(pt);
    if (!pChild)
        return true;
    while (pChild->parentWidget() != this)
        pChild = pChild->parentWidget();
    return IsStatic(pChild);
}

void CFormSurface::TakeMovesFromStatics() {
    // Qt gives a move without a pressed button only to a widget that tracks the
    // mouse, and drops it there when that widget does not: it would never reach
    // the surface below. A static that tracks the mouse ignores the move, which
    // then goes on to the surface.
    for (QWidget* pChild : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (IsStatic(pChild))
            pChild->setMouseTracking(true);
    }
}

void CFormSurface::mouseMoveEvent(QMouseEvent* pEvent) {
    if (IsOwnSurfaceAt(pEvent->position().toPoint()))
        m_pView->OnMouseMove();
    QWidget::mouseMoveEvent(pEvent);
}

void CFormSurface::mouseReleaseEvent(QMouseEvent* pEvent) {
    // One release shows one menu: the release is not passed on, so no second
    // context-menu request follows from it.
    if (pEvent->button() == Qt::RightButton) {
        m_pView->OnRButtonUp(pEvent->position().toPoint());
        return;
    }
    QWidget::mouseReleaseEvent(pEvent);
}

void CFormSurface::contextMenuEvent(QContextMenuEvent* pEvent) {
    if (pEvent->reason() == QContextMenuEvent::Mouse)
        return; // the right-button release shows the menu
    m_pView->OnContextMenu(pEvent->globalPos());
}
