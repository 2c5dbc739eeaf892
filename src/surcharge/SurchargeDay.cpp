/*
 * Counts, for one day's work, the minutes under each contract rule and those minutes times the
 * rate tax law allows. The constructor cuts the clock day into stretches within which no rule's
 * cover changes, and SetMonth sorts the month's days into classes on which the same rules apply.
 * Count then sends each clock stretch of work through CountPiece, which asks Cover for the best
 * rules and keeps the answer for later days and months. Count is const but writes to shared
 * buffers, so one counter must not count in two threads at once.
 */
#include "surcharge/SurchargeDay.h"

#include "worktime/BerlinTime.h"

#include <algorithm>

namespace {

constexpr int64_t kDayMinutes = 24 * 60;
// The month's 31 days, the day before and the days a span may reach after it.
constexpr int64_t kDaysCovered = 36;

// Rounds down also below zero, so minute -1 lies in day -1 and not in day 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

} // namespace

// The rules are kept by reference and must outlive the counter unchanged: cuts, classes and places
// in the values are all derived from them here.
CDaySurchargeCounter::CDaySurchargeCounter(const std::vector<SSurchargeRule>& rules) : m_rules(rules) {
    const std::vector<SSurchargeRule>& law = TaxFreeRules();
    m_cuts = {0, kContinuationEnd};
    for (const std::vector<SSurchargeRule>* pTable : {&rules, &law})
        for (const SSurchargeRule& r : *pTable) {
            // The modulo turns an end of 1440 into the cut at 0, which is there anyway; the
            // closing 1440 is added only after the stretches are laid out.
            m_cuts.push_back(r.nBegin % int(kDayMinutes));
            m_cuts.push_back(r.nEnd % int(kDayMinutes));
            m_named.insert(m_named.end(), r.dates.begin(), r.dates.end());
        }
    std::sort(m_cuts.begin(), m_cuts.end());
    m_cuts.erase(std::unique(m_cuts.begin(), m_cuts.end()), m_cuts.end());
    // Each clock minute's stretch; the last stretch ends at midnight.
    m_stretchOf.resize(size_t(kDayMinutes));
    for (size_t k = 0; k < m_cuts.size(); ++k)
        for (int64_t m = std::max(int64_t(m_cuts[k]), int64_t(0)); m < (k + 1 < m_cuts.size() ? m_cuts[k + 1] : kDayMinutes); ++m)
            m_stretchOf[size_t(m)] = uint16_t(k);
    // Closes the last stretch, so that CountPiece may read m_cuts[nStretch + 1] for every stretch.
    m_cuts.push_back(int(kDayMinutes));
    m_nRulesInAll = rules.size() + law.size();
    // Each day of the year's first named date, or none (the count of dates).
    m_namedOf.assign(13 * 32, uint32_t(m_named.size()));
    // Runs backwards so that the lowest index wins where several rules name the same date; equal
    // dates then give one kind of day.
    for (size_t i = m_named.size(); i-- > 0;) {
        const SFixedDate& d = m_named[i];
        if (d.nMonth >= 1 && d.nMonth <= 12 && d.nDay >= 1 && d.nDay <= 31)
            m_namedOf[size_t(d.nMonth * 32 + d.nDay)] = uint32_t(i);
    }
    // One place for each kind: a named date or none, holiday or not, and seven weekdays. With 2
    // named dates that makes 3 * 2 * 7 = 42.
    m_classOfKind.assign((m_named.size() + 1) * 2 * 7, kNoClass);
    // First each rule's minutes, then each rule's percent-minutes, then two spare places for
    // minutes no rule covers.
    m_values.resize(2 * rules.size() + 2);
    // A capped rate is at most the law's; it is below it only by a contract's rate.
    m_bCacheCovers = 2 * rules.size() + 1 < SCachedCover::kUnknown &&
                     std::all_of(rules.begin(), rules.end(), [](const SSurchargeRule& r) { return r.nPercent >= INT16_MIN; });
}

