#include "worktimeview/ArbeitszeitenDlg.h"

#include "platform/Clock.h"
#include "platform/Dlu.h"
#include "worktimeview/SchichtzeitenDlg.h"
#include "worktimeview/WorkTimeTexts.h"

#include <QDate>
#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace {
constexpr int kWidth = 400;
constexpr int kHeight = 456;
constexpr int kRowTop = 58;
constexpr int kRowHeight = 11;
constexpr int kFieldLeft = 128;
constexpr int kFieldStep = 34;

constexpr std::array<int, 5> kTimeColumns = {CArbeitszeitenDlg::kBegin, CArbeitszeitenDlg::kEnd,
                                             CArbeitszeitenDlg::kBegin2, CArbeitszeitenDlg::kEnd2,
                                             CArbeitszeitenDlg::kBreak};
// The field names as headers and in messages, in column order from kBegin.
constexpr std::array<const char*, 5> kFieldNames = {"Beginn", "Ende", "Beginn 2", "Ende 2", "Pause"};

const char* const kNoTime = "%1: %2 Möglich sind z. B. 6, 630, 6:30 oder 6.30.";
const char* const kOnlyAsEnd = "%1 am %2: 24:00 gibt es nur als Ende.";
const char* const kNoMinutes = "Pause am %1: \"%2\" ist keine Zahl von Minuten.";
const char* const kOpenPeriod = "Beginn oder Ende fehlt noch.";
const char* const kSumText = "Summe der Arbeitszeit: %1";
const char* const kFormDiffers = "Im Formular stehen %1 Stunden.";
const char* const kBreakSuggested = "Keine Pause eingetragen: gezählt werden %1 Minuten.";
const char* const kApplied = "%1 in das Formular übernommen.";
const char* const kNothingToApply = "Das Formular stimmt bereits mit allen vollständigen Zeiten überein.";
const char* const kNoShiftTimes = "Es sind noch keine Schichtzeiten hinterlegt (\"Schichtzeiten...\").";
const char* const kFilled = "%1 aus den Schichtzeiten eingetragen.";
const char* const kNothingFilled = "Keine leere Zeile hat eine Schicht mit hinterlegten Zeiten.";
const char* const kClockSet = "%1 am %2 auf %3 gesetzt.";
const char* const kBeginStands = "Für heute steht schon ein Beginn ohne Ende.";
const char* const kBothPeriods = "Für heute sind beide Zeiträume schon eingetragen.";
const char* const kNoOpenBegin = "Für heute steht kein Beginn ohne Ende.";
const char* const kOnlyToday = "Nur im Monat von heute möglich.";

QString DayText(int nDay, int nMonth) {
    return QStringLiteral("%1.%2.").arg(nDay, 2, 10, QLatin1Char('0')).arg(nMonth, 2, 10, QLatin1Char('0'));
}

QString DaysText(int nCount) {
    return nCount == 1 ? QStringLiteral("1 Tag") : QStringLiteral("%1 Tage").arg(nCount);
}

// Names a screen reader speaks for the row fields: "Beginn am 3.".
const std::vector<std::string>& FieldAccNames() {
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
    m_nDays = std::clamp(m_nDays, 1, 31);
    Item<QLineEdit>(kName)->setText(m_times.strEmployee.empty() ? m_strDefaultName
                                                                : QString::fromStdString(m_times.strEmployee));
    const QLocale german(QLocale::German, QLocale::Germany);
    for (int d = 1; d <= 31; ++d) {
        const QDate date(m_nYear, m_nMonth, d);
        Item<QLabel>(RowId(d, kDate))
            ->setText(date.isValid() ? german.toString(date, QStringLiteral("ddd dd.MM.")) : DayText(d, m_nMonth));
        Item<QLabel>(RowId(d, kShift))->setText(m_shifts[size_t(d - 1)].trimmed());
        ShowRow(d, m_times.days[size_t(d - 1)]);
        for (int nColumn : kTimeColumns)
            Field(d, nColumn)->installEventFilter(this);
    }
    m_bFilling = false;
    PlaceRows();
    const int nToday = Today();
    for (int nId : {int(kKommen), int(kGehen)}) {
        GetDlgItem(nId)->setEnabled(nToday != 0);
        GetDlgItem(nId)->setToolTip(nToday != 0 ? QString() : QString::fromUtf8(kOnlyToday));
    }
    SetStatus(QString(), false);
    Refresh();
    // Today's row where the month holds today: that is where "Kommen" writes.
    QLineEdit* pFirst = Field(nToday != 0 ? nToday : 1, kBegin);
    pFirst->setFocus();
    pFirst->selectAll();
    return false;
}

