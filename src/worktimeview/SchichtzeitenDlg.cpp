/*
 * Edits a table of shift names, each with a begin, an end and a break. The list box mirrors
 * m_table row for row, so a list row is also an index into the table. Typed text enters the table
 * through ReadEntry and OnSave, and ShowTable rebuilds the list after a change; ShowEntry goes the
 * other way and copies a table entry into the fields. OnInitDialog reads m_shiftList and m_table,
 * so both must be filled before the dialog opens. Saving and deleting change m_table at once, not
 * only on OK.
 */
#include "worktimeview/SchichtzeitenDlg.h"

#include "platform/ComboBox.h"
#include "worktimeview/WorkTimeTexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <tuple>

namespace {
const char* const kNoShift = "Bitte eine Schicht wählen oder eingeben.";
const char* const kShiftNoTime = "%1: \"%2\" ist keine Uhrzeit (z. B. 6, 630, 6:30 oder 6.30).";
const char* const kMissing = "%1: bitte eine Uhrzeit eingeben.";
const char* const kShiftOnlyAsEnd = "Beginn: 24:00 gibt es nur als Ende.";
const char* const kShiftNoMinutes = "Pause: \"%1\" ist keine Zahl von Minuten.";
const char* const kEntry = "%1: %2–%3, %4";

// Shows the first period only. kNoBreak is a value of its own and not zero: a break of 0 reads
// "Pause 0", kNoBreak reads "Pause nach Gesetz".
QString EntryText(const SShiftTimes& e) {
    const SWorkPeriod& p = e.times.periods[0];
    // All four texts go in with one arg call, which fills the places in a single pass. With
    // chained calls a shift name containing "%2" would swallow the begin time.
    return QString::fromUtf8(kEntry).arg(QString::fromStdString(e.strShift),
                                         QString::fromStdString(FormatClockTime(p.nBegin)),
                                         QString::fromStdString(FormatClockTime(p.nEnd)),
                                         e.times.nBreak == SDayTimes::kNoBreak
                                             ? QStringLiteral("Pause nach Gesetz")
                                             : QStringLiteral("Pause %1").arg(e.times.nBreak));
}
} // namespace

CSchichtzeitenDlg::CSchichtzeitenDlg(QWidget* pParent)
    : CDialog(QStringLiteral("Schichtzeiten"), 260, 200, pParent) {
    setObjectName(QStringLiteral("SchichtzeitenDlg"));
}

// The four numbers are x, y, width and height, and must fit the 260 by 200 given to the
// constructor: the list ends at 8 + 244 = 252, the buttons at 182 + 14 = 196. Labels that are
// never looked up carry the id -1.
std::vector<CtlSpec> CSchichtzeitenDlg::ControlTable() const {
    return {
        {-1, CtlKind::Static, "Schicht:", 8, 8, 40, 8},
        {kShift, CtlKind::ComboDropDown, "", 50, 6, 120, 80, CS_NONE, "Schicht"},
        {-1, CtlKind::Static, "Beginn:", 8, 26, 40, 8},
        {kBegin, CtlKind::Edit, "", 50, 24, 32, 12, CS_CENTER, "Beginn"},
        {-1, CtlKind::Static, "Ende:", 90, 26, 22, 8},
        {kEnd, CtlKind::Edit, "", 114, 24, 32, 12, CS_CENTER, "Ende"},
        {-1, CtlKind::Static, "Pause:", 154, 26, 26, 8},
        {kBreak, CtlKind::Edit, "", 182, 24, 28, 12, CS_CENTER, "Pause in Minuten"},
        {-1, CtlKind::Static, "Min.", 214, 26, 20, 8},
        {kSave, CtlKind::PushButton, "Speichern", 50, 42, 60, 14},
        {kDelete, CtlKind::PushButton, "Löschen", 114, 42, 60, 14},
        {kList, CtlKind::ListBox, "", 8, 62, 244, 96},
        {kStatus, CtlKind::Static, "", 8, 162, 244, 16},
        {IDOK, CtlKind::DefPushButton, "OK", 120, 182, 64, 14},
        {IDCANCEL, CtlKind::PushButton, "Abbrechen", 188, 182, 64, 14},
    };
}

