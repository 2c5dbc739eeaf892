/*
 * Edits a year's vacation account, held as texts in members that mirror the edits. A change in an
 * input edit passes from OnNotify to OnChangeVacationField, which reads the edits into the members
 * and takes out a typed comma; RecomputeRemaining then derives the remainder and writes everything
 * back. The order of kInputIds ties each edit to its member, and MemberOf does that lookup for
 * both the data exchange and the change handler. Account and SetAccount move the whole account out
 * and in through the members only.
 */
#include "view/UrlaubDlg.h"

#include "calc/Vacation.h"
#include "view/Colors.h"

#include <algorithm>

CUrlaubDlg::CUrlaubDlg(QWidget* pParent) : CDialog(QStringLiteral("Urlaub..."), 273, 297, pParent) {
    setObjectName(QStringLiteral("314"));
}

std::vector<CtlSpec> CUrlaubDlg::ControlTable() const {
    static const char* const kMonthLabels[12] = {
        "Genommen Januar:",    "Genommen Februar:", "Genommen März:",     "Genommen April:",
        "Genommen Mai:",       "Genommen Juni:",    "Genommen Juli:",     "Genommen August:",
        "Genommen September:", "Genommen Oktober:", "Genommen November:", "Genommen Dezember:"};

    static constexpr char kTotal[] = "GESAMT - URLAUB:";
    static constexpr char kRemaining[] = "RESTURLAUB:";

    // Keyboard order follows the rows from top to bottom. Each label reaches up
    // to its edit, so the longest ones still show whole; its text also names
    // the edit for screen readers.
    std::vector<CtlSpec> table;
    table.push_back({-1, CtlKind::Static, "Tage", 151, 34, 20, 8});
    table.push_back({-1, CtlKind::Static, kTotal, 78, 48, 69, 8});
    table.push_back({1001, CtlKind::Edit, "", 147, 45, 37, 14, CS_CENTER, kTotal});
    table.push_back({-1, CtlKind::EtchedHLine, "", 147, 62, 37, 1});
    for (int m = 0; m < 12; ++m) {
        // Rows stand 16 units apart: January at 67, December at 67 + 16 * 11 = 243, which ends at
        // 257 and so stays above the line at 263.
        const int y = 67 + 16 * m;
        table.push_back({-1, CtlKind::Static, kMonthLabels[m], 65, y + 3, 82, 8});
        // Index 0 of kInputIds is the total, so month m (0 for January) has its edit at m + 1.
        table.push_back({kInputIds[m + 1], CtlKind::Edit, "", 147, y, 24, 14, CS_CENTER, kMonthLabels[m]});
    }
    table.push_back({-1, CtlKind::EtchedHLine, "", 147, 263, 37, 1});
    table.push_back({-1, CtlKind::Static, kRemaining, 93, 277, 54, 8});
    table.push_back({kRemainingId, CtlKind::Edit, "", 147, 274, 37, 14, CS_CENTER | CS_READONLY, kRemaining});
    table.push_back({IDOK, CtlKind::DefPushButton, "Übernehmen", 152, 4, 90, 20});
    table.push_back({IDCANCEL, CtlKind::PushButton, "Abbrechen", 30, 4, 50, 20});
    return table;
}

QString* CUrlaubDlg::MemberOf(int nId) {
    if (nId == kInputIds[0])
        return &m_strTotal;
    if (nId == kRemainingId)
        return &m_strRemaining;
    // The numbers are neither consecutive nor ascending (1018 precedes 1017), so the month comes
    // from the position in the list: 1007 stands at index 3 and gives m_strTaken[2], March.
    const auto it = std::find(kInputIds.begin() + 1, kInputIds.end(), nId);
    return it == kInputIds.end() ? nullptr : &m_strTaken[static_cast<size_t>(it - kInputIds.begin() - 1)];
}

void CUrlaubDlg::DoDataExchange(CDataExchange* pDX) {
    // Dereferencing is fine here because MemberOf finds a member for each number in kInputIds; a
    // number added there needs a member as well.
    for (int nId : kInputIds)
        DDX_Text(pDX, nId, *MemberOf(nId));
    DDX_Text(pDX, kRemainingId, m_strRemaining);
}

std::array<QString, 14> CUrlaubDlg::Account() const {
    std::array<QString, 14> account;
    account[0] = m_strTotal;
    for (int m = 0; m < 12; ++m)
        account[m + 1] = m_strTaken[m];
    account[13] = m_strRemaining;
    return account;
}

// Sets the members only; the edits show the new account after the next UpdateData(false).
void CUrlaubDlg::SetAccount(const std::array<QString, 14>& account) {
    m_strTotal = account[0];
    for (int m = 0; m < 12; ++m)
        m_strTaken[m] = account[m + 1];
    m_strRemaining = account[13];
}

CCtlColor CUrlaubDlg::CtlColor(int nId, ECtlColorKind kind) {
    // The read-only remainder asks as a static element and so is green with blue text.
    if (kind == ECtlColorKind::Static)
        return {Rgb::kGreen, Rgb::kBlue};
    if (kind == ECtlColorKind::Dialog)
        return {Rgb::kGreen, QColor()};
    if (nId == IDOK || nId == IDCANCEL || nId == kRemainingId ||
        std::find(kInputIds.begin(), kInputIds.end(), nId) != kInputIds.end())
        return {Rgb::kWhite, QColor()};
    return {};
}

bool CUrlaubDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ApplyCtlColors(this, Controls(), &CUrlaubDlg::CtlColor);
    return true;
}

void CUrlaubDlg::OnNotify(int nId, int nCode) {
    // The remainder's edit is not in kInputIds, so writing the computed remainder does not start
    // another computation from here.
    if (nCode == EN_CHANGE && std::find(kInputIds.begin(), kInputIds.end(), nId) != kInputIds.end())
        OnChangeVacationField(nId);
}

void CUrlaubDlg::OnChangeVacationField(int nId) {
    // Points at the member itself, not at a copy, so after UpdateData(true) it gives the text just
    // typed.
    QString* pMember = MemberOf(nId);
    if (!pMember)
        return;
    UpdateData(true);
    std::string strValue = pMember->toStdString();
    // Each keystroke is a change of its own, so a typed comma goes at once.
    if (RemoveLastComma(strValue)) {
        AfxMessageBox(
            this, QStringLiteral("Geben Sie Bitte einen Punkt für die \nKommastellen ein. Beispiel: 99.99"),
            QStringLiteral("Falsches Zeichen..."), MB_ICONINFORMATION);
        *pMember = QString::fromStdString(strValue);
        UpdateData(false);
    }
    RecomputeRemaining();
}

void CUrlaubDlg::RecomputeRemaining() {
    // Reads the edits first, because the UpdateData(false) below writes all members back and would
    // otherwise replace newer input with older texts.
    UpdateData(true);
    std::array<std::string, 12> taken;
    for (int m = 0; m < 12; ++m)
        taken[m] = m_strTaken[m].toStdString();
    m_strRemaining = QString::fromStdString(ComputeRemaining(m_strTotal.toStdString(), taken));
    m_strChanged = QStringLiteral("OK");
    UpdateData(false);
}
