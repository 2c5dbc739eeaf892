#pragma once

#include "surcharge/SurchargeCalendar.h"
#include "surcharge/DaySurcharge.h"
#include "surcharge/KnownShifts.h"
#include "surcharge/SurchargeRules.h"
#include "worktime/ClockStretches.h"

#include <array>
#include <cstdint>

// One day as the counter reads it, from a month's record or straight from a
// month's times: its times evaluated and laid on the clock, and its form hours.
struct SSurchargeDayInput {
    int nDay = 0;
    int nWeekday = 0;
    bool bHasTimes = false;
    bool bOk = false; // the times evaluate
    std::string strError; // when they do not
    int nElapsed = 0;
    int nBreak = 0;
    int nWorked = 0;
    int64_t nFormMinutes = 0;
    SClockStretches stretches; // with bOk
    // A shift counted before (then stretches are not laid out), or one to remember once counted.
    const CKnownShifts::SShift* pKnown = nullptr;
    bool bRemember = false;
    CKnownShifts::SKey key;
    CKnownShifts::SShift shift;
};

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
    void Count(const SSurchargeDayInput& day, SDaySurcharge& out) const;
    // Day nDay (1..31) of the month last set, from its calendar.
    const CSurchargeCalendar::SDay& MonthDay(int nDay) const { return m_days[size_t(nDay)]; }
    // The classes of the day before day nDay (1..31) to the day after the next.
    std::array<uint32_t, 4> ClassesAround(int nDay) const {
        const size_t d = size_t(nDay);
        return {m_classOf[d - 1], m_classOf[d], m_classOf[d + 1], m_classOf[d + 2]};
    }

  private:
    struct SCover {
        int nRule = -1;    // the contract's rule, or -1
        int nLawRate = 0;  // the highest rate tax law allows for that kind
        int nCappedRate = 0; // the lower of the rule's rate and nLawRate
        uint32_t nPresentAt = 0; // where its minutes and percent-minutes are counted
        uint32_t nCappedAt = 0;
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
    // The class of each kind of day: its first named date (or none), whether it is a holiday, its weekday.
    static constexpr uint32_t kNoClass = UINT32_MAX;
    std::vector<uint32_t> m_classOfKind;
    std::vector<uint32_t> m_namedOf; // per month * 32 + day: the index of its first named date, or m_named.size()
    std::vector<uint8_t> m_row;
    // Clock minutes at which any rule's cover may change, ascending, from 0 and with 1440 at the end.
    std::vector<int> m_cuts;
    std::vector<uint16_t> m_stretchOf; // per clock minute, the stretch between two cuts it lies in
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
    std::array<CSurchargeCalendar::SDay, 36> m_days{}; // from the day before the month
    std::vector<uint32_t> m_classOf; // per day, from the day before the month
    size_t m_nClasses = 0;
    // A stretch's cover, small: where its minutes and percent-minutes go under
    // the night rule and the day rule, and the capped rates (at most the law's).
    struct SCachedCover {
        static constexpr uint16_t kUnknown = UINT16_MAX;
        uint16_t nNightAt = kUnknown;
        uint16_t nNightCappedAt = 0;
        uint16_t nDayAt = 0;
        uint16_t nDayCappedAt = 0;
        int16_t nNightRate = 0;
        int16_t nDayRate = 0;
    };
    bool m_bCacheCovers = false; // the places fit the small cover
    mutable std::vector<SCachedCover> m_covers;
    mutable std::vector<int64_t> m_values; // as SDaySurcharge::values, and four spare places
};
