/*
 * Composes the year overview from top to bottom: headline, table, notes with the column legend,
 * and chart. ComposeTable() returns the baseline of its last row and ComposeNotes() continues from
 * there, so the table has to come first; the chart has fixed heights and does not move with them.
 * Headings and legend follow the order of YearColumns(), and the cells of a row use the same
 * positions as the headings. Alignment, colour and text height stay set on the page between calls,
 * so each part sets what it needs before drawing.
 */
#include "print/page/YearPage.h"

#include "arbzg/ArbzgCheck.h"
#include "csv/Csv.h"
#include "document/FileName.h"
#include "year/YearColumns.h"
#include "year/YearSummary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

// The page is 297 mm wide; everything stays 5 mm inside it so that the
// unprintable border of a real printer cuts nothing off.
constexpr int kLeft = 50;
constexpr int kRight = 2920;
// (50 + 2920) / 2 = 1485, the middle of the 2970 units of page width.
constexpr int kCentre = (kLeft + kRight) / 2;

// Table
constexpr int kTableText = 28;   // character height of the table, 0.1 mm
constexpr int kHeadY = -170;     // baseline of the headings
constexpr int kFirstRowY = -225; // baseline of the first row
constexpr int kRowPitch = 42;
constexpr int kMonthColumnX = kLeft; // left ends
constexpr int kStatusColumnX = 330;
constexpr int kFirstNumberRight = 760; // right end of the first number column
constexpr int kNoteLines = 3;
constexpr int kNoteText = 22;
constexpr int kNotePitch = 28;
// What the columns count, in three columns of lines under the notes.
constexpr int kLegendColumns = 3;
constexpr int kLegendText = 20;
constexpr int kLegendPitch = 25;

// Chart
constexpr int kChartTop = -1240;
// The chart's title stands at -1150. Table, notes and legend have to end above it, since nothing
// moves the chart down when they grow.
constexpr int kChartBottom = -1950;
constexpr int kChartLeft = 330;
constexpr int kChartRight = kRight - 20;
constexpr int kChartText = 26;

// The first three letters of a month's name ("Mär"), counted in characters.
std::string ShortMonthName(int nMonth) {
    const std::string_view name = GermanMonthName(nMonth);
    size_t nEnd = 0;
    // Stops at the first byte of the fourth letter: "März" is cut after four bytes, because its
    // "ä" takes two, while "Mai" runs to its end.
    for (int nLetters = 0; nEnd < name.size(); ++nEnd)
        if ((static_cast<unsigned char>(name[nEnd]) & 0xC0) != 0x80 && nLetters++ == 3)
            break;
    return std::string(name.substr(0, nEnd));
}

// The number columns share the width after the first one evenly.
int NumberColumnRight(size_t nColumn) {
    // Ten columns, for example, would lie 2160 / 9 = 240 apart, from 760 to 2920. YearColumns()
    // must have at least two entries, or this divides by zero.
    return kFirstNumberRight + int(nColumn) * ((kRight - kFirstNumberRight) / int(YearColumns().size() - 1));
}

void TableRow(CPrintPage& page, int nY, const YearRow& row, CPrintColour statusColour) {
    page.SetAlign(EPrintAlign::Left);
    page.SetColour(kPrintBlack);
    page.TextOut(kMonthColumnX, nY, row.m_strLabel);
    page.SetColour(statusColour);
    page.TextOut(kStatusColumnX, nY, row.m_strStatus);
    page.SetAlign(EPrintAlign::Right);
    for (size_t c = 0; c < row.m_cells.size(); ++c) {
        page.SetColour(row.m_cells[c].m_bNegative ? kPrintRed : kPrintBlack);
        page.TextOut(NumberColumnRight(c), nY, row.m_cells[c].m_strText);
    }
}

// Returns the baseline of the last row.
int ComposeTable(CPrintPage& page, const YearSummary& summary) {
    page.SetTextHeight(kTableText);
    page.SetAlign(EPrintAlign::Left);
    page.SetColour(kPrintBlue);
    page.TextOut(kMonthColumnX, kHeadY, kYearMonthHeader);
    page.TextOut(kStatusColumnX, kHeadY, kYearStatusHeader);
    page.SetAlign(EPrintAlign::Right);
    const auto columns = YearColumns();
    for (size_t c = 0; c < columns.size(); ++c)
        page.TextOut(NumberColumnRight(c), kHeadY, columns[c].m_szShortHeader);

    page.Line(kLeft, kHeadY - 18, kRight, kHeadY - 18, 3);
    int nY = kFirstRowY;
    for (const YearRow& row : YearRows(summary)) {
        // The extra 10 units make room for the line, which then lies 16 below the baseline of the
        // row before.
        if (row.m_eKind == EYearRowKind::Total) {
            // The sums stand apart from the months they add up.
            nY -= 10;
            page.SetColour(kPrintBlue);
            page.Line(kLeft, nY + 36, kRight, nY + 36, 3);
        }
        // The kind is tested first, so m_nMonth serves as an index for month rows only; month 1
        // stands at index 0. A month that is not Ok has its status printed in red.
        const bool bCounted =
            row.m_eKind != EYearRowKind::Month || summary.m_months[row.m_nMonth - 1].m_eStatus == EMonthStatus::Ok;
        TableRow(page, nY, row, bCounted ? kPrintBlack : kPrintRed);
        nY -= kRowPitch;
    }
    // nY has already moved on to the row after the last, so one pitch is taken back.
    return nY + kRowPitch;
}

