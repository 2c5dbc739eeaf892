#include "ical/IcalWriter.h"

#include "document/Cp1252.h"
#include "worktime/BerlinTime.h"

#include <libical/ical.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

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

// Not zero when w holds a control: a byte below the blank (the "has a byte
// below n" test) or DEL (a zero byte once DEL is cleared).
constexpr uint64_t Controls(uint64_t w) {
    const uint64_t nDel = w ^ (kEveryByte * 0x7F);
    return (((w - kEveryByte * 0x20) & ~w) | ((nDel - kEveryByte) & ~nDel)) & kHighBits;
}

// What a text holds besides printable ASCII: most hold nothing else and need
// neither the copying loop nor the mending.
struct SBeyondAscii {
    bool bControls = false;
    bool bHigh = false; // bytes of 0x80 and above
};

SBeyondAscii BeyondAscii(std::string_view strText) {
    const char* p = strText.data();
    size_t n = strText.size();
    uint64_t nControls = 0, nHigh = 0;
    for (; n >= 8; p += 8, n -= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        nControls |= Controls(w);
        nHigh |= w & kHighBits;
    }
    uint64_t w = kEveryByte * ' '; // the rest, filled up with blanks
    std::memcpy(&w, p, n);
    return {(nControls | Controls(w)) != 0, ((nHigh | w) & kHighBits) != 0};
}

