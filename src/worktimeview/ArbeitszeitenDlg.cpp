/*
 * Shows a month's working times as a grid of text fields, one row per day, and checks what is
 * typed there. OnInitDialog fills the rows from m_times and PlaceRows fits the dialog to the
 * length of the month. ReadRow parses one row, has EvaluateDay compute it and marks what is
 * refused; Refresh runs it over the days in order, as each day is compared with the one before,
 * and adds up the sum. ReadTimes goes through Refresh first and gives out times only if no field
 * is refused; OnOK then stores them in m_times and closes.
 */
#include "worktimeview/ArbeitszeitenDlg.h"

#include "platform/Dlu.h"
#include "worktimeview/WorkTimeTexts.h"

#include <QDate>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace {
// Sizes and positions here are dialog units, which DluX and DluY convert to pixels. They depend on
// each other: 31 rows of 11 from 58 end at 399, and the footer's buttons, 37 below that and 14
// high, end at 450 of 456.
constexpr int kWidth = 400;
constexpr int kHeight = 456;
constexpr int kRowTop = 58;
constexpr int kRowHeight = 11;
constexpr int kFieldLeft = 128;
constexpr int kFieldStep = 34;

// The order is relied on: an index here is also the index into kFieldNames, the first four match
// the clocks array in ReadRow, and 2 * p is the begin of period p.
constexpr std::array<int, 5> kTimeColumns = {CArbeitszeitenDlg::kBegin, CArbeitszeitenDlg::kEnd,
                                             CArbeitszeitenDlg::kBegin2, CArbeitszeitenDlg::kEnd2,
                                             CArbeitszeitenDlg::kBreak};
// The field names as headers and in messages, in column order from kBegin.
constexpr std::array<const char*, 5> kFieldNames = {"Beginn", "Ende", "Beginn 2", "Ende 2", "Pause"};

// %1 is the field's name and %2 the whole sentence from ClockTimeError, which already names the
// day.
const char* const kNoTime = "%1: %2 Möglich sind z. B. 6, 630, 6:30 oder 6.30.";
const char* const kOnlyAsEnd = "%1 am %2: 24:00 gibt es nur als Ende.";
const char* const kNoMinutes = "Pause am %1: \"%2\" ist keine Zahl von Minuten.";
const char* const kOpenPeriod = "Beginn oder Ende fehlt noch.";
const char* const kSumText = "Summe der Arbeitszeit: %1";
const char* const kFormDiffers = "Im Formular stehen %1 Stunden.";
const char* const kBreakSuggested = "Keine Pause eingetragen: gezählt werden %1 Minuten.";
const char* const kOnlyToday = "Nur im Monat von heute möglich.";

// Names a screen reader speaks for the row fields: "Beginn am 3.".
const std::vector<std::string>& FieldAccNames() {
    // Static, so that the c_str() pointers ControlTable puts into its table stay valid after it
    // returns. Five names follow each other per day: "Ende am 3." is at (3 - 1) * 5 + 1 = 11.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (int d = 1; d <= 31; ++d)
            for (const char* pszField : kFieldNames)
                all.push_back(std::string(pszField) + " am " + std::to_string(d) + ".");
        return all;
    }();
    return names;
}
} // namespace

CArbeitszeitenDlg::CArbeitszeitenDlg(QWidget* pParent)
    : CDialog(QStringLiteral("Arbeitszeiten"), kWidth, kHeight, pParent) {
    setObjectName(QStringLiteral("ArbeitszeitenDlg"));
}

