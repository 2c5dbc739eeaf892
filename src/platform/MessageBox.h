#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

// Flags and results of the program's message boxes.
enum : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_TYPEMASK = 0xF,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_ICONMASK = 0xF0,
};

enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// Shows a modal message box and returns the button pressed. An empty caption
// means the program's name, "Horalux".
int AfxMessageBox(QWidget* pOwner, const QString& strText, const QString& strCaption = QString(),
                  unsigned nType = MB_OK);

// A question whose answers are the program's own words ("Schreibgeschützt
// öffnen"): each button returns its id. A button with IDCANCEL is the way out
// (Escape, closing the box); nIcon takes the MB_ICON flags.
struct CMessageButton {
    int nId;
    QString strText;
};
int AfxMessageBox(QWidget* pOwner, const QString& strText, const QString& strCaption, unsigned nIcon,
                  const std::vector<CMessageButton>& buttons);

// Test seam: with test mode on, no box is shown; each call is recorded and
// answered from the queue (or with the box's first button when the queue is empty).
struct CShownMessageBox {
    QString strOwner; // object name of the owner window, empty for none
    QString strCaption;
    QString strText;
    unsigned nType = 0;
    QStringList buttons; // the buttons' texts, in order
    int nAnswer = 0;
};

namespace MessageBoxTest {
void SetTestMode(bool bOn);
bool IsTestMode();
void QueueAnswer(int nAnswer);
const std::vector<CShownMessageBox>& Shown();
void Clear(); // forgets the recorded boxes and any queued answers
} // namespace MessageBoxTest
