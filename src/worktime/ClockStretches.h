#pragma once

#include "worktime/WorkTimes.h"

#include <array>
#include <cstddef>
#include <cstdint>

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
