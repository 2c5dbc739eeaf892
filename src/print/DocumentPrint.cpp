#include "print/DocumentPrint.h"

#include "calendar/MonthCalendar.h"
#include "document/Globals.h"
#include "document/HoraluxDoc.h"
#include "print/NoteBoxLines.h"
#include "print/page/NotesPage.h"
#include "print/page/NotesPrintLines.h"
#include "print/page/TimeSheetPage.h"
#include "print/page/TimeSheetPrintData.h"
#include "print/page/TimeSheetPrintText.h"

CPrintPage ComposeTimeSheetFromDocument(const CHoraluxDoc& doc, const std::string& strPrintDate) {
    // The month-row rule works on the process-wide calendar state; leave it as found.
    const std::string strLongDate = g_strLongDate, strHasDay30 = g_strHasDay30, strHasDay31 = g_strHasDay31;
    const auto strWeekend = g_strWeekend;
    g_strLongDate = doc.m_strLongDate;
    ClearCalendarState();
    ApplyMonthRowRule();

    CTimeSheetPrintData data;
    data.m_strTitle = doc.m_strTitle;
    data.m_strHasDay30 = g_strHasDay30;
    data.m_strHasDay31 = g_strHasDay31;
    g_strLongDate = strLongDate;
    g_strHasDay30 = strHasDay30;
    g_strHasDay31 = strHasDay31;
    g_strWeekend = strWeekend;

    CNoteBoxLines noteBox(CNoteBoxLines::EBox::DayNote);
    for (int d = 0; d < CTimeSheetPrintData::kDays; ++d) {
        data.m_strDayLabel[d] = doc.m_strDayLabel[d];
        data.m_nHours[d] = doc.m_nHours[d];
        data.m_nMinutes[d] = doc.m_nMinutes[d];
        data.m_bHoliday[d] = doc.m_bHoliday[d] ? 1 : 0;
        data.m_strShift[d] = doc.m_strShift[d];
        data.m_strNoteDisplayLines[d] =
            ToStdLines(noteBox.Lines(QString::fromStdString(doc.m_strDayNote[d])));
    }
    data.m_nTargetHours = doc.m_nTargetHours;
    data.m_nTargetMinutes = doc.m_nTargetMinutes;
    data.m_strTotalTime = doc.m_strTotalTime;
    data.m_strBalance = doc.m_strBalance;
    data.m_strBalanceSign = doc.m_strBalanceSign;
    for (int i = 0; i < CTimeSheetPrintData::kVacationEntries; ++i)
        data.m_strVacation[i] = doc.m_strVacation[i];

    TimeSheetPrintText text;
    text.Prepare(data);
    return ComposeTimeSheetPage(data, text, strPrintDate);
}

CPrintPage ComposeNotesFromDocument(const CHoraluxDoc& doc, const std::string& strPrintDate) {
    CNoteBoxLines padBox(CNoteBoxLines::EBox::NotesPad);
    CNotesPrintLines lines;
    lines.Prepare(ToStdLines(padBox.Lines(QString::fromStdString(doc.m_strNotesPad))));
    return ComposeNotesPage(doc.m_strTitle, lines, strPrintDate);
}
