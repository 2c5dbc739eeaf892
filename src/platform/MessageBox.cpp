/*
 * Shows message boxes with a standard set of buttons or with the caller's own. Both AfxMessageBox
 * overloads reduce the call to a list of buttons and a fallback result, then pass it to ShowBox.
 * ShowBox runs the box and maps the clicked button back to its id, or, in test mode, records the
 * call and takes the next queued answer instead.
 */
#include "platform/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <deque>

namespace {
bool g_bTestMode = false;
std::deque<int> g_answers;
std::vector<CShownMessageBox> g_shown;

// The icon is a number under the mask, not a set of bits: 0x34 gives 0x30, the warning, although
// 0x30 contains the bits of 0x10 and 0x20.
QMessageBox::Icon IconOf(unsigned nType) {
    switch (nType & MB_ICONMASK) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Ids of the caller's own choosing end up as AcceptRole. The role only tells Qt how to treat the
// button; the result is found by the button itself.
QMessageBox::ButtonRole RoleOf(int nId) {
    switch (nId) {
    case IDYES:
        return QMessageBox::YesRole;
    case IDNO:
        return QMessageBox::NoRole;
    case IDCANCEL:
        return QMessageBox::RejectRole;
    default:
        return QMessageBox::AcceptRole;
    }
}

// The first button is the default. A box that bAnswerOnly is left by an
// answer only, not by Escape; nClosed is returned if it closes anyway.
int ShowBox(QWidget* pOwner, const QString& strText, const QString& strCaption, unsigned nType,
            const std::vector<CMessageButton>& buttons, int nClosed, bool bAnswerOnly) {
    const QString caption = strCaption.isEmpty() ? QStringLiteral("Horalux") : strCaption;
    if (g_bTestMode) {
        CShownMessageBox shown;
        shown.strOwner = pOwner ? pOwner->objectName() : QString();
        shown.strCaption = caption;
        shown.strText = strText;
        shown.nType = nType;
        for (const CMessageButton& button : buttons)
            shown.buttons << button.strText;
        // A queued answer is returned as it stands, without a check that the box has a button with
        // that id.
        if (!g_answers.empty()) {
            shown.nAnswer = g_answers.front();
            g_answers.pop_front();
        } else {
            shown.nAnswer = buttons.front().nId;
        }
        g_shown.push_back(shown);
        return shown.nAnswer;
    }

    QMessageBox box(IconOf(nType), caption, strText, QMessageBox::NoButton, pOwner);
    // The return value of exec is no id for buttons added by text, so each button is remembered
    // with its own and looked up after the box closes.
    std::vector<std::pair<QAbstractButton*, int>> ids;
    for (const CMessageButton& button : buttons)
        ids.emplace_back(box.addButton(button.strText, RoleOf(button.nId)), button.nId);
    // The list must hold at least one button, here as in test mode.
    box.setDefaultButton(static_cast<QPushButton*>(ids.front().first));
    if (bAnswerOnly)
        box.setEscapeButton(nullptr);
    box.exec();
    for (const auto& [button, id] : ids)
        if (box.clickedButton() == button)
            return id;
    return nClosed;
}
} // namespace

// The low four bits choose the buttons and the next four the icon: 0x24 is type 4, yes and no,
// with icon 0x20, the question mark. A type without a case gets a lone OK button.
int AfxMessageBox(QWidget* pOwner, const QString& strText, const QString& strCaption, unsigned nType) {
    const CMessageButton ok{IDOK, QStringLiteral("OK")};
    const CMessageButton yes{IDYES, QStringLiteral("&Ja")};
    const CMessageButton no{IDNO, QStringLiteral("&Nein")};
    const CMessageButton cancel{IDCANCEL, QStringLiteral("Abbrechen")};
    switch (nType & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return ShowBox(pOwner, strText, strCaption, nType, {ok, cancel}, IDCANCEL, false);
    case MB_YESNO:
        // A yes/no question has no way out but an answer.
        return ShowBox(pOwner, strText, strCaption, nType, {yes, no}, IDNO, true);
    case MB_YESNOCANCEL:
        return ShowBox(pOwner, strText, strCaption, nType, {yes, no, cancel}, IDCANCEL, false);
    default:
        return ShowBox(pOwner, strText, strCaption, nType, {ok}, IDCANCEL, false);
    }
}

int AfxMessageBox(QWidget* pOwner, const QString& strText, const QString& strCaption, unsigned nIcon,
                  const std::vector<CMessageButton>& buttons) {
    // Without an IDCANCEL button the last one gives the fallback result: ids 10 and 11 yield 11,
    // while a list with IDCANCEL anywhere yields 2. Type bits in nIcon are masked off and do not
    // reach the record.
    const bool bWayOut = std::any_of(buttons.begin(), buttons.end(),
                                     [](const CMessageButton& button) { return button.nId == IDCANCEL; });
    return ShowBox(pOwner, strText, strCaption, nIcon & MB_ICONMASK, buttons,
                   bWayOut ? int(IDCANCEL) : buttons.back().nId, !bWayOut);
}

namespace MessageBoxTest {
void SetTestMode(bool bOn) {
    g_bTestMode = bOn;
}
bool IsTestMode() {
    return g_bTestMode;
}
void QueueAnswer(int nAnswer) {
    g_answers.push_back(nAnswer);
}
const std::vector<CShownMessageBox>& Shown() {
    return g_shown;
}
void Clear() {
    g_shown.clear();
    g_answers.clear();
}
} // namespace MessageBoxTest