// Lays out all 31 rows whatever the month, so that each row's controls can be looked up by RowId;
// PlaceRows hides those the month lacks. Controls with the id -1 are plain captions that are not
// addressed again.
std::vector<CtlSpec> CArbeitszeitenDlg::ControlTable() const {
    std::vector<CtlSpec> table = {
        {-1, CtlKind::Static, "Arbeitnehmer/in:", 8, 10, 62, 8},
        {kName, CtlKind::Edit, "", 72, 8, 180, 12, CS_NONE, "Arbeitnehmer/in"},
        {kFromShifts, CtlKind::PushButton, "Aus Schichten eintragen", 8, 26, 96, 14},
        {kShiftTimes, CtlKind::PushButton, "Schichtzeiten...", 108, 26, 70, 14},
        {kKommen, CtlKind::PushButton, "Kommen", 258, 26, 64, 14},
        {kGehen, CtlKind::PushButton, "Gehen", 326, 26, 64, 14},
        {-1, CtlKind::Static, "Datum", 8, 48, 48, 8},
        {-1, CtlKind::Static, "Schicht", 58, 48, 68, 8},
    };
    for (size_t c = 0; c < kFieldNames.size(); ++c)
        table.push_back({-1, CtlKind::Static, kFieldNames[c], kFieldLeft + int(c) * kFieldStep, 48, 32, 8});
    table.push_back({-1, CtlKind::Static, "Arbeitszeit", 298, 48, 40, 8});
    table.push_back({-1, CtlKind::Static, "Formular", 342, 48, 50, 8});

    // One row per day from the column layout; the keyboard runs along a row.
    for (int d = 1; d <= 31; ++d) {
        // Day 3 stands at 58 + 2 * 11 = 80. The labels lie one unit lower than the fields.
        const int y = kRowTop + (d - 1) * kRowHeight;
        table.push_back({RowId(d, kDate), CtlKind::Static, "", 8, y + 1, 48, 8});
        table.push_back({RowId(d, kShift), CtlKind::Static, "", 58, y + 1, 68, 8});
        for (size_t c = 0; c < kTimeColumns.size(); ++c)
            table.push_back({RowId(d, kTimeColumns[c]), CtlKind::Edit, "", kFieldLeft + int(c) * kFieldStep, y,
                             32, 10, CS_CENTER, FieldAccNames()[size_t(d - 1) * kFieldNames.size() + c].c_str()});
        table.push_back({RowId(d, kWorked), CtlKind::Static, "", 298, y + 1, 40, 8});
        table.push_back({RowId(d, kMark), CtlKind::Static, "", 342, y + 1, 50, 8});
    }
    // The footer stands below the last row; PlaceRows lifts it for short months.
    const int yFoot = kRowTop + 31 * kRowHeight;
    table.push_back({kSum, CtlKind::Static, "", 8, yFoot + 4, 200, 8});
    table.push_back({kStatus, CtlKind::Static, "", 8, yFoot + 14, 384, 18});
    table.push_back({kApply, CtlKind::PushButton, "Übernehmen", 8, yFoot + 37, 64, 14});
    table.push_back({IDOK, CtlKind::DefPushButton, "OK", 258, yFoot + 37, 64, 14});
    table.push_back({IDCANCEL, CtlKind::PushButton, "Abbrechen", 326, yFoot + 37, 64, 14});
    return table;
}

QLineEdit* CArbeitszeitenDlg::Field(int nDay, int nColumn) const {
    return Item<QLineEdit>(RowId(nDay, nColumn));
}

bool CArbeitszeitenDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_bFilling = true;
    // The count bounds the loops over rows and over the days array, both of which end at 31; a
    // larger one would reach past them.
    m_nDays = std::clamp(m_nDays, 1, 31);
    // A stored name goes before the default one. ReadTimes later tells an untouched default from a
    // name that was typed.
    Item<QLineEdit>(kName)->setText(m_times.strEmployee.empty() ? m_strDefaultName
                                                                : QString::fromStdString(m_times.strEmployee));
    const QLocale german(QLocale::German, QLocale::Germany);
    for (int d = 1; d <= 31; ++d) {
        // All 31 rows are filled, also those hidden afterwards, so the date may not exist; a 31
        // April then gets its text from DayMonthText.
        const QDate date(m_nYear, m_nMonth, d);
        Item<QLabel>(RowId(d, kDate))
            ->setText(date.isValid() ? german.toString(date, QStringLiteral("ddd dd.MM.")) : DayMonthText(d, m_nMonth));
        Item<QLabel>(RowId(d, kShift))->setText(m_shifts[size_t(d - 1)].trimmed());
        ShowRow(d, m_times.days[size_t(d - 1)]);
        for (int nColumn : kTimeColumns)
            Field(d, nColumn)->installEventFilter(this);
    }
    m_bFilling = false;
    PlaceRows();
    // 0 means that the month shown does not hold today; the two buttons are then disabled and say
    // why in their tooltip.
    const int nToday = Today();
    for (int nId : {int(kKommen), int(kGehen)}) {
        GetDlgItem(nId)->setEnabled(nToday != 0);
        GetDlgItem(nId)->setToolTip(nToday != 0 ? QString() : QString::fromUtf8(kOnlyToday));
    }
    SetStatus(QString(), false);
    // Runs after the status was emptied, so a complaint about the stored times is visible as soon
    // as the dialog opens.
    Refresh();
    // Today's row where the month holds today: that is where "Kommen" writes.
    QLineEdit* pFirst = Field(nToday != 0 ? nToday : 1, kBegin);
    pFirst->setFocus();
    pFirst->selectAll();
    return false;
}

