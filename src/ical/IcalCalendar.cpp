/*
 * Numbers months consecutively, so that they can be compared and stepped across a year's end, and
 * builds the German name of an event for messages.
 */
#include "ical/IcalCalendar.h"

namespace Ical {

int MonthIndex(const SMonth& month) {
    return month.nYear * 12 + month.nMonth - 1;
}

SMonth MonthOfIndex(int nIndex) {
    return SMonth{nIndex / 12, nIndex % 12 + 1};
}

std::string EventName(int nLine, std::string_view strUid) {
    std::string s = nLine > 0 ? "Termin in Zeile " + std::to_string(nLine) : std::string("Termin");
    if (!strUid.empty()) {
        std::string uid(strUid.substr(0, 80));
        if (strUid.size() > 80)
            uid += "…";
        s += " (UID " + uid + ")";
    }
    return s;
}

} // namespace Ical
