#pragma once

// Inside the check: each rule's search and its text, listed in Rules().

#include "arbzg/ArbzgRun.h"

namespace ArbzgDetail {

// Of one day at a time (ArbzgRulesDay.cpp).
void FindLongDays(const SContext& context, const SRule& rule, CFindings& findings);
std::string LongDayText(const SArbzgFinding& f);
void FindShortBreaks(const SContext& context, const SRule& rule, CFindings& findings);
std::string ShortBreakText(const SArbzgFinding& f);
void FindShortRests(const SContext& context, const SRule& rule, CFindings& findings);
std::string ShortRestText(const SArbzgFinding& f);
void FindUnbrokenRuns(const SContext& context, const SRule& rule, CFindings& findings);
std::string UnbrokenRunText(const SArbzgFinding& f);

// Of a night worker's months (ArbzgRulesNight.cpp).
void FindNightWorkerMonths(const SContext& context, const SRule& rule, CFindings& findings);
std::string NightWorkerMonthText(const SArbzgFinding& f);

// Over weeks and years (ArbzgRulesPeriod.cpp).
void FindWeeklyAverage(const SContext& context, const SRule& rule, CFindings& findings);
std::string WeeklyAverageText(const SArbzgFinding& f);
void FindFewFreeSundays(const SContext& context, const SRule& rule, CFindings& findings);
std::string FewFreeSundaysText(const SArbzgFinding& f);
void FindMissingRestDays(const SContext& context, const SRule& rule, CFindings& findings);
std::string MissingRestDayText(const SArbzgFinding& f);

} // namespace ArbzgDetail
