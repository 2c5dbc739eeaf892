#pragma once

#include "surcharge/ExactMinutes.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// One day's minutes in each rule (in the order of the rules), its break taken
// from them pro rata: the minutes present times worked / elapsed. "Capped"
// are percent-minutes: each minute times the lower of the rule's rate and the
// rate tax law allows for a surcharge of its kind at that minute, the measure
// of the tax-free part.
struct SDaySurcharge {
    int nDay = 0;
    int nWeekday = 0;
    std::string strClass; // "Sonntag", "Feiertag (Bayern)", "Werktag", ...
    bool bWithoutTimes = false; // the form's hours, counted in whole-day rules only
    std::string strError;       // times that do not evaluate: nothing counted
    // Per rule its minutes present, then per rule their percent-minutes; empty when nothing counts.
    std::vector<int64_t> values;
    int64_t nWorked = 1;
    int64_t nElapsed = 1;
    size_t RuleCount() const { return values.size() / 2; }
    int64_t Present(size_t nRule) const { return nRule < RuleCount() ? values[nRule] : 0; }
    int64_t PresentCapped(size_t nRule) const { return nRule < RuleCount() ? values[RuleCount() + nRule] : 0; }
    CExactMinutes Minutes(size_t nRule) const { return Share(Present(nRule)); }
    CExactMinutes Capped(size_t nRule) const { return Share(PresentCapped(nRule)); }
    bool HasMinutes() const {
        return nWorked > 0 && std::any_of(values.begin(), values.begin() + int64_t(RuleCount()),
                                          [](int64_t n) { return n != 0; });
    }

  private:
    CExactMinutes Share(int64_t nPresent) const {
        return nPresent != 0 ? CExactMinutes(nPresent * nWorked, nElapsed) : CExactMinutes();
    }
};