void CArbeitszeitenDlg::PlaceRows() {
    const int nLift = (31 - m_nDays) * kRowHeight;
    for (int d = 1; d <= 31; ++d)
        for (int c = 0; c < kColumns; ++c)
            GetDlgItem(RowId(d, c))->setVisible(d <= m_nDays);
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
    const bool bWasFilling = m_bFilling;
    m_bFilling = true;
    Field(nDay, kBegin)->setText(QString::fromStdString(FormatClockTime(times.periods[0].nBegin)));
    Field(nDay, kEnd)->setText(QString::fromStdString(FormatClockTime(times.periods[0].nEnd)));
    Field(nDay, kBegin2)->setText(QString::fromStdString(FormatClockTime(times.periods[1].nBegin)));
    Field(nDay, kEnd2)->setText(QString::fromStdString(FormatClockTime(times.periods[1].nEnd)));
    Field(nDay, kBreak)->setText(times.nBreak == SDayTimes::kNoBreak ? QString() : QString::number(times.nBreak));
    m_bFilling = bWasFilling;
}

bool CArbeitszeitenDlg::IsBlankRow(int nDay) const {
    return std::all_of(kTimeColumns.begin(), kTimeColumns.end(),
                       [this, nDay](int c) { return Field(nDay, c)->text().trimmed().isEmpty(); });
}

CArbeitszeitenDlg::SRowState CArbeitszeitenDlg::ReadRow(int nDay) {
    SRowState row;
    const QString strDay = QString::fromStdString(WorkDayText(m_nYear, m_nMonth, nDay));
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
        if (bNumber && nBreak >= 0 && nBreak < 24 * 60 && !strBreak.startsWith(QLatin1Char('+')))
            row.times.nBreak = nBreak;
        else
            reasons[kBreak] = QString::fromUtf8(kNoMinutes).arg(strDay, strBreak);
    }
    row.bRefused = std::any_of(reasons.begin(), reasons.end(), [](const QString& r) { return !r.isEmpty(); });
    row.bOpen = std::any_of(row.times.periods.begin(), row.times.periods.end(),
                            [](const SWorkPeriod& p) { return !p.IsEmpty() && !p.IsComplete(); });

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
                probe.periods[0] = bEnd ? SWorkPeriod{std::max(v - 1, 0) % 1440, v} : SWorkPeriod{v, (v + 1) % 1440};
                probe.nBreak = 0;
                if (!EvaluateDay(m_nYear, m_nMonth, nDay, probe).bOk) {
                    reasons[size_t(kTimeColumns[i])] = reason;
                    bFound = true;
                }
            }
            for (size_t i = 0; i < clocks.size() && !bFound; ++i)
                if (*clocks[i] != SWorkPeriod::kEmpty)
                    reasons[size_t(kTimeColumns[i])] = reason;
        }
    }

    for (int nColumn : kTimeColumns) {
        QLineEdit* pField = Field(nDay, nColumn);
        const QString& reason = reasons[size_t(nColumn)];
        MarkRefused(pField, reason);
        if (!reason.isEmpty() && !m_pFirstRefused) {
            m_pFirstRefused = pField;
            m_strFirstReason = reason;
        }
    }
    const bool bCounted = !row.bRefused && row.eval.bOk &&
                          std::any_of(row.times.periods.begin(), row.times.periods.end(),
                                      [](const SWorkPeriod& p) { return p.IsComplete(); });
    auto* pWorked = Item<QLabel>(RowId(nDay, kWorked));
    auto* pMark = Item<QLabel>(RowId(nDay, kMark));
    pWorked->setText(bCounted ? HoursText(row.eval.nWorked) : QString());
    pWorked->setToolTip(row.bOpen ? QString::fromUtf8(kOpenPeriod) : QString());
    Field(nDay, kBreak)->setPlaceholderText(bCounted && row.eval.bBreakSuggested ? QString::number(row.eval.nBreak)
                                                                                 : QString());
    Field(nDay, kBreak)->setToolTip(
        bCounted && row.eval.bBreakSuggested && reasons[kBreak].isEmpty()
            ? QString::fromUtf8(kBreakSuggested).arg(row.eval.nBreak)
            : reasons[kBreak]);
    const int nForm = m_formMinutes[size_t(nDay - 1)];
    const bool bDiffers = bCounted && !row.bOpen && row.eval.nWorked != nForm;
    pMark->setText(bDiffers ? QStringLiteral("≠ ") + HoursText(nForm) : QString());
    pMark->setToolTip(bDiffers ? QString::fromUtf8(kFormDiffers).arg(HoursText(nForm)) : QString());
    if (!bCounted)
        row.eval.bOk = false;
    return row;
}