bool CSchichtzeitenDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    auto* pShift = Item<QComboBox>(kShift);
    pShift->clear();
    pShift->addItems(m_shiftList);
    // Filling an empty combo box selects its first item. Without this line the dialog would open
    // with a shift name typed, FieldsBlank would be false, and a plain OK would demand times.
    pShift->setEditText(QString());
    for (int nId : {int(kBegin), int(kEnd), int(kBreak)}) {
        Item<QLineEdit>(nId)->clear();
        MarkRefused(Item<QLineEdit>(nId), QString());
    }
    Item<QLabel>(kStatus)->clear();
    Item<QLabel>(kStatus)->setWordWrap(true);
    // No row is selected at the start, so OnDelete does nothing until the user picks one.
    ShowTable(-1);
    return true;
}

void CSchichtzeitenDlg::ShowTable(int nSelect) {
    auto* pList = Item<QListWidget>(kList);
    // Holds until the method returns, so it covers both clear and setCurrentRow. Otherwise a
    // rebuild could come back through OnNotify as a selection change and ShowEntry would overwrite
    // the fields. A caller that wants the fields to follow calls ShowEntry itself.
    const QSignalBlocker block(pList);
    pList->clear();
    for (const SShiftTimes& e : m_table)
        pList->addItem(EntryText(e));
    pList->setCurrentRow(nSelect);
}

void CSchichtzeitenDlg::ShowEntry(int nIndex) {
    // The list reports row -1 when nothing is selected; the fields then keep their text.
    if (nIndex < 0 || nIndex >= int(m_table.size()))
        return;
    const SShiftTimes& e = m_table[size_t(nIndex)];
    Item<QComboBox>(kShift)->setEditText(QString::fromStdString(e.strShift));
    Item<QLineEdit>(kBegin)->setText(QString::fromStdString(FormatClockTime(e.times.periods[0].nBegin)));
    Item<QLineEdit>(kEnd)->setText(QString::fromStdString(FormatClockTime(e.times.periods[0].nEnd)));
    Item<QLineEdit>(kBreak)->setText(e.times.nBreak == SDayTimes::kNoBreak ? QString()
                                                                             : QString::number(e.times.nBreak));
}

// Blanks alone count as empty. OnOK uses this to tell "nothing typed" from an entry that has to be
// checked.
bool CSchichtzeitenDlg::FieldsBlank() const {
    return Item<QComboBox>(kShift)->currentText().trimmed().isEmpty() &&
           Item<QLineEdit>(kBegin)->text().trimmed().isEmpty() && Item<QLineEdit>(kEnd)->text().trimmed().isEmpty() &&
           Item<QLineEdit>(kBreak)->text().trimmed().isEmpty();
}

