#pragma once

#include "calendar/DateText.h"

#include <string>

class CHoraluxDoc;

// The month's shifts as an iCalendar file (RFC 5545): one all-day event per day
// of the month whose shift text is not blank, the shift as its summary and the
// day's note as its description. Each event's UID depends only on the date, so
// a calendar that imports the file again updates the events instead of adding
// them twice. A day with working times gets a timed event per period instead
// (Europe/Berlin, described by a VTIMEZONE), the first under the day's UID, so
// that it replaces the all-day event; its summary is the shift, else
// "Arbeitszeit". Fails (with kNoMonthMessage) for a sheet without a month, and
// with the day's message when a day's times are refused.
struct SIcsResult {
    bool bOk = false;
    std::string strText;  // the file, CRLF line ends
    std::string strError; // German, for the user
};
// A month whose events would fall outside the years 1 to 3000, or a stamp
// outside them, fails too: libical writes no later time.
SIcsResult MonthToIcs(const CHoraluxDoc& doc, const CDateTime& stampUtc);
extern const char* const kIcsYearRangeMessage;
extern const char* const kIcsStampRangeMessage;
