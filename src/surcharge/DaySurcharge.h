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
    std::vector<int64_t> present; // per rule; empty when nothing counts
    std::vector<int64_t> presentCapped;
    int64_t nWorked = 1;
    int64_t nElapsed = 1;
    CExactMinutes Minutes(size_t nRule) const { return Share(present, nRule); }
    CExactMinutes Capped(size_t nRule) const { return Share(presentCapped, nRule); }
    bool HasMinutes() const {
        return nWorked > 0 && std::any_of(present.begin(), present.end(), [](int64_t n) { return n != 0; });
    }

  private:
    CExactMinutes Share(const std::vector<int64_t>& values, size_t nRule) const {
        return nRule < values.size() ? CExactMinutes(values[nRule] * nWorked, nElapsed) : CExactMinutes();
    }
};

