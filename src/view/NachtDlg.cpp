/*
 * Asks for a night allowance in hours and minutes and refuses a pair whose total does not fit an
 * int. The caller fills the two members before DoModal, DoDataExchange moves them to the edits and
 * back, and after IDOK the caller reads the total from AllowanceInMinutes. That method adds in
 * plain int, so it relies on the check in OnOK.
 */
#include "view/NachtDlg.h"

#include "view/Colors.h"

#include <QLineEdit>
#include <limits>

CNachtDlg::CNachtDlg(QWidget* pParent)
    : CDialog(QStringLiteral("Eingabe: Betrieblich anerkannte Nachtstunden..."), 270, 146, pParent) {
    setObjectName(QStringLiteral("347"));
}

std::vector<CtlSpec> CNachtDlg::ControlTable() const {
    // The captions above the two fields also name them for screen readers.
    static constexpr char kHours[] = "Stunden";
    static constexpr char kMinutes[] = "Minuten";
    return {
        {-1, CtlKind::Static, "Geben Sie die Anzahl der Nachtstunden ( Minuten ) an, die Ihnen", 30, 52, 230, 8},
        {-1, CtlKind::Static, "von Ihrem Betrieb pro Nachtschicht berechnet werden.", 30, 60, 230, 8},
        {-1, CtlKind::Static, "Siehe \"Hilfe zum Programm -> Berechnung Nachtstunden\"", 30, 73, 230, 8},
        {-1, CtlKind::Static, kHours, 65, 96, 30, 8},
        {-1, CtlKind::Static, kMinutes, 106, 96, 30, 8},
        {1001, CtlKind::Edit, "", 68, 107, 22, 14, CS_CENTER, kHours},
        {1004, CtlKind::Edit, "", 109, 107, 22, 14, CS_CENTER, kMinutes},
        {IDOK, CtlKind::DefPushButton, "Übernehmen", 180, 12, 72, 18},
        {IDCANCEL, CtlKind::PushButton, "Abbrechen", 17, 12, 73, 18},
    };
}

void CNachtDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Int(pDX, 1001, m_nAllowanceHours);
    DDX_Int(pDX, 1004, m_nAllowanceMinutes);
}

// Decides by kind alone; edits and buttons fall through to the empty result.
CCtlColor CNachtDlg::CtlColor(int /*nId*/, ECtlColorKind kind) {
    if (kind == ECtlColorKind::Dialog || kind == ECtlColorKind::Static)
        return {Rgb::kPeach, QColor()};
    return {};
}

bool CNachtDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ApplyCtlColors(this, Controls(), &CNachtDlg::CtlColor);
    return true;
}

void CNachtDlg::OnOK() {
    if (!UpdateData(true))
        return;
    // Each value alone fits; their sum in minutes may not, and would come out wrong.
    const long long nMinutes = static_cast<long long>(m_nAllowanceHours) * 60 + m_nAllowanceMinutes;
    // For example, 35791394 hours and 7 minutes make 2147483647, the largest 32-bit int, and pass;
    // 8 minutes are one too many. The message then names the hours field and the dialog stays
    // open.
    if (nMinutes < std::numeric_limits<int>::min() || nMinutes > std::numeric_limits<int>::max()) {
        ReportNotAnInteger(this, 1001);
        return;
    }
    EndDialog(IDOK);
}
