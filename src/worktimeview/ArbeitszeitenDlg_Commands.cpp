// The dialog's commands: "Übernehmen", "Aus Schichten eintragen",
// "Schichtzeiten...", "Kommen" and "Gehen", and the keys of the rows.
#include "worktimeview/ArbeitszeitenDlg.h"

#include "platform/Clock.h"
#include "worktimeview/SchichtzeitenDlg.h"
#include "worktimeview/WorkTimeTexts.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {
const char* const kApplied = "%1 in das Formular übernommen.";
const char* const kNothingToApply = "Das Formular stimmt bereits mit allen vollständigen Zeiten überein.";
const char* const kNoShiftTimes = "Es sind noch keine Schichtzeiten hinterlegt (\"Schichtzeiten...\").";
const char* const kFilled = "%1 aus den Schichtzeiten eingetragen.";
const char* const kNothingFilled = "Keine leere Zeile hat eine Schicht mit hinterlegten Zeiten.";
const char* const kClockSet = "%1 am %2 auf %3 gesetzt.";
const char* const kBeginStands = "Für heute steht schon ein Beginn ohne Ende.";
const char* const kBothPeriods = "Für heute sind beide Zeiträume schon eingetragen.";
const char* const kNoOpenBegin = "Für heute steht kein Beginn ohne Ende.";

QString DaysText(int nCount) {
    return nCount == 1 ? QStringLiteral("1 Tag") : QStringLiteral("%1 Tage").arg(nCount);
}
} // namespace

// ReadTimes comes first, so a refused entry ends the command before the handler is called. The
// times go out for the whole month, while the list of minutes holds only the days the form has to
// change.
void CArbeitszeitenDlg::OnApply() {
    SMonthTimes times;
    if (!ReadTimes(times))
        return;
    std::vector<std::pair<int, int>> worked;
    for (int d = 1; d <= m_nDays; ++d) {
        const SRowState row = ReadRow(d);
        // A day with an open period has no final figure yet, so its form hours stay as they are. A
        // day that already agrees is left out too: 480 minutes worked against 8 hours 0 minutes in
        // the form adds nothing, 450 against 480 adds the pair (day, 450).
        if (row.eval.bOk && !row.bOpen && row.eval.nWorked != m_formMinutes[size_t(d - 1)])
            worked.emplace_back(d, row.eval.nWorked);
    }
    m_times = times;
    // The handler's answer replaces m_formMinutes, so the Refresh below compares the rows with
    // what the form holds after writing, not with what was sent to it.
    if (m_onApply)
        m_formMinutes = m_onApply(times, worked);
    Refresh();
    SetStatus(worked.empty() ? QString::fromUtf8(kNothingToApply)
                             : QString::fromUtf8(kApplied).arg(DaysText(int(worked.size()))),
              false);
}

void CArbeitszeitenDlg::OnFromShifts() {
    if (m_shiftTimes.empty()) {
        SetStatus(QString::fromUtf8(kNoShiftTimes), false);
        return;
    }
    // Rows with any text, a refused one included, are the user's: a stand-in
    // break keeps the fill away from them.
    SMonthTimes probe;
    std::array<std::string, 31> shifts;
    for (int d = 1; d <= m_nDays; ++d) {
        shifts[size_t(d - 1)] = m_shifts[size_t(d - 1)].toStdString();
        if (!IsBlankRow(d))
            probe.days[size_t(d - 1)].nBreak = 0;
    }
    const std::vector<int> filled = FillFromShifts(probe, shifts, m_nDays, m_shiftTimes);
    // Each field ShowRow sets would otherwise send EN_CHANGE and make OnNotify refresh the whole
    // month. The flag holds that back, and one Refresh after the loop does the work for all filled
    // days.
    m_bFilling = true;
    for (int d : filled)
        ShowRow(d, probe.days[size_t(d - 1)]);
    m_bFilling = false;
    Refresh();
    if (!m_pFirstRefused)
        SetStatus(filled.empty() ? QString::fromUtf8(kNothingFilled)
                                 : QString::fromUtf8(kFilled).arg(DaysText(int(filled.size()))),
                  false);
}

// The inner dialog works on a copy of the table, so leaving it without OK changes nothing here. On
// OK the new table replaces m_shiftTimes, and the next "Aus Schichten eintragen" uses it.
void CArbeitszeitenDlg::OnEditShiftTimes() {
    CSchichtzeitenDlg dlg(this);
    dlg.m_table = m_shiftTimes;
    dlg.m_shiftList = m_shiftList;
    // Has to be set before DoModal. The callback holds dlg by reference, which works because dlg
    // lives until this method returns.
    dlg.SaveSettingsOnOk([this, &dlg] {
        // m_shiftTimes still holds the old table here, since it is replaced only after DoModal has
        // returned. An OK without changes therefore stores nothing.
        if (dlg.m_table != m_shiftTimes && m_keepShiftTimes)
            m_keepShiftTimes(dlg.m_table);
    });
    if (dlg.DoModal() == IDOK)
        m_shiftTimes = dlg.m_table;
}

// The date is taken in German time, so it can differ from the machine's own: with March shown and
// 00:10 on 1 April in Germany the answer is 0, even where the machine's zone still has 31 March.
int CArbeitszeitenDlg::Today() const {
    const QDateTime now = GermanTime(CurrentDateTime());
    const QDate today = now.date();
    return today.year() == m_nYear && today.month() == m_nMonth && today.day() <= m_nDays ? today.day() : 0;
}