// Why months or files are not counted, as far as there is room, then what
// each column counts.
void ComposeNotes(CPrintPage& page, const YearSummary& summary, int nY) {
    std::vector<std::string> notes;
    for (const YearMonth& month : summary.m_months) {
        // A missing month gets no note, nor does one without a message.
        if (month.m_eStatus == EMonthStatus::Missing || month.m_strMessage.empty())
            continue;
        std::string files;
        for (const std::string& f : month.m_strFiles)
            files += (files.empty() ? "" : ", ") + FileName::Readable(f);
        notes.push_back(std::string(GermanMonthName(month.m_nMonth)) + ": " + files + ": " +
                        month.m_strMessage);
    }
    for (const YearUnassigned& file : summary.m_unassigned)
        notes.push_back(FileName::Readable(file.m_strFile) + ": " + file.m_strMessage);
    page.SetAlign(EPrintAlign::Left);
    page.SetColour(kPrintBlack);
    page.SetTextHeight(kNoteText);
    nY -= 50;
    for (int i = 0; i < std::min<int>(kNoteLines, int(notes.size())); ++i) {
        // When the notes do not fit, the last line gives the number left instead of a note. With
        // five notes, two are printed and the third line counts 5 - 2 = 3 more.
        const bool bLastShown = i == kNoteLines - 1 && int(notes.size()) > kNoteLines;
        page.TextOut(kLeft, nY, bLastShown ? "… und " + std::to_string(notes.size() - i) + " weitere Hinweise"
                                           : notes[i]);
        nY -= kNotePitch;
    }

    // The loop has already gone down one note pitch, so this makes the distance from the last note
    // to the legend 50 in all.
    nY -= 50 - kNotePitch;
    page.SetTextHeight(kLegendText);
    page.SetColour(CPrintColour{80, 80, 80});
    const auto columns = YearColumns();
    // Rounded up, so that all entries find a place; they fill one legend column after the other.
    // Ten entries give 4 rows, and entry 5 goes to column 5 / 4 = 1, row 5 % 4 = 1.
    const int nRows = int((columns.size() + kLegendColumns - 1) / kLegendColumns);
    const int nColumnWidth = (kRight - kLeft) / kLegendColumns;
    for (size_t c = 0; c < columns.size(); ++c)
        page.TextOut(kLeft + int(c) / nRows * nColumnWidth, nY - int(c) % nRows * kLegendPitch,
                     YearColumnExplanation(columns[c], true));
    // The column counts hints, never breaches.
    if (summary.m_bArbzgChecked)
        page.TextOut(kLeft, nY - nRows * kLegendPitch, kArbzgNotice);
}

// A step of whole hours that divides the range into at most eight parts.
int64_t ChartStep(int64_t nRange) {
    static constexpr std::array<int64_t, 3> kMantissas = {1, 2, 5};
    // Tries 1, 2, 5, 10, 20, 50 hours and so on, in minutes. A range of 1000 minutes gives 16
    // parts at 60 and 8 at 120, both too many, and 3 at 300, so the step is five hours. The bound
    // on nScale keeps the products within int64_t.
    for (int64_t nScale = 60; nScale < INT64_MAX / 50; nScale *= 10)
        for (const int64_t m : kMantissas)
            if (nRange / (m * nScale) < 8)
                return m * nScale;
    return INT64_MAX / 8;
}

