/*
 * Words dates, durations and clock times for the findings, with days and minutes counted from
 * 1970-01-01 and turned into German text.
 */
#include "arbzg/ArbzgText.h"

#include "arbzg/ArbzgRun.h"
#include "worktime/BerlinTime.h"

#include <algorithm>

namespace ArbzgDetail {

std::string DateText(int64_t nDay) {
    const SCivil c = CivilFromDays(nDay);
    return WorkDayText(c.nYear, c.nMonth, c.nDay);
}

std::string Duration(int64_t nMinutes) {
    nMinutes = std::max<int64_t>(nMinutes, 0);
    std::string str = std::to_string(nMinutes / 60);
    const int nMins = int(nMinutes % 60);
    str += ':';
    str += char('0' + nMins / 10);
    str += char('0' + nMins % 10);
    return str;
}

std::string LimitHours(int64_t nMinutes) {
    if (nMinutes % 60 == 0)
        return std::to_string(nMinutes / 60) + " Stunden";
    return Duration(nMinutes) + " Stunden";
}

std::string BerlinClock(int64_t nUtcMinutes, int64_t& nLocalDay) {
    const int64_t nLocal = nUtcMinutes + BerlinTime::OffsetMinutes(nUtcMinutes);
    // Rounds down before 1970 too: local minute -1 gives day -1, leaving 1439, so 23:59 rather
    // than a negative clock time.
    nLocalDay = nLocal >= 0 ? nLocal / 1440 : (nLocal - 1439) / 1440;
    return FormatClockTime(int(nLocal - nLocalDay * 1440));
}

} // namespace ArbzgDetail
