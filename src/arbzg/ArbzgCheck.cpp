#include "arbzg/ArbzgCheck.h"

#include "holidays/Holidays.h"
#include "worktime/BerlinTime.h"
#include "worktime/WorkTimes.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string_view>
#include <tuple>

namespace {

// ---- Days as numbers ----

using BerlinTime::DaysFromCivil;

struct SCivil {
    int nYear, nMonth, nDay;
};

SCivil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = int(doy - (153 * mp + 2) / 5 + 1);
    const int m = int(mp < 10 ? mp + 3 : mp - 9);
    return {int(yoe + era * 400 + (m <= 2)), m, d};
}

// 0 Sunday ... 6 Saturday; 1970-01-01 was a Thursday.
int Weekday(int64_t nDay) {
    return int(((nDay + 4) % 7 + 7) % 7);
}

int MonthLength(int nYear, int nMonth) {
    static constexpr int kLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bLeap = (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0;
    return nMonth == 2 && bLeap ? 29 : kLength[nMonth - 1];
}

// ---- Texts ----

std::string DateText(int64_t nDay) {
    const SCivil c = CivilFromDays(nDay);
    return WorkDayText(c.nYear, c.nMonth, c.nDay);
}

// "10:45", "0:05"; never negative.
std::string Duration(int64_t nMinutes) {
    nMinutes = std::max<int64_t>(nMinutes, 0);
    char sz[32];
    std::snprintf(sz, sizeof sz, "%lld:%02d", static_cast<long long>(nMinutes / 60), int(nMinutes % 60));
    return sz;
}

// A limit as the Act words it: "10 Stunden", or "10:30 Stunden" for one of a
// collective agreement.
std::string LimitHours(int64_t nMinutes) {
    if (nMinutes % 60 == 0)
        return std::to_string(nMinutes / 60) + " Stunden";
    return Duration(nMinutes) + " Stunden";
}

// A moment as the clock on the wall in Germany showed it, and its day.
std::string BerlinClock(int64_t nUtcMinutes, int64_t& nLocalDay) {
    const int64_t nLocal = nUtcMinutes + BerlinTime::OffsetMinutes(nUtcMinutes);
    nLocalDay = nLocal >= 0 ? nLocal / 1440 : (nLocal - 1439) / 1440;
    return FormatClockTime(int(nLocal - nLocalDay * 1440));
}

// ---- The months laid out as runs of known days ----

struct SKnownDay {
    SArbzgDay day;
    bool bPublicHoliday = false;        // ticked, or one of the state's
    std::string_view strHolidayName;   // of the state's list; empty when only ticked
};

// Consecutive months with files. Between two runs lies at least one month
// nobody knows anything about, which every rule treats as unknown.
struct SRun {
    int64_t nFirstDay = 0; // days since 1970-01-01
    std::vector<SKnownDay> days;
    int64_t DayNumber(size_t i) const { return nFirstDay + int64_t(i); }
};

struct SContext {
    std::vector<SRun> runs;
    // Per year: how many of its months have files.
    std::map<int, int> monthsKnown;
    const SArbzgLimits& limits;
};

int MonthIndex(const SArbzgMonth& m) {
    return m.nYear * 12 + (m.nMonth - 1);
}

SContext LayOut(const std::vector<SArbzgMonth>& monthsIn, const SArbzgLimits& limits,
                std::optional<EState> eState) {
    std::vector<const SArbzgMonth*> months;
    for (const SArbzgMonth& m : monthsIn)
        if (m.nYear >= 1 && m.nYear <= 9999 && m.nMonth >= 1 && m.nMonth <= 12)
            months.push_back(&m);
    std::stable_sort(months.begin(), months.end(),
                     [](const SArbzgMonth* a, const SArbzgMonth* b) { return MonthIndex(*a) < MonthIndex(*b); });
    months.erase(std::unique(months.begin(), months.end(),
                             [](const SArbzgMonth* a, const SArbzgMonth* b) { return MonthIndex(*a) == MonthIndex(*b); }),
                 months.end());

    SContext context{{}, {}, limits};
    int nPrevious = -2;
    for (const SArbzgMonth* pMonth : months) {
        const int nIndex = MonthIndex(*pMonth);
        if (nIndex != nPrevious + 1) {
            context.runs.emplace_back();
            context.runs.back().nFirstDay = DaysFromCivil(pMonth->nYear, pMonth->nMonth, 1);
        }
        nPrevious = nIndex;
        ++context.monthsKnown[pMonth->nYear];

        SRun& run = context.runs.back();
        const size_t nStart = run.days.size();
        const int nLength = MonthLength(pMonth->nYear, pMonth->nMonth);
        run.days.resize(nStart + size_t(nLength));
        for (int d = 0; d < nLength; ++d) {
            SKnownDay& known = run.days[nStart + size_t(d)];
            known.day = pMonth->days[size_t(d)];
            known.bPublicHoliday = known.day.bHoliday;
        }
        if (eState && pMonth->nYear >= kFirstHolidayYear && pMonth->nYear <= kLastHolidayYear)
            for (const SHoliday& h : PublicHolidaysOfMonth(pMonth->nYear, pMonth->nMonth, *eState)) {
                SKnownDay& known = run.days[nStart + size_t(h.date.nDay - 1)];
                known.bPublicHoliday = true;
                known.strHolidayName = h.strName;
            }
    }
    return context;
}

void Add(std::vector<SArbzgFinding>& findings, int64_t nDay, const char* szRule, std::string strText) {
    const SCivil c = CivilFromDays(nDay);
    findings.push_back({c.nYear, c.nMonth, c.nDay, szRule, DateText(nDay) + ": " + std::move(strText)});
}

// ---- The rules ----

void CheckLongDays(const SContext& context, std::vector<SArbzgFinding>& findings) {
    const int64_t nLimit = context.limits.nMaxDayMinutes;
    for (const SRun& run : context.runs)
        for (size_t i = 0; i < run.days.size(); ++i)
            if (run.days[i].day.nWorked > nLimit)
                Add(findings, run.DayNumber(i), "§3",
                    Duration(run.days[i].day.nWorked) + " Stunden gearbeitet, erlaubt sind höchstens " +
                        LimitHours(nLimit) + " (§ 3 ArbZG).");
}

// Rounded down, an average one minute over would read as the limit itself.
int64_t AverageRoundedUp(int64_t nSum) {
    return (nSum + SArbzgLimits::kAverageWeeks - 1) / SArbzgLimits::kAverageWeeks;
}

// Windows of whole calendar weeks, every day of them known; a run of windows
// over the limit is one finding, at the end of its first window.
void CheckWeeklyAverage(const SContext& context, std::vector<SArbzgFinding>& findings) {
    constexpr size_t kWindow = 7 * SArbzgLimits::kAverageWeeks;
    const int64_t nLimit = int64_t(SArbzgLimits::kAverageWeeks) * context.limits.nMaxWeeklyAverageMinutes;
    for (const SRun& run : context.runs) {
        if (run.days.size() < kWindow)
            continue;
        std::vector<int64_t> sums(run.days.size() + 1, 0);
        for (size_t i = 0; i < run.days.size(); ++i)
            sums[i + 1] = sums[i] + run.days[i].day.nWorked;
        size_t nStart = size_t((8 - Weekday(run.nFirstDay)) % 7); // the first Monday
        bool bPreviousOver = false;
        for (; nStart + kWindow <= run.days.size(); nStart += 7) {
            const int64_t nSum = sums[nStart + kWindow] - sums[nStart];
            const bool bOver = nSum > nLimit;
            if (bOver && !bPreviousOver) {
                const int64_t nLastSunday = run.DayNumber(nStart + kWindow - 1);
                Add(findings, nLastSunday, "§3-avg",
                    Duration(nSum) + " Stunden in den " + std::to_string(SArbzgLimits::kAverageWeeks) +
                        " Wochen vom " + DateText(run.DayNumber(nStart)) + " bis " + DateText(nLastSunday) +
                        ", im Durchschnitt " + Duration(AverageRoundedUp(nSum)) +
                        " Stunden je Woche, erlaubt sind höchstens " +
                        LimitHours(context.limits.nMaxWeeklyAverageMinutes) + " (§ 3 ArbZG).");
            }
            bPreviousOver = bOver;
        }
    }
}

void CheckBreaks(const SContext& context, std::vector<SArbzgFinding>& findings) {
    for (const SRun& run : context.runs)
        for (size_t i = 0; i < run.days.size(); ++i) {
            const SArbzgDay& day = run.days[i].day;
            if (!day.bTimed)
                continue;
            const int nWorked = int(std::min<int64_t>(day.nWorked, 48 * 60));
            const int nRequired = LegalMinimumBreak(nWorked);
            if (day.nBreak >= nRequired)
                continue;
            std::string strText = std::to_string(day.nEnteredBreak) + " Minuten Pause bei " +
                                  Duration(day.nWorked) + " Stunden Arbeitszeit, ";
            if (day.nEnteredBreak > 0 && day.nBreak == 0)
                strText += "Pausen unter 15 Minuten zählen nicht, ";
            Add(findings, run.DayNumber(i), "§4",
                strText + "vorgeschrieben sind mindestens " + std::to_string(nRequired) + " Minuten (§ 4 ArbZG).");
        }
}

void CheckRest(const SContext& context, std::vector<SArbzgFinding>& findings) {
    const int64_t nLimit = context.limits.nMinRestMinutes;
    for (const SRun& run : context.runs) {
        const SArbzgDay* pPrevious = nullptr;
        for (size_t i = 0; i < run.days.size(); ++i) {
            const SArbzgDay& day = run.days[i].day;
            if (!day.bTimed)
                continue;
            if (pPrevious) {
                const int64_t nRest = day.nFirstBeginUtc - pPrevious->nLastEndUtc;
                if (nRest < nLimit) {
                    int64_t nEndDay = 0;
                    const std::string strClock = BerlinClock(pPrevious->nLastEndUtc, nEndDay);
                    Add(findings, run.DayNumber(i), "§5",
                        Duration(nRest) + " Stunden Ruhezeit nach dem Arbeitsende am " + DateText(nEndDay) +
                            " um " + strClock + ", vorgeschrieben sind mindestens " + LimitHours(nLimit) +
                            " (§ 5 ArbZG).");
                }
            }
            pPrevious = &day;
        }
    }
}

// The Sundays of a year without work: reported on 31 December of a year whose
// months all have files, else as soon as the worked ones leave too few.
void CheckFreeSundays(const SContext& context, std::vector<SArbzgFinding>& findings) {
    const int nMinimum = context.limits.nMinFreeSundays;
    std::map<int, std::vector<int64_t>> workedSundays;
    for (const SRun& run : context.runs) {
        size_t i = size_t((7 - Weekday(run.nFirstDay)) % 7);
        for (; i < run.days.size(); i += 7)
            if (run.days[i].day.nWorked > 0)
                workedSundays[CivilFromDays(run.DayNumber(i)).nYear].push_back(run.DayNumber(i));
    }
    for (const auto& [nYear, nKnown] : context.monthsKnown) {
        const int64_t nFirst = DaysFromCivil(nYear, 1, 1);
        const int64_t nLast = DaysFromCivil(nYear, 12, 31);
        const int64_t nFirstSunday = nFirst + (7 - Weekday(nFirst)) % 7;
        const int nSundays = int((nLast - nFirstSunday) / 7 + 1);
        const auto it = workedSundays.find(nYear);
        const int nWorked = it == workedSundays.end() ? 0 : int(it->second.size());
        const int nFree = nSundays - nWorked;
        if (nFree >= nMinimum)
            continue;
        const std::string strYear = std::to_string(nYear);
        if (nKnown == 12) {
            Add(findings, nLast, "§11-1",
                std::to_string(nFree) + " Sonntage ohne Arbeit im Jahr " + strYear +
                    ", vorgeschrieben sind mindestens " + std::to_string(nMinimum) + " (§ 11 Abs. 1 ArbZG).");
        } else if (nWorked > 0) {
            // The worked Sunday after which fewer than the minimum can stay free.
            const int nTipping = std::clamp(nSundays - nMinimum + 1, 1, nWorked);
            Add(findings, it->second[size_t(nTipping - 1)], "§11-1",
                "der " + std::to_string(nTipping) + ". Sonntag mit Arbeit im Jahr " + strYear +
                    ", höchstens " + std::to_string(nSundays - nTipping) +
                    " Sonntage können noch ohne Arbeit bleiben, vorgeschrieben sind mindestens " +
                    std::to_string(nMinimum) + " (§ 11 Abs. 1 ArbZG).");
        }
    }
}

// A Sunday or weekday holiday worked needs a weekday off (no work, no holiday)
// within the window around it; a window reaching into unknown days may hold one.
void CheckReplacementRestDays(const SContext& context, std::vector<SArbzgFinding>& findings) {
    for (const SRun& run : context.runs) {
        const size_t n = run.days.size();
        std::vector<int> daysOff(n + 1, 0);
        for (size_t i = 0; i < n; ++i) {
            const SKnownDay& k = run.days[i];
            const bool bOff = Weekday(run.DayNumber(i)) != 0 && !k.bPublicHoliday && k.day.nWorked == 0;
            daysOff[i + 1] = daysOff[i] + (bOff ? 1 : 0);
        }
        for (size_t i = 0; i < n; ++i) {
            const SKnownDay& k = run.days[i];
            if (k.day.nWorked <= 0)
                continue;
            const bool bSunday = Weekday(run.DayNumber(i)) == 0;
            if (!bSunday && !k.bPublicHoliday)
                continue;
            const size_t nReach = bSunday ? 14 : 56;
            if (i < nReach || i + nReach >= n)
                continue;
            if (daysOff[i + nReach + 1] - daysOff[i - nReach] > 0)
                continue;
            std::string strText = Duration(k.day.nWorked);
            if (bSunday)
                strText += " Stunden am Sonntag gearbeitet, ohne einen freien Werktag als Ersatzruhetag "
                           "innerhalb von zwei Wochen davor oder danach";
            else
                strText += " Stunden am Feiertag" +
                           (k.strHolidayName.empty() ? std::string() : " " + std::string(k.strHolidayName)) +
                           " gearbeitet, ohne einen freien Werktag als Ersatzruhetag innerhalb von acht Wochen "
                           "davor oder danach";
            Add(findings, run.DayNumber(i), "§11-3", strText + " (§ 11 Abs. 3 ArbZG).");
        }
    }
}

struct SRule {
    const char* szName;
    void (*pfnCheck)(const SContext&, std::vector<SArbzgFinding>&);
};

// In the order findings of one day are listed.
constexpr SRule kRules[] = {
    {"§3", CheckLongDays},      {"§3-avg", CheckWeeklyAverage},   {"§4", CheckBreaks},
    {"§5", CheckRest},          {"§11-1", CheckFreeSundays},      {"§11-3", CheckReplacementRestDays},
};

} // namespace

const std::vector<std::string>& ArbzgRuleNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const SRule& rule : kRules)
            v.emplace_back(rule.szName);
        return v;
    }();
    return names;
}

std::vector<SArbzgFinding> CheckWorkingHoursAct(const std::vector<SArbzgMonth>& months,
                                                const SArbzgLimits& limits, std::optional<EState> eState) {
    const SContext context = LayOut(months, limits, eState);
    std::vector<SArbzgFinding> findings;
    for (const SRule& rule : kRules)
        rule.pfnCheck(context, findings);
    // Each rule adds its findings in date order, rule after rule.
    std::stable_sort(findings.begin(), findings.end(), [](const SArbzgFinding& a, const SArbzgFinding& b) {
        return std::tie(a.nYear, a.nMonth, a.nDay) < std::tie(b.nYear, b.nMonth, b.nDay);
    });
    return findings;
}

std::string FindingIsoDate(const SArbzgFinding& finding) {
    char sz[40];
    std::snprintf(sz, sizeof sz, "%04d-%02d-%02d", finding.nYear, finding.nMonth, finding.nDay);
    return sz;
}
