#include "arbzg/ArbzgCheck.h"

#include "holidays/Holidays.h"
#include "worktime/BerlinTime.h"
#include "worktime/WorkTimes.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string_view>
#include <utility>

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

// A finding's text is put together in one piece, its parts short enough to
// need no memory of their own: the tool words thousands of them at a time.
template <typename... TParts> std::string Concat(const TParts&... parts) {
    std::string str;
    str.reserve((std::string_view(parts).size() + ...));
    (str.append(std::string_view(parts)), ...);
    return str;
}

std::string DateText(int64_t nDay) {
    const SCivil c = CivilFromDays(nDay);
    return WorkDayText(c.nYear, c.nMonth, c.nDay);
}

// "10:45", "0:05"; never negative.
std::string Duration(int64_t nMinutes) {
    nMinutes = std::max<int64_t>(nMinutes, 0);
    std::string str = std::to_string(nMinutes / 60);
    const int nMins = int(nMinutes % 60);
    str += ':';
    str += char('0' + nMins / 10);
    str += char('0' + nMins % 10);
    return str;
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

// Consecutive months with files. Between two runs lies at least one month
// nobody knows anything about, which every rule treats as unknown. Its days
// are the months' own (ten years of days are not copied), found through the
// month each day lies in; its public holidays are flags beside them. The rules
// walk these lists day by day, so they stay small.
struct SRun {
    int64_t nFirstDay = 0; // days since 1970-01-01
    std::vector<const SArbzgMonth*> months;
    std::vector<size_t> monthStart;   // the index of each month's first day
    std::vector<uint32_t> monthOfDay; // by day index, into months
    std::vector<uint8_t> publicHoliday; // ticked, or one of the state's
    // The state's holidays by day index, in order; a ticked day has no name.
    std::vector<std::pair<size_t, std::string_view>> holidayNames;

    size_t Size() const { return monthOfDay.size(); }
    int64_t DayNumber(size_t i) const { return nFirstDay + int64_t(i); }
    const SArbzgDay& Day(size_t i) const {
        const size_t m = monthOfDay[i];
        return months[m]->days[i - monthStart[m]];
    }
    // Minutes since 1970-01-01 00:00 UTC; only for a day with times.
    int64_t FirstBeginUtc(size_t i) const { return DayNumber(i) * 1440 + Day(i).nFirstBegin; }
    int64_t LastEndUtc(size_t i) const { return DayNumber(i) * 1440 + Day(i).nLastEnd; }
    std::string_view HolidayName(size_t i) const {
        const auto it = std::lower_bound(holidayNames.begin(), holidayNames.end(), i,
                                         [](const auto& named, size_t n) { return named.first < n; });
        return it != holidayNames.end() && it->first == i ? it->second : std::string_view();
    }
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
    // A state's holidays are worked out once a year, not once a month.
    int nHolidayYear = 0;
    std::vector<SHoliday> holidays;
    for (size_t m = 0; m < months.size(); ++m) {
        const SArbzgMonth* pMonth = months[m];
        const int nIndex = MonthIndex(*pMonth);
        if (nIndex != nPrevious + 1) {
            context.runs.emplace_back();
            SRun& run = context.runs.back();
            run.nFirstDay = DaysFromCivil(pMonth->nYear, pMonth->nMonth, 1);
            // A run of ten years grows by a month at a time: its days are counted first.
            size_t nDays = 0;
            for (size_t k = m; k < months.size() && MonthIndex(*months[k]) == nIndex + int(k - m); ++k)
                nDays += size_t(MonthLength(months[k]->nYear, months[k]->nMonth));
            run.monthOfDay.reserve(nDays);
            run.publicHoliday.reserve(nDays);
        }
        nPrevious = nIndex;
        ++context.monthsKnown[pMonth->nYear];

        SRun& run = context.runs.back();
        const size_t nStart = run.Size();
        const int nLength = MonthLength(pMonth->nYear, pMonth->nMonth);
        run.monthStart.push_back(nStart);
        run.months.push_back(pMonth);
        for (int d = 0; d < nLength; ++d) {
            run.monthOfDay.push_back(uint32_t(run.months.size() - 1));
            run.publicHoliday.push_back(pMonth->days[size_t(d)].bHoliday);
        }
        if (!eState || pMonth->nYear < kFirstHolidayYear || pMonth->nYear > kLastHolidayYear)
            continue;
        if (nHolidayYear != pMonth->nYear) {
            nHolidayYear = pMonth->nYear;
            holidays = PublicHolidays(nHolidayYear, *eState);
        }
        for (const SHoliday& h : holidays)
            if (h.date.nMonth == pMonth->nMonth) {
                const size_t i = nStart + size_t(h.date.nDay - 1);
                run.publicHoliday[i] = true;
                run.holidayNames.emplace_back(i, h.strName);
            }
    }
    return context;
}

// ---- The rules ----
//
// Each rule finds where it applies and keeps the figures; the findings are
// worded only when shown.

SArbzgFinding Finding(int64_t nDay, const char* szRule) {
    const SCivil c = CivilFromDays(nDay);
    SArbzgFinding f;
    f.nYear = c.nYear;
    f.nMonth = c.nMonth;
    f.nDay = c.nDay;
    f.strRule = szRule;
    return f;
}

// Where the rules put their findings. The rules run twice: first only to
// count, then into a list made once at its size. A list grown by doubling
// holds up to twice its findings while it moves them, and the findings of a
// folder of years are the largest memory the check takes.
class CFindings {
  public:
    explicit CFindings(std::vector<SArbzgFinding>* pList) : m_pList(pList) {}
    // The finding to fill in.
    SArbzgFinding& Add(int64_t nDay, const char* szRule) {
        ++m_nCount;
        if (!m_pList) {
            m_counted = {};
            return m_counted;
        }
        return m_pList->emplace_back(Finding(nDay, szRule));
    }
    size_t Count() const { return m_nCount; }

  private:
    std::vector<SArbzgFinding>* m_pList;
    SArbzgFinding m_counted;
    size_t m_nCount = 0;
};

int64_t DayNumber(const SArbzgFinding& f) {
    return DaysFromCivil(f.nYear, f.nMonth, f.nDay);
}

// "05.03.2026: " and the parts.
template <typename... TParts> std::string Text(const SArbzgFinding& f, const TParts&... parts) {
    return Concat(WorkDayText(f.nYear, f.nMonth, f.nDay), ": ", parts...);
}

// Rounded down, an average one minute over would read as the limit itself.
int64_t AverageRoundedUp(int64_t nSum) {
    return (nSum + SArbzgLimits::kAverageWeeks - 1) / SArbzgLimits::kAverageWeeks;
}

void FindLongDays(const SContext& context, const char* szRule, CFindings& findings) {
    const int nLimit = context.limits.nMaxDayMinutes;
    for (const SRun& run : context.runs)
        for (size_t i = 0; i < run.Size(); ++i)
            if (run.Day(i).nWorked > nLimit) {
                SArbzgFinding& f = findings.Add(run.DayNumber(i), szRule);
                f.nMinutes = run.Day(i).nWorked;
                f.nLimit = nLimit;
            }
}

std::string LongDayText(const SArbzgFinding& f) {
    return Text(f, Duration(f.nMinutes), " Stunden gearbeitet, erlaubt sind höchstens ", LimitHours(f.nLimit),
                " (§ 3 ArbZG).");
}

// Windows of whole calendar weeks, every day of them known; a run of windows
// over the limit is one finding, at the end of its first window.
void FindWeeklyAverage(const SContext& context, const char* szRule, CFindings& findings) {
    constexpr size_t kWindow = 7 * SArbzgLimits::kAverageWeeks;
    const int64_t nLimit = int64_t(SArbzgLimits::kAverageWeeks) * context.limits.nMaxWeeklyAverageMinutes;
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
                SArbzgFinding& f = findings.Add(run.DayNumber(nStart + kWindow - 1), szRule);
                f.nMinutes = nSum;
                f.nFrom = run.DayNumber(nStart);
                f.nLimit = context.limits.nMaxWeeklyAverageMinutes;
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
                LimitHours(f.nLimit), " (§ 3 ArbZG).");
}

