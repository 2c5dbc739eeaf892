#pragma once

#include <QComboBox>

// An editable combo box that says when its list closes and when it loses the
// focus to another control (not when its own list takes the focus).
class CComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CComboBox(QWidget* pParent = nullptr);
    void hidePopup() override;

signals:
    void closedUp();
    void killFocus();

protected:
    void focusOutEvent(QFocusEvent* pEvent) override;
};
