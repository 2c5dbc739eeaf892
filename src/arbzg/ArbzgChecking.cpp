// The check itself: the rules in their order over the months laid out, their
// findings in date order.

#include "arbzg/ArbzgCheck.h"

#include "arbzg/ArbzgRun.h"
#include "worktime/WorkTimes.h"

#include <algorithm>
#include <cstdio>

using namespace ArbzgDetail;

namespace {

int64_t DateKey(const SArbzgFinding& f) {
    return int64_t(f.nYear) * 10000 + f.nMonth * 100 + f.nDay;
}

// Puts the findings into the order of their indexes, moving each once along
// its cycle, so that no second list of them is made: a stable sort of the
// findings themselves borrows room for half of them, and at ten years that
// took the check from 28 to 49 page faults.
void Permute(std::vector<SArbzgFinding>& findings, std::vector<uint32_t>& order) {
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == i)
            continue;
        SArbzgFinding held = findings[i];
        size_t j = i;
        while (order[j] != i) {
            const size_t k = order[j];
            findings[j] = findings[k];
            order[j] = uint32_t(j);
            j = k;
        }
        findings[j] = held;
        order[j] = uint32_t(j);
    }
}

} // namespace

std::string SArbzgFinding::Text() const {
    for (const SRule& rule : Rules())
        if (strRule == rule.szName) {
            std::string str = rule.pfnText(*this);
            str += ' ';
            str += rule.szParagraph;
            return str;
        }
    return WorkDayText(nYear, nMonth, nDay) + ": " + std::string(strRule);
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
    // The rules, in their order, add to one list, each in date order; a
    // stable sort of its indexes by date then lists a day's findings in the
    // order of the rules.
    CFindings counted(nullptr);
    for (const SRule& rule : Rules())
        rule.pfnFind(context, rule, counted);
    std::vector<SArbzgFinding> findings;
    findings.reserve(counted.Count());
    CFindings listed(&findings);
    for (const SRule& rule : Rules())
        rule.pfnFind(context, rule, listed);
    std::vector<uint32_t> order(findings.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = uint32_t(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return DateKey(findings[a]) < DateKey(findings[b]); });
    Permute(findings, order);
    return findings;
}

std::string FindingIsoDate(const SArbzgFinding& finding) {
    char sz[40];
    std::snprintf(sz, sizeof sz, "%04d-%02d-%02d", finding.nYear, finding.nMonth, finding.nDay);
    return sz;
}
