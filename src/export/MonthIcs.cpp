/*
 * Writes a month's shifts as an iCalendar file. MonthToIcs first refuses months and stamps a
 * calendar cannot show, then walks the days: evaluated working time gives one timed event per
 * period, a shift name alone gives an all-day event. Each line passes through IcsFoldLine, and
 * typed texts go through IcsEscapeText before that. The text grows inside the result, whose
 * success flag is set after the last line.
 */
#include "export/MonthIcs.h"

#include "document/HoraluxDoc.h"
#include "export/DocumentMonth.h"
#include "export/DocumentTimes.h"
#include "worktime/BerlinTime.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr size_t kMaxLineOctets = 75;

std::string IcsDate(int nYear, int nMonth, int nDay) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", nYear, nMonth, nDay);
    return buf;
}

// Minutes count from midnight of the given day. 1500 on 31 March 2026 is one day and 60 minutes,
// so the result is 20260401T010000; going through a day number takes care of month and year ends.
std::string IcsDateTime(int nYear, int nMonth, int nDay, int nMinute) {
    // nMinute may run into the next days.
    const int64_t nDays = BerlinTime::DaysFromCivil(nYear, nMonth, nDay) + nMinute / (24 * 60);
    const auto ymd = BerlinTime::CivilFromDays(nDays);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02dT%02d%02d00", ymd.nYear, ymd.nMonth, ymd.nDay,
                  nMinute % (24 * 60) / 60, nMinute % 60);
    return buf;
}

// German time as the calendar is to apply it, for the month's year: the rule of
// its era, from before any event of the file.
void AddTimeZone(int nYear, const std::function<void(std::string_view)>& line) {
    line("BEGIN:VTIMEZONE");
    line("TZID:Europe/Berlin");
    line("BEGIN:STANDARD");
    // This first rule starts long before the events, so that times ahead of the summer-time onset
    // have an offset too.
    line("DTSTART:16010101T000000");
    line("TZOFFSETFROM:+0100");
    line("TZOFFSETTO:+0100");
    line("TZNAME:MEZ");
    line("END:STANDARD");
    const BerlinTime::STransitions t = BerlinTime::TransitionsOf(nYear);
    // Equal transitions mean a year without summer time, for which the rule above is enough.
    if (t.nBeginUtc != t.nEndUtc) {
        // The onsets in local time before the change: 02:00 and 03:00.
        const auto local = [](int64_t nUtc, int nOffset) {
            const int64_t nLocal = nUtc + nOffset;
            const auto ymd = BerlinTime::CivilFromDays(nLocal / (24 * 60));
            return IcsDateTime(ymd.nYear, ymd.nMonth, ymd.nDay, int(nLocal % (24 * 60)));
        };
        // An onset in a zone rule is read in the offset that held before the change. That is why
        // the local time uses 60 minutes where TZOFFSETFROM is +0100, and 120 where it is +0200.
        line("BEGIN:DAYLIGHT");
        line("DTSTART:" + local(t.nBeginUtc, 60));
        line("TZOFFSETFROM:+0100");
        line("TZOFFSETTO:+0200");
        line("TZNAME:MESZ");
        line("END:DAYLIGHT");
        line("BEGIN:STANDARD");
        line("DTSTART:" + local(t.nEndUtc, 120));
        line("TZOFFSETFROM:+0200");
        line("TZOFFSETTO:+0100");
        line("TZNAME:MEZ");
        line("END:STANDARD");
    }
    line("END:VTIMEZONE");
}

// UTF-8 continuation bytes look like 10xxxxxx: the second byte of "ü" is BC, and BC & C0 is 80.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

const char* const kIcsYearRangeMessage = "Die Schichten dieses Monats liegen nicht in den Jahren 1 bis 9999, "
                                         "die ein Kalender darstellen kann.";
const char* const kIcsStampRangeMessage = "Der Zeitstempel liegt nicht in den Jahren 1 bis 9999.";

