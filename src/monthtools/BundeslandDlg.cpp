/*
 * Lets the user pick a German state from a list and hands the choice back as a state code. The
 * caller puts the current code into m_strStateCode before the dialog runs and reads it again after
 * OK. OnInitDialog turns that code into a selected row, and OnOK turns the selected row back into
 * a code. Both directions need the order of States() to match the values of EState, since the row
 * number serves as the index for both.
 */
#include "monthtools/BundeslandDlg.h"

#include "holidays/States.h"

#include <QListWidget>

namespace {
constexpr int kStateList = 1001;
} // namespace

CBundeslandDlg::CBundeslandDlg(QWidget* pParent)
    : CDialog(QStringLiteral("Bundesland wählen"), 230, 262, pParent) {
    setObjectName(QStringLiteral("BundeslandDlg"));
}

std::vector<CtlSpec> CBundeslandDlg::ControlTable() const {
    return {
        {-1, CtlKind::Static, "Für welches Bundesland sollen die gesetzlichen\nFeiertage eingetragen werden?",
         12, 38, 206, 18},
        {kStateList, CtlKind::ListBox, "", 12, 60, 206, 164},
        {-1, CtlKind::Static,
         "Feiertage, die nur in einzelnen Gemeinden gelten, werden\nnicht eingetragen. Das Bundesland lässt "
         "sich hier\njederzeit ändern.",
         12, 228, 206, 26},
        {IDOK, CtlKind::DefPushButton, "Übernehmen", 146, 10, 72, 18},
        {IDCANCEL, CtlKind::PushButton, "Abbrechen", 12, 10, 72, 18},
    };
}

bool CBundeslandDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    auto* pList = Item<QListWidget>(kStateList);
    // Filled only while empty, so that a repeated initialisation does not list the states twice.
    if (pList->count() == 0) {
        for (const SStateInfo& state : States())
            pList->addItem(QString::fromUtf8(state.strName.data(), qsizetype(state.strName.size())));
    }
    // Nothing is chosen until the user chooses: the list's focus alone picks no state.
    const std::optional<EState> state = StateFromCode(m_strStateCode.toStdString());
    pList->clearSelection();
    if (state)
        pList->setCurrentRow(static_cast<int>(*state));
    pList->setFocus();
    // By the MFC convention false says that the focus has already been set here.
    return false;
}

void CBundeslandDlg::OnOK() {
    auto* pList = Item<QListWidget>(kStateList);
    const QList<QListWidgetItem*> chosen = pList->selectedItems();
    const int nRow = chosen.isEmpty() ? -1 : pList->row(chosen.first());
    // Without a selection nRow is -1: the dialog stays open and the code unchanged.
    if (nRow < 0 || nRow >= kStateCount)
        return;
    const std::string_view code = States()[size_t(nRow)].strCode;
    m_strStateCode = QString::fromLatin1(code.data(), qsizetype(code.size()));
    EndDialog(IDOK);
}

void CBundeslandDlg::OnNotify(int nId, int nCode) {
    // A double click takes the same way as the button, with the same check for a selection.
    if (nId == kStateList && nCode == LBN_DBLCLK)
        OnOK();
}
