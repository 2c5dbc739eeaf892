#pragma once

#include "surcharge/SurchargeCalendar.h"
#include "surcharge/SurchargeMonth.h"

struct SRecordDay;

// Lays the rules over one day of the record: every real minute of its
// periods by its German clock time, the highest night rule and the highest
// day rule covering it, and the rate tax law allows beside each; then the
// break taken from all of them in proportion.
class CDaySurchargeCounter {
  public:
    CDaySurchargeCounter(const std::vector<SSurchargeRule>& rules, const CSurchargeCalendar& calendar);
    SDaySurcharge Count(int nYear, int nMonth, const SRecordDay& day) const;

  private:
    struct SCover {
        int nRule = -1;    // the contract's rule, or -1
        int nLawRate = 0;  // the highest rate tax law allows for that kind
    };
    // The covering rules at local minute nLocal (minutes since 1970-01-01 on
    // the German clock) of work whose span began at nSpanBegin.
    void Cover(int64_t nLocal, int64_t nSpanBegin, SCover& night, SCover& day) const;
    bool Covers(const SSurchargeRule& rule, int64_t nLocal, int64_t nSpanBegin) const;
    void CountPiece(int64_t nFrom, int64_t nTo, int64_t nSpanBegin, std::vector<int64_t>& raw,
                    std::vector<int64_t>& rawCapped) const;

    const std::vector<SSurchargeRule>& m_rules;
    const CSurchargeCalendar& m_calendar;
    std::vector<int> m_cuts; // clock minutes at which any rule's cover may change, ascending
};