// Backslash, semicolon and comma have a meaning of their own in a TEXT value and get a backslash
// in front. Line breaks become the two characters \n, since a real one would end the property.
std::string IcsEscapeText(std::string_view strText) {
    std::string out;
    out.reserve(strText.size());
    for (size_t i = 0; i < strText.size(); ++i) {
        const char c = strText[i];
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case ';':
            out += "\\;";
            break;
        case ',':
            out += "\\,";
            break;
        case '\r':
            out += "\\n";
            // CR LF is one line break, so its line feed is skipped; a CR alone counts as a break
            // as well.
            if (i + 1 < strText.size() && strText[i + 1] == '\n')
                ++i;
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            // Other control characters (DEL too) are not allowed in a TEXT
            // value; the tab is.
            if ((static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) || c == '\t')
                out += c;
            break;
        }
    }
    return out;
}

// Splits a line into pieces of at most 75 octets, line ends not counted, and adds the final CR LF
// itself. 160 ASCII characters give pieces of 75, 74 and 11, the last two each after a blank.
std::string IcsFoldLine(std::string_view strLine) {
    std::string out;
    // The first piece may hold 75 octets; a continuation's leading blank counts.
    size_t nLimit = kMaxLineOctets;
    while (strLine.size() > nLimit) {
        size_t nCut = nLimit;
        // Moves the cut back to the start of a character. With an "ü" at offsets 74 and 75 the cut
        // goes from 75 to 74, and the whole letter moves to the next line.
        while (nCut > 0 && IsContinuationByte(strLine[nCut]))
            --nCut;
        // Bytes that are no UTF-8 at all are cut where the limit falls.
        if (nCut == 0)
            nCut = nLimit;
        out.append(strLine.substr(0, nCut));
        out += "\r\n ";
        strLine.remove_prefix(nCut);
        nLimit = kMaxLineOctets - 1;
    }
    out.append(strLine);
    out += "\r\n";
    return out;
}