bool CArbeitszeitenDlg::Refresh() {
    m_pFirstRefused = nullptr;
    m_strFirstReason.clear();
    int nSum = 0;
    for (int d = 1; d <= m_nDays; ++d) {
        const SRowState row = ReadRow(d);
        if (row.eval.bOk && !row.bOpen)
            nSum += row.eval.nWorked;
    }
    Item<QLabel>(kSum)->setText(QString::fromUtf8(kSumText).arg(HoursText(nSum)));
    // Times kept on a day the month lacks (31 April) have no row: named, and kept as they are.
    QStringList lacking;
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

void CArbeitszeitenDlg::SetStatus(const QString& strText, bool bError) {
    auto* pStatus = Item<QLabel>(kStatus);
    pStatus->setWordWrap(true);
    pStatus->setText(strText);
    pStatus->setProperty("error", bError);
    SetControlColors(pStatus, QColor(), bError ? RefusedTextColor() : palette().color(QPalette::WindowText));
}

bool CArbeitszeitenDlg::ReadTimes(SMonthTimes& times) {
    if (!Refresh()) {
        m_pFirstRefused->setFocus();
        m_pFirstRefused->selectAll();
        return false;
    }
    SMonthTimes read = m_times; // rows a short month lacks keep their values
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

void CArbeitszeitenDlg::OnOK() {
    SMonthTimes times;
    if (!ReadTimes(times))
        return;
    m_times = times;
    EndDialog(IDOK);
}

void CArbeitszeitenDlg::OnApply() {
    SMonthTimes times;
    if (!ReadTimes(times))
        return;
    std::vector<std::pair<int, int>> worked;
    for (int d = 1; d <= m_nDays; ++d) {
        const SRowState row = ReadRow(d);
        if (row.eval.bOk && !row.bOpen && row.eval.nWorked != m_formMinutes[size_t(d - 1)])
            worked.emplace_back(d, row.eval.nWorked);
    }
    m_times = times;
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

void CArbeitszeitenDlg::OnEditShiftTimes() {
    CSchichtzeitenDlg dlg(this);
    dlg.m_table = m_shiftTimes;
    dlg.m_shiftList = m_shiftList;
    if (dlg.DoModal() != IDOK)
        return;
    if (dlg.m_table != m_shiftTimes) {
        m_shiftTimes = dlg.m_table;
        m_bShiftTimesChanged = true;
    }
}

int CArbeitszeitenDlg::Today() const {
    const QDateTime now = GermanTime(CurrentDateTime());
    const QDate today = now.date();
    return today.year() == m_nYear && today.month() == m_nMonth && today.day() <= m_nDays ? today.day() : 0;
}

void CArbeitszeitenDlg::OnClock(bool bBegin) {
    const int nToday = Today();
    if (nToday == 0)
        return;
    const QTime now = GermanTime(CurrentDateTime()).time();
    const QString strNow = QStringLiteral("%1:%2")
                               .arg(now.hour(), 2, 10, QLatin1Char('0'))
                               .arg(now.minute(), 2, 10, QLatin1Char('0'));
    const auto filled = [this](int nDay, int nColumn) { return !Field(nDay, nColumn)->text().trimmed().isEmpty(); };
    int nDay = nToday;
    int nColumn = -1;
    QString strRefusal;
    if (bBegin) {
        if (!filled(nDay, kBegin))
            nColumn = kBegin;
        else if (filled(nDay, kEnd) && !filled(nDay, kBegin2))
            nColumn = kBegin2;
        else
            strRefusal = QString::fromUtf8(filled(nDay, kEnd) ? kBothPeriods : kBeginStands);
    } else {
        if (filled(nDay, kBegin2) && !filled(nDay, kEnd2))
            nColumn = kEnd2;
        else if (filled(nDay, kBegin) && !filled(nDay, kEnd))
            nColumn = kEnd;
        else if (nDay > 1 && IsBlankRow(nDay)) {
            // A night shift ends on the day after its begin.
            nDay = nToday - 1;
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
    pField->setText(strNow);
    pField->setFocus();
    if (!m_pFirstRefused)
        SetStatus(QString::fromUtf8(kClockSet)
                      .arg(QLatin1String(kFieldNames[size_t(nColumn - kBegin)]), DayText(nDay, m_nMonth), strNow),
                  false);
}

void CArbeitszeitenDlg::OnNotify(int nId, int nCode) {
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
            const int nDay = (nId - kFirstRowId) / kRowStride + 1 + nStep;
            if (nDay >= 1 && nDay <= m_nDays) {
                QLineEdit* pNext = Field(nDay, (nId - kFirstRowId) % kRowStride);
                pNext->setFocus(Qt::TabFocusReason);
                pNext->selectAll();
            }
            return true;
        }
    }
    return CDialog::eventFilter(pWatched, pEvent);
}
