// One VEVENT read into an item: texts, start and length, zone, rules.
#include "ical/IcalItem.h"

namespace Ical {

namespace {

// libical gives null for a property the event lacks, and a std::string must not be built from
// null.
std::string ItemText(const char* sz) {
    return sz ? std::string(sz) : std::string();
}

// The last start a bounded rule gives: its UNTIL, or its COUNT-th occurrence
// (counted at most up to kMaxEvents, beyond which Expand refuses anyway).
bool LastOfRule(const SItem& item, const icalrecurrencetype& rule, int64_t& nLastDay) {
    if (!icaltime_is_null_time(rule.until)) {
        // UNTIL is taken as it stands, without running the rule, so the day may lie after the last
        // actual occurrence.
        nLastDay = DayOf(rule.until);
        return true;
    }
    // Neither UNTIL nor COUNT: ReadItem then marks the item as unbounded.
    if (rule.count <= 0)
        return false;
    icalrecur_iterator* it = icalrecur_iterator_new(rule, item.start);
    if (!it)
        return false;
    // Stands if the iterator gives no occurrence at all.
    nLastDay = DayOf(item.start);
    int nSteps = 0;
    for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t) && nSteps <= int(kMaxEvents);
         t = icalrecur_iterator_next(it), ++nSteps)
        nLastDay = DayOf(t);
    icalrecur_iterator_free(it);
    return true;
}

} // namespace

