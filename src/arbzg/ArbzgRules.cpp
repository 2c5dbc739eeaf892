/*
 * Holds the table of the check's rules, tying each name to its citation, its limit, its search and
 * its text.
 */
#include "arbzg/ArbzgRules.h"

namespace ArbzgDetail {

const std::vector<SRule>& Rules() {
    // Built on the first call and shared by later ones. The four rows with nullptr name no limit,
    // and their searches do not call rule.Limit().
    static const std::vector<SRule> rules = {
        {"§3", "(§ 3 ArbZG).", &SArbzgLimits::nMaxDayMinutes, FindLongDays, LongDayText},
        {"§3-avg", "(§ 3 ArbZG).", &SArbzgLimits::nMaxWeeklyAverageMinutes, FindWeeklyAverage, WeeklyAverageText},
        {"§4", "(§ 4 ArbZG).", nullptr, FindShortBreaks, ShortBreakText},
        {"§4-6h", "(§ 4 Satz 3 ArbZG).", nullptr, FindUnbrokenRuns, UnbrokenRunText},
        {"§5", "(§ 5 ArbZG).", &SArbzgLimits::nMinRestMinutes, FindShortRests, ShortRestText},
        {"§6", "(§ 6 Abs. 2 ArbZG).", nullptr, FindNightWorkerMonths, NightWorkerMonthText},
        {"§11-1", "(§ 11 Abs. 1 ArbZG).", &SArbzgLimits::nMinFreeSundays, FindFewFreeSundays, FewFreeSundaysText},
        {"§11-3", "(§ 11 Abs. 3 ArbZG).", nullptr, FindMissingRestDays, MissingRestDayText},
    };
    return rules;
}

} // namespace ArbzgDetail
