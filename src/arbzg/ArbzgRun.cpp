/*
 * Lays the known months out as runs of consecutive days and gives findings their places in one
 * list. LayOut filters and sorts the months, opens a run wherever a month is skipped, and fills in
 * the days' holiday flags and work. The first CFindings constructor numbers the places and Add
 * counts findings per place; the second constructor turns those counts into list indexes, after
 * which Add fills the list. Runs point into the caller's months and the context refers to the
 * caller's limits, so both must outlive the context, and the context its CFindings.
 */
#include "arbzg/ArbzgRun.h"

#include "holidays/Holidays.h"
#include "worktime/BerlinTime.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace ArbzgDetail {

// Years are counted from 1 March, so a leap day comes last in its year, in eras of 400 years or
// 146097 days. Day 0 becomes 719468: era 4, day 135080 in it, year 369, day 306 since March, mp
// 10, so 1 January, and the year moves on by one to 1970.
SCivil CivilFromDays(int64_t z) {
    z += 719468;
    // Integer division truncates towards zero, so a negative z is lowered first: -1 gives era -1,
    // not 0.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = int(doy - (153 * mp + 2) / 5 + 1);
    const int m = int(mp < 10 ? mp + 3 : mp - 9);
    return {int(yoe + era * 400 + (m <= 2)), m, d};
}

// 1970-01-01 was a Thursday.
int Weekday(int64_t nDay) {
    // The second modulo lifts negative remainders: day -5 gives -1, then 6, a Saturday.
    return int(((nDay + 4) % 7 + 7) % 7);
}

