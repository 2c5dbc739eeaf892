// The occurrences of a calendar's events within the months asked for.
#include "ical/IcalItem.h"

#include <algorithm>

namespace Ical {

namespace {

// Steps of the recurrence iterators in one expansion: a rule that ticks every
// minute for years is refused instead of keeping the user waiting.
constexpr long kMaxSteps = 400000;

// nKey is what KeyOf gives: a day number for an all-day event, a UTC minute for a timed one.
// nLength is in the same unit, so the two can be added.
SEvent Occurrence(const SItem& item, int64_t nKey) {
    SEvent ev;
    ev.nLine = item.nLine;
    ev.strUid = item.strUid;
    ev.strSummary = item.strSummary;
    ev.strDescription = item.strDescription;
    ev.bAllDay = item.bAllDay;
    if (item.bAllDay) {
        ev.date = BerlinTime::CivilFromDays(nKey);
        ev.nDays = int(std::min<int64_t>(item.nLength, 366));
        // Midnight UTC of the date, not German midnight.
        ev.nBeginUtc = nKey * 24 * 60;
        return ev;
    }
    int nBegin = 0, nEnd = 0;
    const int64_t nDay = GermanDay(nKey, nBegin);
    // The end is converted on its own, so a clock change during the event shows in it: 480 minutes
    // from 22:00 over the spring change end at 07:00, which gives nEndMinute 1440 + 420 = 1860.
    const int64_t nEndDay = GermanDay(nKey + item.nLength, nEnd);
    ev.date = BerlinTime::CivilFromDays(nDay);
    ev.nBeginMinute = nBegin;
    ev.nEndMinute = int(std::min<int64_t>((nEndDay - nDay) * 24 * 60 + nEnd, 366 * 24 * 60));
    ev.nBeginUtc = nKey;
    return ev;
}

// The state of one Expand call. The window of days is half-open, and nSteps runs on over all
// items, so the limit holds for the calendar as a whole. A method that returns false has set
// strError, and the expansion ends there.
struct SExpansion {
    int64_t nFromDay = 0;
    int64_t nToDay = 0; // exclusive
    long nSteps = 0;
    std::vector<SEvent>* pEvents = nullptr;
    std::string strError;

    int64_t FirstDay(const SItem& item, int64_t nKey) const {
        int nMinute = 0;
        return item.bAllDay ? nKey : GermanDay(nKey, nMinute);
    }
    // An all-day block that began before the months still fills their first days.
    bool Within(const SItem& item, int64_t nKey) const {
        // An all-day block of 5 days from 30 January ends on 3 February and so counts for February
        // too. A timed event counts by its beginning alone: a night shift from 31 January stays in
        // January.
        const int64_t nDay = FirstDay(item, nKey);
        const int64_t nLast = item.bAllDay ? nDay + item.nLength - 1 : nDay;
        return nLast >= nFromDay && nDay < nToDay;
    }
    // True also for a key that is left out; false only when the limit is reached. DTSTART, the
    // rules and the RDATEs of an item may give the same key, and seen lets it through once.
    bool Add(const SItem& item, int64_t nKey, std::set<int64_t>& seen) {
        if (!Within(item, nKey) || item.excludedKeys.count(nKey) || !seen.insert(nKey).second)
            return true;
        if (!item.bAllDay && item.excludedDays.count(FirstDay(item, nKey)))
            return true;
        // Tested before the append: the 10000th event is still taken, the next one refuses the
        // expansion.
        if (pEvents->size() >= kMaxEvents) {
            strError = "In den gewählten Monaten liegen mehr als " + std::to_string(kMaxEvents) +
                       " Termine (zuletzt " + EventName(item.nLine, item.strUid) + ").";
            return false;
        }
        pEvents->push_back(Occurrence(item, nKey));
        return true;
    }
    // Rule starts are wall times in the zone of DTSTART. The key is worked out for each one
    // separately, so a shift at 06:00 stays at 06:00 in summer and winter.
    bool AddStart(const SItem& item, const icaltimetype& t, std::set<int64_t>& seen) {
        const std::optional<int64_t> key = KeyOf(item, t, item.zone);
        if (!key) {
            strError = SkippedClockMessage(item, t);
            return false;
        }
        return Add(item, *key, seen);
    }
    bool Rule(const SItem& item, const icalrecurrencetype& rule, std::set<int64_t>& seen) {
        std::vector<icaltimetype> plain;
        if (PlainRuleStarts(rule, item.start, item.zone, nFromDay, nToDay, plain)) {
            nSteps += long(plain.size());
            for (const icaltimetype& t : plain)
                if (!AddStart(item, t, seen))
                    return false;
            return true;
        }
        icalrecur_iterator* it = icalrecur_iterator_new(rule, item.start);
        if (!it) {
            strError = EventName(item.nLine, item.strUid) + ": die Wiederholung (RRULE) ist nicht lesbar.";
            return false;
        }
        // A long-running series is entered shortly before the months asked for.
        if (rule.count <= 0 && DayOf(item.start) + 2 < nFromDay) {
            // Only for rules without COUNT, since a count has to run from the true start. The
            // clock time is kept from DTSTART and only the date is moved.
            icaltimetype from = item.start;
            const BerlinTime::SCivilDate d = BerlinTime::CivilFromDays(nFromDay - 2);
            from.year = d.nYear;
            from.month = d.nMonth;
            from.day = d.nDay;
            icalrecur_iterator_set_start(it, from);
        }
        bool bOk = true;
        for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t);
             t = icalrecur_iterator_next(it)) {
            // Steps are counted even when they lie outside the months, because running the
            // iterator is what costs the time.
            if (++nSteps > kMaxSteps) {
                strError = EventName(item.nLine, item.strUid) +
                           ": die Wiederholung ergibt zu viele Termine, um sie zu lesen.";
                bOk = false;
                break;
            }
            // The iterator runs forward in time, so nothing later can matter. The spare day is
            // there because t is a date in the event's zone, which can differ from the German one;
            // Within then decides exactly.
            if (DayOf(t) > nToDay + 1)
                break;
            // Spares the key for starts that cannot reach the window; the length keeps all-day
            // blocks that still extend into it.
            if (DayOf(t) + (item.bAllDay ? item.nLength : 0) + 1 < nFromDay)
                continue;
            if (!AddStart(item, t, seen)) {
                bOk = false;
                break;
            }
        }
        // Failures above leave the loop by break and not by return, so that the iterator is freed
        // here.
        icalrecur_iterator_free(it);
        return bOk;
    }
};

} // namespace