// The caller has set pEvent, pCalendar and nLine. The order of the steps matters: KeyOf needs
// bAllDay and the zone, and the rules and exclusions need the start. After false the item is only
// partly filled and must not be used.
bool ReadItem(SItem& item, std::string& strError) {
    icalcomponent* e = item.pEvent;
    item.strUid = ItemText(icalcomponent_get_uid(e));
    item.strSummary = ItemText(icalcomponent_get_summary(e));
    item.strDescription = ItemText(icalcomponent_get_description(e));
    // Only marked, not dropped: a cancelled override must still take its occurrence out of the
    // series in Parse.
    item.bCancelled = icalcomponent_get_status(e) == ICAL_STATUS_CANCELLED;
    item.bOverride = icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY) != nullptr;
    const std::string strName = EventName(item.nLine, item.strUid);

    icalproperty* pStart = icalcomponent_get_first_property(e, ICAL_DTSTART_PROPERTY);
    if (!pStart) {
        strError = strName + " hat keinen Beginn (DTSTART).";
        return false;
    }
    item.start = icalproperty_get_dtstart(pStart);
    if (icaltime_is_null_time(item.start) || !BerlinTime::IsValidDate(item.start.year, item.start.month, item.start.day) ||
        item.start.year < 1 || item.start.year > 9999) {
        strError = strName + " hat keinen gültigen Beginn (DTSTART).";
        return false;
    }
    // Fixes the unit of all keys and lengths of this item: days if DTSTART is a plain date, else
    // minutes.
    item.bAllDay = item.start.is_date != 0;
    std::string strTzid;
    if (!ZoneOf(item.pCalendar, pStart, item.start, item.zone, strTzid)) {
        strError = strName + ": die Zeitzone \"" + strTzid + "\" ist im Kalender nicht beschrieben.";
        return false;
    }
    const std::optional<int64_t> start = KeyOf(item, item.start, item.zone);
    if (!start) {
        strError = SkippedClockMessage(item, item.start);
        return false;
    }
    item.nStartKey = *start;

    // The length: from DTEND, else DURATION, else none (a day for all-day events).
    item.nLength = item.bAllDay ? 1 : 0;
    if (icalproperty* pEnd = icalcomponent_get_first_property(e, ICAL_DTEND_PROPERTY)) {
        const icaltimetype end = icalproperty_get_dtend(pEnd);
        SZone endZone;
        if (icaltime_is_null_time(end) || !BerlinTime::IsValidDate(end.year, end.month, end.day) ||
            !ZoneOf(item.pCalendar, pEnd, end, endZone, strTzid)) {
            strError = strName + " hat kein gültiges Ende (DTEND).";
            return false;
        }
        // The end is read in its own zone, and both ends are UTC minutes, so the length is time
        // elapsed: 22:00 to 06:00 over the spring change is 420 minutes, not 480.
        const std::optional<int64_t> endKey = item.bAllDay ? std::optional<int64_t>(DayOf(end)) : UtcMinute(end, endZone);
        if (!endKey) {
            strError = SkippedClockMessage(item, end);
            return false;
        }
        if (*endKey < item.nStartKey) {
            strError = strName + " endet vor seinem Beginn.";
            return false;
        }
        // The DTEND of an all-day event is the day after its last: 3 March to 5 March gives 2
        // days. An end equal to the start still gives one day.
        item.nLength = item.bAllDay ? std::max<int64_t>(1, *endKey - item.nStartKey) : *endKey - item.nStartKey;
    } else if (icalproperty* pDuration = icalcomponent_get_first_property(e, ICAL_DURATION_PROPERTY)) {
        const int nSeconds = icaldurationtype_as_int(icalproperty_get_duration(pDuration));
        if (nSeconds < 0) {
            strError = strName + " endet vor seinem Beginn.";
            return false;
        }
        // Rounded down to whole units: for an all-day event 36 hours are 129600 / 86400 = 1 day,
        // for a timed one 90 seconds are 1 minute.
        item.nLength = item.bAllDay ? std::max(1, nSeconds / 86400) : nSeconds / 60;
    }

    // The German date can be a day past the UTC one: 31 January 23:30 UTC is 00:30 on 1 February,
    // so the first month is February.
    const int64_t nFirstDay = item.bAllDay ? item.nStartKey : [&] {
        int nMinute = 0;
        return GermanDay(item.nStartKey, nMinute);
    }();
    item.firstMonth = MonthOfDay(nFirstDay);
    int64_t nLastDay = item.bAllDay ? nFirstDay + item.nLength - 1 : nFirstDay;

    for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(e, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype rule = icalproperty_get_rrule(p);
        if (rule.freq == ICAL_NO_RECURRENCE) {
            strError = strName + ": die Wiederholung (RRULE) ist nicht lesbar.";
            return false;
        }
        // The latest end among the rules counts, and a single rule without end makes the whole
        // item unbounded. For all-day events the block's length is added: 3 days from 30 March
        // reach 1 April.
        int64_t nRuleLast = 0;
        if (LastOfRule(item, rule, nRuleLast))
            nLastDay = std::max(nLastDay, nRuleLast + (item.bAllDay ? item.nLength - 1 : 0));
        else
            item.bUnbounded = true;
        item.rules.push_back(rule);
    }
    for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(e, ICAL_RDATE_PROPERTY)) {
        const icaldatetimeperiodtype value = icalproperty_get_rdate(p);
        // An RDATE holds either a time or a period. Of a period only the start is used; the
        // occurrence gets the item's own length.
        const icaltimetype t = icaltime_is_null_time(value.time) ? value.period.start : value.time;
        SZone zone;
        if (icaltime_is_null_time(t) || !BerlinTime::IsValidDate(t.year, t.month, t.day) ||
            !ZoneOf(item.pCalendar, p, t, zone, strTzid)) {
            strError = strName + ": ein weiterer Termin (RDATE) ist nicht lesbar.";
            return false;
        }
        item.rdates.emplace_back(t, zone);
        nLastDay = std::max(nLastDay, DayOf(t));
    }
    for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(e, ICAL_EXDATE_PROPERTY)) {
        const icaltimetype t = icalproperty_get_exdate(p);
        SZone zone;
        // An EXDATE that cannot be read is passed over, whereas such an RDATE refuses the file.
        if (icaltime_is_null_time(t) || !ZoneOf(item.pCalendar, p, t, zone, strTzid))
            continue;
        // A plain date strikes out whatever begins on that German day. Otherwise the key must
        // match an occurrence exactly, to the minute for a timed event.
        if (t.is_date && !item.bAllDay)
            item.excludedDays.insert(DayOf(t));
        else if (const auto key = KeyOf(item, t, zone))
            item.excludedKeys.insert(*key);
    }
    // Covers only what has an end; for an unbounded item OwnSpan does not look at it.
    item.lastMonth = MonthOfDay(nLastDay);
    return true;
}

} // namespace Ical
