#include "surcharge/SurchargeDay.h"

#include "worktime/BerlinTime.h"
#include "worktime/ClockStretches.h"
#include "worktime/MonthRecord.h"

#include <algorithm>

namespace {

constexpr int64_t kDayMinutes = 24 * 60;
// The month's 31 days, the day before and the days a span may reach after it.
constexpr int64_t kDaysCovered = 36;

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

} // namespace

CDaySurchargeCounter::CDaySurchargeCounter(const std::vector<SSurchargeRule>& rules) : m_rules(rules) {
    const std::vector<SSurchargeRule>& law = TaxFreeRules();
    m_cuts = {0, kContinuationEnd};
    for (const std::vector<SSurchargeRule>* pTable : {&rules, &law})
        for (const SSurchargeRule& r : *pTable) {
            m_cuts.push_back(r.nBegin % int(kDayMinutes));
            m_cuts.push_back(r.nEnd % int(kDayMinutes));
            m_named.insert(m_named.end(), r.dates.begin(), r.dates.end());
        }
    std::sort(m_cuts.begin(), m_cuts.end());
    m_cuts.erase(std::unique(m_cuts.begin(), m_cuts.end()), m_cuts.end());
    m_nRulesInAll = rules.size() + law.size();
    m_raw.resize(rules.size());
    m_rawCapped.resize(rules.size());
}

void CDaySurchargeCounter::SetMonth(const CSurchargeCalendar& calendar, int nYear, int nMonth) {
    m_pCalendar = &calendar;
    m_nYear = nYear;
    m_nMonth = nMonth;
    m_nFirstDay = BerlinTime::DaysFromCivil(nYear, nMonth, 1) - 1;
    // Which rules apply depends only on a day's weekday, whether it is a
    // holiday and whether some rule names its date: a rule's days are worked
    // out once for each such kind of day, and days on which the same rules
    // apply share a class, in every month the counter is given.
    const std::vector<SSurchargeRule>& law = TaxFreeRules();
    const size_t nClassesBefore = m_nClasses;
    m_classOf.clear();
    for (int64_t d = 0; d < kDaysCovered; ++d) {
        const CSurchargeCalendar::SDay day = calendar.Day(m_nFirstDay + d);
        const auto itNamed = std::find(m_named.begin(), m_named.end(), SFixedDate{day.nDay, day.nMonth});
        const size_t nKind = (size_t(itNamed - m_named.begin()) * 2 + day.IsHoliday()) * 7 + size_t(day.nWeekday);
        const auto itKind = std::find_if(m_classOfKind.begin(), m_classOfKind.end(),
                                         [nKind](const auto& k) { return k.first == nKind; });
        if (itKind != m_classOfKind.end()) {
            m_classOf.push_back(itKind->second);
            continue;
        }
        m_row.resize(m_nRulesInAll);
        for (size_t r = 0; r < m_nRulesInAll; ++r) {
            const SSurchargeRule& rule = r < m_rules.size() ? m_rules[r] : law[r - m_rules.size()];
            m_row[r] = RuleAppliesTo(rule, day.nWeekday, day.IsHoliday(), day.nMonth, day.nDay);
        }
        size_t nClass = 0;
        while (nClass < m_nClasses &&
               !std::equal(m_row.begin(), m_row.end(), m_applies.begin() + int64_t(nClass * m_nRulesInAll)))
            ++nClass;
        if (nClass == m_nClasses) {
            m_applies.insert(m_applies.end(), m_row.begin(), m_row.end());
            ++m_nClasses;
        }
        m_classOfKind.emplace_back(nKind, nClass);
        m_classOf.push_back(nClass);
    }
    if (m_nClasses == nClassesBefore)
        return;
    // The covers worked out so far keep their places under the new count of classes.
    const size_t nPerPair = m_cuts.size() * 2;
    std::vector<SCachedCover> covers(m_nClasses * m_nClasses * nPerPair);
    for (size_t a = 0; a < nClassesBefore; ++a)
        for (size_t b = 0; b < nClassesBefore; ++b)
            std::copy_n(m_covers.begin() + int64_t((a * nClassesBefore + b) * nPerPair), nPerPair,
                        covers.begin() + int64_t((a * m_nClasses + b) * nPerPair));
    m_covers = std::move(covers);
}

inline bool CDaySurchargeCounter::Applies(size_t nRule, int64_t nDays) const {
    const int64_t d = nDays - m_nFirstDay;
    if (d >= 0 && d < kDaysCovered)
        return m_applies[m_classOf[size_t(d)] * m_nRulesInAll + nRule] != 0;
    return AppliesAway(nRule, nDays);
}

bool CDaySurchargeCounter::AppliesAway(size_t nRule, int64_t nDays) const {
    const SSurchargeRule& rule =
        nRule < m_rules.size() ? m_rules[nRule] : TaxFreeRules()[nRule - m_rules.size()];
    const CSurchargeCalendar::SDay day = m_pCalendar->Day(nDays);
    return RuleAppliesTo(rule, day.nWeekday, day.IsHoliday(), day.nMonth, day.nDay);
}

bool CDaySurchargeCounter::Covers(const SSurchargeRule& rule, size_t nRule, int64_t nLocal,
                                  int64_t nSpanBegin) const {
    const int64_t nDays = FloorDiv(nLocal, kDayMinutes);
    const int nClock = int(nLocal - nDays * kDayMinutes);
    if (rule.HasWindow()) {
        if (rule.nEnd > rule.nBegin) {
            if (nClock >= rule.nBegin && nClock < rule.nEnd && Applies(nRule, nDays))
                return true;
        } else {
            // Over midnight: the window belongs to the day it begins on.
            if (nClock >= rule.nBegin && Applies(nRule, nDays))
                return true;
            if (nClock < rule.nEnd && Applies(nRule, nDays - 1))
                return true;
        }
    }
    return rule.bNextMorning && nClock < kContinuationEnd && nSpanBegin < nDays * kDayMinutes &&
           Applies(nRule, nDays - 1);
}