void FindShortBreaks(const SContext& context, const char* szRule, CFindings& findings) {
    for (const SRun& run : context.runs)
        for (size_t i = 0; i < run.Size(); ++i) {
            const SArbzgDay& day = run.Day(i);
            if (!day.bTimed)
                continue;
            const int nRequired = LegalMinimumBreak(int(std::min<int64_t>(day.nWorked, 48 * 60)));
            if (day.nBreak >= nRequired)
                continue;
            SArbzgFinding& f = findings.Add(run.DayNumber(i), szRule);
            f.nMinutes = day.nWorked;
            f.nCount = day.nEnteredBreak;
            f.nOf = nRequired;
            f.bAside = day.nEnteredBreak > 0 && day.nBreak == 0;
        }
}

std::string ShortBreakText(const SArbzgFinding& f) {
    return Text(f, std::to_string(f.nCount), " Minuten Pause bei ", Duration(f.nMinutes), " Stunden Arbeitszeit, ",
                f.bAside ? "Pausen unter 15 Minuten zählen nicht, " : "", "vorgeschrieben sind mindestens ",
                std::to_string(f.nOf), " Minuten (§ 4 ArbZG).");
}

void FindShortRests(const SContext& context, const char* szRule, CFindings& findings) {
    const int nLimit = context.limits.nMinRestMinutes;
    for (const SRun& run : context.runs) {
        std::optional<int64_t> previousEnd;
        for (size_t i = 0; i < run.Size(); ++i) {
            if (!run.Day(i).bTimed)
                continue;
            const int64_t nBegin = run.FirstBeginUtc(i);
            if (previousEnd && nBegin - *previousEnd < nLimit) {
                SArbzgFinding& f = findings.Add(run.DayNumber(i), szRule);
                f.nMinutes = nBegin - *previousEnd;
                f.nFrom = *previousEnd;
                f.nLimit = nLimit;
            }
            previousEnd = run.LastEndUtc(i);
        }
    }
}

