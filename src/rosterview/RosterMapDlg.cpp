/*
 * Edits the title-to-shift mapping as plain text. Opening the dialog formats m_table into the text
 * box, and OK parses the text back. The defaults button replaces only the text, so m_table keeps
 * its old content until OK succeeds, and the caller can rely on it after a cancel.
 */
#include "rosterview/RosterMapDlg.h"

#include <QLabel>
#include <QPlainTextEdit>

CRosterMapDlg::CRosterMapDlg(QWidget* pParent) : CDialog(QStringLiteral("Zuordnung"), 220, 210, pParent) {
    setObjectName(QStringLiteral("RosterMapDlg"));
}

std::vector<CtlSpec> CRosterMapDlg::ControlTable() const {
    return {
        {-1, CtlKind::Static, "Je Zeile ein Titel aus dem Kalender und die Schicht, die er bedeutet:", 8, 6, 204, 16},
        {kText, CtlKind::EditMultiLine, "", 8, 24, 204, 136, CS_WANTRETURN, "Zuordnung, Titel=Schicht je Zeile"},
        {kStatus, CtlKind::Static, "", 8, 164, 204, 18},
        {kDefaults, CtlKind::PushButton, "&Vorgaben", 8, 188, 60, 14},
        {IDOK, CtlKind::DefPushButton, "OK", 80, 188, 64, 14},
        {IDCANCEL, CtlKind::PushButton, "Abbrechen", 148, 188, 64, 14},
    };
}

bool CRosterMapDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Item<QPlainTextEdit>(kText)->setPlainText(QString::fromStdString(FormatRosterMap(m_table)));
    Item<QLabel>(kStatus)->clear();
    Item<QLabel>(kStatus)->setWordWrap(true);
    return true;
}

void CRosterMapDlg::OnOK() {
    // Parsed into a local table first, so a bad line leaves m_table untouched. The early return
    // skips EndDialog, which keeps the typed text on screen beside the error.
    std::vector<SRosterMapping> table;
    std::string strError;
    if (!ParseRosterMap(Item<QPlainTextEdit>(kText)->toPlainText().toStdString(), table, strError)) {
        Item<QLabel>(kStatus)->setText(QString::fromStdString(strError));
        Item<QPlainTextEdit>(kText)->setFocus();
        return;
    }
    m_table = table;
    EndDialog(IDOK);
}

void CRosterMapDlg::OnNotify(int nId, int nCode) {
    if (nId == kDefaults && nCode == BN_CLICKED)
        Item<QPlainTextEdit>(kText)->setPlainText(QString::fromStdString(FormatRosterMap(DefaultRosterMap())));
}
