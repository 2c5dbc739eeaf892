#include "export/MonthIcs.h"

#include "document/HoraluxDoc.h"
#include "export/DocumentMonth.h"

#include <cstdio>

namespace {

constexpr size_t kMaxLineOctets = 75;

std::string IcsDate(int nYear, int nMonth, int nDay) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", nYear, nMonth, nDay);
    return buf;
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

const char* const kIcsYearRangeMessage = "Die Schichten dieses Monats liegen nicht in den Jahren 1 bis 9999, "
                                         "die ein Kalender darstellen kann.";
const char* const kIcsStampRangeMessage = "Der Zeitstempel liegt nicht in den Jahren 1 bis 9999.";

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

std::string IcsFoldLine(std::string_view strLine) {
    std::string out;
    // The first piece may hold 75 octets; a continuation's leading blank counts.
    size_t nLimit = kMaxLineOctets;
    while (strLine.size() > nLimit) {
        size_t nCut = nLimit;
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
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02dT%02d%02d%02dZ", stampUtc.m_nYear, stampUtc.m_nMonth,
                  stampUtc.m_nDay, stampUtc.m_nHour, stampUtc.m_nMinute, stampUtc.m_nSecond);

    std::string& out = result.strText;
    auto line = [&out](std::string_view strLine) { out += IcsFoldLine(strLine); };
    line("BEGIN:VCALENDAR");
    line("VERSION:2.0");
    line("PRODID:-//Horalux//Horalux Schichten//DE");
    line("CALSCALE:GREGORIAN");
    // Only days the month really has: the form keeps a row 29 in every February.
    const int nDays = DaysInMonth(month.m_nYear, month.m_nMonth);
    for (int nDay = 1; nDay <= nDays; ++nDay) {
        const std::string strShift = ShiftText(doc.m_strShift[nDay - 1]);
        if (strShift.empty())
            continue;
        const std::string strDate = IcsDate(month.m_nYear, month.m_nMonth, nDay);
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
