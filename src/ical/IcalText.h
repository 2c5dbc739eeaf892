#pragma once

#include <string>
#include <string_view>

namespace Ical {

// The text as a TEXT value may hold it: line breaks as LF, other control
// characters but the tab dropped, bytes that are no UTF-8 as U+FFFD.
std::string CalendarText(std::string_view strText);
// The same into out, in room kept from call to call.
void AssignCalendarText(std::string& out, std::string_view strText);

} // namespace Ical
