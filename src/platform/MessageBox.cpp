#include "platform/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <deque>

namespace {
bool g_bTestMode = false;
std::deque<int> g_answers;
std::vector<CShownMessageBox> g_shown;

int FirstButton(unsigned nType) {
    switch (nType & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return IDYES;
    default:
        return IDOK;
    }
}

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
} // namespace

int AfxMessageBox(QWidget* pOwner, const QString& strText, const QString& strCaption, unsigned nType) {
    const QString caption = strCaption.isEmpty() ? QStringLiteral("Horalux") : strCaption;
    if (g_bTestMode) {
        CShownMessageBox shown;
        shown.strOwner = pOwner ? pOwner->objectName() : QString();
        shown.strCaption = caption;
        shown.strText = strText;
        shown.nType = nType;
        if (!g_answers.empty()) {
            shown.nAnswer = g_answers.front();
            g_answers.pop_front();
        } else {
            shown.nAnswer = FirstButton(nType);
        }
        g_shown.push_back(shown);
        return shown.nAnswer;
    }

    QMessageBox box(IconOf(nType), caption, strText, QMessageBox::NoButton, pOwner);
    struct Button {
        int nId;
        QString strText;
        QMessageBox::ButtonRole role;
    };
    std::vector<Button> buttons;
    switch (nType & MB_TYPEMASK) {
    case MB_OKCANCEL:
        buttons = {{IDOK, QStringLiteral("OK"), QMessageBox::AcceptRole},
                   {IDCANCEL, QStringLiteral("Abbrechen"), QMessageBox::RejectRole}};
        break;
    case MB_YESNO:
        buttons = {{IDYES, QStringLiteral("&Ja"), QMessageBox::YesRole},
                   {IDNO, QStringLiteral("&Nein"), QMessageBox::NoRole}};
        break;
    case MB_YESNOCANCEL:
        buttons = {{IDYES, QStringLiteral("&Ja"), QMessageBox::YesRole},
                   {IDNO, QStringLiteral("&Nein"), QMessageBox::NoRole},
                   {IDCANCEL, QStringLiteral("Abbrechen"), QMessageBox::RejectRole}};
        break;
    default:
        buttons = {{IDOK, QStringLiteral("OK"), QMessageBox::AcceptRole}};
        break;
    }
    std::vector<std::pair<QAbstractButton*, int>> ids;
    for (const Button& b : buttons)
        ids.emplace_back(box.addButton(b.strText, b.role), b.nId);
    box.setDefaultButton(static_cast<QPushButton*>(ids.front().first));
    if ((nType & MB_TYPEMASK) == MB_YESNO)
        box.setEscapeButton(nullptr); // a yes/no question has no way out but an answer
    box.exec();
    for (const auto& [button, id] : ids)
        if (box.clickedButton() == button)
            return id;
    return (nType & MB_TYPEMASK) == MB_YESNO ? IDNO : IDCANCEL;
}

namespace MessageBoxTest {
void SetTestMode(bool bOn) { g_bTestMode = bOn; }
bool IsTestMode() { return g_bTestMode; }
void QueueAnswer(int nAnswer) { g_answers.push_back(nAnswer); }
const std::vector<CShownMessageBox>& Shown() { return g_shown; }
void Clear() {
    g_shown.clear();
    g_answers.clear();
}
} // namespace MessageBoxTest
