#include "platform/ComboBox.h"

#include <QAbstractItemView>
#include <QFocusEvent>

CComboBox::CComboBox(QWidget* pParent) : QComboBox(pParent) {}

void CComboBox::hidePopup() {
    // Qt also calls this when the box itself is hidden; only a list that was
    // open can close up.
    const bool bWasOpen = view() && view()->isVisible();
    QComboBox::hidePopup();
    if (bWasOpen)
        emit closedUp();
}

void CComboBox::focusOutEvent(QFocusEvent* pEvent) {
    QComboBox::focusOutEvent(pEvent);
    // Opening the list can move the focus more than once (first to the popup,
    // then within it); none of that is the box losing the focus.
    const bool bOwnListOpen = view() && view()->isVisible();
    if (pEvent->reason() != Qt::PopupFocusReason && !bOwnListOpen)
        emit killFocus();
}
