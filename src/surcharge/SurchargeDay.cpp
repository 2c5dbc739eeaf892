#include "surcharge/SurchargeDay.h"

#include "worktime/BerlinTime.h"
#include "worktime/MonthRecord.h"

#include <algorithm>

namespace {

constexpr int64_t kDayMinutes = 24 * 60;

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// The next change of German time after nUtc, or INT64_MAX.
int64_t NextTransition(int64_t nUtc) {
    const int nYear = BerlinTime::CivilFromDays(FloorDiv(nUtc, kDayMinutes)).nYear;
    for (int y = nYear; y <= nYear + 1; ++y) {
        const BerlinTime::STransitions t = BerlinTime::TransitionsOf(y);
        for (const int64_t at : {t.nBeginUtc, t.nEndUtc})
            if (at != 0 && at > nUtc)
                return at;
    }
    return INT64_MAX;
}

} // namespace

bool SDaySurcharge::HasMinutes() const {
    return std::any_of(minutes.begin(), minutes.end(), [](const CExactMinutes& m) { return !m.IsZero(); });
}

CDaySurchargeCounter::CDaySurchargeCounter(const std::vector<SSurchargeRule>& rules,
                                           const CSurchargeCalendar& calendar)
    : m_rules(rules), m_calendar(calendar) {
    m_cuts = {0, kContinuationEnd};
    for (const std::vector<SSurchargeRule>* pTable : {&rules, &TaxFreeRules()})
        for (const SSurchargeRule& r : *pTable) {
            m_cuts.push_back(r.nBegin % int(kDayMinutes));
            m_cuts.push_back(r.nEnd % int(kDayMinutes));
        }
    std::sort(m_cuts.begin(), m_cuts.end());
    m_cuts.erase(std::unique(m_cuts.begin(), m_cuts.end()), m_cuts.end());
}

bool CDaySurchargeCounter::Covers(const SSurchargeRule& rule, int64_t nLocal, int64_t nSpanBegin) const {
    const int64_t nDays = FloorDiv(nLocal, kDayMinutes);
    const int nClock = int(nLocal - nDays * kDayMinutes);
    const auto applies = [&](int64_t nOn) {
        const CSurchargeCalendar::SDay d = m_calendar.Day(nOn);
        return RuleAppliesTo(rule, d.nWeekday, d.IsHoliday(), d.nMonth, d.nDay);
    };
    if (rule.HasWindow()) {
        if (rule.nEnd > rule.nBegin) {
            if (nClock >= rule.nBegin && nClock < rule.nEnd && applies(nDays))
                return true;
        } else {
            if (nClock >= rule.nBegin && applies(nDays))
                return true;
            if (nClock < rule.nEnd && applies(nDays - 1))
                return true;
        }
    }
    return rule.bNextMorning && nClock < kContinuationEnd && nSpanBegin < nDays * kDayMinutes && applies(nDays - 1);
}

void CDaySurchargeCounter::Cover(int64_t nLocal, int64_t nSpanBegin, SCover& night, SCover& day) const {
    night = {};
    day = {};
    int nNightRate = 0;
    int nDayRate = 0;
    for (size_t i = 0; i < m_rules.size(); ++i) {
        const SSurchargeRule& r = m_rules[i];
        int& nBest = r.eKind == ESurchargeKind::Night ? nNightRate : nDayRate;
        if (r.nPercent > nBest && Covers(r, nLocal, nSpanBegin)) {
            nBest = r.nPercent;
            (r.eKind == ESurchargeKind::Night ? night : day).nRule = int(i);
        }
    }
    for (const SSurchargeRule& r : TaxFreeRules()) {
        SCover& cover = r.eKind == ESurchargeKind::Night ? night : day;
        if (r.nPercent > cover.nLawRate && Covers(r, nLocal, nSpanBegin))
            cover.nLawRate = r.nPercent;
    }
}