bool CCalendar::OwnSpan(SMonthSpan& span) const {
    if (!m_pImpl)
        return false;
    bool bAny = false, bBounded = false;
    int nFrom = 0, nBoundedTo = 0, nOpenTo = 0;
    for (const SItem& item : m_pImpl->items) {
        if (item.bCancelled)
            continue;
        const int nFirst = MonthIndex(item.firstMonth);
        // The first event sets the value; a minimum against the initial 0 would stay 0.
        nFrom = bAny ? std::min(nFrom, nFirst) : nFirst;
        // A series without end adds only its first month, so it cannot stretch the span beyond its
        // own start.
        if (item.bUnbounded) {
            nOpenTo = std::max(nOpenTo, nFirst);
        } else {
            nBoundedTo =
                bBounded ? std::max(nBoundedTo, MonthIndex(item.lastMonth)) : MonthIndex(item.lastMonth);
            bBounded = true;
        }
        bAny = true;
    }
    if (!bAny)
        return false;
    // With single events up to March and an endless series from May, the span ends in May.
    int nTo = bBounded ? std::max(nBoundedTo, nOpenTo) : 0;
    // Only endless series: eleven months on from the first makes twelve in all, so a start in
    // March 2024 gives a span to February 2025.
    if (!bBounded)
        for (const SItem& item : m_pImpl->items)
            if (!item.bCancelled)
                nTo = std::max(nTo, MonthIndex(item.firstMonth) + 11);
    span = SMonthSpan{MonthOfIndex(nFrom), MonthOfIndex(nTo)};
    return true;
}

bool CCalendar::Expand(const SMonthSpan& span, std::vector<SEvent>& events) {
    events.clear();
    m_strError.clear();
    if (!m_pImpl)
        return false;
    SExpansion x;
    x.nFromDay = BerlinTime::DaysFromCivil(span.from.nYear, span.from.nMonth, 1);
    // The step goes through the month index, so that December leads to January of the next year.
    const SMonth after = MonthOfIndex(MonthIndex(span.to) + 1);
    x.nToDay = BerlinTime::DaysFromCivil(after.nYear, after.nMonth, 1);
    x.pEvents = &events;
    for (const SItem& item : m_pImpl->items) {
        if (item.bCancelled)
            continue;
        std::set<int64_t> seen;
        // DTSTART is an occurrence even if no rule gives it; when a rule gives it again, seen
        // drops it. The set is new for each item, so two events at the same time both stay.
        bool bOk = x.Add(item, item.nStartKey, seen);
        for (size_t i = 0; bOk && i < item.rules.size(); ++i)
            bOk = x.Rule(item, item.rules[i], seen);
        for (size_t i = 0; bOk && i < item.rdates.size(); ++i) {
            // Each RDATE is read in the zone it was given with, which need not be that of DTSTART.
            const std::optional<int64_t> key = KeyOf(item, item.rdates[i].first, item.rdates[i].second);
            if (!key) {
                x.strError = SkippedClockMessage(item, item.rdates[i].first);
                bOk = false;
            } else {
                bOk = x.Add(item, *key, seen);
            }
        }
        if (!bOk) {
            m_strError = x.strError;
            events.clear();
            return false;
        }
    }
    // By German date, all-day events before timed ones, then by clock time. Ties keep the order in
    // which they were added, which follows the file.
    std::stable_sort(events.begin(), events.end(), [](const SEvent& a, const SEvent& b) {
        const int64_t nDayA = BerlinTime::DaysFromCivil(a.date.nYear, a.date.nMonth, a.date.nDay);
        const int64_t nDayB = BerlinTime::DaysFromCivil(b.date.nYear, b.date.nMonth, b.date.nDay);
        if (nDayA != nDayB)
            return nDayA < nDayB;
        if (a.bAllDay != b.bAllDay)
            return a.bAllDay;
        return a.nBeginMinute < b.nBeginMinute;
    });
    return true;
}

} // namespace Ical