SIcsResult MonthToIcs(const CHoraluxDoc& doc, const CDateTime& stampUtc) {
    SIcsResult result;
    const MonthPlace month = DocumentMonth(doc);
    // The missing month is tested first, because year 0 would otherwise get the message about the
    // year range.
    if (month.m_nYear == 0) {
        result.strError = kNoMonthMessage;
        return result;
    }
    // Four digits are all a DATE has: December 9999's last day would end in
    // the year 10000, and a calendar rejects the whole file for it.
    const bool bLastDayOfTime = month.m_nYear == 9999 && month.m_nMonth == 12 &&
                                !ShiftText(doc.m_strShift[DaysInMonth(9999, 12) - 1]).empty();
    if (month.m_nYear < 1 || month.m_nYear > 9999 || bLastDayOfTime) {
        result.strError = kIcsYearRangeMessage;
        return result;
    }
    if (stampUtc.m_nYear < 1 || stampUtc.m_nYear > 9999) {
        result.strError = kIcsStampRangeMessage;
        return result;
    }
    char stamp[32];
    // One stamp serves all events of the file; the Z marks it as UTC.
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02dT%02d%02d%02dZ", stampUtc.m_nYear, stampUtc.m_nMonth,
                  stampUtc.m_nDay, stampUtc.m_nHour, stampUtc.m_nMinute, stampUtc.m_nSecond);

    std::string& out = result.strText;
    auto line = [&out](std::string_view strLine) { out += IcsFoldLine(strLine); };
    line("BEGIN:VCALENDAR");
    line("VERSION:2.0");
    line("PRODID:-//Horalux//Horalux Schichten//DE");
    line("CALSCALE:GREGORIAN");
    const SMonthRecord record = DocumentTimeRecord(doc);
    if (!record.Ok()) {
        // The calendar's first lines are already in the result. Resetting it drops them, so that a
        // failure carries a message and no half-written text.
        result = SIcsResult{};
        result.strError = record.errors.front();
        return result;
    }
    const bool bTimed = std::any_of(record.days.begin(), record.days.end(),
                                    [](const SRecordDay& day) { return day.ev.bOk && day.ev.nElapsed > 0; });
    // Timed events name Europe/Berlin as their TZID and need its definition in the file. All-day
    // events carry plain dates and do without it.
    if (bTimed)
        AddTimeZone(month.m_nYear, line);
    // Only days the month really has: the form keeps a row 29 in every February.
    const int nDays = DaysInMonth(month.m_nYear, month.m_nMonth);
    for (int nDay = 1; nDay <= nDays; ++nDay) {
        const std::string strShift = ShiftText(doc.m_strShift[nDay - 1]);
        const std::string strDate = IcsDate(month.m_nYear, month.m_nMonth, nDay);
        // The record's day list is not assumed to cover the month, so the index is checked before
        // it is used.
        const bool bDay = size_t(nDay) <= record.days.size();
        if (bDay && record.days[size_t(nDay - 1)].ev.bOk && record.days[size_t(nDay - 1)].ev.nElapsed > 0) {
            const SRecordDay& day = record.days[size_t(nDay - 1)];
            const std::array<SLocalSpan, 2> spans = LocalSpans(day.times);
            for (size_t i = 0; i < spans.size(); ++i) {
                if (!spans[i].bPresent)
                    continue;
                line("BEGIN:VEVENT");
                // The UID depends on the date and the period alone, so exporting the month again
                // yields the same ones. The second period has a number, as in
                // 20260302-2-schicht@horalux; without it both events of a day would share one UID.
                line("UID:" + strDate + (i == 0 ? "" : "-" + std::to_string(i + 1)) + "-schicht@horalux");
                line(std::string("DTSTAMP:") + stamp);
                line("DTSTART;TZID=Europe/Berlin:" +
                     IcsDateTime(month.m_nYear, month.m_nMonth, nDay, spans[i].nBegin));
                line("DTEND;TZID=Europe/Berlin:" +
                     IcsDateTime(month.m_nYear, month.m_nMonth, nDay, spans[i].nEnd));
                // SUMMARY is the event's title, so a day with times but no shift name gets a
                // general word.
                line("SUMMARY:" + IcsEscapeText(strShift.empty() ? "Arbeitszeit" : strShift));
                if (!doc.m_strDayNote[nDay - 1].empty())
                    line("DESCRIPTION:" + IcsEscapeText(doc.m_strDayNote[nDay - 1]));
                line("END:VEVENT");
            }
            // The day has its timed events; going on would add an all-day event with the same UID
            // as the first period.
            continue;
        }
        // A note alone makes no event; it is written just as the description of one.
        if (strShift.empty())
            continue;
        // DTEND names the first day after the event, so an all-day event ends on the following
        // date: 31 December 2026 gives 20270101.
        int nNextYear = month.m_nYear, nNextMonth = month.m_nMonth, nNextDay = nDay + 1;
        if (nNextDay > nDays) {
            nNextDay = 1;
            if (++nNextMonth > 12) {
                nNextMonth = 1;
                ++nNextYear;
            }
        }
        line("BEGIN:VEVENT");
        line("UID:" + strDate + "-schicht@horalux");
        line(std::string("DTSTAMP:") + stamp);
        line("DTSTART;VALUE=DATE:" + strDate);
        line("DTEND;VALUE=DATE:" + IcsDate(nNextYear, nNextMonth, nNextDay));
        line("SUMMARY:" + IcsEscapeText(strShift));
        if (!doc.m_strDayNote[nDay - 1].empty())
            line("DESCRIPTION:" + IcsEscapeText(doc.m_strDayNote[nDay - 1]));
        line("END:VEVENT");
    }
    line("END:VCALENDAR");
    result.bOk = true;
    return result;
}
