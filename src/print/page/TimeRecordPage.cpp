/*
 * Draws a month's working-time record as a table with one row per day, a sum and two signature
 * lines. The heights of the table come from RowY(), with the heading one row above the first day
 * and the sum after the last, while the signatures have a fixed place. Cell() looks up position
 * and alignment in kColumns by number. Working times and the month's sum arrive finished in the
 * record and are only formatted.
 */
#include "print/page/TimeRecordPage.h"

#include "worktime/MonthRecord.h"

#include <array>

namespace {

constexpr int kRecordLeft = 100;
constexpr int kRecordRight = 2000;
// Day 31 has its baseline at -470 - 30 * 62 = -2330 and the sum below it stands at -2432, above
// the signature line at -2760. A larger height has to keep that order.
constexpr int kRowHeight = 62;
constexpr int kRecordFirstRowY = -470; // baseline of day 1
constexpr int kTextHeight = 33;
constexpr CPrintColour kWeekendFill{232, 232, 232};

// The columns are addressed by index: 2 to 5 are the clock times, 6 the break, 7 the working time
// and the right end of the sum, 8 the shift. Moving an entry means changing those numbers too.
struct SColumn {
    const char* szHead;
    int nX;
    EPrintAlign eAlign;
};

// Times and durations right-aligned so that their colons stand under one
// another.
constexpr std::array<SColumn, 9> kColumns{{
    {"Datum", kRecordLeft, EPrintAlign::Left},
    {"Tag", 330, EPrintAlign::Left},
    {"Beginn", 620, EPrintAlign::Right},
    {"Ende", 800, EPrintAlign::Right},
    {"Beginn 2", 1010, EPrintAlign::Right},
    {"Ende 2", 1190, EPrintAlign::Right},
    {"Pause", 1370, EPrintAlign::Right},
    {"Arbeitszeit", 1590, EPrintAlign::Right},
    {"Schicht", 1650, EPrintAlign::Left},
}};

int RowY(int nIndex) {
    return kRecordFirstRowY - kRowHeight * nIndex;
}

// An empty text leaves the page untouched, so callers need not test for missing values.
void Cell(CPrintPage& page, size_t nColumn, int nY, std::string strText) {
    if (strText.empty())
        return;
    page.SetAlign(kColumns[nColumn].eAlign);
    page.TextOut(kColumns[nColumn].nX, nY, std::move(strText));
}

} // namespace

CPrintPage ComposeTimeRecordPage(const SMonthRecord& record, const std::string& strPrintDate) {
    CPrintPage page;
    page.m_strDocName = MonthDocumentTitle(record.nYear, record.nMonth, "Arbeitszeitnachweis", record.strEmployee);
    page.m_strAuthor = record.strEmployee;
    // Kept for two years: written as an archive PDF.
    page.m_bArchive = true;
    page.m_font.nHeight = kTextHeight;

    page.SetAlign(EPrintAlign::Left);
    page.TextOut(50, -50, strPrintDate);

    page.SetAlign(EPrintAlign::Centre);
    page.SetTextHeight(60);
    page.TextOut(page.Width() / 2, -160, "ARBEITSZEITNACHWEIS");
    page.SetTextHeight(45);
    page.TextOut(page.Width() / 2, -235,
                 std::string(WorkMonthName(record.nMonth)) + " " +
                     (record.nYear ? std::to_string(record.nYear) : std::string()));
    page.SetTextHeight(40);
    page.SetAlign(EPrintAlign::Left);
    page.TextOut(kRecordLeft, -320, "Name: " + record.strEmployee);
    page.SetTextHeight(0);

    const int nHeadY = RowY(-1);
    for (size_t c = 0; c < kColumns.size(); ++c)
        Cell(page, c, nHeadY, kColumns[c].szHead);
    page.Line(kRecordLeft, nHeadY - 20, kRecordRight, nHeadY - 20, 4);

    for (size_t i = 0; i < record.days.size(); ++i) {
        const SRecordDay& day = record.days[i];
        // The row reaches from nY + 42 to nY - 20, exactly between two lines. Shading comes first
        // so that it does not cover the row's own line and texts.
        const int nY = RowY(int(i));
        // Weekends shaded, as a reader of the sheet looks for them first.
        if (day.nWeekday == 0 || day.nWeekday == 6)
            page.FillRect(kRecordLeft, nY + kRowHeight - 20, kRecordRight - kRecordLeft, kRowHeight, kWeekendFill);
        page.Line(kRecordLeft, nY - 20, kRecordRight, nY - 20);
        Cell(page, 0, nY, WorkDayText(record.nYear, record.nMonth, day.nDay));
        Cell(page, 1, nY, std::string(WorkWeekdayName(day.nWeekday)));
        // Written before the test for times, so that a day with nothing but a shift still shows
        // it.
        Cell(page, 8, nY, day.strShift);
        if (!day.HasTimes())
            continue;
        for (size_t p = 0; p < 2; ++p) {
            // Period 0 fills columns 2 and 3, period 1 columns 4 and 5.
            Cell(page, 2 + 2 * p, nY, FormatClockTime(day.times.periods[p].nBegin));
            Cell(page, 3 + 2 * p, nY, FormatClockTime(day.times.periods[p].nEnd));
        }
        if (day.ev.bOk) {
            Cell(page, 6, nY, DurationText(day.ev.nBreak));
            Cell(page, 7, nY, DurationText(day.ev.nWorked));
        }
    }

    // With 30 days this is -2330 - 20 = -2350; the thick line at -2312 then lies 24 units under
    // the last row's own.
    const int nSumY = RowY(int(record.days.size())) - 20;
    page.Line(kRecordLeft, nSumY + 38, kRecordRight, nSumY + 38, 4);
    page.SetTextHeight(40);
    page.SetAlign(EPrintAlign::Left);
    page.TextOut(kRecordLeft, nSumY - 20, "Summe der Arbeitszeit");
    page.SetAlign(EPrintAlign::Right);
    page.TextOut(kColumns[7].nX, nSumY - 20, DurationText(record.nWorked) + " Std.");
    page.SetTextHeight(0);

    // The signatures: a line each, the words beneath.
    constexpr int nSignY = -2760;
    page.Line(kRecordLeft, nSignY, 950, nSignY, 3);
    page.Line(1150, nSignY, kRecordRight, nSignY, 3);
    page.SetAlign(EPrintAlign::Left);
    page.TextOut(kRecordLeft, nSignY - 45, "Datum, Unterschrift Arbeitnehmer/in");
    page.TextOut(1150, nSignY - 45, "Datum, Unterschrift Arbeitgeber");
    return page;
}
