#include "ical/IcalWriter.h"

#include "document/Cp1252.h"
#include "worktime/BerlinTime.h"

#include <libical/ical.h>

#include <array>
#include <cstdint>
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
void SetDate(icalproperty* p, const SLocalTime& t) {
    icalproperty_set_value(p, icalvalue_new_date(DateValue(t)));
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

// Eight bytes at a time: a loop over single bytes costs several checks per
// byte in the sanitized builds the fuzzers run.
constexpr uint64_t kEveryByte = 0x0101010101010101u;
constexpr uint64_t kHighBits = 0x8080808080808080u;

// Not zero unless every byte of w is printable ASCII, blank to '~' (the
// "has a byte below n" test for the controls and, on w with DEL cleared, for DEL).
constexpr uint64_t NotPlain(uint64_t w) {
    const uint64_t nDel = w ^ (kEveryByte * 0x7F);
    return (w | ((w - kEveryByte * 0x20) & ~w) | ((nDel - kEveryByte) & ~nDel)) & kHighBits;
}

// Most texts are plain: they need neither the copying loop nor the mending.
bool IsPlain(std::string_view strText) {
    const char* p = strText.data();
    size_t n = strText.size();
    uint64_t nFound = 0;
    for (; n >= 8; p += 8, n -= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        nFound |= NotPlain(w);
    }
    uint64_t w = kEveryByte * ' '; // the rest, filled up with blanks
    std::memcpy(&w, p, n);
    return (nFound | NotPlain(w)) == 0;
}

// out: the text as CalendarText gives it, in room kept from call to call.
void AssignCalendarText(std::string& out, std::string_view strText) {
    out.assign(strText);
    if (IsPlain(strText))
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

icaltimetype StampValue(const SStamp& stamp) {
    icaltimetype s = icaltime_null_time();
    s.year = stamp.nYear;
    s.month = stamp.nMonth;
    s.day = stamp.nDay;
    s.hour = stamp.nHour;
    s.minute = stamp.nMinute;
    s.second = stamp.nSecond;
    s.zone = icaltimezone_get_utc_timezone();
    return s;
}

} // namespace

// An event whose properties are set anew for each day and which is written
// out at once: making and freeing a component of six properties for every
// day took as long as writing it. Its properties stand in the order libical
// writes them: UID, DTSTAMP, DTSTART, DTEND, SUMMARY, DESCRIPTION (only
// while there is one).
struct SEventDraft {
    icalcomponent* pEvent = nullptr;
    icalproperty* pUid = nullptr;
    icalproperty* pStamp = nullptr;
    icalproperty* pStart = nullptr;
    icalproperty* pEnd = nullptr;
    icalproperty* pSummary = nullptr;
    icalproperty* pDescription = nullptr;
    bool bDescribed = false;
    bool bStamped = false;
    SStamp stamp{};

    // pStart, pEnd: of the draft's kind, their values set for each event.
    void Make(icalproperty* pStartOfKind, icalproperty* pEndOfKind) {
        pEvent = icalcomponent_new_vevent();
        pUid = icalproperty_new_uid("");
        pStamp = icalproperty_new_dtstamp(icaltime_null_time());
        pStart = pStartOfKind;
        pEnd = pEndOfKind;
        pSummary = icalproperty_new_summary("");
        pDescription = icalproperty_new_description("");
        for (icalproperty* p : {pUid, pStamp, pStart, pEnd, pSummary})
            icalcomponent_add_property(pEvent, p);
    }
    void Free() {
        if (pEvent == nullptr)
            return;
        if (!bDescribed)
            icalproperty_free(pDescription);
        icalcomponent_free(pEvent);
    }
};

struct CCalendarWriter::SImpl {
    icalcomponent* pCalendar = nullptr;
    SEventDraft allDay;
    SEventDraft timed;
    // The events as libical wrote them, in the order they were added.
    std::string strEvents;
    // The UID and the texts on their way to libical, which copies them: one
    // room for all of a calendar's.
    std::string strValue;

    ~SImpl() {
        allDay.Free();
        timed.Free();
        icalcomponent_free(pCalendar);
    }

    SEventDraft& AllDay() {
        if (allDay.pEvent == nullptr) {
            allDay.Make(icalproperty_new(ICAL_DTSTART_PROPERTY), icalproperty_new(ICAL_DTEND_PROPERTY));
            SetDate(allDay.pStart, {1, 1, 1, 0});
            SetDate(allDay.pEnd, {1, 1, 1, 0});
        }
        return allDay;
    }
    SEventDraft& Timed() {
        if (timed.pEvent == nullptr)
            timed.Make(InBerlin(icalproperty_new_dtstart(icaltime_null_time())),
                       InBerlin(icalproperty_new_dtend(icaltime_null_time())));
        return timed;
    }

    // draft: its dates set for this event.
    void AddEvent(SEventDraft& draft, std::string_view strUid, const SStamp& stamp, std::string_view strSummary,
                  std::string_view strDescription) {
        strValue.assign(strUid);
        icalproperty_set_uid(draft.pUid, strValue.c_str());
        if (!draft.bStamped || !(draft.stamp == stamp)) {
            icalproperty_set_dtstamp(draft.pStamp, StampValue(stamp));
            draft.stamp = stamp;
            draft.bStamped = true;
        }
        AssignCalendarText(strValue, strSummary);
        icalproperty_set_summary(draft.pSummary, strValue.c_str());
        const bool bDescribed = !strDescription.empty();
        if (bDescribed) {
            AssignCalendarText(strValue, strDescription);
            icalproperty_set_description(draft.pDescription, strValue.c_str());
        }
        if (bDescribed && !draft.bDescribed)
            icalcomponent_add_property(draft.pEvent, draft.pDescription);
        else if (!bDescribed && draft.bDescribed)
            icalcomponent_remove_property(draft.pEvent, draft.pDescription);
        draft.bDescribed = bDescribed;
        char* sz = icalcomponent_as_ical_string_r(draft.pEvent);
        if (sz != nullptr)
            strEvents += sz;
        std::free(sz);
    }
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
    SEventDraft& draft = m_pImpl->AllDay();
    SetDate(draft.pStart, first);
    SetDate(draft.pEnd, after);
    m_pImpl->AddEvent(draft, strUid, stamp, strSummary, strDescription);
}

void CCalendarWriter::AddTimed(std::string_view strUid, const SStamp& stamp, const SLocalTime& begin,
                               const SLocalTime& end, std::string_view strSummary, std::string_view strDescription) {
    SEventDraft& draft = m_pImpl->Timed();
    icalproperty_set_dtstart(draft.pStart, LocalValue(begin));
    icalproperty_set_dtend(draft.pEnd, LocalValue(end));
    m_pImpl->AddEvent(draft, strUid, stamp, strSummary, strDescription);
}

std::string CCalendarWriter::Text() const {
    char* sz = icalcomponent_as_ical_string_r(m_pImpl->pCalendar);
    std::string text = sz ? sz : "";
    std::free(sz);
    // The events end the calendar's components, after its zones, where
    // libical would have written them as its own.
    constexpr std::string_view kEnd = "END:VCALENDAR\r\n";
    if (text.ends_with(kEnd))
        text.insert(text.size() - kEnd.size(), m_pImpl->strEvents);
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
