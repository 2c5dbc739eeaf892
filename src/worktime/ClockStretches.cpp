#include "worktime/ClockStretches.h"

#include "worktime/BerlinTime.h"

#include <algorithm>

namespace {

constexpr int64_t kMinutesOfDay = 24 * 60;

// The next change of German time after nUtc, or INT64_MAX: those of the
// instant's year and the next, so that a night of 31 December finds them.
int64_t NextClockChange(int64_t nUtc) {
    int64_t nDays = nUtc / kMinutesOfDay;
    if (nUtc % kMinutesOfDay < 0)
        --nDays;
    const int nYear = BerlinTime::CivilFromDays(nDays).nYear;
    for (int y = nYear; y <= nYear + 1; ++y) {
        const BerlinTime::STransitions t = BerlinTime::TransitionsOf(y);
        for (const int64_t at : {t.nBeginUtc, t.nEndUtc})
            if (at != 0 && at > nUtc)
                return at;
    }
    return INT64_MAX;
}

} // namespace

int64_t ClockMidnight(int nYear, int nMonth, int nDay) {
    return BerlinTime::DaysFromCivil(nYear, nMonth, nDay) * kMinutesOfDay;
}

SClockStretches DayClockStretches(int nYear, int nMonth, int nDay, const SDayTimes& day) {
    SClockStretches out;
    for (const SLocalSpan& span : LocalSpans(day)) {
        if (!span.bPresent)
            continue;
        const auto begin = BerlinTime::LocalToUtc(nYear, nMonth, nDay, span.nBegin);
        const auto end = BerlinTime::LocalToUtc(nYear, nMonth, nDay, span.nEnd);
        if (!begin || !end)
            continue; // refused by EvaluateDay
        const int64_t nPeriodBegin = *begin + BerlinTime::OffsetMinutes(*begin);
        for (int64_t nAt = *begin; nAt < *end && out.nCount < out.stretches.size();) {
            const int64_t nStop = std::min(*end, NextClockChange(nAt));
            const int nOffset = BerlinTime::OffsetMinutes(nAt);
            out.stretches[out.nCount++] = {nAt + nOffset, nStop + nOffset, nPeriodBegin};
            nAt = nStop;
        }
    }
    return out;
}
