#include "ical/IcalWriter.h"

#include "document/Cp1252.h"
#include "worktime/BerlinTime.h"

#include <libical/ical.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace Ical {

namespace {

icaltimetype DateValue(const SLocalTime& t) {
    icaltimetype v = icaltime_null_date();
    v.year = t.nYear;
    v.month = t.nMonth;
    v.day = t.nDay;
    return v;
}

// nMinute may run into the following days.
icaltimetype LocalValue(const SLocalTime& t) {
    const BerlinTime::SCivilDate d =
        BerlinTime::CivilFromDays(BerlinTime::DaysFromCivil(t.nYear, t.nMonth, t.nDay) + t.nMinute / (24 * 60));
    icaltimetype v = icaltime_null_time();
    v.year = d.nYear;
    v.month = d.nMonth;
    v.day = d.nDay;
    v.hour = t.nMinute % (24 * 60) / 60;
    v.minute = t.nMinute % 60;
    return v;
}

// Through the value itself: libical takes 0001-01-01 for "no time" and would
// leave out its VALUE=DATE.
icalproperty* DateProperty(icalproperty_kind eKind, const SLocalTime& t) {
    icalproperty* p = icalproperty_new(eKind);
    icalproperty_set_value(p, icalvalue_new_date(DateValue(t)));
    return p;
}

icalproperty* InBerlin(icalproperty* p) {
    icalproperty_add_parameter(p, icalparameter_new_tzid("Europe/Berlin"));
    return p;
}

// What a TEXT value holds as it is: the tab, the line feed, and every byte
// from the blank on but DEL.
constexpr std::array<bool, 256> kKept = [] {
    std::array<bool, 256> table{};
    for (int c = 0x20; c < 0x100; ++c)
        table[size_t(c)] = c != 0x7F;
    table['\t'] = table['\n'] = true;
    return table;
}();

// out: the text as CalendarText gives it, in room kept from call to call.
void AssignCalendarText(std::string& out, std::string_view strText) {
    // Most texts are plain: kept bytes only, all below 0x80. They need neither
    // the copying loop nor the mending, and telling them takes one look-up
    // per byte with the answer at the end.
    bool bAllKept = true;
    unsigned char nAllBits = 0;
    for (const char c : strText) {
        bAllKept &= kKept[static_cast<unsigned char>(c)];
        nAllBits |= static_cast<unsigned char>(c);
    }
    out.assign(strText);
    if (bAllKept && nAllBits < 0x80)
        return;
    out.clear();
    // Runs of kept characters are copied at once, not a character at a time.
    for (size_t i = 0; i < strText.size();) {
        size_t nEnd = i;
        while (nEnd < strText.size() && kKept[static_cast<unsigned char>(strText[nEnd])])
            ++nEnd;
        out.append(strText.substr(i, nEnd - i));
        if (nEnd == strText.size())
            break;
        if (strText[nEnd] == '\r') {
            out += '\n';
            if (nEnd + 1 < strText.size() && strText[nEnd + 1] == '\n')
                ++nEnd;
        }
        i = nEnd + 1;
    }
    // libical folds only between whole characters: a byte that is no UTF-8
    // would keep a line from being folded at all. Such bytes become U+FFFD.
    out = Utf8::Mended(out);
}

icalcomponent* Observance(icalcomponent_kind eKind, icaltimetype start, int nFrom, int nTo, const char* szName) {
    icalcomponent* c = icalcomponent_new(eKind);
    icalcomponent_add_property(c, icalproperty_new_dtstart(start));
    icalcomponent_add_property(c, icalproperty_new_tzoffsetfrom(nFrom * 60));
    icalcomponent_add_property(c, icalproperty_new_tzoffsetto(nTo * 60));
    icalcomponent_add_property(c, icalproperty_new_tzname(szName));
    return c;
}

} // namespace

struct CCalendarWriter::SImpl {
    icalcomponent* pCalendar = nullptr;
    ~SImpl() { icalcomponent_free(pCalendar); }