void CArbeitszeitenDlg::PlaceRows() {
    // A month of 28 days leaves out 3 rows, so the dialog becomes 33 units lower: 423 instead of
    // 456.
    const int nLift = (31 - m_nDays) * kRowHeight;
    for (int d = 1; d <= 31; ++d)
        for (int c = 0; c < kColumns; ++c)
            GetDlgItem(RowId(d, c))->setVisible(d <= m_nDays);
    // The offsets 4, 14 and 37 have to agree with those in ControlTable. Positions are computed
    // anew from the row count, not moved by a difference, so a repeated call changes nothing.
    const int yFoot = kRowTop + m_nDays * kRowHeight;
    const auto place = [this](int nId, int y) {
        QWidget* pCtl = GetDlgItem(nId);
        pCtl->move(pCtl->x(), DluY(y));
    };
    place(kSum, yFoot + 4);
    place(kStatus, yFoot + 14);
    for (int nId : {int(kApply), int(IDOK), int(IDCANCEL)})
        place(nId, yFoot + 37);
    setFixedSize(DluX(kWidth), DluY(kHeight - nLift));
}

void CArbeitszeitenDlg::ShowRow(int nDay, const SDayTimes& times) {
    // The flag is put back to its former value instead of false, because OnInitDialog calls this
    // for each row while its own filling is still going on.
    const bool bWasFilling = m_bFilling;
    m_bFilling = true;
    Field(nDay, kBegin)->setText(QString::fromStdString(FormatClockTime(times.periods[0].nBegin)));
    Field(nDay, kEnd)->setText(QString::fromStdString(FormatClockTime(times.periods[0].nEnd)));
    Field(nDay, kBegin2)->setText(QString::fromStdString(FormatClockTime(times.periods[1].nBegin)));
    Field(nDay, kEnd2)->setText(QString::fromStdString(FormatClockTime(times.periods[1].nEnd)));
    // An entered break of 0 is shown as "0", as it differs from an empty field, for which a break
    // is suggested.
    Field(nDay, kBreak)->setText(times.nBreak == SDayTimes::kNoBreak ? QString() : QString::number(times.nBreak));
    m_bFilling = bWasFilling;
}

// Goes by the text in the fields, so a row with an unreadable entry is not blank, though no time
// could be read from it.
bool CArbeitszeitenDlg::IsBlankRow(int nDay) const {
    return std::all_of(kTimeColumns.begin(), kTimeColumns.end(),
                       [this, nDay](int c) { return Field(nDay, c)->text().trimmed().isEmpty(); });
}

