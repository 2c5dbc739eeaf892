// The rules over weeks and years: the weekly average, the free Sundays, the
// substitute rest days.

#include "arbzg/ArbzgRules.h"
#include "arbzg/ArbzgText.h"

#include "holidays/Holidays.h"
#include "worktime/BerlinTime.h"

#include <algorithm>

namespace ArbzgDetail {

namespace {

// Rounded down, an average one minute over would read as the limit itself.
int64_t AverageRoundedUp(int64_t nSum) {
    return (nSum + SArbzgLimits::kAverageWeeks - 1) / SArbzgLimits::kAverageWeeks;
}

// § 9 (2) allows six hours either way and no more.
int SundayShift(const SContext& context) {
    return std::clamp(context.limits.nSundayShiftMinutes, -SArbzgLimits::kMaxSundayShift,
                      SArbzgLimits::kMaxSundayShift);
}

} // namespace

// Windows of whole calendar weeks, every day of them known; a run of windows
// over the limit is one finding, at the end of its first window.
void FindWeeklyAverage(const SContext& context, const SRule& rule, CFindings& findings) {
    constexpr size_t kWindow = 7 * SArbzgLimits::kAverageWeeks;
    const int nWeekLimit = rule.Limit(context);
    const int64_t nLimit = int64_t(SArbzgLimits::kAverageWeeks) * nWeekLimit;
    for (const SRun& run : context.runs) {
        size_t nStart = size_t((8 - Weekday(run.nFirstDay)) % 7); // the first Monday
        if (nStart + kWindow > run.Size())
            continue;
        // The window slides a week at a time: its sum takes the week that
        // comes in and gives back the one that goes out.
        int64_t nSum = 0;
        for (size_t i = nStart; i < nStart + kWindow; ++i)
            nSum += run.Day(i).nWorked;
        bool bPreviousOver = false;
        for (;;) {
            const bool bOver = nSum > nLimit;
            if (bOver && !bPreviousOver) {
                SArbzgFinding& f = findings.Add(run.DayNumber(nStart + kWindow - 1), rule.szName);
                f.nMinutes = nSum;
                f.nFrom = run.DayNumber(nStart);
                f.nLimit = nWeekLimit;
            }
            bPreviousOver = bOver;
            if (nStart + kWindow + 7 > run.Size())
                break;
            for (size_t d = 0; d < 7; ++d)
                nSum += run.Day(nStart + kWindow + d).nWorked - run.Day(nStart + d).nWorked;
            nStart += 7;
        }
    }
}

std::string WeeklyAverageText(const SArbzgFinding& f) {
    return Text(f, Duration(f.nMinutes), " Stunden in den ", std::to_string(SArbzgLimits::kAverageWeeks),
                " Wochen vom ", DateText(f.nFrom), " bis ", DateText(DayNumber(f)), ", im Durchschnitt ",
                Duration(AverageRoundedUp(f.nMinutes)), " Stunden je Woche, erlaubt sind höchstens ",
                LimitHours(f.nLimit));
}

// The Sundays of a year without work: reported on 31 December of a year whose
// months all have files, else as soon as the worked ones leave too few.
void FindFewFreeSundays(const SContext& context, const SRule& rule, CFindings& findings) {
    const int nMinimum = rule.Limit(context);
    std::map<int, std::vector<int64_t>> workedSundays;
    for (const SRun& run : context.runs) {
        size_t i = size_t((7 - Weekday(run.nFirstDay)) % 7);
        for (; i < run.Size(); i += 7)
            if (run.WorkOnDay(i, SundayShift(context)) > 0)
                workedSundays[run.Civil(i).nYear].push_back(run.DayNumber(i));
    }
    for (const auto& [nYear, nKnown] : context.monthsKnown) {
        const int64_t nFirst = BerlinTime::DaysFromCivil(nYear, 1, 1);
        const int64_t nLast = BerlinTime::DaysFromCivil(nYear, 12, 31);
        const int64_t nFirstSunday = nFirst + (7 - Weekday(nFirst)) % 7;
        const int nSundays = int((nLast - nFirstSunday) / 7 + 1);
        const auto it = workedSundays.find(nYear);
        const int nWorked = it == workedSundays.end() ? 0 : int(it->second.size());
        const int nFree = nSundays - nWorked;
        if (nFree >= nMinimum)
            continue;
        if (nKnown == 12) {
            SArbzgFinding& f = findings.Add(nLast, rule.szName);
            f.nCount = nFree;
            f.nLimit = nMinimum;
        } else if (nWorked > 0) {
            // The worked Sunday after which fewer than the minimum can stay free.
            const int nTipping = std::clamp(nSundays - nMinimum + 1, 1, nWorked);
            SArbzgFinding& f = findings.Add(it->second[size_t(nTipping - 1)], rule.szName);
            f.nCount = nTipping;
            f.nOf = nSundays;
            f.nLimit = nMinimum;
        }
    }
}

std::string FewFreeSundaysText(const SArbzgFinding& f) {
    const std::string strYear = std::to_string(f.nYear);
    if (f.nOf == 0)
        return Text(f, std::to_string(f.nCount), " Sonntage ohne Arbeit im Jahr ", strYear,
                    ", vorgeschrieben sind mindestens ", std::to_string(f.nLimit));
    return Text(f, "der ", std::to_string(f.nCount), ". Sonntag mit Arbeit im Jahr ", strYear, ", höchstens ",
                std::to_string(f.nOf - f.nCount),
                " Sonntage können noch ohne Arbeit bleiben, vorgeschrieben sind mindestens ",
                std::to_string(f.nLimit));
}

namespace {

// A day outside the record may be the day off, unless it is a Sunday or one
// of the state's holidays, which never are.
bool MayBeDayOff(const SContext& context, int64_t nDay) {
    if (Weekday(nDay) == 0)
        return false;
    if (!context.eState)
        return true;
    const SCivil c = CivilFromDays(nDay);
    for (const SHoliday& h : PublicHolidaysOfMonth(c.nYear, c.nMonth, *context.eState))
        if (h.date.nDay == c.nDay)
            return false;
    return true;
}

} // namespace

// A Sunday or weekday holiday worked needs a weekday off (no work, no holiday)
// within the period of two or eight weeks that includes it, so at most 13 or
// 55 days away; a period reaching into unknown days may hold one.
void FindMissingRestDays(const SContext& context, const SRule& rule, CFindings& findings) {
    for (const SRun& run : context.runs) {
        const size_t n = run.Size();
        // The run's first day is the weekday nFirstWeekday; every day of a
        // folder of years is asked whether it is a Sunday.
        const size_t nFirstWeekday = size_t(Weekday(run.nFirstDay));
        const auto isSunday = [&](size_t i) { return (nFirstWeekday + i) % 7 == 0; };
        const auto isDayOff = [&](size_t i) {
            return !run.publicHoliday[i] && !isSunday(i) && run.WorkOnDay(i) == 0;
        };
        // The latest day off so far, and the first not yet ruled out ahead:
        // each day is looked at a bounded number of times.
        std::optional<size_t> lastOff;
        size_t nAhead = 0;
        for (size_t i = 0; i < n; ++i) {
            if (isDayOff(i))
                lastOff = i;
            const bool bSunday = isSunday(i);
            if (!bSunday && !run.publicHoliday[i])
                continue;
            const int64_t nWorked = run.WorkOnDay(i, SundayShift(context));
            if (nWorked <= 0)
                continue;
            const size_t nReach = bSunday ? 13 : 55;
            if (lastOff && i - *lastOff <= nReach)
                continue;
            const size_t nLast = std::min(i + nReach, n - 1);
            nAhead = std::max(nAhead, i + 1);
            while (nAhead <= nLast && !isDayOff(nAhead))
                ++nAhead;
            if (nAhead <= nLast)
                continue;
            // The days of the period outside the record.
            bool bUnknownOff = false;
            for (size_t k = i; k < nReach && !bUnknownOff; ++k)
                bUnknownOff = MayBeDayOff(context, run.nFirstDay - int64_t(nReach - k));
            for (size_t k = n; k <= i + nReach && !bUnknownOff; ++k)
                bUnknownOff = MayBeDayOff(context, run.DayNumber(k));
            if (bUnknownOff)
                continue;
            SArbzgFinding& f = findings.Add(run.DayNumber(i), rule.szName);
            f.nMinutes = nWorked;
            f.bAside = !bSunday;
            if (f.bAside)
                f.strHoliday = run.HolidayName(i);
        }
    }
}

std::string MissingRestDayText(const SArbzgFinding& f) {
    if (!f.bAside)
        return Text(f, Duration(f.nMinutes),
                    " Stunden am Sonntag gearbeitet, ohne einen freien Werktag als Ersatzruhetag "
                    "innerhalb von zwei Wochen davor oder danach");
    return Text(f, Duration(f.nMinutes), " Stunden am Feiertag", f.strHoliday.empty() ? "" : " ", f.strHoliday,
                " gearbeitet, ohne einen freien Werktag als Ersatzruhetag innerhalb von acht Wochen "
                "davor oder danach");
}

} // namespace ArbzgDetail
