#pragma once

#include "worktime/BerlinTime.h"
#include "worktime/WorkTimes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// Where a day's work lies on the German clock, minute by real minute: each
// period cut where the clock changes, so that every stretch is a run of clock
// minutes as they were lived. The night of the spring change has one hour
// less of clock time, that of the autumn change runs through 02:00-03:00
// twice. Clock minutes count from 1970-01-01 00:00 on the German clock, so a
// stretch's day is nFrom / 1440 (floored) and its clock time the remainder.
struct SClockStretch {
    int64_t nFrom;
    int64_t nTo;
    int64_t nPeriodBegin; // where its period began, on the same clock
};

// Only the first nCount stretches are written: every day with times of a
// folder of years is cut into stretches, and zeroing the rest took as long
// as the cutting.
struct SClockStretches {
    std::array<SClockStretch, 4> stretches;
    size_t nCount = 0;
    const SClockStretch* begin() const { return stretches.data(); }
    const SClockStretch* end() const { return stretches.data() + nCount; }
};

// The stretches of a day whose times evaluate (EvaluateDay(...).bOk); their
// real minutes add up to its elapsed minutes.
SClockStretches DayClockStretches(int nYear, int nMonth, int nDay, const SDayTimes& day);

// Clock minutes since 1970 of a day's midnight.
int64_t ClockMidnight(int nYear, int nMonth, int nDay);

// A month's days on the German clock, its changes of time looked up once for
// every day of it: what a folder of months asks of each day's times, cheaply.
class CMonthClock {
  public:
    CMonthClock(int nYear, int nMonth);
    // As BerlinTime::LocalToUtc for day nDay of the month and a minute of a
    // day's span (0 up to three days on).
    std::optional<int64_t> LocalToUtc(int nDay, int nMinute) const;
    // The same, false for a clock time the day does not have.
    bool LocalToUtc(int nDay, int nMinute, int64_t& nUtc) const;
    const BerlinTime::STransitions& Transitions() const { return m_t; }

  private:
    int m_nYear;
    int m_nMonth;
    int64_t m_nFirstMidnight; // local minutes since 1970 of the month's first day
    BerlinTime::STransitions m_t;
};

// A day's times on the clock, as EvaluateDay and DayClockStretches give
// them, into out: false for times that do not evaluate (EvaluateDay has the
// error). The break is left to the caller.
struct SDayOnClock {
    int nElapsed = 0;
    int64_t nFirstBeginUtc = 0;
    int64_t nLastEndUtc = 0;
};
bool DayOnClock(const CMonthClock& clock, int nDay, const SDayTimes& day, SDayOnClock& out,
                SClockStretches& stretches);
