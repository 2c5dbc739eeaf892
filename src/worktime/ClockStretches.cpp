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

// The stretches of one period between the given instants, cut at the changes of time.
void AddStretches(const BerlinTime::STransitions& t, int64_t nBegin, int64_t nEnd, SClockStretches& out) {
    const int64_t nPeriodBegin = nBegin + OffsetNear(t, nBegin);
    for (int64_t nAt = nBegin; nAt < nEnd && out.nCount < out.stretches.size();) {
        const int64_t nStop = std::min(nEnd, NextChangeNear(t, nAt));
        const int nOffset = OffsetNear(t, nAt);
        out.stretches[out.nCount++] = {nAt + nOffset, nStop + nOffset, nPeriodBegin};
        nAt = nStop;
    }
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
        AddStretches(t, *begin, *end, out);
    }
    return out;
}

CMonthClock::CMonthClock(int nYear, int nMonth)
    : m_nYear(nYear), m_nMonth(nMonth), m_nFirstMidnight(ClockMidnight(nYear, nMonth, 1)),
      m_t(BerlinTime::TransitionsOf(nYear)) {}

std::optional<int64_t> CMonthClock::LocalToUtc(int nDay, int nMinute) const {
    int64_t nUtc = 0;
    if (LocalToUtc(nDay, nMinute, nUtc))
        return nUtc;
    return std::nullopt;
}

bool CMonthClock::LocalToUtc(int nDay, int nMinute, int64_t& nUtc) const {
    // A span's minutes lie within a few days of its date, where the date's
    // year's changes decide, as BerlinTime::LocalToUtc has it.
    if (nMinute < 0 || nMinute > 3 * kMinutesOfDay) {
        const std::optional<int64_t> utc = BerlinTime::LocalToUtc(m_nYear, m_nMonth, nDay, nMinute);
        nUtc = utc.value_or(0);
        return utc.has_value();
    }
    const int64_t nLocal = m_nFirstMidnight + (nDay - 1) * kMinutesOfDay + nMinute;
    // Summer time first: of a doubled hour it is the earlier instant.
    const bool bSummerAt120 = m_t.nBeginUtc <= nLocal - 120 && nLocal - 120 < m_t.nEndUtc;
    if (bSummerAt120) {
        nUtc = nLocal - 120;
        return true;
    }
    const bool bSummerAt60 = m_t.nBeginUtc <= nLocal - 60 && nLocal - 60 < m_t.nEndUtc;
    nUtc = nLocal - 60;
    return !bSummerAt60;
}

bool DayOnClock(const CMonthClock& clock, int nDay, const SDayTimes& day, SDayOnClock& out,
                SClockStretches& stretches) {
    out = SDayOnClock{};
    stretches.nCount = 0;
    // What EvaluateDay refuses is left to it, for its message.
    if (day.nBreak < SDayTimes::kNoBreak || day.nBreak > kMinutesOfDay)
        return false;
    for (const SWorkPeriod& p : day.periods) {
        if (p.IsEmpty())
            continue;
        if (!p.IsComplete() || p.nBegin < 0 || p.nBegin >= kMinutesOfDay || p.nEnd < 0 || p.nEnd > kMinutesOfDay)
            return false;
    }
    int64_t begins[2] = {0, 0};
    int64_t ends[2] = {0, 0};
    size_t nSpans = 0;
    int nPreviousEnd = -1;
    for (const SLocalSpan& span : LocalSpans(day)) {
        if (!span.bPresent)
            continue;
        if (nSpans > 0 && span.nBegin < nPreviousEnd)
            return false;
        if (!clock.LocalToUtc(nDay, span.nBegin, begins[nSpans]) || !clock.LocalToUtc(nDay, span.nEnd, ends[nSpans]))
            return false;
        out.nElapsed += int(ends[nSpans] - begins[nSpans]);
        nPreviousEnd = span.nEnd;
        ++nSpans;
    }
    if (nSpans > 0) {
        out.nFirstBeginUtc = begins[0];
        out.nLastEndUtc = ends[nSpans - 1];
    }
    for (size_t i = 0; i < nSpans; ++i)
        AddStretches(clock.Transitions(), begins[i], ends[i], stretches);
    return true;
}