void CDaySurchargeCounter::Cover(int64_t nLocal, int64_t nSpanBegin, SCover& night, SCover& day) const {
    night = {};
    day = {};
    int nNightRate = 0;
    int nDayRate = 0;
    for (size_t i = 0; i < m_rules.size(); ++i) {
        const SSurchargeRule& r = m_rules[i];
        int& nBest = r.eKind == ESurchargeKind::Night ? nNightRate : nDayRate;
        if (r.nPercent > nBest && Covers(r, i, nLocal, nSpanBegin)) {
            nBest = r.nPercent;
            (r.eKind == ESurchargeKind::Night ? night : day).nRule = int(i);
        }
    }
    const std::vector<SSurchargeRule>& law = TaxFreeRules();
    for (size_t i = 0; i < law.size(); ++i) {
        const SSurchargeRule& r = law[i];
        SCover& cover = r.eKind == ESurchargeKind::Night ? night : day;
        if (cover.nRule >= 0 && r.nPercent > cover.nLawRate && Covers(r, m_rules.size() + i, nLocal, nSpanBegin))
            cover.nLawRate = r.nPercent;
    }
}

void CDaySurchargeCounter::CountPiece(int64_t nFrom, int64_t nTo, int64_t nSpanBegin) const {
    // Between two cuts no rule's cover changes: the piece is counted in stretches.
    int64_t nAt = nFrom;
    while (nAt < nTo) {
        const int64_t nDays = FloorDiv(nAt, kDayMinutes);
        const int nClock = int(nAt - nDays * kDayMinutes);
        const auto next = std::upper_bound(m_cuts.begin(), m_cuts.end(), nClock);
        const int64_t nCut = nDays * kDayMinutes + (next == m_cuts.end() ? kDayMinutes : *next);
        const int64_t nEnd = std::min(nTo, nCut);
        SCover night;
        SCover day;
        const int64_t d = nDays - m_nFirstDay;
        if (d >= 1 && d < kDaysCovered) {
            const size_t nStretch = size_t(next - m_cuts.begin()) - 1; // m_cuts begins with 0
            const size_t nPair = m_classOf[size_t(d)] * m_nClasses + m_classOf[size_t(d - 1)];
            SCachedCover& cached =
                m_covers[(nPair * m_cuts.size() + nStretch) * 2 + (nSpanBegin < nDays * kDayMinutes)];
            if (!cached.bKnown) {
                Cover(nAt, nSpanBegin, cached.night, cached.day);
                cached.bKnown = true;
            }
            night = cached.night;
            day = cached.day;
        } else {
            Cover(nAt, nSpanBegin, night, day);
        }
        for (const SCover& c : {night, day}) {
            if (c.nRule < 0)
                continue;
            m_raw[size_t(c.nRule)] += nEnd - nAt;
            m_rawCapped[size_t(c.nRule)] += (nEnd - nAt) * std::min(m_rules[size_t(c.nRule)].nPercent, c.nLawRate);
        }
        nAt = nEnd;
    }
}

SDaySurcharge CDaySurchargeCounter::Count(const SRecordDay& rd) const {
    SDaySurcharge out;
    out.nDay = rd.nDay;
    out.nWeekday = rd.nWeekday;
    if (rd.HasTimes() && !rd.ev.bOk) {
        out.strError = rd.ev.strError;
        return out;
    }
    const int64_t nDays = m_nFirstDay + rd.nDay;
    if (!rd.HasTimes() || rd.ev.nElapsed == 0) {
        if (rd.nFormMinutes <= 0)
            return out;
        // Without a clock only a rule of the whole day can tell where the hours fall.
        int nLawRate = 0;
        const std::vector<SSurchargeRule>& law = TaxFreeRules();
        for (size_t i = 0; i < law.size(); ++i)
            if (law[i].eKind == ESurchargeKind::Day && law[i].CoversWholeDay() && Applies(m_rules.size() + i, nDays))
                nLawRate = std::max(nLawRate, law[i].nPercent);
        int nBest = -1;
        for (size_t i = 0; i < m_rules.size(); ++i) {
            const SSurchargeRule& r = m_rules[i];
            if (r.eKind == ESurchargeKind::Day && r.CoversWholeDay() && Applies(i, nDays) &&
                (nBest < 0 || r.nPercent > m_rules[size_t(nBest)].nPercent))
                nBest = int(i);
        }
        if (nBest >= 0) {
            out.bWithoutTimes = true;
            out.present.resize(m_rules.size());
            out.presentCapped.resize(m_rules.size());
            out.present[size_t(nBest)] = rd.nFormMinutes;
            out.presentCapped[size_t(nBest)] = rd.nFormMinutes * std::min(m_rules[size_t(nBest)].nPercent, nLawRate);
        }
        return out;
    }
    std::fill(m_raw.begin(), m_raw.end(), 0);
    std::fill(m_rawCapped.begin(), m_rawCapped.end(), 0);
    for (const SClockStretch& stretch :
         DayClockStretches(m_nYear, m_nMonth, rd.nDay, rd.times))
        CountPiece(stretch.nFrom, stretch.nTo, stretch.nPeriodBegin);
    if (std::all_of(m_raw.begin(), m_raw.end(), [](int64_t n) { return n == 0; }))
        return out;
    // The break has no place in the record: it comes off every rule alike.
    out.nElapsed = rd.ev.nElapsed;
    out.nWorked = rd.ev.nWorked;
    out.present = m_raw;
    out.presentCapped = m_rawCapped;
    return out;
}
