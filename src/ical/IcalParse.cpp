// A calendar file parsed by libical into the items the expansion reads.
#include "ical/IcalItem.h"
#include "ical/IcalScan.h"

#include <map>

namespace Ical {

namespace {

std::string ParsedText(const char* sz) {
    return sz ? std::string(sz) : std::string();
}

// What libical could not read of the times and rules makes the event unusable.
std::string TimeFieldError(icalcomponent* pEvent) {
    // libical keeps a line it could not parse as an X-LIC-ERROR property within the component. The
    // field is recognised by its name in that text; an empty result means that none of these was
    // hit.
    for (icalproperty* p = icalcomponent_get_first_property(pEvent, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(pEvent, ICAL_XLICERROR_PROPERTY)) {
        const std::string strText = ParsedText(icalproperty_get_xlicerror(p));
        for (const char* szName : {"DTSTART", "DTEND", "DURATION", "RRULE", "RDATE", "EXDATE", "RECURRENCE-ID"})
            if (strText.find(szName) != std::string::npos)
                return szName;
    }
    return {};
}

} // namespace

CCalendar::CCalendar() = default;
// Defined here and not in the header, because the unique_ptr needs the complete SImpl to delete
// it, and the header only declares that type.
CCalendar::~CCalendar() = default;
CCalendar::CCalendar(CCalendar&&) noexcept = default;
CCalendar& CCalendar::operator=(CCalendar&&) noexcept = default;

bool CCalendar::Parse(std::string_view bytes) {
    // The earlier calendar goes first. After a failed Parse there is none, and OwnSpan and Expand
    // return false.
    m_pImpl.reset();
    m_strError.clear();
    if (bytes.size() > kMaxCalendarBytes) {
        m_strError = "Die Kalenderdatei ist größer als " + std::to_string(kMaxCalendarBytes / (1024 * 1024)) +
                     " MB; so groß ist kein Dienstplan. Sie wurde nicht gelesen.";
        return false;
    }
    const SScan scan = ScanCalendarText(bytes, kMaxEvents);
    if (!scan.bOk) {
        m_strError = scan.strError;
        return false;
    }
    // Otherwise libical may abort the whole program on malformed input instead of reporting it.
    // The setting holds for the process, not just for this call.
    icalerror_set_errors_are_fatal(0);
    // Built apart and handed to m_pImpl only at the end; on an early return its destructor frees
    // the libical tree.
    auto pImpl = std::make_unique<SImpl>();
    // The copy supplies the terminating null that libical needs and a string_view does not
    // promise.
    pImpl->pRoot = icalparser_parse_string(std::string(bytes).c_str());
    std::vector<icalcomponent*> calendars;
    // A single calendar is itself the root; several in one file come wrapped in an XROOT
    // component.
    if (pImpl->pRoot && icalcomponent_isa(pImpl->pRoot) == ICAL_VCALENDAR_COMPONENT)
        calendars.push_back(pImpl->pRoot);
    else if (pImpl->pRoot && icalcomponent_isa(pImpl->pRoot) == ICAL_XROOT_COMPONENT)
        for (icalcomponent* c = icalcomponent_get_first_component(pImpl->pRoot, ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(pImpl->pRoot, ICAL_VCALENDAR_COMPONENT))
            calendars.push_back(c);
    if (calendars.empty()) {
        m_strError = "Die Datei ist kein Kalender (iCalendar): libical fand darin keinen VCALENDAR.";
        return false;
    }
    // Runs on across all calendars, since eventLines is matched to the events by their position in
    // the whole file. Without an entry the line is 0, and EventName leaves it out.
    size_t nIndex = 0;
    for (icalcomponent* pCalendar : calendars) {
        for (icalcomponent* e = icalcomponent_get_first_component(pCalendar, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(pCalendar, ICAL_VEVENT_COMPONENT), ++nIndex) {
            SItem item;
            // Points into the tree that pRoot owns, so items are valid only as long as their
            // SImpl.
            item.pEvent = e;
            item.pCalendar = pCalendar;
            item.nLine = nIndex < scan.eventLines.size() ? scan.eventLines[nIndex] : 0;
            const std::string strField = TimeFieldError(e);
            if (!strField.empty()) {
                m_strError = EventName(item.nLine, ParsedText(icalcomponent_get_uid(e))) + ": " + strField +
                             " ist nicht lesbar.";
                return false;
            }
            // One unusable event refuses the whole file.
            if (!ReadItem(item, m_strError))
                return false;
            pImpl->items.push_back(std::move(item));
        }
    }
    if (pImpl->items.size() > kMaxEvents) {
        m_strError = "Der Kalender enthält mehr als " + std::to_string(kMaxEvents) + " Termine.";
        return false;
    }
    // An occurrence moved or cancelled by an event of its own is no longer the series'.
    std::map<std::string, SItem*> masters;
    // The map points into items, which must not grow or be reordered from here on. If several
    // series share a UID, the first is kept.
    for (SItem& item : pImpl->items)
        if (!item.bOverride && !item.rules.empty())
            masters.emplace(item.strUid, &item);
    for (SItem& item : pImpl->items) {
        if (!item.bOverride)
            continue;
        // For a series at 06:00 with 3 March moved to 14:00, RECURRENCE-ID names 3 March 06:00.
        // That key is excluded from the series, while the override remains an item with its own
        // start.
        icalproperty* p = icalcomponent_get_first_property(item.pEvent, ICAL_RECURRENCEID_PROPERTY);
        const auto it = masters.find(item.strUid);
        if (!p || it == masters.end())
            continue;
        const icaltimetype t = icalproperty_get_recurrenceid(p);
        SZone zone;
        std::string strTzid;
        if (!ZoneOf(item.pCalendar, p, t, zone, strTzid))
            continue;
        // The key is formed for the series and not for the override, so that it has the unit in
        // which Add looks it up.
        if (const auto key = KeyOf(*it->second, t, zone))
            it->second->excludedKeys.insert(*key);
    }
    m_pImpl = std::move(pImpl);
    return true;
}

} // namespace Ical
