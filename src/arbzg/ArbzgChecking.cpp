// The check itself: the rules in their order over the months laid out, their
// findings in date order.

#include "arbzg/ArbzgCheck.h"

#include "arbzg/ArbzgRun.h"
#include "worktime/WorkTimes.h"

#include <algorithm>
#include <cstdio>

using namespace ArbzgDetail;

std::string SArbzgFinding::Text() const {
    // A finding the check made names its rule by the rule's own text; one
    // made elsewhere may name it by an equal one.
    const std::vector<SRule>& rules = Rules();
    auto it = std::find_if(rules.begin(), rules.end(), [&](const SRule& rule) { return strRule.data() == rule.szName; });
    if (it == rules.end())
        it = std::find_if(rules.begin(), rules.end(), [&](const SRule& rule) { return strRule == rule.szName; });
    if (it == rules.end())
        return WorkDayText(nYear, nMonth, nDay) + ": " + std::string(strRule);
    std::string str = it->pfnText(*this);
    str += ' ';
    str += it->strParagraph;
    return str;
}

const std::vector<std::string>& ArbzgRuleNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const SRule& rule : Rules())
            v.emplace_back(rule.szName);
        return v;
    }();
    return names;
}

std::vector<SArbzgFinding> CheckWorkingHoursAct(const std::vector<SArbzgMonth>& months,
                                                const SArbzgLimits& limits, std::optional<EState> eState) {
    const SContext context = LayOut(months, limits, eState);
    CFindings counted(context);
    for (const SRule& rule : Rules())
        rule.pfnFind(context, rule, counted);
    std::vector<SArbzgFinding> findings;
    CFindings listed(counted, &findings);
    for (const SRule& rule : Rules())
        rule.pfnFind(context, rule, listed);
    return findings;
}

std::string FindingIsoDate(const SArbzgFinding& finding) {
    char sz[40];
    std::snprintf(sz, sizeof sz, "%04d-%02d-%02d", finding.nYear, finding.nMonth, finding.nDay);
    return sz;
}
