#pragma once

#include "arbzg/ArbzgCheck.h"
#include "worktime/WorkTimes.h"

// One day as the check sees it: the form's hours, or the record's times where
// they evaluate (the break as the law counts it, the night work by the clock).
SArbzgDay ArbzgDayFromTimes(int nYear, int nMonth, int nDay, const SDayTimes& times, int64_t nFormMinutes,
                            bool bHoliday);
