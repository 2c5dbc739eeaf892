#pragma once

#include "surcharge/SurchargeCalendar.h"
#include "surcharge/DaySurcharge.h"
#include "surcharge/SurchargeRules.h"

struct SRecordDay;

// Lays the rules over one day of the record: every real minute of its
// periods by its German clock time, the highest night rule and the highest
// day rule covering it, and the rate tax law allows beside each; then the
// break taken from all of them in proportion.
class CDaySurchargeCounter {
  public:
    // Each month is given with SetMonth before its days are counted; what
    // was worked out for one month serves the next.
    explicit CDaySurchargeCounter(const std::vector<SSurchargeRule>& rules);
    // calendar is kept by reference until the next call.
    void SetMonth(const CSurchargeCalendar& calendar, int nYear, int nMonth);
    // Minutes are filled only when some rule counts; the class is left to the caller.
    SDaySurcharge Count(const SRecordDay& day) const;

  private:
    struct SCover {
        int nRule = -1;    // the contract's rule, or -1
        int nLawRate = 0;  // the highest rate tax law allows for that kind
    };
    // The covering rules at local minute nLocal (minutes since 1970-01-01 on
    // the German clock) of work whose span began at nSpanBegin.
    void Cover(int64_t nLocal, int64_t nSpanBegin, SCover& night, SCover& day) const;
    // nRule indexes the contract's rules, then tax law's.
    bool Covers(const SSurchargeRule& rule, size_t nRule, int64_t nLocal, int64_t nSpanBegin) const;
    bool Applies(size_t nRule, int64_t nDays) const;
    bool AppliesAway(size_t nRule, int64_t nDays) const; // a day outside those worked out in advance
    void CountPiece(int64_t nFrom, int64_t nTo, int64_t nSpanBegin) const;

    const std::vector<SSurchargeRule>& m_rules;
    const CSurchargeCalendar* m_pCalendar = nullptr;
    int m_nYear = 0;
    int m_nMonth = 0;
    std::vector<SFixedDate> m_named; // every date a rule names
    std::vector<std::pair<size_t, size_t>> m_classOfKind; // (kind of day, class)
    std::vector<uint8_t> m_row;
    std::vector<int> m_cuts; // clock minutes at which any rule's cover may change, ascending
    // Which rule applies on which day, from the day before the month to a few
    // days after it (a night's work ends there at the latest).
    int64_t m_nFirstDay = 0;
    size_t m_nRulesInAll = 0;
    std::vector<uint8_t> m_applies; // per class of day, whether each rule applies
    // Per day, reused: the minutes present in each rule, and their percent-minutes under the law's rate.
    // Days on which the same rules apply share a class; a stretch's cover
    // depends only on the classes of its day and the day before, the stretch
    // between two cuts, and whether its work began before that day's midnight,
    // so it is worked out once for each of these, when first needed.
    std::vector<size_t> m_classOf; // per day, from the day before the month
    size_t m_nClasses = 0;
    struct SCachedCover {
        bool bKnown = false;
        SCover night;
        SCover day;
    };
    mutable std::vector<SCachedCover> m_covers;
    mutable std::vector<int64_t> m_raw;
    mutable std::vector<int64_t> m_rawCapped;
};
