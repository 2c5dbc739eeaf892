#include "worktime/ClockStretches.h"

#include "worktime/BerlinTime.h"

#include <algorithm>

namespace {

constexpr int64_t kMinutesOfDay = 24 * 60;

// A day's work lies within a few days of its date, so the changes of German
// time of the date's year decide its offsets: those of the next year lie in
// spring, after any night of 31 December has ended.
int OffsetNear(const BerlinTime::STransitions& t, int64_t nUtc) {
    return t.nBeginUtc <= nUtc && nUtc < t.nEndUtc ? 120 : 60;
}

int64_t NextChangeNear(const BerlinTime::STransitions& t, int64_t nUtc) {
    for (const int64_t at : {t.nBeginUtc, t.nEndUtc})
        if (at != 0 && at > nUtc)
            return at;
    return INT64_MAX;
}

} // namespace

int64_t ClockMidnight(int nYear, int nMonth, int nDay) {
    return BerlinTime::DaysFromCivil(nYear, nMonth, nDay) * kMinutesOfDay;
}

SClockStretches DayClockStretches(int nYear, int nMonth, int nDay, const SDayTimes& day) {
    SClockStretches out;
    const BerlinTime::CLocalDay clock(nYear, nMonth, nDay);
    const BerlinTime::STransitions& t = clock.Transitions();
    for (const SLocalSpan& span : LocalSpans(day)) {
        if (!span.bPresent)
            continue;
        const auto begin = clock.ToUtc(span.nBegin);
        const auto end = clock.ToUtc(span.nEnd);
        if (!begin || !end)
            continue; // refused by EvaluateDay
        const int64_t nPeriodBegin = *begin + OffsetNear(t, *begin);
        for (int64_t nAt = *begin; nAt < *end && out.nCount < out.stretches.size();) {
            const int64_t nStop = std::min(*end, NextChangeNear(t, nAt));
            const int nOffset = OffsetNear(t, nAt);
            out.stretches[out.nCount++] = {nAt + nOffset, nStop + nOffset, nPeriodBegin};
            nAt = nStop;
        }
    }
    return out;
}
