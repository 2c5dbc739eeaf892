#include "view/FormSurface.h"

#include "view/HoraluxView.h"

#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

CFormSurface::CFormSurface(CHoraluxView* pView) : QWidget(pView), m_pView(pView) {
    setMouseTracking(true);
    setAutoFillBackground(true);
}

bool CFormSurface::IsOwnSurfaceAt(const QPoint& pt) const {
    QWidget* pChild = childAt(pt);
    if (!pChild)
        return true;
    while (pChild->parentWidget() != this)
        pChild = pChild->parentWidget();
    // Static texts and lines let the mouse through to the form; every other
    // control keeps it.
    return qobject_cast<QLabel*>(pChild) || pChild->metaObject() == &QFrame::staticMetaObject;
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