// Reads the row's fields, evaluates them and updates the row's marks, tooltips and figures.
// pBefore is the row of the previous day; with nullptr the overlap with that day is not checked.
// The first refusal is added to m_pFirstRefused and m_strFirstReason, which Refresh clears before
// it starts a pass.
CArbeitszeitenDlg::SRowState CArbeitszeitenDlg::ReadRow(int nDay, const SRowState* pBefore) {
    SRowState row;
    const QString strDay = QString::fromStdString(WorkDayText(m_nYear, m_nMonth, nDay));
    // Indexed by column id, not by the position in kTimeColumns; an empty text means the field is
    // accepted.
    std::array<QString, kColumns> reasons;
    std::array<int*, 4> clocks = {&row.times.periods[0].nBegin, &row.times.periods[0].nEnd,
                                  &row.times.periods[1].nBegin, &row.times.periods[1].nEnd};
    for (size_t i = 0; i < clocks.size(); ++i) {
        const int nColumn = kTimeColumns[i];
        const bool bEnd = nColumn == kEnd || nColumn == kEnd2;
        const QString text = Field(nDay, nColumn)->text().trimmed();
        if (text.isEmpty())
            continue;
        int nMinutes = SWorkPeriod::kEmpty;
        if (ParseClockTime(text.toStdString(), bEnd, nMinutes)) {
            *clocks[i] = nMinutes;
        } else {
            int nAsEnd = 0;
            // A second try as an end tells 24:00 typed as a begin, which gets its own message,
            // from a text like "25:00" that is no time in either place.
            reasons[size_t(nColumn)] = !bEnd && ParseClockTime(text.toStdString(), true, nAsEnd)
                                           ? QString::fromUtf8(kOnlyAsEnd).arg(QLatin1String(kFieldNames[i]), strDay)
                                           : QString::fromUtf8(kNoTime).arg(
                                                 QLatin1String(kFieldNames[i]),
                                                 QString::fromStdString(
                                                     ClockTimeError(m_nYear, m_nMonth, nDay, text.toStdString())));
        }
    }
    const QString strBreak = Field(nDay, kBreak)->text().trimmed();
    if (!strBreak.isEmpty()) {
        bool bNumber = false;
        const int nBreak = strBreak.toInt(&bNumber);
        // toInt would take "+30" as a number, hence the extra check. 0 is accepted as an entered
        // break; an empty field leaves kNoBreak in place.
        if (bNumber && nBreak >= 0 && nBreak < 24 * 60 && !strBreak.startsWith(QLatin1Char('+')))
            row.times.nBreak = nBreak;
        else
            reasons[kBreak] = QString::fromUtf8(kNoMinutes).arg(strDay, strBreak);
    }
    row.bOpen = std::any_of(row.times.periods.begin(), row.times.periods.end(),
                            [](const SWorkPeriod& p) { return !p.IsEmpty() && !p.IsComplete(); });
    // A period with one side only is refused at its empty field, in the words
    // the record's own check uses for the same day.
    for (size_t p = 0; p < row.times.periods.size(); ++p) {
        const SWorkPeriod& period = row.times.periods[p];
        if (period.IsEmpty() || period.IsComplete())
            continue;
        // Evaluated on its own in the first slot, so that an error in the other period cannot
        // answer in its stead.
        SDayTimes alone;
        alone.periods[0] = period;
        // For the second period with its end missing this is index 2 * 1 + 1 = 3, the column
        // kEnd2.
        const int nMissing = kTimeColumns[2 * p + (period.nBegin == SWorkPeriod::kEmpty ? 0 : 1)];
        // A side may be empty because its text could not be parsed; the message about that text is
        // the more precise one and stays.
        if (reasons[size_t(nMissing)].isEmpty())
            reasons[size_t(nMissing)] =
                QString::fromStdString(EvaluateDay(m_nYear, m_nMonth, nDay, alone).strError);
    }
    row.bRefused = std::any_of(reasons.begin(), reasons.end(), [](const QString& r) { return !r.isEmpty(); });

    if (!row.bRefused) {
        // Only complete periods count; an open one is work still going on.
        SDayTimes counted = row.times;
        for (SWorkPeriod& p : counted.periods)
            if (!p.IsComplete())
                p = SWorkPeriod{};
        row.eval = EvaluateDay(m_nYear, m_nMonth, nDay, counted);
        if (!row.eval.bOk) {
            row.bRefused = true;
            // The clock time the day lacks: each field tried on its own
            // shows which; failing that, all of the row's clock times.
            const QString reason = QString::fromStdString(row.eval.strError);
            bool bFound = false;
            for (size_t i = 0; i < clocks.size(); ++i) {
                const int v = *clocks[i];
                if (v == SWorkPeriod::kEmpty)
                    continue;
                const bool bEnd = kTimeColumns[i] == kEnd || kTimeColumns[i] == kEnd2;
                SDayTimes probe;
                // Each clock time gets a partner one minute away, so that little else can fail: a
                // begin of 02:30 on 29.03.2026 is tried as 02:30 to 02:31, which the change to
                // summer time refuses. The break of 0 keeps the entered one out of the test.
                probe.periods[0] = bEnd ? SWorkPeriod{std::max(v - 1, 0) % 1440, v} : SWorkPeriod{v, (v + 1) % 1440};
                probe.nBreak = 0;
                if (!EvaluateDay(m_nYear, m_nMonth, nDay, probe).bOk) {
                    reasons[size_t(kTimeColumns[i])] = reason;
                    bFound = true;
                }
            }
            // No single field is found when two periods overlap, or when 22:00 to 02:30 on
            // 28.03.2026 fails only on the next morning: the probe tries 02:30 on the 28th itself,
            // where it exists.
            for (size_t i = 0; i < clocks.size() && !bFound; ++i)
                if (*clocks[i] != SWorkPeriod::kEmpty)
                    reasons[size_t(kTimeColumns[i])] = reason;
        } else if (pBefore && OverlapsDayBefore(pBefore->times, pBefore->eval, counted, row.eval)) {
            // Refused as the record refuses it, at the begin of the day's first period.
            row.bRefused = true;
            const size_t p = counted.periods[0].IsComplete() ? 0 : 1;
            reasons[size_t(kTimeColumns[2 * p])] =
                QString::fromStdString(DayBeforeOverlapError(m_nYear, m_nMonth, nDay));
        }
    }

    for (int nColumn : kTimeColumns) {
        QLineEdit* pField = Field(nDay, nColumn);
        const QString& reason = reasons[size_t(nColumn)];
        MarkRefused(pField, reason);
        // Keeps only the first refused field of a pass. As columns run from left to right and
        // Refresh goes up through the days, that is the topmost one, where ReadTimes puts the
        // focus.
        if (!reason.isEmpty() && !m_pFirstRefused) {
            m_pFirstRefused = pField;
            m_strFirstReason = reason;
        }
    }
    // A row with a break alone evaluates without error but has no work to show, so a complete
    // period is asked for as well.
    const bool bCounted = !row.bRefused && row.eval.bOk &&
                          std::any_of(row.times.periods.begin(), row.times.periods.end(),
                                      [](const SWorkPeriod& p) { return p.IsComplete(); });
    auto* pWorked = Item<QLabel>(RowId(nDay, kWorked));
    auto* pMark = Item<QLabel>(RowId(nDay, kMark));
    pWorked->setText(bCounted ? HoursText(row.eval.nWorked) : QString());
    pWorked->setToolTip(row.bOpen ? QString::fromUtf8(kOpenPeriod) : QString());
    Field(nDay, kBreak)->setPlaceholderText(bCounted && row.eval.bBreakSuggested ? QString::number(row.eval.nBreak)
                                                                                 : QString());
    // Set after MarkRefused, so the reason for a refused break is handed over again here;
    // otherwise this call would replace it with an empty tooltip.
    Field(nDay, kBreak)->setToolTip(
        bCounted && row.eval.bBreakSuggested && reasons[kBreak].isEmpty()
            ? QString::fromUtf8(kBreakSuggested).arg(row.eval.nBreak)
            : reasons[kBreak]);
    const int nForm = m_formMinutes[size_t(nDay - 1)];
    // Compared to the minute: 480 worked against 450 in the form shows the form's figure behind
    // the sign.
    const bool bDiffers = bCounted && !row.bOpen && row.eval.nWorked != nForm;
    pMark->setText(bDiffers ? QStringLiteral("≠ ") + HoursText(nForm) : QString());
    pMark->setToolTip(bDiffers ? QString::fromUtf8(kFormDiffers).arg(HoursText(nForm)) : QString());
    // From here on bOk means "counts": Refresh leaves the row out of the sum, and the next day is
    // not checked for an overlap with it.
    if (!bCounted)
        row.eval.bOk = false;
    return row;
}

