/*
 * Makes a month's shifts and working times into an iCalendar text. The month, the stamp and the
 * evaluated times are checked first, and each failure returns a message without any calendar text.
 * After that each real day gives timed events when its times evaluate to more than nothing, else
 * an all-day event when it has a shift, else nothing. The result counts as good only once the
 * whole text is there.
 */
#include "export/MonthIcs.h"

#include "document/HoraluxDoc.h"
#include "export/DocumentMonth.h"
#include "export/DocumentTimes.h"
#include "ical/IcalWriter.h"

#include <algorithm>

const char* const kIcsYearRangeMessage = "Die Schichten dieses Monats liegen nicht in den Jahren 1 bis 3000, "
                                         "die ein Kalender hier darstellen kann.";
const char* const kIcsStampRangeMessage = "Der Zeitstempel liegt nicht in den Jahren 1 bis 3000.";

namespace {

// nValue from 0 to 9999 and from 0 to 99, with leading zeros.
std::string FourDigits(int nValue) {
    return {char('0' + nValue / 1000), char('0' + nValue / 100 % 10), char('0' + nValue / 10 % 10),
            char('0' + nValue % 10)};
}
std::string TwoDigits(int nValue) {
    return {char('0' + nValue / 10), char('0' + nValue % 10)};
}

} // namespace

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
    // Only a shift on the 31st matters, as its all-day event would end on 1 January 3001; events
    // of the earlier days end within the year 3000.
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
    // A month without times has no day to evaluate and nothing to refuse.
    const SMonthRecord record = doc.m_times.IsEmpty() ? SMonthRecord{}
                                                      : BuildMonthRecord(month.m_nYear, month.m_nMonth, doc.m_times,
                                                                         doc.m_nHours, doc.m_nMinutes, doc.m_strShift);
    // One refused day refuses the whole month, with the first message, so that no calendar goes
    // out with that day silently missing or wrong.
    if (!record.Ok()) {
        result = SIcsResult{};
        result.strError = record.errors.front();
        return result;
    }
    // The same test as for each day below: the zone is in the calendar whenever a timed event
    // follows, and a month of all-day events goes without it.
    const bool bTimed = std::any_of(record.days.begin(), record.days.end(),
                                    [](const SRecordDay& day) { return day.ev.bOk && day.ev.nElapsed > 0; });
    if (bTimed)
        calendar.AddGermanZone(month.m_nYear);
    // "20260301-schicht@horalux", "20260301-2-schicht@horalux": the date's
    // digits written in place for each day.
    std::string strUid = FourDigits(month.m_nYear) + TwoDigits(month.m_nMonth) + "00-schicht@horalux";
    // Only days the month really has: the form keeps a row 29 in every February.
    const int nDays = DaysInMonth(month.m_nYear, month.m_nMonth);
    for (int nDay = 1; nDay <= nDays; ++nDay) {
        const std::string_view strShift = ShiftText(doc.m_strShift[nDay - 1]);
        // Cuts off the ending that the day before left behind, keeping the eight digits of the
        // date; the last two are then overwritten, "07" for day 7. The ending is added again where
        // an event is written.
        strUid.resize(8);
        strUid[6] = char('0' + nDay / 10);
        strUid[7] = char('0' + nDay % 10);
        const std::string& strNote = doc.m_strDayNote[nDay - 1];
        // The record of a month without times may hold no days, so the index is checked before
        // use.
        const bool bDay = size_t(nDay) <= record.days.size();
        if (bDay && record.days[size_t(nDay - 1)].ev.bOk && record.days[size_t(nDay - 1)].ev.nElapsed > 0) {
            const SRecordDay& day = record.days[size_t(nDay - 1)];
            const std::array<SLocalSpan, 2> spans = LocalSpans(day.times);
            for (size_t i = 0; i < spans.size(); ++i) {
                if (!spans[i].bPresent)
                    continue;
                // The number follows the period's place, not the count of events: a day with only
                // its second period still gets "-2-", and two periods of one day never share an
                // identifier.
                strUid.resize(8);
                strUid += i == 0 ? "-schicht@horalux" : "-2-schicht@horalux";
                calendar.AddTimed(strUid, stamp, {month.m_nYear, month.m_nMonth, nDay, spans[i].nBegin},
                                  {month.m_nYear, month.m_nMonth, nDay, spans[i].nEnd},
                                  strShift.empty() ? "Arbeitszeit" : strShift, strNote);
            }
            // A timed day is done here, its shift being the title already; going on would add an
            // all-day event for the same shift.
            continue;
        }
        if (strShift.empty())
            continue;
        // The end of an all-day event is the first day after it, so the date carries over month
        // and year: 31 December 2026 ends on 1 January 2027.
        int nNextYear = month.m_nYear, nNextMonth = month.m_nMonth, nNextDay = nDay + 1;
        if (nNextDay > nDays) {
            nNextDay = 1;
            if (++nNextMonth > 12) {
                nNextMonth = 1;
                ++nNextYear;
            }
        }
        strUid += "-schicht@horalux";
        calendar.AddAllDay(strUid, stamp, {month.m_nYear, month.m_nMonth, nDay, 0},
                           {nNextYear, nNextMonth, nNextDay, 0}, strShift, strNote);
    }
    result.strText = calendar.Text();
    result.bOk = true;
    return result;
}