std::string ShortRestText(const SArbzgFinding& f) {
    int64_t nEndDay = 0;
    const std::string strClock = BerlinClock(f.nFrom, nEndDay);
    return Text(f, Duration(f.nMinutes), " Stunden Ruhezeit nach dem Arbeitsende am ", DateText(nEndDay), " um ",
                strClock, ", vorgeschrieben sind mindestens ", LimitHours(f.nLimit), " (§ 5 ArbZG).");
}

// The Sundays of a year without work: reported on 31 December of a year whose
// months all have files, else as soon as the worked ones leave too few.
void FindFewFreeSundays(const SContext& context, const char* szRule, CFindings& findings) {
    const int nMinimum = context.limits.nMinFreeSundays;
    std::map<int, std::vector<int64_t>> workedSundays;
    for (const SRun& run : context.runs) {
        size_t i = size_t((7 - Weekday(run.nFirstDay)) % 7);
        for (; i < run.Size(); i += 7)
            if (run.Day(i).nWorked > 0)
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
        if (nKnown == 12) {
            SArbzgFinding& f = findings.Add(nLast, szRule);
            f.nCount = nFree;
            f.nLimit = nMinimum;
        } else if (nWorked > 0) {
            // The worked Sunday after which fewer than the minimum can stay free.
            const int nTipping = std::clamp(nSundays - nMinimum + 1, 1, nWorked);
            SArbzgFinding& f = findings.Add(it->second[size_t(nTipping - 1)], szRule);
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
                    ", vorgeschrieben sind mindestens ", std::to_string(f.nLimit), " (§ 11 Abs. 1 ArbZG).");
    return Text(f, "der ", std::to_string(f.nCount), ". Sonntag mit Arbeit im Jahr ", strYear, ", höchstens ",
                std::to_string(f.nOf - f.nCount),
                " Sonntage können noch ohne Arbeit bleiben, vorgeschrieben sind mindestens ",
                std::to_string(f.nLimit), " (§ 11 Abs. 1 ArbZG).");
}

// A Sunday or weekday holiday worked needs a weekday off (no work, no holiday)
// within the window around it; a window reaching into unknown days may hold one.
void FindMissingRestDays(const SContext& context, const char* szRule, CFindings& findings) {
    for (const SRun& run : context.runs) {
        const size_t n = run.Size();
        const auto isDayOff = [&](size_t i) {
            return Weekday(run.DayNumber(i)) != 0 && !run.publicHoliday[i] && run.Day(i).nWorked == 0;
        };
        // The latest day off so far, and the first not yet ruled out ahead:
        // each day is looked at a bounded number of times.
        std::optional<size_t> lastOff;
        size_t nAhead = 0;
        for (size_t i = 0; i < n; ++i) {
            if (isDayOff(i))
                lastOff = i;
            if (run.Day(i).nWorked <= 0)
                continue;
            const bool bSunday = Weekday(run.DayNumber(i)) == 0;
            if (!bSunday && !run.publicHoliday[i])
                continue;
            const size_t nReach = bSunday ? 14 : 56;
            if (i < nReach || i + nReach >= n)
                continue;
            if (lastOff && i - *lastOff <= nReach)
                continue;
            nAhead = std::max(nAhead, i + 1);
            while (nAhead <= i + nReach && !isDayOff(nAhead))
                ++nAhead;
            if (nAhead <= i + nReach)
                continue;
            SArbzgFinding& f = findings.Add(run.DayNumber(i), szRule);
            f.nMinutes = run.Day(i).nWorked;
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
                    "innerhalb von zwei Wochen davor oder danach (§ 11 Abs. 3 ArbZG).");
    return Text(f, Duration(f.nMinutes), " Stunden am Feiertag", f.strHoliday.empty() ? "" : " ", f.strHoliday,
                " gearbeitet, ohne einen freien Werktag als Ersatzruhetag innerhalb von acht Wochen "
                "davor oder danach (§ 11 Abs. 3 ArbZG).");
}

struct SRule {
    const char* szName;
    void (*pfnFind)(const SContext&, const char* szRule, CFindings&); // in date order
    std::string (*pfnText)(const SArbzgFinding&);
};

// In the order findings of one day are listed.
constexpr SRule kRules[] = {
    {"§3", FindLongDays, LongDayText},
    {"§3-avg", FindWeeklyAverage, WeeklyAverageText},
    {"§4", FindShortBreaks, ShortBreakText},
    {"§5", FindShortRests, ShortRestText},
    {"§11-1", FindFewFreeSundays, FewFreeSundaysText},
    {"§11-3", FindMissingRestDays, MissingRestDayText},
};

int64_t DateKey(const SArbzgFinding& f) {
    return int64_t(f.nYear) * 10000 + f.nMonth * 100 + f.nDay;
}

// Puts the findings into the order of their indexes, moving each once along
// its cycle, so that no second list of them is made: a stable sort of the
// findings themselves borrows room for half of them, and at ten years that
// took the check from 28 to 49 page faults.
void Permute(std::vector<SArbzgFinding>& findings, std::vector<uint32_t>& order) {
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == i)
            continue;
        SArbzgFinding held = findings[i];
        size_t j = i;
        while (order[j] != i) {
            const size_t k = order[j];
            findings[j] = findings[k];
            order[j] = uint32_t(j);
            j = k;
        }
        findings[j] = held;
        order[j] = uint32_t(j);
    }
}

} // namespace

std::string SArbzgFinding::Text() const {
    for (const SRule& rule : kRules)
        if (strRule == rule.szName)
            return rule.pfnText(*this);
    return WorkDayText(nYear, nMonth, nDay) + ": " + std::string(strRule);
}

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
    // The rules, in their order, add to one list, each in date order; a
    // stable sort of its indexes by date then lists a day's findings in the
    // order of the rules.
    CFindings counted(nullptr);
    for (const SRule& rule : kRules)
        rule.pfnFind(context, rule.szName, counted);
    std::vector<SArbzgFinding> findings;
    findings.reserve(counted.Count());
    CFindings listed(&findings);
    for (const SRule& rule : kRules)
        rule.pfnFind(context, rule.szName, listed);
    std::vector<uint32_t> order(findings.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = uint32_t(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return DateKey(findings[a]) < DateKey(findings[b]); });
    Permute(findings, order);
    return findings;
}

std::string FindingIsoDate(const SArbzgFinding& finding) {
    char sz[40];
    std::snprintf(sz, sizeof sz, "%04d-%02d-%02d", finding.nYear, finding.nMonth, finding.nDay);
    return sz;
}
