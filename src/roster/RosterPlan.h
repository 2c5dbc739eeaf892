#pragma once

#include "ical/IcalCalendar.h"
#include "roster/RosterMap.h"
#include "worktime/WorkTimes.h"

#include <string>
#include <vector>

class CHoraluxDoc;

// A roster's events laid on the days of months: a day's shift text from its
// first event's title, and for timed events its working time (the first event
// the first period, a second event that day the second; the break left empty
// so that the suggestion counts). An event belongs to the day it began on; an
// all-day event fills each of its days.
struct SRosterDay {
    int nDay = 0; // 1..31
    std::string strShift;
    bool bMatched = false; // the title was found in the table
    std::string strTitle;  // of the first event, as written
    SDayTimes times;       // empty for all-day events
    int nLine = 0;
    std::string strUid;
    std::vector<std::string> notes; // German: what of the day's events was not taken
};
struct SRosterMonth {
    Ical::SMonth month;
    std::vector<SRosterDay> days; // in order of day
};

// The months the events touch, in order; days outside every month asked for
// are left out.
std::vector<SRosterMonth> PlanRoster(const std::vector<Ical::SEvent>& events,
                                     const std::vector<SRosterMapping>& table, const Ical::SMonthSpan& span);

// Whether a day already holds a shift text, times or hours: the import leaves it alone.
bool DayHoldsEntry(const CHoraluxDoc& doc, int nDay);

// Writes the planned days into a month: shift text, times, and the hours the
// times give (as "Übernehmen" of the times dialog does), then the month's
// totals as the form adds them. Days that hold an entry are left alone unless
// listed in overwrite. Returns the days written.
std::vector<int> ApplyRosterMonth(CHoraluxDoc& doc, const SRosterMonth& plan, const std::vector<int>& overwrite = {});

// A new month for the first of (year, month), as the program makes it when that
// date is chosen: a new sheet, its long date and day labels.
void NewRosterMonth(CHoraluxDoc& doc, const Ical::SMonth& month);
