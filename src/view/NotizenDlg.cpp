/*
 * Edits one note text, with a button that empties it. Typing pulls the box into m_strNote,
 * deleting pushes the emptied member back, and the button is enabled only while there is text.
 * Because m_strNote follows the typing at once, it also holds the edited text after Cancel and
 * counts as a result only after OK.
 */
#include "view/NotizenDlg.h"

#include "view/Colors.h"
#include "view/VisibleLinesLimit.h"

#include <QPlainTextEdit>

namespace {
constexpr char kNotes[] = "Notizen";
} // namespace

CNotizenDlg::CNotizenDlg(QWidget* pParent) : CDialog(QString::fromUtf8(kNotes), 283, 103, pParent) {
    setObjectName(QStringLiteral("315"));
}

std::vector<CtlSpec> CNotizenDlg::ControlTable() const {
    return {
        {kTextId, CtlKind::EditMultiLine, "", 14, 40, 179, 31, CS_WANTRETURN | CS_NOSCROLL, kNotes},
        {kDeleteId, CtlKind::PushButton, "Löschen", 203, 47, 66, 18},
        {IDOK, CtlKind::DefPushButton, "Übernehmen", 203, 10, 66, 18},
        {IDCANCEL, CtlKind::PushButton, "Abbrechen", 14, 10, 66, 18},
    };
}

QPlainTextEdit* CNotizenDlg::TextBox() { return Item<QPlainTextEdit>(kTextId); }

void CNotizenDlg::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, kTextId, m_strNote); }

CCtlColor CNotizenDlg::CtlColor(int nId, ECtlColorKind kind) {
    if (kind == ECtlColorKind::Static)
        return {Rgb::kGreen, Rgb::kBlue};
    if (kind == ECtlColorKind::Dialog)
        return {Rgb::kGreen, QColor()};
    if (nId == IDOK || nId == IDCANCEL || nId == kDeleteId || nId == kTextId)
        return {Rgb::kWhite, QColor()};
    return {};
}

bool CNotizenDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ApplyCtlColors(this, Controls(), &CNotizenDlg::CtlColor);
    // Opening the dialog again runs this once more; the search keeps a second limit from being put
    // on the same box.
    if (!findChild<CVisibleLinesLimit*>())
        CVisibleLinesLimit::Install(Item<QPlainTextEdit>(kTextId));
    // The day serves as a one-time signal to take over the caption. Reset to 0, it leaves the
    // title alone at the next opening unless a day is set again.
    if (m_nDay >= 1 && m_nDay <= 31) {
        setWindowTitle(m_strCaption);
        m_nDay = 0;
    }
    // Reads m_strNote and not the box, so it works before the text has been transferred.
    EnableDelete();
    UpdateData(false);
    return true;
}

void CNotizenDlg::OnNotify(int nId, int nCode) {
    if (nId == kDeleteId && nCode == BN_CLICKED)
        OnDelete();
    else if (nId == kTextId && nCode == EN_CHANGE)
        OnChangeNote();
}

// Only OK hands the emptied note to the view; the dialog stays open.
void CNotizenDlg::OnDelete() {
    m_strNote.clear();
    GetDlgItem(kDeleteId)->setEnabled(false);
    UpdateData(false);
}

void CNotizenDlg::OnChangeNote() {
    UpdateData(true);
    EnableDelete();
}

void CNotizenDlg::EnableDelete() { GetDlgItem(kDeleteId)->setEnabled(!m_strNote.isEmpty()); }