// nMonth indexes the table and must be 1 to 12; LayOut drops months outside that range.
int MonthLength(int nYear, int nMonth) {
    static constexpr int kLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bLeap = (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0;
    return nMonth == 2 && bLeap ? 29 : kLength[nMonth - 1];
}

int64_t DayNumber(const SArbzgFinding& f) {
    return BerlinTime::DaysFromCivil(f.nYear, f.nMonth, f.nDay);
}

std::string_view SRun::HolidayName(size_t i) const {
    // The search needs ascending day indexes: LayOut appends month by month, and within a month in
    // the order PublicHolidays returns.
    const auto it = std::lower_bound(holidayNames.begin(), holidayNames.end(), i,
                                     [](const auto& named, size_t n) { return named.first < n; });
    return it != holidayNames.end() && it->first == i ? it->second : std::string_view();
}

namespace {

// The minutes of a day's periods between nFrom and nTo on its own clock.
int SpanMinutes(const SArbzgDay& day, int nFrom, int nTo) {
    int nSum = 0;
    // spans holds begin and end in turn. A period outside the window would count negative without
    // the max; 480 to 1020 within 0 to 600 gives 120.
    for (size_t p = 0; p < day.spans.size(); p += 2)
        nSum += std::max(0, std::min<int>(day.spans[p + 1], nTo) - std::max<int>(day.spans[p], nFrom));
    return nSum;
}

} // namespace

int64_t SRun::WorkOnDay(size_t i, int nShift) const {
    if (nShift == 0)
        return WorkOnDay(i);
    constexpr int kFar = 1 << 20;
    const SArbzgDay& day = Day(i);
    // The break is taken from the day's own part, as for the day by midnight.
    const int nOutside = SpanMinutes(day, -kFar, nShift) + SpanMinutes(day, 1440 + nShift, kFar);
    int64_t nWork = std::max<int64_t>(0, day.nWorked - nOutside);
    // The same window on the neighbours' clocks, a day later or earlier. With nShift -360, 20:00
    // to 02:00 on the day before is 1200 to 1560, inside 1080 to 2520, so its 360 minutes count
    // here.
    if (i > 0)
        nWork += SpanMinutes(Day(i - 1), 1440 + nShift, 2880 + nShift);
    if (i + 1 < Size())
        nWork += SpanMinutes(Day(i + 1), nShift - 1440, nShift);
    return nWork;
}

namespace {

int MonthIndex(const SArbzgMonth& m) {
    return m.nYear * 12 + (m.nMonth - 1);
}

} // namespace

SContext LayOut(const std::vector<SArbzgMonth>& monthsIn, const SArbzgLimits& limits, std::optional<EState> eState) {
    std::vector<const SArbzgMonth*> months;
    for (const SArbzgMonth& m : monthsIn)
        if (m.nYear >= 1 && m.nYear <= 9999 && m.nMonth >= 1 && m.nMonth <= 12)
            months.push_back(&m);
    std::stable_sort(months.begin(), months.end(),
                     [](const SArbzgMonth* a, const SArbzgMonth* b) { return MonthIndex(*a) < MonthIndex(*b); });
    // The sort is stable, so of two entries for one month the first one given stays.
    months.erase(std::unique(months.begin(), months.end(),
                             [](const SArbzgMonth* a, const SArbzgMonth* b) { return MonthIndex(*a) == MonthIndex(*b); }),
                 months.end());

    SContext context{{}, {}, limits, eState};
    // No month index is below 12, so the first month opens a run.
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
            run.nFirstDay = BerlinTime::DaysFromCivil(pMonth->nYear, pMonth->nMonth, 1);
            // A run of ten years grows by a month at a time: its days are counted first.
            size_t nDays = 0;
            // Looks ahead while the month indexes rise by one; December 2025 is 24311 and January
            // 2026 is 24312, so a run crosses the year.
            for (size_t k = m; k < months.size() && MonthIndex(*months[k]) == nIndex + int(k - m); ++k)
                nDays += size_t(MonthLength(months[k]->nYear, months[k]->nMonth));
            run.monthOfDay.reserve(nDays);
            run.publicHoliday.reserve(nDays);
            run.work.reserve(nDays);
        }
        nPrevious = nIndex;
        ++context.monthsKnown[pMonth->nYear];

        SRun& run = context.runs.back();
        const size_t nStart = run.Size();
        const int nLength = MonthLength(pMonth->nYear, pMonth->nMonth);
        run.monthStart.push_back(nStart);
        run.months.push_back(pMonth);
        for (int d = 0; d < nLength; ++d) {
            const SArbzgDay& day = pMonth->days[size_t(d)];
            const size_t i = run.Size();
            run.monthOfDay.push_back(uint32_t(run.months.size() - 1));
            run.publicHoliday.push_back(day.bHoliday);
            // Its own before midnight and the day before's after it.
            const int64_t nOwn = std::max<int64_t>(0, day.nWorked - int64_t(day.nNextDay));
            // Day(i - 1) may lie in the month before, which is already in the run. With nWorked
            // 480 and nNextDay 360, a day keeps 120 and the next one gets 360.
            run.work.push_back(nOwn + (i > 0 ? int64_t(run.Day(i - 1).nNextDay) : 0));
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

CFindings::CFindings(const SContext& context) : m_context(context) {
    size_t nPlace = 0;
    for (const SRun& run : context.runs) {
        m_runPlace.push_back(++nPlace); // after the gap before it
        nPlace += run.Size();
    }
    // Runs of 31 and 28 days give 62 places: gap 0, days 1 to 31, gap 32, days 33 to 60, gap 61.
    m_next.assign(nPlace + 1, 0);
}

CFindings::CFindings(const CFindings& counted, std::vector<SArbzgFinding>* pList)
    : m_context(counted.m_context), m_pList(pList), m_runPlace(counted.m_runPlace), m_next(counted.m_next) {
    pList->assign(counted.Count(), SArbzgFinding{});
    uint32_t nIndex = 0;
    // A running sum replaces each count by its start index: counts 0, 2, 1 become 0, 0, 2.
    for (uint32_t& nNext : m_next)
        nIndex += std::exchange(nNext, nIndex);
}

size_t CFindings::Place(int64_t nDay, size_t* pDay) {
    const std::vector<SRun>& runs = m_context.runs;
    const auto within = [&](size_t r) { return nDay >= runs[r].nFirstDay && nDay < runs[r].DayNumber(runs[r].Size()); };
    if (m_nRun >= runs.size() || !within(m_nRun)) {
        // The first run that ends after the day.
        m_nRun = size_t(std::partition_point(runs.begin(), runs.end(),
                                             [&](const SRun& run) { return run.DayNumber(run.Size()) <= nDay; }) -
                        runs.begin());
        // In a gap pDay stays unwritten, which is how Add knows to work out the date itself.
        if (m_nRun == runs.size() || nDay < runs[m_nRun].nFirstDay)
            return m_nRun == runs.size() ? m_next.size() - 1 : m_runPlace[m_nRun] - 1;
    }
    *pDay = size_t(nDay - runs[m_nRun].nFirstDay);
    return m_runPlace[m_nRun] + *pDay;
}

SArbzgFinding& CFindings::Add(int64_t nDay, const char* szRule) {
    ++m_nCount;
    size_t nInRun = SIZE_MAX;
    const size_t nPlace = Place(nDay, &nInRun);
    if (!m_pList) {
        ++m_next[nPlace];
        m_counted = {};
        return m_counted;
    }
    const SCivil c = nInRun != SIZE_MAX ? m_context.runs[m_nRun].Civil(nInRun) : CivilFromDays(nDay);
    // The second pass must add as many findings per day as were counted, or they run into the next
    // place's entries.
    SArbzgFinding& f = (*m_pList)[m_next[nPlace]++];
    f.nYear = c.nYear;
    f.nMonth = c.nMonth;
    f.nDay = c.nDay;
    f.strRule = szRule;
    return f;
}

} // namespace ArbzgDetail
