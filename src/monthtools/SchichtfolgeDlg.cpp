/*
 * Lets the user put together a repeating list of shifts and hands it back with a start day, a
 * start position and the overwrite choice. The caller fills the input members before the dialog
 * runs; OnInitDialog turns them into list contents, and OnNotify passes control events on. Edits
 * change m_sequence or m_sequences first, and the lists are then rebuilt from these, so the
 * members and not the controls hold the truth. Start day, position and overwriting are the
 * exception: OnOK reads them from their controls at the end. Changes to m_sequences stay even when
 * the dialog is cancelled.
 */
#include "monthtools/SchichtfolgeDlg.h"

#include "platform/ComboBox.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>

namespace {
enum : int {
    kShiftList = 1001,
    kSequenceList = 1002,
    kAdd = 1003,
    kRemove = 1004,
    kClear = 1005,
    kStartDay = 1006,
    kStartPosition = 1007,
    kOverwrite = 1008,
    kContinuation = 1009,
    kName = 1010,
    kSave = 1011,
    kDelete = 1012,
    kOverwriteCount = 1013,
    kOwnText = 1014,
};

const char* const kEmptySequence =
    "Die Schichtfolge ist leer.\nFügen Sie zuerst Schichten aus der Liste hinzu.";
const char* const kNoName = "Geben Sie einen Namen ein, unter dem die Schichtfolge gespeichert wird.";
const char* const kNothingFilled = "Ab dem %1. ist kein Schichtfeld ausgefüllt; es wird nichts überschrieben.";
const char* const kOneFilled = "Ab dem %1. ist 1 Schichtfeld ausgefüllt; \"überschreiben\" ersetzt es.";
const char* const kSomeFilled = "Ab dem %1. sind %2 Schichtfelder ausgefüllt; \"überschreiben\" ersetzt sie.";
const char* const kContinues = "Setzt \"%1\" fort: der 1. beginnt mit Position %2 (%3).";

QString FromStd(const std::string& s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
} // namespace

CSchichtfolgeDlg::CSchichtfolgeDlg(QWidget* pParent)
    : CDialog(QStringLiteral("Schichtfolge eintragen"), 330, 262, pParent) {
    setObjectName(QStringLiteral("SchichtfolgeDlg"));
}

// Labels with the id -1 keep their text. The count and the continuation note have ids of their own
// because their text is set while the dialog runs.
std::vector<CtlSpec> CSchichtfolgeDlg::ControlTable() const {
    return {
        {IDCANCEL, CtlKind::PushButton, "Abbrechen", 12, 10, 72, 18},
        {IDOK, CtlKind::DefPushButton, "Eintragen", 246, 10, 72, 18},
        {-1, CtlKind::Static, "Gespeicherte Schichtfolgen:", 12, 36, 150, 8},
        {kName, CtlKind::ComboDropDown, "", 12, 46, 150, 80},
        {kSave, CtlKind::PushButton, "Speichern", 168, 46, 72, 14},
        {kDelete, CtlKind::PushButton, "Löschen", 246, 46, 72, 14},
        {-1, CtlKind::Static, "Schichten des Formulars:", 12, 68, 110, 8},
        {kShiftList, CtlKind::ListBox, "", 12, 78, 110, 80},
        {kOwnText, CtlKind::Edit, "", 12, 162, 110, 12, CS_NONE, "Eigene Schicht"},
        {kAdd, CtlKind::PushButton, "Hinzufügen >", 130, 92, 60, 14},
        {kRemove, CtlKind::PushButton, "< Entfernen", 130, 110, 60, 14},
        {kClear, CtlKind::PushButton, "Leeren", 130, 128, 60, 14},
        {-1, CtlKind::Static, "Schichtfolge:", 198, 68, 120, 8},
        {kSequenceList, CtlKind::ListBox, "", 198, 78, 120, 96},
        {-1, CtlKind::Static, "Beginn am Tag:", 12, 184, 56, 8},
        {kStartDay, CtlKind::ComboDropList, "", 70, 182, 40, 100},
        {-1, CtlKind::Static, "mit Position:", 124, 184, 50, 8},
        {kStartPosition, CtlKind::ComboDropList, "", 176, 182, 40, 100},
        {kOverwrite, CtlKind::CheckBox, "Ausgefüllte Schichtfelder überschreiben", 12, 202, 220, 10},
        {kOverwriteCount, CtlKind::Static, "", 24, 214, 294, 10},
        {kContinuation, CtlKind::Static, "", 12, 230, 306, 10},
    };
}

bool CSchichtfolgeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    auto* pShifts = Item<QListWidget>(kShiftList);
    pShifts->clear();
    pShifts->addItems(m_shiftList);
    pShifts->setCurrentRow(0);
    auto* pDays = Item<QComboBox>(kStartDay);
    // Days are added without gaps from 1, because the rest of the class takes the index plus 1 as
    // the day.
    pDays->clear();
    for (int d = 1; d <= m_nDays; ++d)
        pDays->addItem(QString::number(d));
    pDays->setCurrentIndex(0);
    Item<QCheckBox>(kOverwrite)->setChecked(false);
    Item<QLineEdit>(kOwnText)->clear();
    // The result starts empty, so a sequence left in the member is not taken over.
    m_sequence.clear();
    // Return in a list or the own-text field belongs to that field, not to "Eintragen".
    for (int nId : {kShiftList, kSequenceList, kOwnText})
        GetDlgItem(nId)->installEventFilter(this);