void CDaySurchargeCounter::CountPiece(int64_t nFrom, int64_t nTo, int64_t nSpanBegin, std::vector<int64_t>& raw,
                                      std::vector<int64_t>& rawCapped) const {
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
        Cover(nAt, nSpanBegin, night, day);
        for (const SCover& c : {night, day}) {
            if (c.nRule < 0)
                continue;
            raw[size_t(c.nRule)] += nEnd - nAt;
            rawCapped[size_t(c.nRule)] += (nEnd - nAt) * std::min(m_rules[size_t(c.nRule)].nPercent, c.nLawRate);
        }
        nAt = nEnd;
    }
}

SDaySurcharge CDaySurchargeCounter::Count(int nYear, int nMonth, const SRecordDay& rd) const {
    SDaySurcharge out;
    out.nDay = rd.nDay;
    out.nWeekday = rd.nWeekday;
    const int64_t nDays = BerlinTime::DaysFromCivil(nYear, nMonth, rd.nDay);
    const CSurchargeCalendar::SDay calDay = m_calendar.Day(nDays);
    out.strClass = DayClassText(calDay, m_calendar.State());
    out.minutes.resize(m_rules.size());
    out.capped.resize(m_rules.size());
    if (rd.HasTimes() && !rd.ev.bOk) {
        out.strError = rd.ev.strError;
        return out;
    }
    if (!rd.HasTimes() || rd.ev.nElapsed == 0) {
        if (rd.nFormMinutes <= 0)
            return out;
        // Without a clock only a rule of the whole day can tell where the hours fall.
        out.bWithoutTimes = true;
        int nLawRate = 0;
        for (const SSurchargeRule& r : TaxFreeRules())
            if (r.eKind == ESurchargeKind::Day && r.CoversWholeDay() &&
                RuleAppliesTo(r, calDay.nWeekday, calDay.IsHoliday(), calDay.nMonth, calDay.nDay))
                nLawRate = std::max(nLawRate, r.nPercent);
        int nBest = -1;
        for (size_t i = 0; i < m_rules.size(); ++i) {
            const SSurchargeRule& r = m_rules[i];
            if (r.eKind == ESurchargeKind::Day && r.CoversWholeDay() &&
                RuleAppliesTo(r, calDay.nWeekday, calDay.IsHoliday(), calDay.nMonth, calDay.nDay) &&
                (nBest < 0 || r.nPercent > m_rules[size_t(nBest)].nPercent))
                nBest = int(i);
        }
        if (nBest >= 0) {
            out.minutes[size_t(nBest)] = CExactMinutes(rd.nFormMinutes, 1);
            out.capped[size_t(nBest)] =
                CExactMinutes(rd.nFormMinutes * std::min(m_rules[size_t(nBest)].nPercent, nLawRate), 1);
        }
        return out;
    }
    std::vector<int64_t> raw(m_rules.size());
    std::vector<int64_t> rawCapped(m_rules.size());
    for (const SLocalSpan& span : LocalSpans(rd.times)) {
        if (!span.bPresent)
            continue;
        const int64_t nBeginUtc = *BerlinTime::LocalToUtc(nYear, nMonth, rd.nDay, span.nBegin);
        const int64_t nEndUtc = *BerlinTime::LocalToUtc(nYear, nMonth, rd.nDay, span.nEnd);
        const int64_t nSpanBegin = nBeginUtc + BerlinTime::OffsetMinutes(nBeginUtc);
        // Each stretch of one offset is a run of clock minutes.
        for (int64_t nAt = nBeginUtc; nAt < nEndUtc;) {
            const int64_t nStop = std::min(nEndUtc, NextTransition(nAt));
            const int nOffset = BerlinTime::OffsetMinutes(nAt);
            CountPiece(nAt + nOffset, nStop + nOffset, nSpanBegin, raw, rawCapped);
            nAt = nStop;
        }
    }
    // The break has no place in the record: it comes off every rule alike.
    const int64_t nElapsed = rd.ev.nElapsed;
    const int64_t nWorked = rd.ev.nWorked;
    for (size_t i = 0; i < m_rules.size(); ++i) {
        out.minutes[i] = CExactMinutes(raw[i] * nWorked, nElapsed);
        out.capped[i] = CExactMinutes(rawCapped[i] * nWorked, nElapsed);
    }
    return out;
}