void CDaySurchargeCounter::SetMonth(const CSurchargeCalendar& calendar, int nYear, int nMonth) {
    m_pCalendar = &calendar;
    m_nYear = nYear;
    m_nMonth = nMonth;
    // The day before the month has index 0, so day n of the month has index n in m_days and
    // m_classOf.
    m_nFirstDay = BerlinTime::DaysFromCivil(nYear, nMonth, 1) - 1;
    // Which rules apply depends only on a day's weekday, whether it is a
    // holiday and whether some rule names its date: a rule's days are worked
    // out once for each such kind of day, and days on which the same rules
    // apply share a class, in every month the counter is given.
    const std::vector<SSurchargeRule>& law = TaxFreeRules();
    const size_t nClassesBefore = m_nClasses;
    m_classOf.clear();
    calendar.Days(m_nFirstDay, m_days);
    for (int64_t d = 0; d < kDaysCovered; ++d) {
        const CSurchargeCalendar::SDay& day = m_days[size_t(d)];
        const size_t nNamed = m_namedOf[size_t(day.nMonth * 32 + day.nDay)];
        // With 2 named dates, an ordinary Sunday without a named date has nNamed 2 and gets (2 * 2
        // + 0) * 7 + 0 = 28.
        const size_t nKind = (nNamed * 2 + day.IsHoliday()) * 7 + size_t(day.nWeekday);
        if (m_classOfKind[nKind] != kNoClass) {
            m_classOf.push_back(m_classOfKind[nKind]);
            continue;
        }
        m_row.resize(m_nRulesInAll);
        for (size_t r = 0; r < m_nRulesInAll; ++r) {
            const SSurchargeRule& rule = r < m_rules.size() ? m_rules[r] : law[r - m_rules.size()];
            m_row[r] = RuleAppliesTo(rule, day.nWeekday, day.IsHoliday(), day.nMonth, day.nDay);
        }
        // Different kinds may have the same row of rules. Sharing one class keeps m_covers small,
        // as it grows with the square of the number of classes.
        size_t nClass = 0;
        while (nClass < m_nClasses &&
               !std::equal(m_row.begin(), m_row.end(), m_applies.begin() + int64_t(nClass * m_nRulesInAll)))
            ++nClass;
        if (nClass == m_nClasses) {
            m_applies.insert(m_applies.end(), m_row.begin(), m_row.end());
            ++m_nClasses;
        }
        m_classOfKind[nKind] = uint32_t(nClass);
        m_classOf.push_back(uint32_t(nClass));
    }
    if (m_nClasses == nClassesBefore)
        return;
    // The covers worked out so far keep their places under the new count of classes.
    const size_t nPerPair = m_cuts.size() * 2;
    // A pair's place depends on the number of classes: pair (1, 0) sits at 1 * 2 + 0 = 2 among two
    // classes and at 1 * 3 + 0 = 3 among three. Without the move, old covers would be read for the
    // wrong days. New pairs start as unknown.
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
    // A window of 20:00 to 6:00 covers Tuesday 2:00 if the rule applies on Monday, whatever it
    // says of Tuesday.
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
    // Carries a rule past midnight for work begun the day before. The comparison is strict: work
    // that begins exactly at midnight does not count as continued.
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
        // The strict comparison lets the first of several rules with the same rate win, and it
        // spares the costlier Covers for rules that cannot win.
        if (r.nPercent > nBest && Covers(r, i, nLocal, nSpanBegin)) {
            nBest = r.nPercent;
            (r.eKind == ESurchargeKind::Night ? night : day).nRule = int(i);
        }
    }
    const std::vector<SSurchargeRule>& law = TaxFreeRules();
    for (size_t i = 0; i < law.size(); ++i) {
        const SSurchargeRule& r = law[i];
        SCover& cover = r.eKind == ESurchargeKind::Night ? night : day;
        // Law is asked only where a contract rule of the same kind covers the minute. If no law
        // rule covers it, the rate stays 0: the minutes are still counted, but their
        // percent-minutes are 0.
        if (cover.nRule >= 0 && r.nPercent > cover.nLawRate && Covers(r, m_rules.size() + i, nLocal, nSpanBegin))
            cover.nLawRate = r.nPercent;
    }
    // Where no rule covers, the minutes go to the spare places after the rules' and are never read.
    for (SCover* pCover : {&night, &day}) {
        const bool bCovered = pCover->nRule >= 0;
        pCover->nCappedRate = bCovered ? std::min(m_rules[size_t(pCover->nRule)].nPercent, pCover->nLawRate) : 0;
        // With 3 rules, rule 1 counts its minutes at 1 and its percent-minutes at 4; uncovered
        // minutes go to 6 and 7.
        pCover->nPresentAt = uint32_t(bCovered ? size_t(pCover->nRule) : 2 * m_rules.size());
        pCover->nCappedAt = uint32_t(bCovered ? m_rules.size() + size_t(pCover->nRule) : 2 * m_rules.size() + 1);
    }
}