    // A saved sequence that last month followed is the one offered.
    int nOffered = -1;
    // The first match in saved order wins. What counts is that ContinuedPosition gives a value at
    // all: position 0 is a match like any other. Without last month's shifts the loop does not
    // run.
    for (size_t i = 0; i < m_sequences.size() && nOffered < 0 && m_previousShifts; ++i) {
        if (ContinuedPosition(m_sequences[i].shifts, *m_previousShifts, m_nPreviousDays))
            nOffered = int(i);
    }
    // Filling the name box sends no signals, so choosing the name here does not load its sequence;
    // LoadNamed has to be called as well.
    ShowSavedNames(nOffered >= 0 ? FromStd(m_sequences[size_t(nOffered)].strName) : QString());
    if (nOffered >= 0)
        LoadNamed(nOffered);
    else
        ShowSequence();
    // This comes last because loading a sequence may set the start day, and the count depends on
    // it.
    ShowOverwriteCount();
    return true;
}

void CSchichtfolgeDlg::ShowOverwriteCount() {
    const int nStart = Item<QComboBox>(kStartDay)->currentIndex() + 1;
    int nFilled = 0;
    // Starting on day 28 of a month with 30 days, this looks at indexes 27 to 29. The limit of 31
    // keeps the index inside the array whatever m_nDays says. A box holding only blanks counts as
    // empty.
    for (int d = nStart; d <= m_nDays && d <= 31; ++d)
        if (!QString::fromStdString(m_currentShifts[size_t(d - 1)]).trimmed().isEmpty())
            ++nFilled;
    const char* pszText = nFilled == 0 ? kNothingFilled : nFilled == 1 ? kOneFilled : kSomeFilled;
    Item<QLabel>(kOverwriteCount)->setText(QString::fromUtf8(pszText).arg(nStart).arg(nFilled));
}

bool CSchichtfolgeDlg::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() == QEvent::KeyPress) {
        const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
        // Qt reports the main key as Key_Return and the one on the number pad as Key_Enter.
        if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter) {
            // A typed shift goes into the sequence; from a list Return moves on.
            if (pWatched == GetDlgItem(kOwnText) && !Item<QLineEdit>(kOwnText)->text().trimmed().isEmpty())
                OnAdd();
            else
                focusNextChild();
            // The key is used up here; passed on, it could still press the default button and
            // close the dialog.
            return true;
        }
    }
    return CDialog::eventFilter(pWatched, pEvent);
}