// Checks all three line edits before deciding, so each one is marked or cleared in the same pass,
// while focus and status text go to the first refusal alone. On false, entry may be partly filled
// and must not be used.
bool CSchichtzeitenDlg::ReadEntry(SShiftTimes& entry) {
    auto* pStatus = Item<QLabel>(kStatus);
    QLineEdit* pRefused = nullptr;
    QString reason;
    // Called for accepted fields too: the empty reason takes away a mark left by an earlier
    // attempt.
    const auto refuse = [&](int nId, const QString& strReason) {
        MarkRefused(Item<QLineEdit>(nId), strReason);
        if (!strReason.isEmpty() && !pRefused) {
            pRefused = Item<QLineEdit>(nId);
            reason = strReason;
        }
    };
    entry = SShiftTimes{};
    entry.strShift = Item<QComboBox>(kShift)->currentText().trimmed().toStdString();
    for (const auto& [nId, pszName, bEnd] : {std::tuple{int(kBegin), "Beginn", false}, std::tuple{int(kEnd), "Ende", true}}) {
        const QString text = Item<QLineEdit>(nId)->text().trimmed();
        int& nClock = bEnd ? entry.times.periods[0].nEnd : entry.times.periods[0].nBegin;
        int nAsEnd = 0;
        if (text.isEmpty())
            refuse(nId, QString::fromUtf8(kMissing).arg(QLatin1String(pszName)));
        else if (ParseClockTime(text.toStdString(), bEnd, nClock))
            refuse(nId, QString());
        else if (!bEnd && ParseClockTime(text.toStdString(), true, nAsEnd))
            refuse(nId, QString::fromUtf8(kShiftOnlyAsEnd));
        else
            refuse(nId, QString::fromUtf8(kShiftNoTime).arg(QLatin1String(pszName), text));
    }
    const QString strBreak = Item<QLineEdit>(kBreak)->text().trimmed();
    bool bNumber = strBreak.isEmpty();
    if (!strBreak.isEmpty()) {
        // Minutes run from 0 to 1439, so "0" is accepted and "1440" refused. toInt would read
        // "+30" as 30, hence the separate test for the plus sign.
        entry.times.nBreak = strBreak.toInt(&bNumber);
        bNumber = bNumber && entry.times.nBreak >= 0 && entry.times.nBreak < 24 * 60 &&
                  !strBreak.startsWith(QLatin1Char('+'));
    }
    refuse(kBreak, bNumber ? QString() : QString::fromUtf8(kShiftNoMinutes).arg(strBreak));
    // A missing name is reported only once the times are in order. With both name and begin empty,
    // the user hears about the begin first.
    if (entry.strShift.empty() && !pRefused) {
        Item<QComboBox>(kShift)->setFocus();
        pStatus->setText(QString::fromUtf8(kNoShift));
        return false;
    }
    if (pRefused) {
        pRefused->setFocus();
        pRefused->selectAll();
        pStatus->setText(reason);
        return false;
    }
    pStatus->clear();
    return true;
}

bool CSchichtzeitenDlg::OnSave() {
    SShiftTimes entry;
    if (!ReadEntry(entry))
        return false;
    // One entry per shift: saving a name again replaces its times.
    int nAt = int(m_table.size());
    if (const SShiftTimes* pSame = FindShiftTimes(m_table, entry.strShift)) {
        // FindShiftTimes points into m_table, so the distance from its start is the row: the third
        // entry gives 2. The pointer must be used before the vector grows or shrinks.
        nAt = int(pSame - m_table.data());
        m_table[size_t(nAt)] = entry;
    } else {
        m_table.push_back(entry);
    }
    ShowTable(nAt);
    return true;
}

void CSchichtzeitenDlg::OnDelete() {
    const int nRow = Item<QListWidget>(kList)->currentRow();
    if (nRow < 0 || nRow >= int(m_table.size()))
        return;
    m_table.erase(m_table.begin() + nRow);
    // Selects the entry that moved up, or the new last one: deleting row 2 of three gives min(2,
    // 1) = 1. Deleting the only entry gives -1, no selection.
    ShowTable(std::min(nRow, int(m_table.size()) - 1));
    ShowEntry(Item<QListWidget>(kList)->currentRow());
}

void CSchichtzeitenDlg::OnOK() {
    if (!FieldsBlank()) {
        SShiftTimes entry;
        if (!ReadEntry(entry))
            return;
        const SShiftTimes* pSame = FindShiftTimes(m_table, entry.strShift);
        // An entry that equals the saved one, such as a row merely clicked in the list, needs no
        // second save. Anything new or changed goes through OnSave.
        if ((!pSame || !(*pSame == entry)) && !OnSave())
            return;
    }
    EndDialog(IDOK);
}

void CSchichtzeitenDlg::OnNotify(int nId, int nCode) {
    if (nId == kSave && nCode == BN_CLICKED)
        OnSave();
    else if (nId == kDelete && nCode == BN_CLICKED)
        OnDelete();
    else if (nId == kList && nCode == LBN_SELCHANGE)
        ShowEntry(Item<QListWidget>(kList)->currentRow());
}