void CDaySurchargeCounter::CountPiece(int64_t nFrom, int64_t nTo, int64_t nSpanBegin) const {
    // Between two cuts no rule's cover changes: the piece is counted day by
    // day, and within a day stretch by stretch.
    int64_t nDays = FloorDiv(nFrom, kDayMinutes);
    int64_t nMidnight = nDays * kDayMinutes;
    SCover night;
    SCover day;
    while (nFrom < nTo) {
        // The clock runs up to 1440 at most. Work from 22:00 to 6:00 takes two rounds, 1320 to
        // 1440 on the first day and 0 to 360 on the next.
        const int nEndClock = int(std::min(nTo - nMidnight, kDayMinutes));
        int nClock = int(nFrom - nMidnight);
        size_t nStretch = m_stretchOf[size_t(nClock)];
        const int64_t d = nDays - m_nFirstDay;
        // Index 0 is left out because a cover also depends on the day before, whose class is not
        // known there.
        const bool bCached = m_bCacheCovers && d >= 1 && d < kDaysCovered;
        const size_t nPair = bCached ? m_classOf[size_t(d)] * m_nClasses + m_classOf[size_t(d - 1)] : 0;
        const size_t nBegunBefore = nSpanBegin < nMidnight ? 1 : 0;
        while (nClock < nEndClock) {
            const int nStop = std::min(m_cuts[nStretch + 1], nEndClock);
            const int64_t nLength = nStop - nClock;
            if (bCached) {
                SCachedCover& cached = m_covers[(nPair * m_cuts.size() + nStretch) * 2 + nBegunBefore];
                // Worked out at the minute where the work enters the stretch, yet valid for all of
                // it, since no rule begins or ends inside a stretch.
                if (cached.nNightAt == SCachedCover::kUnknown) {
                    Cover(nMidnight + nClock, nSpanBegin, night, day);
                    cached = {uint16_t(night.nPresentAt), uint16_t(night.nCappedAt), uint16_t(day.nPresentAt),
                              uint16_t(day.nCappedAt),    int16_t(night.nCappedRate), int16_t(day.nCappedRate)};
                }
                m_values[cached.nNightAt] += nLength;
                // Percent-minutes stay whole numbers: 120 minutes at a capped rate of 25 add 3000.
                m_values[cached.nNightCappedAt] += nLength * cached.nNightRate;
                m_values[cached.nDayAt] += nLength;
                m_values[cached.nDayCappedAt] += nLength * cached.nDayRate;
            } else {
                Cover(nMidnight + nClock, nSpanBegin, night, day);
                m_values[night.nPresentAt] += nLength;
                m_values[night.nCappedAt] += nLength * night.nCappedRate;
                m_values[day.nPresentAt] += nLength;
                m_values[day.nCappedAt] += nLength * day.nCappedRate;
            }
            nClock = nStop;
            ++nStretch;
        }
        nFrom = nMidnight + nEndClock;
        nMidnight += kDayMinutes;
        ++nDays;
    }
}

void CDaySurchargeCounter::Count(const SSurchargeDayInput& rd, SDaySurcharge& out) const {
    // out may be reused from another day, so everything is reset before the early returns. Worked
    // and elapsed both at 1 form a ratio of one, so no break comes off unless real times are
    // counted below.
    out.strClass.clear();
    out.bWithoutTimes = false;
    out.strError.clear();
    out.values.clear();
    out.nWorked = 1;
    out.nElapsed = 1;
    out.nDay = rd.nDay;
    out.nWeekday = rd.nWeekday;
    if (rd.bHasTimes && !rd.bOk) {
        out.strError = rd.strError;
        return;
    }
    const int64_t nDays = m_nFirstDay + rd.nDay;
    if (!rd.bHasTimes || rd.nElapsed == 0) {
        if (rd.nFormMinutes <= 0)
            return;
        // Without a clock only a rule of the whole day can tell where the hours fall.
        int nLawRate = 0;
        // Stays 0 if no whole-day law rule applies; the hours are then counted with 0
        // percent-minutes.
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
            out.values.AssignZeros(2 * m_rules.size());
            // For 480 minutes, a contract rate of 60 and a law rate of 50, this stores 480 and 480
            // * 50 = 24000.
            out.values[size_t(nBest)] = rd.nFormMinutes;
            out.values[m_rules.size() + size_t(nBest)] =
                rd.nFormMinutes * std::min(m_rules[size_t(nBest)].nPercent, nLawRate);
        }
        return;
    }
    std::fill(m_values.begin(), m_values.end(), 0);
    for (const SClockStretch& stretch : rd.stretches)
        CountPiece(stretch.nFrom, stretch.nTo, stretch.nPeriodBegin);
    // Only the minutes are looked at, not the percent-minutes or the spare places. A day no rule
    // touches leaves with empty values.
    if (std::all_of(m_values.begin(), m_values.begin() + int64_t(m_rules.size()), [](int64_t n) { return n == 0; }))
        return;
    // The break has no place in the record: it comes off every rule alike.
    out.nElapsed = rd.nElapsed;
    out.nWorked = rd.nWorked;
    out.values.Assign(m_values.data(), 2 * m_rules.size());
}
