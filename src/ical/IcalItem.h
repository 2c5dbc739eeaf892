#pragma once

// Inside the calendar reader: one VEVENT as read, and the times libical gives
// turned into German time. Not for use outside src/ical.

#include "ical/IcalCalendar.h"

#include <libical/ical.h>

#include <optional>
#include <set>

namespace Ical {

// How a time of the file is to be read.
struct SZone {
    enum class EKind { German, Utc, Other } eKind = EKind::German;
    icaltimezone* pZone = nullptr; // for Other: the file's VTIMEZONE
};

struct SItem {
    icalcomponent* pEvent = nullptr;
    icalcomponent* pCalendar = nullptr; // that holds it, with its zones
    int nLine = 0;
    std::string strUid;
    std::string strSummary;
    std::string strDescription;
    bool bAllDay = false;
    icaltimetype start{};
    SZone zone;
    int64_t nStartKey = 0; // day number (all-day) or UTC minute
    int64_t nLength = 0;   // days (all-day) or minutes
    bool bCancelled = false;
    bool bOverride = false; // carries a RECURRENCE-ID
    std::vector<icalrecurrencetype> rules;
    std::vector<std::pair<icaltimetype, SZone>> rdates;
    std::set<int64_t> excludedKeys; // EXDATEs and overridden occurrences
    std::set<int64_t> excludedDays; // EXDATEs given as dates of a timed event
    SMonth firstMonth;
    SMonth lastMonth; // of a bounded event
    bool bUnbounded = false;
};

struct CCalendar::SImpl {
    icalcomponent* pRoot = nullptr;
    std::vector<SItem> items;
    ~SImpl() {
        if (pRoot)
            icalcomponent_free(pRoot);
    }
};

std::string ParamTzid(icalproperty* pProp);
// How the time t of property pProp is to be read; false for a zone the file
// does not describe (strTzid names it).
bool ZoneOf(icalcomponent* pCalendar, icalproperty* pProp, const icaltimetype& t, SZone& zone,
            std::string& strTzid);
// Reads a VEVENT's texts, times and rules into item; false with a message.
bool ReadItem(SItem& item, std::string& strError);

// The UTC minute of a time of the file; nothing for a German clock time that
// does not exist (the hour skipped in spring).
std::optional<int64_t> UtcMinute(const icaltimetype& t, const SZone& zone);
// Days since 1970 of the German date of a UTC minute, and its minute of day.
int64_t GermanDay(int64_t nUtc, int& nMinuteOfDay);
int64_t DayOf(const icaltimetype& t);
// The key of a time as an occurrence of item: its day for all-day events, else its UTC minute.
std::optional<int64_t> KeyOf(const SItem& item, const icaltimetype& t, const SZone& zone);
SMonth MonthOfDay(int64_t nDay);
// The starts (as wall times of DTSTART's kind) of a plain DAILY or WEEKLY rule
// from shortly before nFromDay to shortly after nToDay; false when the rule is
// none of these, and libical's iterator is to expand it.
bool PlainRuleStarts(const icalrecurrencetype& rule, const icaltimetype& start, const SZone& zone, int64_t nFromDay,
                     int64_t nToDay, std::vector<icaltimetype>& starts);
std::string SkippedClockMessage(const SItem& item, const icaltimetype& t);

} // namespace Ical