void CSchichtfolgeDlg::ShowSavedNames(const QString& strSelect) {
    auto* pNames = Item<QComboBox>(kName);
    // Clearing and refilling the box changes its index. Without the block that could arrive in
    // OnNotify as a choice by the user and load a saved sequence over the one being edited.
    const QSignalBlocker block(pNames);
    pNames->clear();
    for (const SRotaSequence& s : m_sequences)
        pNames->addItem(FromStd(s.strName));
    // A name not in the list gives index -1, which selects nothing. The text is set afterwards
    // because changing the index also changes the edit field.
    pNames->setCurrentIndex(pNames->findText(strSelect, Qt::MatchExactly));
    pNames->setEditText(strSelect);
}

void CSchichtfolgeDlg::LoadNamed(int nIndex) {
    // The box has index -1 while no saved name is selected; the sequence shown then stays as it
    // is.
    if (nIndex < 0 || nIndex >= int(m_sequences.size()))
        return;
    // This is a copy: editing it leaves the saved sequence alone until OnSave writes it back.
    m_sequence = m_sequences[size_t(nIndex)].shifts;
    ShowSequence();
}

void CSchichtfolgeDlg::ShowSequence() {
    auto* pList = Item<QListWidget>(kSequenceList);
    pList->clear();
    // The number and the trimming are for display only, so a shift must not be read back from this
    // list.
    for (size_t i = 0; i < m_sequence.size(); ++i)
        pList->addItem(QStringLiteral("%1. %2").arg(i + 1).arg(FromStd(m_sequence[i]).trimmed()));
    auto* pPositions = Item<QComboBox>(kStartPosition);
    // The position is read before clear(), which resets it to -1.
    const int nKeep = pPositions->currentIndex();
    pPositions->clear();
    for (size_t i = 0; i < m_sequence.size(); ++i)
        pPositions->addItem(QString::number(i + 1));
    // The chosen position is kept as far as the sequence still reaches: index 4 in a sequence cut
    // to three shifts becomes 2. The first shift added turns -1 into 0.
    pPositions->setCurrentIndex(m_sequence.empty() ? -1 : std::clamp(nKeep, 0, int(m_sequence.size()) - 1));
    // The offer is made again after each rebuild, so an edit that makes the sequence fit last
    // month also replaces a start day and position picked by hand.
    OfferContinuation();
}

void CSchichtfolgeDlg::OfferContinuation() {
    auto* pNote = Item<QLabel>(kContinuation);
    pNote->clear();
    if (!m_previousShifts || m_sequence.empty())
        return;
    const std::optional<int> nPosition = ContinuedPosition(m_sequence, *m_previousShifts, m_nPreviousDays);
    if (!nPosition)
        return;
    // The position found follows on from the end of last month, so it holds for the 1st only and
    // the start day must move with it.
    Item<QComboBox>(kStartDay)->setCurrentIndex(0);
    Item<QComboBox>(kStartPosition)->setCurrentIndex(*nPosition);
    // Positions count from 0 inside and from 1 for the user: a value of 2 is shown as position 3.
    pNote->setText(QString::fromUtf8(kContinues)
                       .arg(QFileInfo(m_strPreviousFile).fileName())
                       .arg(*nPosition + 1)
                       .arg(FromStd(m_sequence[size_t(*nPosition)]).trimmed()));
}

void CSchichtfolgeDlg::OnAdd() {
    // A shift typed in goes before the list's choice: any text may be a shift.
    auto* pOwn = Item<QLineEdit>(kOwnText);
    // The item is null when the list has no current row; with no typed text either, there is
    // nothing to add.
    const QListWidgetItem* pItem = Item<QListWidget>(kShiftList)->currentItem();
    if (!pOwn->text().trimmed().isEmpty()) {
        m_sequence.push_back(pOwn->text().trimmed().toStdString());
        pOwn->clear();
    } else if (pItem) {
        m_sequence.push_back(pItem->text().toStdString());
    } else {
        return;
    }
    ShowSequence();
    // Rebuilding the list dropped its selection; the new shift is selected, so "Entfernen" takes
    // back just this one.
    Item<QListWidget>(kSequenceList)->setCurrentRow(int(m_sequence.size()) - 1);
}