void ComposeChart(CPrintPage& page, const YearSummary& summary) {
    // Starting from zero and the carry-over keeps the zero line and the start of the cumulative
    // line inside the chart.
    int64_t nLow = std::min<int64_t>(0, summary.m_nCarriedMinutes);
    int64_t nHigh = std::max<int64_t>(0, summary.m_nCarriedMinutes);
    for (const YearMonth& month : summary.m_months) {
        for (const int64_t v : {month.m_figures.m_nBalanceMinutes, month.m_figures.m_nCumulativeMinutes}) {
            nLow = std::min(nLow, v);
            nHigh = std::max(nHigh, v);
        }
    }
    // Whole steps around the values, and at least one step above zero.
    const double dLow = double(nLow), dHigh = double(nHigh);
    // The difference is taken in double because it could overflow int64_t, and is capped so that
    // the conversion back stays in range.
    const int64_t nStep = ChartStep(int64_t(std::min(dHigh - dLow, 9.0e18)));
    // Values from -100 to 500 have a step of 120 and give a top of 600 and a bottom of -120. The
    // minimum of one step keeps top and bottom apart even when all values are zero; yOf() divides
    // by their difference.
    const double dTop = std::max(1.0, std::ceil(dHigh / double(nStep))) * double(nStep);
    const double dBottom = std::floor(dLow / double(nStep)) * double(nStep);
    const auto yOf = [&](double dMinutes) {
        return kChartBottom +
               int(std::lround((dMinutes - dBottom) / (dTop - dBottom) * (kChartTop - kChartBottom)));
    };

    page.SetTextHeight(kChartText);
    page.SetAlign(EPrintAlign::Left);
    page.SetColour(kPrintBlue);
    page.TextOut(kLeft, kChartTop + 90, kYearChartTitle);

    // Grid and the hour labels at the left.
    page.SetAlign(EPrintAlign::Right);
    // The half minute of tolerance keeps the top line from being lost to rounding in the repeated
    // addition.
    for (double d = dBottom; d <= dTop + 0.5; d += double(nStep)) {
        const int nY = yOf(d);
        page.SetColour(CPrintColour{200, 200, 200});
        page.Line(kChartLeft, nY, kChartRight, nY);
        page.SetColour(kPrintBlack);
        page.TextOut(kChartLeft - 20, nY - 9, FormatHoursMinutes(int64_t(d)));
    }
    const int nZeroY = yOf(0);
    page.SetColour(kPrintBlack);
    page.Line(kChartLeft, nZeroY, kChartRight, nZeroY, 4);
    page.Line(kChartLeft, kChartTop, kChartLeft, kChartBottom, 3);

    // 2570 / 12 = 214 units for each month, so January is centred at 330 + 107 = 437.
    const int nSlot = (kChartRight - kChartLeft) / 12;
    const auto centreOf = [&](int m) { return kChartLeft + nSlot * m + nSlot / 2; };
    page.SetAlign(EPrintAlign::Centre);
    for (const YearMonth& month : summary.m_months) {
        const int m = month.m_nMonth - 1;
        if (month.m_eStatus == EMonthStatus::Ok) {
            const int64_t nBalance = month.m_figures.m_nBalanceMinutes;
            const int nY = yOf(double(nBalance));
            const int nWidth = nSlot * 5 / 10;
            // A bar is drawn downwards from its upper edge: from the value when the balance is
            // positive, from the zero line when it is negative.
            page.FillRect(centreOf(m) - nWidth / 2, std::max(nY, nZeroY), nWidth, std::abs(nY - nZeroY),
                          nBalance < 0 ? kPrintRed : kPrintGreen);
        }
        page.SetColour(kPrintBlack);
        page.TextOut(centreOf(m), kChartBottom - 45, ShortMonthName(month.m_nMonth));
    }

    // The cumulative balance as a line with a mark on every month, from the
    // carry-over at the left edge.
    page.SetColour(kPrintBlue);
    int nPrevX = kChartLeft;
    int nPrevY = yOf(double(summary.m_nCarriedMinutes));
    for (int m = 0; m < 12; ++m) {
        // Unlike the bars, the cumulative balance is drawn for all twelve months, whatever their
        // status.
        const int nY = yOf(double(summary.m_months[m].m_figures.m_nCumulativeMinutes));
        // Without a carry-over there is no earlier point to come from, so the line starts at
        // January's mark.
        if (m > 0 || summary.m_bCarried)
            page.Line(nPrevX, nPrevY, centreOf(m), nY, 6);
        // The square of 24 units starts 12 above and 12 left of the point, which puts the point in
        // its middle.
        page.FillRect(centreOf(m) - 12, nY + 12, 24, 24, kPrintBlue);
        nPrevX = centreOf(m);
        nPrevY = nY;
    }

    // Legend under the month names.
    const int nLegendY = kChartBottom - 110;
    struct LegendEntry {
        CPrintColour colour;
        const char* szText;
    };
    static constexpr std::array<LegendEntry, 3> kLegend{
        {{kPrintGreen, kYearChartOver}, {kPrintRed, kYearChartUnder}, {kPrintBlue, "Saldo kumuliert"}}};
    page.SetAlign(EPrintAlign::Left);
    for (size_t i = 0; i < kLegend.size(); ++i) {
        const int nX = kChartLeft + int(i) * 600;
        page.FillRect(nX, nLegendY + 28, 60, 30, kLegend[i].colour);
        page.SetColour(kPrintBlack);
        page.TextOut(nX + 80, nLegendY, kLegend[i].szText);
    }
}

} // namespace

CPrintPage ComposeYearPage(const YearSummary& summary, const std::string& strPrintDate) {
    CPrintPage page;
    page.m_eOrientation = EPrintOrientation::Landscape;
    page.m_strDocName = "Jahresübersicht " + std::to_string(summary.m_nYear);

    page.SetAlign(EPrintAlign::Centre);
    page.SetColour(kPrintGreen);
    page.TextOut(kCentre, -60, kYearPageHeader + std::to_string(summary.m_nYear));
    page.SetAlign(EPrintAlign::Left);
    page.TextOut(kLeft, -60, strPrintDate);

    ComposeNotes(page, summary, ComposeTable(page, summary));
    ComposeChart(page, summary);
    return page;
}
