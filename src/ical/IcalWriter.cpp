#include "ical/IcalWriter.h"

#include "ical/IcalText.h"
#include "worktime/BerlinTime.h"

#include <libical/ical.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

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

// libical 3.0 folds a line whose end falls on the fold between its CR and LF
// ("\r" "\r\n " "\n"). No text of ours holds a CR (CalendarText), so the
// sequence is always that fold, at the end of a line's text, and is put back
// to the line's end: in text from nFrom on.
constexpr std::string_view kFoldedEnd = "\r\r\n \n";

void MendEndFolds(std::string& text, size_t nFrom) {
    for (size_t nAt = nFrom; (nAt = text.find(kFoldedEnd, nAt)) != std::string::npos;)
        text.replace(nAt, kFoldedEnd.size(), "\r\n");
}

// p's line onto out, as libical writes it.
void AppendLine(std::string& out, icalproperty* p) {
    char* sz = icalproperty_as_ical_string_r(p);
    if (sz != nullptr)
        out += sz;
    std::free(sz);
    // The line's only CR is its end's: the fold can only be its last bytes.
    if (out.ends_with(kFoldedEnd))
        out.replace(out.size() - kFoldedEnd.size(), kFoldedEnd.size(), "\r\n");
}

// c's lines onto out, as libical writes them.
void AppendComponent(std::string& out, icalcomponent* c) {
    const size_t nFrom = out.size();
    char* sz = icalcomponent_as_ical_string_r(c);
    if (sz != nullptr)
        out += sz;
    std::free(sz);
    MendEndFolds(out, nFrom);
}

// What libical writes for every calendar and every event alike, written once:
// the lines that begin and end an event, of an empty one.
struct SEventFrame {
    std::string strBegin; // "BEGIN:VEVENT" and its line end
    std::string strEnd;
};

const SEventFrame& EventFrame() {
    static const SEventFrame frame = [] {
        icalcomponent* pEmpty = icalcomponent_new_vevent();
        std::string text;
        AppendComponent(text, pEmpty);
        icalcomponent_free(pEmpty);
        const size_t nFirstLine = text.find('\n') + 1; // 0 without one
        return SEventFrame{text.substr(0, nFirstLine), text.substr(nFirstLine)};
    }();
    return frame;
}

// The DTSTAMP line of a stamp as libical writes it, kept for the last stamp
// asked for (a function of it alone: what is kept changes no file).
const std::string& StampLine(const SStamp& stamp) {
    thread_local std::optional<SStamp> s_stamp;
    thread_local std::string s_strLine;
    if (!s_stamp || !(*s_stamp == stamp)) {
        icalproperty* pStamp = icalproperty_new_dtstamp(StampValue(stamp));
        s_strLine.clear();
        AppendLine(s_strLine, pStamp);
        icalproperty_free(pStamp);
        s_stamp = stamp;
    }
    return s_strLine;
}

constexpr std::string_view kCalendarEnd = "END:VCALENDAR\r\n";

// The calendar's lines before its components, as libical writes them for the
// product id: the same for every calendar of the program, so kept for the
// last id asked for (a function of it alone: what is kept changes no file).
const std::string& CalendarHead(std::string_view strProdId) {
    thread_local std::string s_strProdId;
    thread_local std::string s_strHead;
    if (s_strHead.empty() || s_strProdId != strProdId) {
        s_strProdId = strProdId;
        icalcomponent* pCalendar = icalcomponent_new_vcalendar();
        icalcomponent_add_property(pCalendar, icalproperty_new_version("2.0"));
        icalcomponent_add_property(pCalendar, icalproperty_new_prodid(s_strProdId.c_str()));
        icalcomponent_add_property(pCalendar, icalproperty_new_calscale("GREGORIAN"));
        s_strHead.clear();
        AppendComponent(s_strHead, pCalendar);
        icalcomponent_free(pCalendar);
        if (s_strHead.ends_with(kCalendarEnd))
            s_strHead.resize(s_strHead.size() - kCalendarEnd.size());
    }
    return s_strHead;
}

} // namespace

