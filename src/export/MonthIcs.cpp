#include "export/MonthIcs.h"

#include "document/HoraluxDoc.h"
#include "export/DocumentMonth.h"
#include "export/DocumentTimes.h"
#include "ical/IcalWriter.h"

#include <algorithm>
#include <cstdio>

const char* const kIcsYearRangeMessage = "Die Schichten dieses Monats liegen nicht in den Jahren 1 bis 3000, "
                                         "die ein Kalender hier darstellen kann.";
const char* const kIcsStampRangeMessage = "Der Zeitstempel liegt nicht in den Jahren 1 bis 3000.";

SIcsResult MonthToIcs(const CHoraluxDoc& doc, const CDateTime& stampUtc) {
    SIcsResult result;
    const MonthPlace month = DocumentMonth(doc);
    if (month.m_nYear == 0) {
        result.strError = kNoMonthMessage;
        return result;
    }
    // libical writes no time after the year 3000: the last day of December
    // 3000 would end in 3001, and the file would carry a date of zeros.
    constexpr int nLast = Ical::kLastWritableYear;
    const bool bLastDayOfTime = month.m_nYear == nLast && month.m_nMonth == 12 &&
                                !ShiftText(doc.m_strShift[DaysInMonth(nLast, 12) - 1]).empty();
    if (month.m_nYear < 1 || month.m_nYear > nLast || bLastDayOfTime) {
        result.strError = kIcsYearRangeMessage;
        return result;
    }
    if (stampUtc.m_nYear < 1 || stampUtc.m_nYear > nLast) {
        result.strError = kIcsStampRangeMessage;
        return result;
    }
    const Ical::SStamp stamp{stampUtc.m_nYear, stampUtc.m_nMonth,  stampUtc.m_nDay,
                             stampUtc.m_nHour, stampUtc.m_nMinute, stampUtc.m_nSecond};
    Ical::CCalendarWriter calendar("-//Horalux//Horalux Schichten//DE");
    const SMonthRecord record = DocumentTimeRecord(doc);
    if (!record.Ok()) {
        result = SIcsResult{};
        result.strError = record.errors.front();
        return result;
    }
    const bool bTimed = std::any_of(record.days.begin(), record.days.end(),
                                    [](const SRecordDay& day) { return day.ev.bOk && day.ev.nElapsed > 0; });
    if (bTimed)
        calendar.AddGermanZone(month.m_nYear);
    // Only days the month really has: the form keeps a row 29 in every February.
    const int nDays = DaysInMonth(month.m_nYear, month.m_nMonth);
    for (int nDay = 1; nDay <= nDays; ++nDay) {
        const std::string strShift = ShiftText(doc.m_strShift[nDay - 1]);
        char szDate[40];
        std::snprintf(szDate, sizeof szDate, "%04d%02d%02d", month.m_nYear, month.m_nMonth, nDay);
        const std::string strDate = szDate;
        const std::string& strNote = doc.m_strDayNote[nDay - 1];
        const bool bDay = size_t(nDay) <= record.days.size();
        if (bDay && record.days[size_t(nDay - 1)].ev.bOk && record.days[size_t(nDay - 1)].ev.nElapsed > 0) {
            const SRecordDay& day = record.days[size_t(nDay - 1)];
            const std::array<SLocalSpan, 2> spans = LocalSpans(day.times);
            for (size_t i = 0; i < spans.size(); ++i) {
                if (!spans[i].bPresent)
                    continue;
                calendar.AddTimed(strDate + (i == 0 ? "" : "-" + std::to_string(i + 1)) + "-schicht@horalux", stamp,
                                  {month.m_nYear, month.m_nMonth, nDay, spans[i].nBegin},
                                  {month.m_nYear, month.m_nMonth, nDay, spans[i].nEnd},
                                  strShift.empty() ? "Arbeitszeit" : strShift, strNote);
            }
            continue;
        }
        if (strShift.empty())
            continue;
        int nNextYear = month.m_nYear, nNextMonth = month.m_nMonth, nNextDay = nDay + 1;
        if (nNextDay > nDays) {
            nNextDay = 1;
            if (++nNextMonth > 12) {
                nNextMonth = 1;
                ++nNextYear;
            }
        }
        calendar.AddAllDay(strDate + "-schicht@horalux", stamp, {month.m_nYear, month.m_nMonth, nDay, 0},
                           {nNextYear, nNextMonth, nNextDay, 0}, strShift, strNote);
    }
    result.strText = calendar.Text();
    result.bOk = true;
    return result;
}
