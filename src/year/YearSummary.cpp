#include "year/YearSummary.h"

#include "year/YearClock.h"

#include "calc/Totals.h"
#include "calc/Vacation.h"
#include "calendar/DateText.h"
#include "calendar/MonthPlacement.h"
#include "document/HoraluxDoc.h"
#include "calendar/Ascii.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>

namespace {

// Other stands for every shift text that has no counter of its own, the blank one included.
enum class EShiftKind { Other, Vacation, Sick, Free, Night };

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Equal lengths are settled first, so the loop can index both texts with one counter.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

// The combo boxes pad their entries with blanks ("Urlaub " and the blank
// entries), and a typed text may carry some too.
std::string_view TrimBlanks(std::string_view s) {
    // The result is a view into the caller's text, valid only as long as that text; a text of
    // nothing but blanks gives an empty view.
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

EShiftKind ShiftKind(std::string_view strShift) {
    struct Word {
        std::string_view word;
        EShiftKind kind;
    };
    static constexpr Word kWords[] = {{"Urlaub", EShiftKind::Vacation},
                                      {"Krank", EShiftKind::Sick},
                                      {"Frei", EShiftKind::Free},
                                      {"Nachtschicht", EShiftKind::Night}};
    // The whole trimmed text has to match: "urlaub " counts as vacation, while "Urlaub halb" is
    // Other.
    const std::string_view trimmed = TrimBlanks(strShift);
    for (const Word& w : kWords)
        if (EqualsIgnoringCase(trimmed, w.word))
            return w.kind;
    return EShiftKind::Other;
}

// Rows the form shows for the month: February keeps row 29 whatever the year.
int RowsShown(int nMonth) {
    if (nMonth == 2)
        return 29;
    return nMonth == 4 || nMonth == 6 || nMonth == 9 || nMonth == 11 ? 30 : 31;
}

// One filled entry among the 13, the opening value or any month's, is enough to count as an
// account. Without one the remainder stays unset rather than being computed from blanks.
bool KeepsVacationAccount(const CHoraluxDoc& doc) {
    for (int i = 0; i < 13; ++i)
        if (!doc.m_strVacation[i].empty())
            return true;
    return false;
}

YearFigures MonthFigures(const CHoraluxDoc& doc, MonthPlace place, SMonthEvaluations* pMade) {
    YearFigures f;
    const STotals totals =
        ComputeTotalsTexts(doc.m_nHours, doc.m_nMinutes, doc.m_nTargetHours, doc.m_nTargetMinutes);
    f.m_bStoredTotalDiffers =
        totals.strTotalTime != doc.m_strTotalTime || totals.strBalance != doc.m_strBalance;
    f.m_nTargetMinutes = TargetMinutes(doc.m_nTargetHours, doc.m_nTargetMinutes);
    f.m_nWorkedMinutes = WorkedMinutes(doc.m_nHours, doc.m_nMinutes);
    f.m_bNoTarget = doc.m_nTargetHours == 0;
    f.m_nBalanceMinutes = f.m_bNoTarget ? 0 : f.m_nWorkedMinutes - f.m_nTargetMinutes;

    // Days are counted only where the month has them; hours of the hidden rows
    // still count in the worked time above, as in the form.
    const int nRows = place.m_nYear != 0 ? RowsShown(place.m_nMonth) : 0;
    const int nDaysInMonth = place.m_nYear != 0 ? DaysInMonth(place.m_nYear, place.m_nMonth) : 0;
    // Weekday of the 1st, Sunday 0: day d + 1 falls on (nFirstWeekday + d) % 7.
    const int nFirstWeekday = nDaysInMonth > 0 ? DayOfWeek(place.m_nYear, place.m_nMonth, 1) : 0;
    // Days with times count their night and their Sunday and holiday hours by the clock.
    const SYearClockFigures clock = ClockFigures(doc, place, pMade);
    f.m_nNightShifts = clock.nNightShifts;
    f.m_nSundayMinutes = clock.nSundayMinutes;
    f.m_nHolidayMinutes = clock.nHolidayMinutes;
    for (int d = 0; d < nRows; ++d) {
        const bool bByClock = clock.byClock[size_t(d)];
        const int64_t nDayMinutes = 60 * int64_t(doc.m_nHours[d]) + doc.m_nMinutes[d];
        switch (ShiftKind(doc.m_strShift[d])) {
        case EShiftKind::Vacation:
            ++f.m_nVacationDays;
            break;
        case EShiftKind::Sick:
            ++f.m_nSickDays;
            break;
        case EShiftKind::Free:
            ++f.m_nFreeDays;
            break;
        case EShiftKind::Night:
            // A planned night without hours is not yet worked.
            if (nDayMinutes != 0 && !bByClock)
                ++f.m_nNightShifts;
            break;
        case EShiftKind::Other:
            break;
        }
        if (doc.m_bHoliday[d]) {
            ++f.m_nHolidayDays;
            if (!bByClock)
                f.m_nHolidayMinutes += nDayMinutes;
        }
        // The weekday comes from the calendar, not from the label's text.
        if (d < nDaysInMonth && (nFirstWeekday + d) % 7 == 0 && !bByClock)
            f.m_nSundayMinutes += nDayMinutes;
    }
    f.m_nNightAllowanceMinutes = f.m_nNightShifts * int64_t(doc.m_nNightMinutes);

    if (KeepsVacationAccount(doc)) {
        std::array<std::string, 12> strTaken;
        std::copy(doc.m_strVacation.begin() + 1, doc.m_strVacation.begin() + 13, strTaken.begin());
        f.m_strVacationRemaining = ComputeRemaining(doc.m_strVacation[0], strTaken);
    }
    return f;
}

// The cumulative balance and the vacation remainder are states, not amounts, so they are not added
// here; SummarizeMonths sets them on the total after its loop.
void AddFigures(YearFigures& sum, const YearFigures& f) {
    sum.m_nTargetMinutes += f.m_nTargetMinutes;
    sum.m_nWorkedMinutes += f.m_nWorkedMinutes;
    sum.m_nBalanceMinutes += f.m_nBalanceMinutes;
    sum.m_nVacationDays += f.m_nVacationDays;
    sum.m_nSickDays += f.m_nSickDays;
    sum.m_nFreeDays += f.m_nFreeDays;
    sum.m_nNightShifts += f.m_nNightShifts;
    sum.m_nHolidayDays += f.m_nHolidayDays;
    sum.m_nHolidayMinutes += f.m_nHolidayMinutes;
    sum.m_nSundayMinutes += f.m_nSundayMinutes;
    sum.m_nNightAllowanceMinutes += f.m_nNightAllowanceMinutes;
    // One differing month is enough to mark the sum.
    sum.m_bStoredTotalDiffers = sum.m_bStoredTotalDiffers || f.m_bStoredTotalDiffers;
}

using YearInputs = std::span<const YearMonthInput* const>;

// The months of one year from the given carry-over on; inputs are that
// year's files only.
void SummarizeMonths(YearInputs inputs, int64_t nCarried, YearSummary& summary);

// The running balance at the end of a year before, from the given carry-over
// on: the cumulative total SummarizeMonths gives, without the months' files
// and messages. A month counts when it has one file and that file loaded.
int64_t ClosingBalance(YearInputs inputs, int64_t nCarried) {
    std::array<int, 12> nFiles{};
    for (const YearMonthInput* pInput : inputs)
        ++nFiles[size_t(pInput->m_nMonth - 1)];
    for (const YearMonthInput* pInput : inputs)
        if (nFiles[size_t(pInput->m_nMonth - 1)] == 1 && pInput->m_bLoaded)
            nCarried += pInput->m_figures.m_nBalanceMinutes;
    return nCarried;
}

} // namespace

MonthPlace PlaceDocument(const CHoraluxDoc& doc) {
    const MonthPlace byLongDate = PlaceByLongDate(doc.m_strLongDate);
    if (byLongDate.m_nYear != 0)
        return byLongDate;
    // Labels are tried in row order and the first with a date decides, whatever later ones say.
    for (const std::string& strLabel : doc.m_strDayLabel) {
        const MonthPlace byLabel = PlaceByDayLabel(strLabel);
        if (byLabel.m_nYear != 0)
            return byLabel;
    }
    return {};
}

YearMonthInput MonthInputFromDocument(const CHoraluxDoc& doc, const std::string& strFile,
                                      SMonthEvaluations* pMade) {
    YearMonthInput input;
    input.m_strFile = strFile;
    input.m_bLoaded = true;
    const MonthPlace place = PlaceDocument(doc);
    input.m_nYear = place.m_nYear;
    input.m_nMonth = place.m_nMonth;
    if (place.m_nYear == 0)
        input.m_strMessage = YearMessages::kNoDate;
    input.m_figures = MonthFigures(doc, place, pMade);
    return input;
}

YearMonthInput MonthInputFromError(const std::string& strFile, const std::string& strMessage,
                                   MonthPlace readable) {
    YearMonthInput input;
    input.m_strFile = strFile;
    input.m_strMessage = strMessage;
    // m_bLoaded stays false, so a file placed here appears as an error in its month instead of
    // among the unassigned ones.
    const MonthPlace place = readable.m_nYear != 0 ? readable : PlaceByFileName(strFile);
    input.m_nYear = place.m_nYear;
    input.m_nMonth = place.m_nMonth;
    return input;
}

std::vector<int> YearsFound(const std::vector<YearMonthInput>& inputs) {
    std::vector<int> years;
    for (const YearMonthInput& input : inputs)
        if (input.m_nYear != 0)
            years.push_back(input.m_nYear);
    std::sort(years.begin(), years.end());
    // std::unique drops only neighbouring equals, so the sort has to come first.
    years.erase(std::unique(years.begin(), years.end()), years.end());
    return years;
}

int LatestYear(const std::vector<YearMonthInput>& inputs) {
    int nLatest = 0;
    for (const YearMonthInput& input : inputs)
        nLatest = std::max(nLatest, input.m_nYear);
    return nLatest;
}

YearSummary SummarizeYear(const std::vector<YearMonthInput>& inputs, int nYear) {
    YearSummary summary;
    summary.m_nYear = nYear;
    summary.m_years = YearsFound(inputs);
    // The files of this year and the years before in one list, by year, and
    // within a year in the order given.
    std::vector<const YearMonthInput*> upTo;
    upTo.reserve(inputs.size());
    for (const YearMonthInput& input : inputs) {
        if (input.m_nYear == 0)
            summary.m_unassigned.push_back({input.m_strFile, input.m_strMessage});
        else if (input.m_nYear <= nYear)
            upTo.push_back(&input);
    }
    std::sort(summary.m_unassigned.begin(), summary.m_unassigned.end(),
              [](const YearUnassigned& a, const YearUnassigned& b) { return a.m_strFile < b.m_strFile; });
    std::sort(upTo.begin(), upTo.end(), [](const YearMonthInput* a, const YearMonthInput* b) {
        return a->m_nYear != b->m_nYear ? a->m_nYear < b->m_nYear : a < b;
    });
    const auto yearFrom = [&upTo](auto itEnd, int nFrom) {
        return std::partition_point(upTo.begin(), itEnd, [nFrom](const YearMonthInput* p) { return p->m_nYear < nFrom; });
    };
    const auto itYear = yearFrom(upTo.end(), nYear);

    // The account runs on from the earliest year of an unbroken run of years
    // with files up to the year before; a year without files ends it.
    auto it = itYear;
    int nFirst = nYear;
    while (it != upTo.begin() && (*std::prev(it))->m_nYear == nFirst - 1) {
        --nFirst;
        it = yearFrom(it, nFirst);
    }
    int64_t nCarried = 0;
    while (it != itYear) {
        const int nOf = (*it)->m_nYear;
        const auto itNext =
            std::partition_point(it, itYear, [nOf](const YearMonthInput* p) { return p->m_nYear == nOf; });
        nCarried = ClosingBalance(YearInputs(it, itNext), nCarried);
        it = itNext;
    }
    summary.m_bCarried = nFirst < nYear;
    summary.m_nCarriedMinutes = nCarried;
    SummarizeMonths(YearInputs(itYear, upTo.end()), nCarried, summary);
    return summary;
}

namespace {

void SummarizeMonths(YearInputs inputs, int64_t nCarried, YearSummary& summary) {
    // The files by month in one list, each month's in the order given: month
    // m's (from 0) are those from nFirst[m] to nFirst[m + 1].
    std::array<size_t, 13> nFirst{};
    for (const YearMonthInput* pInput : inputs)
        ++nFirst[size_t(pInput->m_nMonth)];
    for (size_t m = 1; m < nFirst.size(); ++m)
        nFirst[m] += nFirst[m - 1];
    std::vector<const YearMonthInput*> sorted(inputs.size());
    std::array<size_t, 12> nNext{};
    std::copy_n(nFirst.begin(), nNext.size(), nNext.begin());
    for (const YearMonthInput* pInput : inputs)
        sorted[nNext[size_t(pInput->m_nMonth - 1)]++] = pInput;

    int64_t nCumulative = nCarried;
    const YearMonth* pLatestCounted = nullptr;
    for (int m = 0; m < 12; ++m) {
        YearMonth& month = summary.m_months[m];
        month.m_nMonth = m + 1;
        const YearInputs files(sorted.data() + nFirst[size_t(m)], nFirst[size_t(m) + 1] - nFirst[size_t(m)]);
        month.m_strFiles.reserve(files.size());
        for (const YearMonthInput* pInput : files)
            month.m_strFiles.push_back(pInput->m_strFile);
        std::sort(month.m_strFiles.begin(), month.m_strFiles.end());

        if (files.empty()) {
            month.m_eStatus = EMonthStatus::Missing;
            month.m_strMessage = YearMessages::kMissing;
        } else if (files.size() > 1) {
            month.m_eStatus = EMonthStatus::Duplicate;
            month.m_strMessage = YearMessages::kDuplicate;
        } else if (!files.front()->m_bLoaded) {
            month.m_eStatus = EMonthStatus::Error;
            month.m_strMessage = files.front()->m_strMessage;
        } else {
            month.m_eStatus = EMonthStatus::Ok;
            month.m_figures = files.front()->m_figures;
            if (month.m_figures.m_bStoredTotalDiffers)
                month.m_strMessage = YearMessages::kStoredTotalDiffers;
            AddFigures(summary.m_total, month.m_figures);
            pLatestCounted = &month;
        }
        // A month that is not counted adds nothing to the running balance.
        nCumulative += month.m_figures.m_nBalanceMinutes;
        month.m_figures.m_nCumulativeMinutes = nCumulative;
    }
    summary.m_total.m_nCumulativeMinutes = nCumulative;
    if (pLatestCounted) {
        summary.m_total.m_strVacationRemaining = pLatestCounted->m_figures.m_strVacationRemaining;
        summary.m_nClosingMonth = pLatestCounted->m_nMonth;
    }
}

} // namespace