// Each event's lines are written by libical from properties whose values are
// set anew in place for every event: making, writing and freeing a component
// of six properties for every day took twice as long. A line the same as one
// libical wrote before is not written again: the lines that begin and end
// every event, its DTSTAMP, a summary the calendar had before. The calendar's
// own lines are libical's, of a calendar that holds only them, and each
// zone's those of the zone alone: libical writes a calendar as its own lines
// and then its components' one after the other.
struct CCalendarWriter::SImpl {
    std::string strProdId;
    // Made at the first event that has them and held by no component.
    icalproperty* pUid = nullptr;
    icalproperty* pDateStart = nullptr; // all-day
    icalproperty* pDateEnd = nullptr;
    icalproperty* pTimeStart = nullptr; // German time
    icalproperty* pTimeEnd = nullptr;
    icalproperty* pSummary = nullptr;
    icalproperty* pDescription = nullptr;
    // The lines of the calendar's first distinct summaries, by the text as
    // given: a month's shifts repeat. The last place is taken by turns once
    // all are.
    struct SSummary {
        std::string strText, strLine;
    };
    static constexpr size_t kSummariesKept = 8;
    std::vector<SSummary> summaries;
    // The zones and then the events as libical wrote them, in the order they
    // were added.
    std::string strZones;
    std::string strEvents;
    // The UID and the texts on their way to libical, which copies them: one
    // room for all of a calendar's.
    std::string strValue;

    ~SImpl() {
        for (icalproperty* p : {pUid, pDateStart, pDateEnd, pTimeStart, pTimeEnd, pSummary, pDescription})
            if (p != nullptr)
                icalproperty_free(p);
    }

    void MakeEvents() {
        pUid = icalproperty_new_uid("");
        pSummary = icalproperty_new_summary("");
        pDescription = icalproperty_new_description("");
        // A month's events take a few hundred bytes each.
        strEvents.reserve(4096);
        summaries.reserve(kSummariesKept);
    }

    const std::string& SummaryLine(std::string_view strText) {
        for (const SSummary& summary : summaries)
            if (summary.strText == strText)
                return summary.strLine;
        AssignCalendarText(strValue, strText);
        icalvalue_set_text(icalproperty_get_value(pSummary), strValue.c_str());
        if (summaries.size() == kSummariesKept)
            summaries.pop_back();
        summaries.push_back({std::string(strText), {}});
        AppendLine(summaries.back().strLine, pSummary);
        return summaries.back().strLine;
    }

    void AddEvent(std::string_view strUid, const SStamp& eventStamp, icalproperty* pStart, icalproperty* pEnd,
                  std::string_view strEventSummary, std::string_view strDescription) {
        if (pUid == nullptr)
            MakeEvents();
        const SEventFrame& frame = EventFrame();
        strEvents += frame.strBegin;
        strValue.assign(strUid);
        icalvalue_set_text(icalproperty_get_value(pUid), strValue.c_str());
        AppendLine(strEvents, pUid);
        strEvents += StampLine(eventStamp);
        AppendLine(strEvents, pStart);
        AppendLine(strEvents, pEnd);
        strEvents += SummaryLine(strEventSummary);
        if (!strDescription.empty()) {
            AssignCalendarText(strValue, strDescription);
            icalvalue_set_text(icalproperty_get_value(pDescription), strValue.c_str());
            AppendLine(strEvents, pDescription);
        }
        strEvents += frame.strEnd;
    }
};

CCalendarWriter::CCalendarWriter(std::string_view strProdId) : m_pImpl(std::make_unique<SImpl>()) {
    m_pImpl->strProdId = strProdId;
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
    AppendComponent(m_pImpl->strZones, z);
    icalcomponent_free(z);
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
    const SImpl& w = *m_pImpl;
    const std::string& strHead = CalendarHead(w.strProdId);
    std::string text;
    text.reserve(strHead.size() + w.strZones.size() + w.strEvents.size() + kCalendarEnd.size());
    text += strHead;
    text += w.strZones;
    text += w.strEvents;
    text += kCalendarEnd;
    return text;
}

} // namespace Ical
