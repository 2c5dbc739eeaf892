#include "ical/IcalCalendar.h"

#include "ical/IcalItem.h"
#include "ical/IcalScan.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace Ical {

namespace {

constexpr int kMinutesPerDay = 24 * 60;

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

std::string Text(const char* sz) {
    return sz ? std::string(sz) : std::string();
}

} // namespace

std::string ParamTzid(icalproperty* pProp) {
    icalparameter* pParam = icalproperty_get_first_parameter(pProp, ICAL_TZID_PARAMETER);
    return pParam ? Text(icalparameter_get_tzid(pParam)) : std::string();
}

namespace {

// What libical could not read of the times and rules makes the event unusable.
std::string TimeFieldError(icalcomponent* pEvent) {
    for (icalproperty* p = icalcomponent_get_first_property(pEvent, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(pEvent, ICAL_XLICERROR_PROPERTY)) {
        const std::string strText = Text(icalproperty_get_xlicerror(p));
        for (const char* szName : {"DTSTART", "DTEND", "DURATION", "RRULE", "RDATE", "EXDATE", "RECURRENCE-ID"})
            if (strText.find(szName) != std::string::npos)
                return szName;
    }
    return {};
}

} // namespace

// German wall time for floating times and for every name of the German zone;
// any other zone through the calendar's own description of it.
bool ZoneOf(icalcomponent* pCalendar, icalproperty* pProp, const icaltimetype& t, SZone& zone,
            std::string& strTzid) {
    zone = SZone{};
    if (icaltime_is_utc(t)) {
        zone.eKind = SZone::EKind::Utc;
        return true;
    }
    strTzid = ParamTzid(pProp);
    if (strTzid.empty() || t.is_date)
        return true;
    const std::string_view berlin = "Europe/Berlin";
    if (strTzid.size() >= berlin.size() && strTzid.compare(strTzid.size() - berlin.size(), berlin.size(), berlin) == 0)
        return true;
    zone.eKind = SZone::EKind::Other;
    zone.pZone = icalcomponent_get_timezone(pCalendar, strTzid.c_str());
    if (!zone.pZone)
        zone.pZone = icaltimezone_get_builtin_timezone(strTzid.c_str());
    return zone.pZone != nullptr;
}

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

int64_t DayOf(const icaltimetype& t) {
    return BerlinTime::DaysFromCivil(t.year, t.month, t.day);
}

std::optional<int64_t> UtcMinute(const icaltimetype& t, const SZone& zone) {
    const int nMinute = t.hour * 60 + t.minute;
    switch (zone.eKind) {
    case SZone::EKind::Utc:
        return DayOf(t) * kMinutesPerDay + nMinute;
    case SZone::EKind::Other: {
        icaltimetype u = t;
        u.zone = zone.pZone;
        icaltimezone_convert_time(&u, zone.pZone, icaltimezone_get_utc_timezone());
        return DayOf(u) * kMinutesPerDay + u.hour * 60 + u.minute;
    }
    case SZone::EKind::German:
        break;
    }
    return BerlinTime::LocalToUtc(t.year, t.month, t.day, nMinute);
}

int64_t GermanDay(int64_t nUtc, int& nMinuteOfDay) {
    const int64_t nLocal = nUtc + BerlinTime::OffsetMinutes(nUtc);
    const int64_t nDay = FloorDiv(nLocal, kMinutesPerDay);
    nMinuteOfDay = int(nLocal - nDay * kMinutesPerDay);
    return nDay;
}

std::optional<int64_t> KeyOf(const SItem& item, const icaltimetype& t, const SZone& zone) {
    if (item.bAllDay || t.is_date)
        return DayOf(t);
    return UtcMinute(t, zone);
}

SMonth MonthOfDay(int64_t nDay) {
    const BerlinTime::SCivilDate d = BerlinTime::CivilFromDays(nDay);
    return SMonth{d.nYear, d.nMonth};
}

std::string SkippedClockMessage(const SItem& item, const icaltimetype& t) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d:%02d gibt es am %02d.%02d.%04d nicht", t.hour, t.minute, t.day, t.month,
                  t.year);
    return EventName(item.nLine, item.strUid) + ": " + buf + " (Umstellung auf Sommerzeit).";
}

CCalendar::CCalendar() = default;
CCalendar::~CCalendar() = default;
CCalendar::CCalendar(CCalendar&&) noexcept = default;
CCalendar& CCalendar::operator=(CCalendar&&) noexcept = default;

bool CCalendar::Parse(std::string_view bytes) {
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
    icalerror_set_errors_are_fatal(0);
    auto pImpl = std::make_unique<SImpl>();
    pImpl->pRoot = icalparser_parse_string(std::string(bytes).c_str());
    std::vector<icalcomponent*> calendars;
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
    size_t nIndex = 0;
    for (icalcomponent* pCalendar : calendars) {
        for (icalcomponent* e = icalcomponent_get_first_component(pCalendar, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(pCalendar, ICAL_VEVENT_COMPONENT), ++nIndex) {
            SItem item;
            item.pEvent = e;
            item.pCalendar = pCalendar;
            item.nLine = nIndex < scan.eventLines.size() ? scan.eventLines[nIndex] : 0;
            const std::string strField = TimeFieldError(e);
            if (!strField.empty()) {
                m_strError = EventName(item.nLine, Text(icalcomponent_get_uid(e))) + ": " + strField +
                             " ist nicht lesbar.";
                return false;
            }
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
    for (SItem& item : pImpl->items)
        if (!item.bOverride && !item.rules.empty())
            masters.emplace(item.strUid, &item);
    for (SItem& item : pImpl->items) {
        if (!item.bOverride)
            continue;
        icalproperty* p = icalcomponent_get_first_property(item.pEvent, ICAL_RECURRENCEID_PROPERTY);
        const auto it = masters.find(item.strUid);
        if (!p || it == masters.end())
            continue;
        const icaltimetype t = icalproperty_get_recurrenceid(p);
        SZone zone;
        std::string strTzid;
        if (!ZoneOf(item.pCalendar, p, t, zone, strTzid))
            continue;
        if (const auto key = KeyOf(*it->second, t, zone))
            it->second->excludedKeys.insert(*key);
    }
    m_pImpl = std::move(pImpl);
    return true;
}

} // namespace Ical