// Reads all visible rows anew and returns whether none was refused. When it returns false,
// m_pFirstRefused is set, which ReadTimes relies on.
bool CArbeitszeitenDlg::Refresh() {
    m_pFirstRefused = nullptr;
    m_strFirstReason.clear();
    int nSum = 0;
    SRowState before;
    for (int d = 1; d <= m_nDays; ++d) {
        // The first day has no row before it, so work running over from the previous month is not
        // compared here.
        SRowState row = ReadRow(d, d > 1 ? &before : nullptr);
        if (row.eval.bOk && !row.bOpen)
            nSum += row.eval.nWorked;
        before = std::move(row);
    }
    Item<QLabel>(kSum)->setText(QString::fromUtf8(kSumText).arg(HoursText(nSum)));
    // Times kept on a day the month lacks (31 April) have no row: named, and kept as they are.
    QStringList lacking;
    // Evaluating a date that does not exist yields the sentence naming it. This is shown only if
    // no field is refused, and it does not change the return value, so such times do not keep the
    // dialog from being accepted.
    for (int d = m_nDays + 1; d <= SMonthTimes::kDays; ++d)
        if (m_times.days[size_t(d - 1)].HasTimes())
            lacking << QString::fromStdString(EvaluateDay(m_nYear, m_nMonth, d, m_times.days[size_t(d - 1)]).strError);
    if (m_pFirstRefused)
        SetStatus(m_strFirstReason, true);
    else if (!lacking.isEmpty())
        SetStatus(lacking.join(QLatin1Char(' ')), true);
    else if (Item<QLabel>(kStatus)->property("error").toBool())
        SetStatus(QString(), false);
    return !m_pFirstRefused;
}