// out: the text as CalendarText gives it, in room kept from call to call.
void AssignCalendarText(std::string& out, std::string_view strText) {
    const SBeyondAscii beyond = BeyondAscii(strText);
    if (!beyond.bControls) {
        out.assign(strText);
    } else {
        // Runs of kept characters are copied at once, not a character at a time.
        out.clear();
        const char* p = strText.data();
        const char* const pEnd = p + strText.size();
        while (p != pEnd) {
            const char* pRun = p;
            while (pRun != pEnd && kKept[static_cast<unsigned char>(*pRun)])
                ++pRun;
            out.append(p, size_t(pRun - p));
            if (pRun == pEnd)
                break;
            if (*pRun == '\r') {
                out += '\n';
                if (pRun + 1 != pEnd && pRun[1] == '\n')
                    ++pRun;
            }
            p = pRun + 1;
        }
    }
    // libical folds only between whole characters: a byte that is no UTF-8
    // would keep a line from being folded at all. Such bytes become U+FFFD.
    // ASCII is UTF-8 throughout.
    if (beyond.bHigh)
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

// Each event's lines are written by libical from properties whose values are
// set anew in place for every event: making, writing and freeing a component
// of six properties for every day took twice as long. What is the same for every event is written
// once: the lines that begin and end it (libical's, of an empty event) and
// its DTSTAMP; a summary the same as the event before's keeps its line.
struct CCalendarWriter::SImpl {
    icalcomponent* pCalendar = nullptr;
    // Made at the first event that has them and held by no component.
    icalproperty* pUid = nullptr;
    icalproperty* pDateStart = nullptr; // all-day
    icalproperty* pDateEnd = nullptr;
    icalproperty* pTimeStart = nullptr; // German time
    icalproperty* pTimeEnd = nullptr;
    icalproperty* pSummary = nullptr;
    icalproperty* pDescription = nullptr;
    std::string strBegin; // "BEGIN:VEVENT" and its line end
    std::string strEnd;
    std::optional<SStamp> stamp;
    std::string strStampLine;
    std::string strSummary; // of the event before
    std::string strSummaryLine;
    // The events as libical wrote them, in the order they were added.
    std::string strEvents;
    // The UID and the texts on their way to libical, which copies them: one
    // room for all of a calendar's.
    std::string strValue;

    ~SImpl() {
        for (icalproperty* p : {pUid, pDateStart, pDateEnd, pTimeStart, pTimeEnd, pSummary, pDescription})
            if (p != nullptr)
                icalproperty_free(p);
        icalcomponent_free(pCalendar);
    }

    // p's line onto out, as libical writes it.
    static void AppendLine(std::string& out, icalproperty* p) {
        char* sz = icalproperty_as_ical_string_r(p);
        if (sz != nullptr)
            out += sz;
        std::free(sz);
    }

    void MakeEvents() {
        icalcomponent* pEmpty = icalcomponent_new_vevent();
        char* sz = icalcomponent_as_ical_string_r(pEmpty);
        const std::string_view text = sz != nullptr ? sz : "";
        const size_t nFirstLine = text.find('\n') + 1; // 0 without one
        strBegin = text.substr(0, nFirstLine);
        strEnd = text.substr(nFirstLine);
        std::free(sz);
        icalcomponent_free(pEmpty);
        pUid = icalproperty_new_uid("");
        pSummary = icalproperty_new_summary("");
        pDescription = icalproperty_new_description("");
    }

    void AddEvent(std::string_view strUid, const SStamp& eventStamp, icalproperty* pStart, icalproperty* pEnd,
                  std::string_view strEventSummary, std::string_view strDescription) {
        if (pUid == nullptr)
            MakeEvents();
        strEvents += strBegin;
        strValue.assign(strUid);
        icalvalue_set_text(icalproperty_get_value(pUid), strValue.c_str());
        AppendLine(strEvents, pUid);
        if (!stamp || !(*stamp == eventStamp)) {
            icalproperty* pStamp = icalproperty_new_dtstamp(StampValue(eventStamp));
            strStampLine.clear();
            AppendLine(strStampLine, pStamp);
            icalproperty_free(pStamp);
            stamp = eventStamp;
        }
        strEvents += strStampLine;
        AppendLine(strEvents, pStart);
        AppendLine(strEvents, pEnd);
        AssignCalendarText(strValue, strEventSummary);
        if (strSummaryLine.empty() || strValue != strSummary) {
            icalvalue_set_text(icalproperty_get_value(pSummary), strValue.c_str());
            strSummaryLine.clear();
            AppendLine(strSummaryLine, pSummary);
            strSummary = strValue;
        }
        strEvents += strSummaryLine;
        if (!strDescription.empty()) {
            AssignCalendarText(strValue, strDescription);
            icalvalue_set_text(icalproperty_get_value(pDescription), strValue.c_str());
            AppendLine(strEvents, pDescription);
        }
        strEvents += strEnd;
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
    SImpl& w = *m_pImpl;
    if (w.pDateStart == nullptr) {
        w.pDateStart = icalproperty_new(ICAL_DTSTART_PROPERTY);
        w.pDateEnd = icalproperty_new(ICAL_DTEND_PROPERTY);
        SetDate(w.pDateStart, first);
        SetDate(w.pDateEnd, after);
    } else {
        icalvalue_set_date(icalproperty_get_value(w.pDateStart), DateValue(first));
        icalvalue_set_date(icalproperty_get_value(w.pDateEnd), DateValue(after));
    }
    w.AddEvent(strUid, stamp, w.pDateStart, w.pDateEnd, strSummary, strDescription);
}

void CCalendarWriter::AddTimed(std::string_view strUid, const SStamp& stamp, const SLocalTime& begin,
                               const SLocalTime& end, std::string_view strSummary, std::string_view strDescription) {
    SImpl& w = *m_pImpl;
    if (w.pTimeStart == nullptr) {
        w.pTimeStart = InBerlin(icalproperty_new_dtstart(LocalValue(begin)));
        w.pTimeEnd = InBerlin(icalproperty_new_dtend(LocalValue(end)));
    } else {
        icalvalue_set_datetime(icalproperty_get_value(w.pTimeStart), LocalValue(begin));
        icalvalue_set_datetime(icalproperty_get_value(w.pTimeEnd), LocalValue(end));
    }
    w.AddEvent(strUid, stamp, w.pTimeStart, w.pTimeEnd, strSummary, strDescription);
}

std::string CCalendarWriter::Text() const {
    char* sz = icalcomponent_as_ical_string_r(m_pImpl->pCalendar);
    const std::string_view calendar = sz != nullptr ? sz : "";
    // The events end the calendar's components, after its zones, where
    // libical would have written them as its own.
    constexpr std::string_view kEnd = "END:VCALENDAR\r\n";
    const size_t nHead = calendar.ends_with(kEnd) ? calendar.size() - kEnd.size() : calendar.size();
    std::string text;
    text.reserve(calendar.size() + m_pImpl->strEvents.size());
    text.append(calendar.substr(0, nHead));
    if (!calendar.empty())
        text += m_pImpl->strEvents;
    text.append(calendar.substr(nHead));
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