void CSchichtfolgeDlg::OnRemove() {
    if (m_sequence.empty())
        return;
    const int nRow = Item<QListWidget>(kSequenceList)->currentRow();
    // Without a selected row the last shift is removed: of four shifts, index 3 goes.
    const size_t nAt = nRow >= 0 && nRow < int(m_sequence.size()) ? size_t(nRow) : m_sequence.size() - 1;
    m_sequence.erase(m_sequence.begin() + std::ptrdiff_t(nAt));
    ShowSequence();
}

void CSchichtfolgeDlg::OnSave() {
    const QString strName = Item<QComboBox>(kName)->currentText().trimmed();
    // An empty sequence is not stored, as reading the settings would leave it out again.
    if (m_sequence.empty())
        return;
    if (strName.isEmpty()) {
        AfxMessageBox(this, QString::fromUtf8(kNoName), QString(), MB_OK | MB_ICONINFORMATION);
        GetDlgItem(kName)->setFocus(Qt::OtherFocusReason);
        return;
    }
    const std::string name = strName.toStdString();
    auto it = std::find_if(m_sequences.begin(), m_sequences.end(),
                           [&name](const SRotaSequence& s) { return s.strName == name; });
    // A known name is replaced in its place without a question, and a new one goes to the end. The
    // order matters, since OnInitDialog offers the first sequence that fits.
    if (it != m_sequences.end())
        it->shifts = m_sequence;
    else
        m_sequences.push_back({name, m_sequence});
    ShowSavedNames(strName);
}

void CSchichtfolgeDlg::OnDelete() {
    const std::string name = Item<QComboBox>(kName)->currentText().trimmed().toStdString();
    // Only the saved entry goes; the sequence being edited stays. Emptying the name field
    // afterwards also keeps OnOK from saving it again under the deleted name.
    std::erase_if(m_sequences, [&name](const SRotaSequence& s) { return s.strName == name; });
    ShowSavedNames(QString());
}

void CSchichtfolgeDlg::OnNotify(int nId, int nCode) {
    switch (nId) {
    case kAdd:
        if (nCode == BN_CLICKED)
            OnAdd();
        break;
    case kShiftList:
        if (nCode == LBN_DBLCLK)
            OnAdd();
        break;
    case kRemove:
        if (nCode == BN_CLICKED)
            OnRemove();
        break;
    case kClear:
        if (nCode == BN_CLICKED) {
            m_sequence.clear();
            ShowSequence();
        }
        break;
    case kSave:
        if (nCode == BN_CLICKED)
            OnSave();
        break;
    case kDelete:
        if (nCode == BN_CLICKED)
            OnDelete();
        break;
    case kStartDay:
        if (nCode == CBN_SELCHANGE)
            ShowOverwriteCount();
        break;
    case kName:
        // Only a choice from the list loads a sequence. Typing a name does not, so the sequence
        // just built can be given a new one.
        if (nCode == CBN_SELCHANGE)
            LoadNamed(Item<QComboBox>(kName)->currentIndex());
        break;
    default:
        break;
    }
}

void CSchichtfolgeDlg::OnOK() {
    // The dialog stays open here, so IDOK guarantees the caller at least one shift.
    if (m_sequence.empty()) {
        AfxMessageBox(this, QString::fromUtf8(kEmptySequence), QString(), MB_OK | MB_ICONINFORMATION);
        return;
    }
    m_nStartDay = Item<QComboBox>(kStartDay)->currentIndex() + 1;
    // The box gives -1 when nothing is selected, which becomes the first position.
    m_nStartPosition = std::max(0, Item<QComboBox>(kStartPosition)->currentIndex());
    m_bOverwrite = Item<QCheckBox>(kOverwrite)->isChecked();
    // A sequence with a name is kept for the next month; without one it is
    // used once and not asked about.
    if (!Item<QComboBox>(kName)->currentText().trimmed().isEmpty())
        OnSave();
    // The results must be in the members before this call, as the caller reads them once DoModal
    // returns.
    EndDialog(IDOK);
}
