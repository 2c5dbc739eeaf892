#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What a calendar file shows before libical parses it: whether it starts as a
// calendar, and the line of every event's BEGIN:VEVENT, so that messages can
// name an event by its line. Refuses (German message) a file without
// BEGIN:VCALENDAR at its start, a NUL byte, an END that does not close the
// component begun last, and more than nMaxEvents events.
namespace Ical {

struct SScan {
    bool bOk = false;
    std::string strError;
    std::vector<int> eventLines;
};
SScan ScanCalendarText(std::string_view bytes, size_t nMaxEvents);

// Calls fn with each line of a text and its number from 1: lines end at LF,
// a CR before it is dropped. Stops early when fn returns false.
void ForEachTextLine(std::string_view text, const std::function<bool(std::string_view line, int nLine)>& fn);

} // namespace Ical
