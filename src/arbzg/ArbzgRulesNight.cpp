// The night worker's month: more than 8 hours on a working day only while the
// month's average stays at 8 hours per working day (Monday to Saturday, worked
// or not, as the day limit counts them).

#include "arbzg/ArbzgRules.h"
#include "arbzg/ArbzgText.h"

#include "worktime/MonthRecord.h"

#include <bit>

namespace ArbzgDetail {

namespace {

constexpr int kNightWorkerDayMinutes = 8 * 60;

// "02.03., 03.03. und 04.03."
std::string DayList(const SArbzgFinding& f) {
    std::string str;
    const int nDays = std::popcount(f.nDays);
    int nListed = 0;
    for (int d = 1; d <= 31; ++d) {
        if (!(f.nDays & (uint32_t(1) << (d - 1))))
            continue;
        if (nListed > 0)
            str += nListed + 1 == nDays ? " und " : ", ";
        str += WorkDayText(f.nYear, f.nMonth, d).substr(0, 6);
        ++nListed;
    }
    return str;
}

} // namespace

// Windows of four calendar weeks, sliding a week at a time, every day known;
// a run of windows over the average is one finding, at the end of its first.
void FindNightWorkerWeeks(const SContext& context, const SRule& rule, std::map<int, int>& nightsPerYear,
                          CFindings& findings) {
    constexpr size_t kWindow = 28;
    for (const SRun& run : context.runs) {
        bool bPreviousOver = false;
        for (size_t nStart = size_t((8 - Weekday(run.nFirstDay)) % 7); nStart + kWindow <= run.Size(); nStart += 7) {
            const int nYear = CivilFromDays(run.DayNumber(nStart + kWindow - 1)).nYear;
            int64_t nSum = 0;
            int nLongDays = 0;
            for (size_t i = nStart; i < nStart + kWindow; ++i) {
                nSum += run.Day(i).nWorked;
                nLongDays += run.Day(i).nWorked > kNightWorkerDayMinutes ? 1 : 0;
            }
            // Four weeks hold 24 working days.
            const bool bOver = (context.limits.bNightWorker || nightsPerYear[nYear] >= SArbzgLimits::kNightWorkerDays) &&
                               nLongDays > 0 && nSum > 24 * int64_t(kNightWorkerDayMinutes);
            if (bOver && !bPreviousOver) {
                SArbzgFinding& f = findings.Add(run.DayNumber(nStart + kWindow - 1), rule.szName);
                f.nMinutes = nSum;
                f.nFrom = run.DayNumber(nStart);
                f.nCount = 24;
                f.nOf = nLongDays;
                f.bAside = true;
                f.nLimit = kNightWorkerDayMinutes;
            }
            bPreviousOver = bOver;
        }
    }
}

void FindNightWorkerMonths(const SContext& context, const SRule& rule, CFindings& findings) {
    // A night worker by the record: night work on so many days of the calendar year.
    // Counted a month at a time: a run's days are its months' days.
    std::map<int, int> nightsPerYear;
    for (const SRun& run : context.runs)
        for (const SArbzgMonth* pMonth : run.months) {
            int nNights = 0;
            for (int d = 0; d < MonthLength(pMonth->nYear, pMonth->nMonth); ++d)
                nNights += pMonth->days[size_t(d)].bNightWork ? 1 : 0;
            if (nNights > 0)
                nightsPerYear[pMonth->nYear] += nNights;
        }
    if (context.limits.bNightFourWeeks) {
        FindNightWorkerWeeks(context, rule, nightsPerYear, findings);
        return;
    }
    for (const SRun& run : context.runs)
        for (size_t m = 0; m < run.months.size(); ++m) {
            const SArbzgMonth& month = *run.months[m];
            if (!context.limits.bNightWorker && nightsPerYear[month.nYear] < SArbzgLimits::kNightWorkerDays)
                continue;
            const int nLength = MonthLength(month.nYear, month.nMonth);
            int64_t nSum = 0;
            int nWorkingDays = 0;
            uint32_t nLongDays = 0;
            for (int d = 0; d < nLength; ++d) {
                const SArbzgDay& day = month.days[size_t(d)];
                nSum += day.nWorked;
                nWorkingDays += Weekday(run.DayNumber(run.monthStart[m] + size_t(d))) != 0 ? 1 : 0;
                if (day.nWorked > kNightWorkerDayMinutes)
                    nLongDays |= uint32_t(1) << d;
            }
            if (nLongDays == 0 || nSum <= int64_t(nWorkingDays) * kNightWorkerDayMinutes)
                continue;
            SArbzgFinding& f = findings.Add(run.DayNumber(run.monthStart[m] + size_t(nLength - 1)), rule.szName);
            f.nMinutes = nSum;
            f.nCount = nWorkingDays;
            f.nDays = nLongDays;
            f.nLimit = kNightWorkerDayMinutes;
        }
}

std::string NightWorkerMonthText(const SArbzgFinding& f) {
    // Rounded down, an average one minute over would read as the limit itself.
    const int64_t nAverage = (f.nMinutes + f.nCount - 1) / f.nCount;
    if (f.bAside)
        return Text(f, "als Nachtarbeitnehmer in den 4 Wochen vom ", DateText(f.nFrom), " bis ",
                    DateText(DayNumber(f)), " ", Duration(f.nMinutes), " Stunden an ", std::to_string(f.nCount),
                    " Werktagen, im Durchschnitt ", Duration(nAverage), " Stunden je Werktag, an ",
                    std::to_string(f.nOf), f.nOf == 1 ? " Tag" : " Tagen",
                    " mehr als 8 Stunden, erlaubt sind im Durchschnitt höchstens ", LimitHours(f.nLimit),
                    " je Werktag");
    return Text(f, "als Nachtarbeitnehmer im ", WorkMonthName(f.nMonth), " ", std::to_string(f.nYear), " ",
                Duration(f.nMinutes), " Stunden an ", std::to_string(f.nCount), " Werktagen, im Durchschnitt ",
                Duration(nAverage), " Stunden je Werktag, mehr als 8 Stunden am ", DayList(f),
                ", erlaubt sind im Durchschnitt höchstens ", LimitHours(f.nLimit), " je Werktag");
}

} // namespace ArbzgDetail
