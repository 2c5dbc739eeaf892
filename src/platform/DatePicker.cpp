#include "platform/DatePicker.h"

#include <QKeyEvent>
#include <QLineEdit>

CDatePicker::CDatePicker(QWidget* pParent) : QDateEdit(pParent) {}

void CDatePicker::keyPressEvent(QKeyEvent* pEvent) {
    const QString typed = pEvent->text();
    QLineEdit* pEdit = lineEdit();
    const QString text = pEdit->text();
    const int nPos = pEdit->hasSelectedText() ? pEdit->selectionStart() : pEdit->cursorPosition();
    // At the start of a part: the text's start or just after a separator.
    const bool bPartStart = nPos == 0 || (nPos <= text.size() && !text.at(nPos - 1).isDigit());
    if (typed.size() == 1 && typed.at(0).isDigit()) {
        if (bPartStart && !pEdit->hasSelectedText())
            setSelectedSection(currentSection());
    } else if (typed.size() == 1 && !typed.at(0).isSpace() && bPartStart && nPos > 0 &&
               text.at(nPos - 1) == typed.at(0)) {
        // The separator after a part whose last digit already moved on to the
        // next part: typing "01.03.2026" in full lands where it reads.
        return;
    }
    QDateEdit::keyPressEvent(pEvent);
}