    void AddEvent(std::string_view strUid, const SStamp& stamp, icalproperty* pStart, icalproperty* pEnd,
                  std::string_view strSummary, std::string_view strDescription) {
        icalcomponent* e = icalcomponent_new_vevent();
        strValue.assign(strUid);
        icalcomponent_add_property(e, icalproperty_new_uid(strValue.c_str()));
        icaltimetype s = icaltime_null_time();
        s.year = stamp.nYear;
        s.month = stamp.nMonth;
        s.day = stamp.nDay;
        s.hour = stamp.nHour;
        s.minute = stamp.nMinute;
        s.second = stamp.nSecond;
        s.zone = icaltimezone_get_utc_timezone();
        icalcomponent_add_property(e, icalproperty_new_dtstamp(s));
        icalcomponent_add_property(e, pStart);
        icalcomponent_add_property(e, pEnd);
        AssignCalendarText(strValue, strSummary);
        icalcomponent_add_property(e, icalproperty_new_summary(strValue.c_str()));
        if (!strDescription.empty()) {
            AssignCalendarText(strValue, strDescription);
            icalcomponent_add_property(e, icalproperty_new_description(strValue.c_str()));
        }
        icalcomponent_add_component(pCalendar, e);
    }

    // The UID and the texts on their way to libical, which copies them: one
    // room for all of a calendar's.
    std::string strValue;
};

CCalendarWriter::CCalendarWriter(std::string_view strProdId) : m_pImpl(std::make_unique<SImpl>()) {
    m_pImpl->pCalendar = icalcomponent_new_vcalendar();
    icalcomponent_add_property(m_pImpl->pCalendar, icalproperty_new_version("2.0"));
    icalcomponent_add_property(m_pImpl->pCalendar, icalproperty_new_prodid(std::string(strProdId).c_str()));
    icalcomponent_add_property(m_pImpl->pCalendar, icalproperty_new_calscale("GREGORIAN"));
}

CCalendarWriter::~CCalendarWriter() = default;

void CCalendarWriter::AddGermanZone(int nYear) {
    icalcomponent* z = icalcomponent_new_vtimezone();
    icalcomponent_add_property(z, icalproperty_new_tzid("Europe/Berlin"));
    // The rule of the month's era, from before any event of the file.
    icalcomponent_add_component(z, Observance(ICAL_XSTANDARD_COMPONENT, LocalValue({1601, 1, 1, 0}), 60, 60, "MEZ"));
    const BerlinTime::STransitions t = BerlinTime::TransitionsOf(nYear);
    if (t.nBeginUtc != t.nEndUtc) {
        // The onsets in local time before the change: 02:00 and 03:00.
        const auto local = [](int64_t nUtc, int nOffset) {
            const int64_t nLocal = nUtc + nOffset;
            const BerlinTime::SCivilDate d = BerlinTime::CivilFromDays(nLocal / (24 * 60));
            return LocalValue({d.nYear, d.nMonth, d.nDay, int(nLocal % (24 * 60))});
        };
        icalcomponent_add_component(z, Observance(ICAL_XDAYLIGHT_COMPONENT, local(t.nBeginUtc, 60), 60, 120, "MESZ"));
        icalcomponent_add_component(z, Observance(ICAL_XSTANDARD_COMPONENT, local(t.nEndUtc, 120), 120, 60, "MEZ"));
    }
    icalcomponent_add_component(m_pImpl->pCalendar, z);
}

void CCalendarWriter::AddAllDay(std::string_view strUid, const SStamp& stamp, const SLocalTime& first,
                                const SLocalTime& after, std::string_view strSummary,
                                std::string_view strDescription) {
    m_pImpl->AddEvent(strUid, stamp, DateProperty(ICAL_DTSTART_PROPERTY, first),
                      DateProperty(ICAL_DTEND_PROPERTY, after), strSummary, strDescription);
}

void CCalendarWriter::AddTimed(std::string_view strUid, const SStamp& stamp, const SLocalTime& begin,
                               const SLocalTime& end, std::string_view strSummary, std::string_view strDescription) {
    m_pImpl->AddEvent(strUid, stamp, InBerlin(icalproperty_new_dtstart(LocalValue(begin))),
                      InBerlin(icalproperty_new_dtend(LocalValue(end))), strSummary, strDescription);
}

std::string CCalendarWriter::Text() const {
    char* sz = icalcomponent_as_ical_string_r(m_pImpl->pCalendar);
    std::string text = sz ? sz : "";
    std::free(sz);
    // libical 3.0 folds a line whose end falls on the fold between its CR and
    // LF ("\r" "\r\n " "\n"). No text of ours holds a CR (CalendarText), so
    // the sequence is always that fold, and is put back to the line's end.
    for (size_t nAt; (nAt = text.find("\r\r\n \n")) != std::string::npos;)
        text.replace(nAt, 6, "\r\n");
    return text;
}

std::string CalendarText(std::string_view strText) {
    std::string out;
    AssignCalendarText(out, strText);
    return out;
}

} // namespace Ical
