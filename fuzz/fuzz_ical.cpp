// Reads arbitrary bytes as a roster calendar through the reader the import
// uses, expands what it accepts over at most two years and lays it on months.
// Besides crashes, leaks and undefined behaviour it checks what the import
// relies on: every occurrence lies in the months asked for, all-day events
// cover a day at least, and no timed event ends before it begins.

#include "ical/IcalCalendar.h"
#include "roster/RosterPlan.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    Ical::CCalendar calendar;
    if (!calendar.Parse(std::string_view(reinterpret_cast<const char*>(pData), nSize))) {
        if (calendar.Error().empty())
            std::abort();
        return 0;
    }
    Ical::SMonthSpan span;
    if (!calendar.OwnSpan(span))
        return 0;
    if (Ical::MonthIndex(span.to) - Ical::MonthIndex(span.from) > 23)
        span.to = Ical::MonthOfIndex(Ical::MonthIndex(span.from) + 23);
    std::vector<Ical::SEvent> events;
    if (!calendar.Expand(span, events))
        return 0;
    const int64_t nFrom = BerlinTime::DaysFromCivil(span.from.nYear, span.from.nMonth, 1);
    const Ical::SMonth after = Ical::MonthOfIndex(Ical::MonthIndex(span.to) + 1);
    const int64_t nTo = BerlinTime::DaysFromCivil(after.nYear, after.nMonth, 1);
    for (const Ical::SEvent& ev : events) {
        const int64_t nDay = BerlinTime::DaysFromCivil(ev.date.nYear, ev.date.nMonth, ev.date.nDay);
        if (nDay >= nTo || nDay + (ev.bAllDay ? ev.nDays : 1) <= nFrom || (ev.bAllDay && ev.nDays < 1) ||
            (!ev.bAllDay && ev.nEndMinute < ev.nBeginMinute))
            std::abort();
    }
    for (const SRosterMonth& month : PlanRoster(events, DefaultRosterMap(), span))
        for (const SRosterDay& day : month.days)
            if (day.nDay < 1 || day.nDay > 31)
                std::abort();
    return 0;
}
