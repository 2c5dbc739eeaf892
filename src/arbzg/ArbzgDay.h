#pragma once

#include "arbzg/ArbzgCheck.h"
#include "worktime/WorkTimes.h"

#include <array>
#include <cstdint>

// One day as the check sees it: the form's hours, or the record's times where
// they evaluate (the break as the law counts it, the night work by the clock).
SArbzgDay ArbzgDayFromTimes(int nYear, int nMonth, int nDay, const SDayTimes& times, int64_t nFormMinutes,
                            bool bHoliday);
// The same where the day's evaluation was made already (EvaluateDay of the
// same day and times): a folder's scan evaluates each day once for both the
// year overview and the check.
SArbzgDay ArbzgDayFromEvaluation(int nYear, int nMonth, int nDay, const SDayTimes& times,
                                 const SDayEvaluation& eval, int64_t nFormMinutes, bool bHoliday);

// A day whose times begin before the day before ended is refused, as the
// record refuses it: it keeps the form's hours. Returns the days refused, day
// d as bit d - 1.
uint32_t RefuseOverlapsWithDayBefore(SArbzgMonth& month, const std::array<int32_t, 31>& hours,
                                 const std::array<int32_t, 31>& minutes);

// The same across a month's first day, where the month before is known:
// true when its first day was refused (and now keeps nFirstFormMinutes).
bool RefuseOverlapWithMonthBefore(const SArbzgMonth& before, SArbzgMonth& month, int64_t nFirstFormMinutes);
