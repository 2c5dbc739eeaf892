#include "platform/ComboBox.h"

#include <QFocusEvent>

CComboBox::CComboBox(QWidget* pParent) : QComboBox(pParent) {}

void CComboBox::hidePopup() {
    QComboBox::hidePopup();
    emit closedUp();
}

void CComboBox::focusOutEvent(QFocusEvent* pEvent) {
    QComboBox::focusOutEvent(pEvent);
    if (pEvent->reason() != Qt::PopupFocusReason)
        emit killFocus();
}
