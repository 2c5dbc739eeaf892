#include "arbzg/ArbzgDay.h"

#include "worktime/BerlinTime.h"

#include <algorithm>
#include <array>

namespace {

// Minutes of the spans between 23:00 and 06:00 on the local clock (the night
// before the day, the day's own and the next one).
int NightMinutes(const std::array<SLocalSpan, 2>& spans) {
    int nNight = 0;
    for (const SLocalSpan& span : spans) {
        if (!span.bPresent)
            continue;
        for (int nNightBegin = -60; nNightBegin < 3 * 1440; nNightBegin += 1440)
            nNight += std::max(0, std::min(span.nEnd, nNightBegin + 7 * 60) - std::max(span.nBegin, nNightBegin));
    }
    return nNight;
}

// Work begun before the day before's ended (both with times that hold).
bool BeginsBeforeDayBeforeEnded(const SArbzgDay& before, const SArbzgDay& day) {
    return before.bTimed && day.bTimed && day.nFirstBegin + 1440 < before.nLastEnd;
}

} // namespace

namespace {

bool HasCompletePeriod(const SDayTimes& times) {
    return times.periods[0].IsComplete() || times.periods[1].IsComplete();
}

// A negative entry corrects another day; on its own day nobody worked less than nothing.
SArbzgDay FormDay(int64_t nFormMinutes, bool bHoliday) {
    return SArbzgDay{.nWorked = std::max<int64_t>(0, nFormMinutes), .bHoliday = bHoliday};
}

} // namespace

SArbzgDay ArbzgDayFromTimes(int nYear, int nMonth, int nDay, const SDayTimes& times, int64_t nFormMinutes,
                            bool bHoliday) {
    if (!HasCompletePeriod(times))
        return FormDay(nFormMinutes, bHoliday);
    return ArbzgDayFromEvaluation(nYear, nMonth, nDay, times, EvaluateDay(nYear, nMonth, nDay, times),
                                  nFormMinutes, bHoliday);
}

SArbzgDay ArbzgDayFromEvaluation(int nYear, int nMonth, int nDay, const SDayTimes& times,
                                 const SDayEvaluation& eval, int64_t nFormMinutes, bool bHoliday) {
    // Each day is made in one piece, not field by field: its fields share
    // words, and a field written beside one just written waits for it, on
    // every day of a folder of years. (So is the form's day, where it is
    // returned: one made ahead is read back into the day with times.)
    // A day whose times do not hold (a clock time the day lacks) keeps the form's hours.
    if (!HasCompletePeriod(times) || !eval.bOk)
        return FormDay(nFormMinutes, bHoliday);
    // A break under 15 minutes is none in law: for the day's length and its
    // break it is working time.
    const int nBreak = eval.nBreak >= 15 ? eval.nBreak : 0;
    const int nGap = PeriodGap(times);
    // A day's clock times and breaks are within two days of its date.
    const int64_t nMidnightUtc = BerlinTime::DaysFromCivil(nYear, nMonth, nDay) * 1440;
    const std::array<SLocalSpan, 2> spans = LocalSpans(times);
    // The gap to the other period is no break within a period, and a break
    // can lie within one period only.
    const int nFirst = spans[0].bPresent ? spans[0].nEnd - spans[0].nBegin : 0;
    const int nSecond = spans[1].bPresent ? spans[1].nEnd - spans[1].nBegin : 0;
    int nNextDay = 0;
    std::array<int16_t, 4> clock{};
    for (size_t p = 0; p < spans.size(); ++p)
        if (spans[p].bPresent) {
            nNextDay += std::max(0, spans[p].nEnd - std::max(spans[p].nBegin, 1440));
            clock[2 * p] = int16_t(spans[p].nBegin);
            clock[2 * p + 1] = int16_t(spans[p].nEnd);
        }
    return SArbzgDay{
        .nWorked = eval.nElapsed - nBreak,
        .bTimed = true,
        .bHoliday = bHoliday,
        .bNightWork = NightMinutes(spans) > 120,
        .nUnbroken = uint64_t(nBreak == 0 ? std::max(nFirst, nSecond) : std::min(nFirst, nSecond)),
        .nNextDay = uint64_t(nNextDay),
        .nFirstBegin = int16_t(eval.nFirstBeginUtc - nMidnightUtc),
        .nLastEnd = int16_t(eval.nLastEndUtc - nMidnightUtc),
        .nBreak = int16_t(nBreak + (nGap >= 15 ? nGap : 0)),
        .nEnteredBreak = int16_t(eval.nBreak),
        .spans = clock,
    };
}

uint32_t RefuseOverlapsWithDayBefore(SArbzgMonth& month, const std::array<int32_t, 31>& hours,
                                     const std::array<int32_t, 31>& minutes) {
    uint32_t nRefused = 0;
    // Day by day as the record refuses them: a refused day has no times for the day after it.
    for (size_t d = 1; d < month.days.size(); ++d) {
        const SArbzgDay& before = month.days[d - 1];
        SArbzgDay& day = month.days[d];
        if (BeginsBeforeDayBeforeEnded(before, day)) {
            day = ArbzgDayFromTimes(month.nYear, month.nMonth, int(d) + 1, SDayTimes{},
                                    int64_t(hours[d]) * 60 + minutes[d], day.bHoliday);
            nRefused |= uint32_t(1) << d;
        }
    }
    return nRefused;
}

bool RefuseOverlapWithMonthBefore(const SArbzgMonth& before, SArbzgMonth& month, int64_t nFirstFormMinutes) {
    const int64_t nLength = BerlinTime::DaysFromCivil(month.nYear, month.nMonth, 1) -
                            BerlinTime::DaysFromCivil(before.nYear, before.nMonth, 1);
    if (nLength < 28 || nLength > 31 || !BeginsBeforeDayBeforeEnded(before.days[size_t(nLength - 1)], month.days[0]))
        return false;
    month.days[0] = ArbzgDayFromTimes(month.nYear, month.nMonth, 1, SDayTimes{}, nFirstFormMinutes, month.days[0].bHoliday);
    return true;
}
