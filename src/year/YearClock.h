#pragma once

#include "calendar/MonthPlacement.h"
#include "worktime/WorkTimes.h"

#include <array>
#include <cstdint>

class CHoraluxDoc;

// The overview's night shifts and Sunday and holiday hours of the days that
// have working times, counted by the clock: a night shift is a day with more
// than two hours of work between 23:00 and 06:00 (the Working Hours Act's
// night work), whatever its shift text; Sunday and holiday hours are the
// hours worked between 0:00 and 24:00 of a Sunday or of a day of the month
// marked a holiday, on whichever day's row they were entered. The break,
// whose place the record does not know, comes off every minute alike. Days
// without times, or whose times do not evaluate, are left to the form's rule.
struct SYearClockFigures {
    std::array<bool, 31> byClock{}; // the rows counted here
    int64_t nNightShifts = 0;
    int64_t nSundayMinutes = 0;  // rounded once for the month
    int64_t nHolidayMinutes = 0; // rounded once for the month
};

// The evaluations of a month's days that the clock figures made, for a reader
// of the same month that needs them too (the check of a folder), so that no
// day of a folder of years is evaluated twice: day d's at index d - 1 where
// bit d - 1 of nMade is set (days of the month with times).
struct SMonthEvaluations {
    std::array<SDayEvaluation, 31> days{};
    uint32_t nMade = 0;
};

SYearClockFigures ClockFigures(const CHoraluxDoc& doc, MonthPlace place, SMonthEvaluations* pMade = nullptr);
