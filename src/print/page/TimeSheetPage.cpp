/*
 * Lays out the month's sheet as positioned texts, with y running negative down the page.
 * ComposeTimeSheetPage draws the heading, then the days, then the rule, totals and vacation
 * blocks, taking raw texts from data and formatted ones from text, which must have been prepared
 * from the same data. Colour and alignment are state kept by the page, so the order of calls
 * matters: the day loop leans on the left alignment set for the print date.
 */
#include "print/page/TimeSheetPage.h"

#include "print/page/TimeSheetPrintData.h"
#include "print/page/TimeSheetPrintText.h"

#include <array>

namespace {

struct CDayColumn {
    int nLabelX;
    int nHoursX;
    int nShiftX;
    int nMarkX;
};

constexpr CDayColumn kLeftColumn{20, 400, 650, 850};       // days 1 to 15
constexpr CDayColumn kRightColumn{1000, 1380, 1630, 1830}; // days 16 to 31

// Baseline of the day line in row r (0 for days 1 and 16). The first row stands
// a little higher above the second than the later rows stand apart.
int DayLineY(int nRow) {
    // Rows 0, 1 and 2 lie at -150, -285 and -430. Row 15, day 31, lands at -2315 and its last note
    // line at -2420, 30 above the rule line.
    return nRow == 0 ? -150 : -285 - 145 * (nRow - 1);
}

// Note line i (0 to 2) under the day line of row r.
int NoteLineY(int nRow, int nLine) {
    static constexpr std::array<int, 3> kFirstRowOffsets{35, 65, 95};
    static constexpr std::array<int, 3> kOffsets{35, 70, 105};
    // The tighter first-row offsets match the shorter first gap: 135 - 95 and 145 - 105 both leave
    // 40 between the last note line and the next day line.
    return DayLineY(nRow) - (nRow == 0 ? kFirstRowOffsets : kOffsets)[nLine];
}

const char* const kRuleLine = "____________________________________________________________________________ ";

// nLeftIndex 0 does double duty: it picks the allowance and marks the row whose labels are printed
// blue.
struct CVacationRow {
    int nY;
    const char* pszLeftLabel;
    int nLeftIndex; // into the fourteen vacation texts
    const char* pszRightLabel;
    int nRightIndex;
};

constexpr std::array<CVacationRow, 7> kVacationRows{{
    {-2510, "Gesamturlaub:", 0, "Resturlaub:", 13},
    {-2560, "Genommen Januar:", 1, "Genommen Juli:", 7},
    {-2610, "Genommen Februar:", 2, "Genommen August:", 8},
    {-2660, "Genommen März:", 3, "Genommen September:", 9},
    {-2710, "Genommen April:", 4, "Genommen Oktober:", 10},
    {-2760, "Genommen Mai:", 5, "Genommen November:", 11},
    {-2810, "Genommen Juni:", 6, "Genommen Dezember:", 12},
}};

// Only the exact text "NEIN" hides day 30 or 31; an empty text prints it. Days 1 to 29 always
// pass.
bool IsDayPrinted(const CTimeSheetPrintData& data, int nDay) {
    if (nDay == 30)
        return data.m_strHasDay30 != "NEIN";
    if (nDay == 31)
        return data.m_strHasDay31 != "NEIN";
    return true;
}

} // namespace

CPrintPage ComposeTimeSheetPage(const CTimeSheetPrintData& data, const TimeSheetPrintText& text,
                                const std::string& strPrintDate) {
    CPrintPage page;

    page.SetAlign(EPrintAlign::Centre);
    page.SetColour(kPrintGreen);
    page.TextOut(1035, -50, text.m_strHeader);
    page.SetAlign(EPrintAlign::Left);
    page.TextOut(50, -50, strPrintDate);

    for (int d = 0; d < CTimeSheetPrintData::kDays; ++d) {
        const int nDay = d + 1;
        if (!IsDayPrinted(data, nDay))
            continue;
        const bool bLeft = nDay <= 15;
        const CDayColumn& column = bLeft ? kLeftColumn : kRightColumn;
        // Day 16 has d = 15 and so starts the right column at row 0.
        const int nRow = bLeft ? d : d - 15;
        const int nY = DayLineY(nRow);

        page.SetColour(kPrintBlack);
        page.TextOut(column.nLabelX, nY, data.m_strDayLabel[d]);
        page.TextOut(column.nHoursX, nY, text.m_strHours[d]);
        page.TextOut(column.nShiftX, nY, data.m_strShift[d]);
        page.SetColour(kPrintRed);
        page.TextOut(column.nMarkX, nY, text.m_strHolidayMark[d]);
        page.SetColour(kPrintBlue);
        // A skipped line keeps its place: i fixes the height, so an empty second note line leaves
        // a gap above the third.
        for (int i = 0; i < TimeSheetPrintText::kNoteLines; ++i)
            if (text.m_bNoteLine[d][i])
                page.TextOut(column.nLabelX, NoteLineY(nRow, i), text.m_strNoteLine[d][i]);
    }

    page.SetAlign(EPrintAlign::Centre);
    page.SetColour(kPrintBlue);
    page.TextOut(1035, -2450, kRuleLine);

    page.SetAlign(EPrintAlign::Left);
    page.TextOut(20, -2510, "SOLLSTUNDEN:");
    page.TextOut(20, -2610, "GESAMT - STUNDEN:");
    page.TextOut(20, -2660, "PLUS/MINUS - STUNDEN:");
    page.TextOut(450, -2510, text.m_strTarget);
    page.TextOut(450, -2610, data.m_strTotalTime);
    // "Plus" and an empty sign both print blue.
    page.SetColour(data.m_strBalanceSign == "Minus" ? kPrintRed : kPrintBlue);
    page.TextOut(450, -2660, data.m_strBalance);

    for (const CVacationRow& row : kVacationRows) {
        // Only the allowance and remainder labels are blue.
        const bool bHeadRow = row.nLeftIndex == 0;
        page.SetColour(bHeadRow ? kPrintBlue : kPrintBlack);
        page.TextOut(1050, row.nY, row.pszLeftLabel);
        page.SetColour(kPrintBlack);
        page.TextOut(1370, row.nY, data.m_strVacation[row.nLeftIndex]);
        page.SetColour(bHeadRow ? kPrintBlue : kPrintBlack);
        page.TextOut(1520, row.nY, row.pszRightLabel);
        page.SetColour(kPrintBlack);
        page.TextOut(1865, row.nY, data.m_strVacation[row.nRightIndex]);
    }
    return page;
}
