// The times of a calendar file in German time, and how each is to be read.
#include "ical/IcalItem.h"

#include <cstdio>

namespace Ical {

namespace {

constexpr int kMinutesPerDay = 24 * 60;

// Division that rounds down, where C++ rounds toward zero: -30 / 1440 is 0, but minute -30 belongs
// to day -1.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

} // namespace

std::string ParamTzid(icalproperty* pProp) {
    icalparameter* pParam = icalproperty_get_first_parameter(pProp, ICAL_TZID_PARAMETER);
    // A missing parameter and one without a value both give an empty string; a null pointer must
    // not reach the std::string constructor.
    return pParam ? std::string(icalparameter_get_tzid(pParam) ? icalparameter_get_tzid(pParam) : "") : std::string();
}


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
    // Compares only the end of the name, so a prefixed one such as "/x/Europe/Berlin" also counts
    // as German time.
    if (strTzid.size() >= berlin.size() && strTzid.compare(strTzid.size() - berlin.size(), berlin.size(), berlin) == 0)
        return true;
    zone.eKind = SZone::EKind::Other;
    zone.pZone = icalcomponent_get_timezone(pCalendar, strTzid.c_str());
    if (!zone.pZone)
        zone.pZone = icaltimezone_get_builtin_timezone(strTzid.c_str());
    // On false, strTzid holds the name of the zone that neither the calendar nor libical knows.
    return zone.pZone != nullptr;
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
        // Converts a copy. The day is then taken from u, as the shift can cross midnight: 23:30 at
        // five hours behind UTC is 04:30 on the next day. Seconds are left out in each case.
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
    // Lies in 0 to 1439 even before 1970, because the day was rounded down: local minute -30 is
    // day -1, minute 1410.
    nMinuteOfDay = int(nLocal - nDay * kMinutesPerDay);
    return nDay;
}

// The key counts days for a date and UTC minutes for a time, so keys of the two kinds must not be
// compared with each other.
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

} // namespace Ical