// Picks one field from what today's row already holds and stamps the current time into it. If no
// field fits, the rows stay untouched and the status line gives the reason. Does nothing unless
// today lies in the month shown.
void CArbeitszeitenDlg::OnClock(bool bBegin) {
    const int nToday = Today();
    if (nToday == 0)
        return;
    const QTime now = GermanTime(CurrentDateTime()).time();
    const QString strNow = QStringLiteral("%1:%2")
                               .arg(now.hour(), 2, 10, QLatin1Char('0'))
                               .arg(now.minute(), 2, 10, QLatin1Char('0'));
    // Asks only for text, not for a valid time: a refused entry counts as filled, so a stamp never
    // overwrites it. Blanks alone count as empty.
    const auto filled = [this](int nDay, int nColumn) { return !Field(nDay, nColumn)->text().trimmed().isEmpty(); };
    int nDay = nToday;
    int nColumn = -1;
    QString strRefusal;
    // The second begin is used only once the first period has an end. With 08:00 to 12:00 entered
    // the stamp goes to kBegin2; with 08:00 alone it is refused, as the first period is still
    // running.
    if (bBegin) {
        if (!filled(nDay, kBegin))
            nColumn = kBegin;
        else if (filled(nDay, kEnd) && !filled(nDay, kBegin2))
            nColumn = kBegin2;
        else
            strRefusal = QString::fromUtf8(filled(nDay, kEnd) ? kBothPeriods : kBeginStands);
    } else {
        // The second period is tried first, so that where both lack an end the later one is
        // closed.
        if (filled(nDay, kBegin2) && !filled(nDay, kEnd2))
            nColumn = kEnd2;
        else if (filled(nDay, kBegin) && !filled(nDay, kEnd))
            nColumn = kEnd;
        else if (nDay > 1 && IsBlankRow(nDay)) {
            // A night shift ends on the day after its begin.
            nDay = nToday - 1;
            // Reached only when today's row is entirely blank. Begin 22:00 on the 14th and "Gehen"
            // at 06:10 on the 15th put 06:10 into the end field of the 14th. On the 1st there is
            // no earlier row to look at.
            if (filled(nDay, kBegin2) && !filled(nDay, kEnd2))
                nColumn = kEnd2;
            else if (filled(nDay, kBegin) && !filled(nDay, kEnd))
                nColumn = kEnd;
        }
        if (nColumn < 0) {
            nDay = nToday;
            strRefusal = QString::fromUtf8(kNoOpenBegin);
        }
    }
    if (nColumn < 0) {
        SetStatus(strRefusal, false);
        return;
    }
    QLineEdit* pField = Field(nDay, nColumn);
    // m_bFilling is off here, so the change runs Refresh through OnNotify, and m_pFirstRefused is
    // up to date for the test below.
    pField->setText(strNow);
    pField->setFocus();
    // The open period just stamped is marked at its empty field; the status
    // line says what was set unless another day stands refused.
    const bool bOtherRefused =
        m_pFirstRefused && (ControlId(m_pFirstRefused) - kFirstRowId) / kRowStride + 1 != nDay;
    // The refused field's day is worked out from its control number, the reverse of RowId: 1142
    // gives 42 / 10 + 1, day 5.
    if (!bOtherRefused)
        SetStatus(QString::fromUtf8(kClockSet)
                      .arg(QLatin1String(FieldName(nColumn)), DayMonthText(nDay, m_nMonth), strNow),
                  false);
}

void CArbeitszeitenDlg::OnNotify(int nId, int nCode) {
    // Only the day rows lead to a Refresh; controls numbered below kFirstRowId, such as the name,
    // have no part in the figures.
    if (nCode == EN_CHANGE && nId >= kFirstRowId && !m_bFilling) {
        Refresh();
        return;
    }
    if (nCode != BN_CLICKED)
        return;
    switch (nId) {
    case kApply:
        OnApply();
        break;
    case kFromShifts:
        OnFromShifts();
        break;
    case kShiftTimes:
        OnEditShiftTimes();
        break;
    case kKommen:
        OnClock(true);
        break;
    case kGehen:
        OnClock(false);
        break;
    default:
        break;
    }
}

// Up and Down move to the same field of the day before or after, as in a
// table; the rows are edits, so the keys are free.
bool CArbeitszeitenDlg::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() == QEvent::KeyPress) {
        const auto* pKey = static_cast<QKeyEvent*>(pEvent);
        const int nId = ControlId(pWatched);
        const int nStep = pKey->key() == Qt::Key_Up ? -1 : pKey->key() == Qt::Key_Down ? 1 : 0;
        if (nStep != 0 && pKey->modifiers() == Qt::NoModifier && nId >= kFirstRowId) {
            // Down in field 1142, the begin of day 5, gives 42 / 10 + 1 + 1 = day 6, and 42 % 10
            // keeps column 2, so the focus goes to 1152.
            const int nDay = (nId - kFirstRowId) / kRowStride + 1 + nStep;
            if (nDay >= 1 && nDay <= m_nDays) {
                QLineEdit* pNext = Field(nDay, (nId - kFirstRowId) % kRowStride);
                pNext->setFocus(Qt::TabFocusReason);
                pNext->selectAll();
            }
            // The key is used up even on the first or last day, where the focus just stays. With a
            // modifier held it goes on to the base class.
            return true;
        }
    }
    return CDialog::eventFilter(pWatched, pEvent);
}
