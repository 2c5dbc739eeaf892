#pragma once

#include "arbzg/ArbzgCheck.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

// What every list of findings must hold, whatever the months: each of a rule
// the check knows and dated on a day of a month given (known: year × 12 +
// month − 1), in date order and a day's in the order of the rules, and worded
// with its date first and its paragraph last.
inline void CheckFindings(const std::vector<SArbzgFinding>& findings, const std::set<int64_t>& known) {
    const auto dateKey = [](const SArbzgFinding& f) { return int64_t(f.nYear) * 10000 + f.nMonth * 100 + f.nDay; };
    const std::vector<std::string>& rules = ArbzgRuleNames();
    // Each finding's rule is looked up once, without a string made for it,
    // and kept for the next finding's comparison.
    const auto ruleOrder = [&](const SArbzgFinding& f) {
        return std::find(rules.begin(), rules.end(), f.strRule) - rules.begin();
    };
    std::ptrdiff_t nPreviousRule = 0;
    for (size_t i = 0; i < findings.size(); ++i) {
        const SArbzgFinding& f = findings[i];
        const std::ptrdiff_t nRule = ruleOrder(f);
        if (nRule >= std::ptrdiff_t(rules.size()))
            std::abort();
        if (!known.count(int64_t(f.nYear) * 12 + f.nMonth - 1) || f.nDay < 1 || f.nDay > 31)
            std::abort();
        if (i > 0) {
            const SArbzgFinding& p = findings[i - 1];
            if (dateKey(f) < dateKey(p) || (dateKey(f) == dateKey(p) && nRule <= nPreviousRule))
                std::abort();
        }
        nPreviousRule = nRule;
        const std::string text = f.Text();
        char szDate[16];
        std::snprintf(szDate, sizeof szDate, "%02d.%02d.%04d: ", f.nDay, f.nMonth, f.nYear);
        if (text.rfind(szDate, 0) != 0 || text.size() < 20 || text.compare(text.size() - 8, 8, " ArbZG).") != 0)
            std::abort();
    }
}