// The "error" property records the kind of message for Refresh, which reads it to decide whether
// the text may be cleared.
void CArbeitszeitenDlg::SetStatus(const QString& strText, bool bError) {
    auto* pStatus = Item<QLabel>(kStatus);
    pStatus->setWordWrap(true);
    pStatus->setText(strText);
    pStatus->setProperty("error", bError);
    SetControlColors(pStatus, QColor(), bError ? RefusedTextColor() : palette().color(QPalette::WindowText));
}

// Writes to times only on success; on a refusal the caller's record is unchanged and the focus
// goes to the field to correct.
bool CArbeitszeitenDlg::ReadTimes(SMonthTimes& times) {
    if (!Refresh()) {
        m_pFirstRefused->setFocus();
        m_pFirstRefused->selectAll();
        return false;
    }
    SMonthTimes read = m_times; // rows a short month lacks keep their values
    // Read without the day before, as the Refresh above has already ruled out overlaps; only the
    // entered times are taken from this second pass.
    for (int d = 1; d <= m_nDays; ++d)
        read.days[size_t(d - 1)] = ReadRow(d).times;
    const QString strName = Item<QLineEdit>(kName)->text().trimmed();
    read.strEmployee = strName.toStdString();
    // The offered name alone is no record: a month without times stays as it was.
    const bool bAnyDay = std::any_of(read.days.begin(), read.days.end(), [](const SDayTimes& d) { return d.HasTimes(); });
    if (m_times.strEmployee.empty() && !bAnyDay && strName == m_strDefaultName.trimmed())
        read.strEmployee.clear();
    times = read;
    return true;
}

// After a refusal the dialog stays open and m_times keeps its former values.
void CArbeitszeitenDlg::OnOK() {
    SMonthTimes times;
    if (!ReadTimes(times))
        return;
    m_times = times;
    EndDialog(IDOK);
}

// nColumn has to be one of the five field columns, kBegin to kBreak; the subtraction relies on
// their ids being consecutive, and another column would index outside the names.
const char* CArbeitszeitenDlg::FieldName(int nColumn) {
    return kFieldNames[size_t(nColumn - kBegin)];
}
