/*
 * Runs the notes pad: the text box and m_strText are kept alike by UpdateData, and the delete
 * button follows whether there is text. Button clicks and text changes arrive in OnNotify, which
 * hands them to the matching method; printing goes out through the function pointer.
 */
#include "view/GrossNotizenDlg.h"

#include "view/Colors.h"
#include "view/VisibleLinesLimit.h"

#include <QPlainTextEdit>

CGrossNotizenDlg::CGrossNotizenDlg(QWidget* pParent)
    : CDialog(QStringLiteral("Notizen..."), 398, 373, pParent) {
    setObjectName(QStringLiteral("348"));
}

std::vector<CtlSpec> CGrossNotizenDlg::ControlTable() const {
    return {
        {kTextId, CtlKind::EditMultiLine, "", 31, 40, 336, 264, CS_WANTRETURN | CS_NOSCROLL, "Notizen"},
        {IDOK, CtlKind::DefPushButton, "Übernehmen", 287, 10, 80, 18},
        {IDCANCEL, CtlKind::PushButton, "Abbrechen", 31, 10, 80, 18},
        {kPrintId, CtlKind::PushButton, "Notizen Drucken", 31, 318, 100, 18},
        {kDeleteId, CtlKind::PushButton, "Notizen Löschen", 267, 318, 100, 18},
    };
}

void CGrossNotizenDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, kTextId, m_strText);
    DDX_Control(pDX, kTextId, m_editText);
}

CCtlColor CGrossNotizenDlg::CtlColor(int nId, ECtlColorKind kind) {
    if (kind == ECtlColorKind::Dialog)
        return {Rgb::kGreen, QColor()};
    if (nId == IDOK || nId == IDCANCEL || nId == kPrintId || nId == kTextId || nId == kDeleteId)
        return {Rgb::kLightYellow, QColor()};
    return {};
}

bool CGrossNotizenDlg::OnInitDialog() {
    // Comes first because the steps below work on the created controls and on m_editText.
    CDialog::OnInitDialog();
    ApplyCtlColors(this, Controls(), &CGrossNotizenDlg::CtlColor);
    // The dialog object outlives a single opening and this method runs again at the next one, so
    // the search keeps a second limit from being installed on the same box.
    if (!findChild<CVisibleLinesLimit*>())
        CVisibleLinesLimit::Install(m_editText);
    EnableDelete();
    return true;
}

void CGrossNotizenDlg::OnNotify(int nId, int nCode) {
    if (nCode == BN_CLICKED && nId == kPrintId)
        OnPrintNotes();
    else if (nCode == BN_CLICKED && nId == kDeleteId)
        OnDeleteNotes();
    else if (nCode == EN_CHANGE && nId == kTextId)
        OnChangeText();
}

void CGrossNotizenDlg::OnPrintNotes() {
    if (m_pfnPrintNotes)
        m_pfnPrintNotes(*this);
}

// Deleting empties the box only; the pad itself changes on "Übernehmen".
void CGrossNotizenDlg::OnDeleteNotes() {
    const int nAnswer = AfxMessageBox(
        this,
        QStringLiteral("Sollen die eingegebenen Daten wirklich \ngelöscht werden?                       \n"),
        QStringLiteral("Notizen löschen..."), MB_ICONQUESTION | MB_YESNO);
    if (nAnswer == IDYES) {
        m_strText.clear();
        GetDlgItem(kDeleteId)->setEnabled(false);
        // Writes the emptied m_strText into the box. The opposite direction would read the old
        // text back.
        UpdateData(false);
    } else {
        UpdateData(true);
    }
}

void CGrossNotizenDlg::OnChangeText() {
    // Reads the box first, since EnableDelete judges by m_strText and would otherwise go by the
    // text before this change.
    UpdateData(true);
    EnableDelete();
}

void CGrossNotizenDlg::EnableDelete() {
    // Blanks and line breaks count as text, so a pad holding only those can still be deleted.
    GetDlgItem(kDeleteId)->setEnabled(!m_strText.isEmpty());
}
