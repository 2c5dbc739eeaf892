// The printed year: one A4 landscape page with the header, the print date, the
// table of the months and the chart of the balances, composed without a device.
#include "print/page/YearPage.h"

#include "arbzg/ArbzgFolder.h"
#include "year/YearColumns.h"
#include "year/YearSummary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

const std::string kDate = "DRUCKDATUM: 07.03.2012 ";

YearMonthInput Month(int nMonth, int64_t nBalance) {
    YearMonthInput input;
    input.m_strFile = std::to_string(nMonth) + ".hlx";
    input.m_bLoaded = true;
    input.m_nYear = 2011;
    input.m_nMonth = nMonth;
    input.m_figures.m_nTargetMinutes = 9600;
    input.m_figures.m_nWorkedMinutes = 9600 + nBalance;
    input.m_figures.m_nBalanceMinutes = nBalance;
    input.m_figures.m_nSickDays = nMonth;
    return input;
}

// Balances of all kinds: over, under, exact; March missing, July broken.
YearSummary Year() {
    std::vector<YearMonthInput> inputs;
    const int64_t kBalances[12] = {120, -600, 0, 30, -45, 0, 0, 900, -15, 60, 0, -1200};
    for (int m = 1; m <= 12; ++m)
        if (m != 3 && m != 7)
            inputs.push_back(Month(m, kBalances[m - 1]));
    inputs.push_back(MonthInputFromError("2011-07.hlx", "Unerwartetes Dateiformat."));
    return SummarizeYear(inputs, 2011);
}

const CTextRun* FindRun(const CPrintPage& page, const std::string& strText) {
    for (const CTextRun& run : page.m_runs)
        if (run.strText == strText)
            return &run;
    return nullptr;
}

// The runs on the baseline of the given text's run, left to right.
std::vector<CTextRun> RowOf(const CPrintPage& page, const std::string& strFirst) {
    const CTextRun* pFirst = FindRun(page, strFirst);
    std::vector<CTextRun> row;
    if (!pFirst)
        return row;
    for (const CTextRun& run : page.m_runs)
        if (run.nY == pFirst->nY)
            row.push_back(run);
    return row;
}

// The place of a column among the number columns.
size_t ColumnIndex(EYearColumn eColumn) {
    const auto columns = YearColumns();
    return size_t(std::find_if(columns.begin(), columns.end(),
                               [eColumn](const YearColumn& c) { return c.m_eColumn == eColumn; }) -
                  columns.begin());
}

// Bars are the wide green and red rectangles inside the chart.
std::vector<CPrintRect> Bars(const CPrintPage& page) {
    std::vector<CPrintRect> bars;
    for (const CPrintRect& rect : page.m_rects)
        if (rect.nWidth > 80 && (rect.fill == kPrintGreen || rect.fill == kPrintRed))
            bars.push_back(rect);
    std::sort(bars.begin(), bars.end(), [](const CPrintRect& a, const CPrintRect& b) { return a.nX < b.nX; });
    return bars;
}

TEST(YearPage, LandscapeWithHeaderAndPrintDate) {
    const CPrintPage page = ComposeYearPage(Year(), kDate);
    EXPECT_EQ(page.m_eOrientation, EPrintOrientation::Landscape);
    EXPECT_EQ(page.Width(), 2970);
    EXPECT_EQ(page.Height(), 2100);
    EXPECT_EQ(page.m_strDocName, "Jahresübersicht 2011");
    ASSERT_GE(page.m_runs.size(), 2u);
    EXPECT_EQ(page.m_runs[0],
              (CTextRun{1485, -60, EPrintAlign::Centre, kPrintGreen, "HORALUX - JAHRESÜBERSICHT 2011"}));
    EXPECT_EQ(page.m_runs[1], (CTextRun{50, -60, EPrintAlign::Left, kPrintGreen, kDate}));
}

TEST(YearPage, TableRowsCarryTheMonthsValuesInColumnOrder) {
    const YearSummary summary = Year();
    const CPrintPage page = ComposeYearPage(summary, kDate);
    const auto columns = YearColumns();
    for (const YearMonth& month : summary.m_months) {
        const std::vector<CTextRun> row = RowOf(page, std::string(GermanMonthName(month.m_nMonth)));
        ASSERT_EQ(row.size(), 2 + columns.size()) << month.m_nMonth;
        EXPECT_EQ(row[1].strText, StatusText(month.m_eStatus));
        EXPECT_EQ(row[1].colour, month.m_eStatus == EMonthStatus::Ok ? kPrintBlack : kPrintRed);
        for (size_t c = 0; c < columns.size(); ++c) {
            const CTextRun& cell = row[2 + c];
            // A month that is not counted shows only the running balance; a
            // year not checked against the Working Hours Act has no count.
            const bool bShown =
                (month.m_eStatus == EMonthStatus::Ok && columns[c].m_eColumn != EYearColumn::ArbzgFindings) ||
                columns[c].m_eColumn == EYearColumn::Cumulative;
            EXPECT_EQ(cell.strText, bShown ? YearCellText(month.m_figures, columns[c]) : "");
            EXPECT_EQ(cell.eAlign, EPrintAlign::Right);
            if (c > 0) {
                EXPECT_GT(cell.nX, row[1 + c].nX);
            }
        }
    }
    // Minus balances in red, everything else black.
    const std::vector<CTextRun> feb = RowOf(page, "Februar");
    EXPECT_EQ(feb[2 + 2].strText, "-10:00");
    EXPECT_EQ(feb[2 + 2].colour, kPrintRed);
    EXPECT_EQ(feb[2 + 3].colour, kPrintRed); // cumulative -8:00
    EXPECT_EQ(RowOf(page, "Januar")[2 + 2].colour, kPrintBlack);

    const std::vector<CTextRun> total = RowOf(page, "Summe");
    ASSERT_EQ(total.size(), 2 + columns.size());
    EXPECT_EQ(total[2 + 2].strText, "-12:30");
    EXPECT_EQ(total[2 + 5].strText, std::to_string(1 + 2 + 4 + 5 + 6 + 8 + 9 + 10 + 11 + 12)); // sick days
    EXPECT_LT(total[0].nY, RowOf(page, "Dezember")[0].nY);
    // The running balance is no sum: it stands in the closing row below.
    EXPECT_EQ(total[2 + 3].strText, "");
    const std::vector<CTextRun> closing = RowOf(page, "Stand Dezember");
    ASSERT_EQ(closing.size(), total.size());
    EXPECT_EQ(closing[2 + 3].strText, "-12:30");
    EXPECT_EQ(closing[2 + 3].colour, kPrintRed);
    EXPECT_LT(closing[0].nY, total[0].nY);
    EXPECT_EQ(FindRun(page, "Übertrag aus 2010"), nullptr); // no year before
    // What the columns count, under the table, by the page's short headings.
    for (const YearColumn& column : columns)
        EXPECT_NE(FindRun(page, YearColumnExplanation(column, true)), nullptr) << column.m_szShortHeader;
    EXPECT_NE(FindRun(page, "Urlaub: Tage mit der Schicht ‚Urlaub'"), nullptr);
    // The July file is named under the table with its message.
    EXPECT_NE(FindRun(page, "Juli: 2011-07.hlx: Unerwartetes Dateiformat."), nullptr);
}

TEST(YearPage, ChartBarsFollowTheBalances) {
    const YearSummary summary = Year();
    const CPrintPage page = ComposeYearPage(summary, kDate);
    const std::vector<CPrintRect> bars = Bars(page);
    // One bar per counted month, left to right; a bar of 0:00 has no height.
    ASSERT_EQ(bars.size(), 10u);
    std::vector<const YearMonth*> counted;
    for (const YearMonth& month : summary.m_months)
        if (month.m_eStatus == EMonthStatus::Ok)
            counted.push_back(&month);
    int nZeroY = 0;
    for (size_t i = 0; i < bars.size(); ++i) {
        const int64_t nBalance = counted[i]->m_figures.m_nBalanceMinutes;
        EXPECT_EQ(bars[i].fill, nBalance < 0 ? kPrintRed : kPrintGreen) << "month " << counted[i]->m_nMonth;
        EXPECT_EQ(bars[i].nHeight == 0, nBalance == 0);
        if (nBalance > 0)
            nZeroY = bars[i].nY - bars[i].nHeight; // the bar stands on the zero line
    }
    // Heights in proportion: August's +15:00 is 7.5 times January's +2:00.
    EXPECT_NEAR(double(bars[5].nHeight) / bars[0].nHeight, 7.5, 0.1);
    // Bars under the target hang from the zero line.
    EXPECT_EQ(bars[1].nY, nZeroY);
    EXPECT_NEAR(double(bars[1].nHeight) / bars[0].nHeight, 5.0, 0.1);

    // The cumulative line: eleven blue segments from January to December,
    // the last ending at December's running balance, below the first.
    std::vector<CPrintLine> segments;
    for (const CPrintLine& line : page.m_lines)
        if (line.colour == kPrintBlue && line.nWidth == 6)
            segments.push_back(line);
    ASSERT_EQ(segments.size(), 11u);
    for (size_t i = 1; i < segments.size(); ++i) {
        EXPECT_EQ(segments[i].nX1, segments[i - 1].nX2);
        EXPECT_EQ(segments[i].nY1, segments[i - 1].nY2);
    }
    EXPECT_LT(segments.back().nY2, segments.front().nY1);

    // Each month's short name stands centred under its bar, below the chart
    // (the table above has a "Mai" of its own).
    const char* const kShort[12] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                    "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    const auto nameUnderChart = [&](const char* pszName) -> const CTextRun* {
        for (const CTextRun& run : page.m_runs)
            if (run.strText == pszName && run.nY < segments.front().nY1 && run.nY < -1500)
                return &run;
        return nullptr;
    };
    for (int m = 0; m < 12; ++m) {
        const CTextRun* pName = nameUnderChart(kShort[m]);
        ASSERT_NE(pName, nullptr) << kShort[m];
        EXPECT_EQ(pName->eAlign, EPrintAlign::Centre);
        const int nCentre = m < 11 ? segments[m].nX1 : segments[10].nX2;
        EXPECT_EQ(pName->nX, nCentre);
    }
    for (size_t i = 0; i < bars.size(); ++i)
        EXPECT_EQ(bars[i].nX + bars[i].nWidth / 2, nameUnderChart(kShort[counted[i]->m_nMonth - 1])->nX);
}

TEST(YearPage, CarryOverRowAndTheLineFromIt) {
    std::vector<YearMonthInput> inputs = {Month(1, 60), Month(2, -30)};
    YearMonthInput before = Month(12, 450);
    before.m_nYear = 2010;
    before.m_figures.m_strVacationRemaining = "21.5";
    inputs.push_back(before);
    inputs[1].m_figures.m_strVacationRemaining = "27.5";
    const YearSummary summary = SummarizeYear(inputs, 2011);
    const CPrintPage page = ComposeYearPage(summary, kDate);
    const std::vector<CTextRun> carried = RowOf(page, "Übertrag aus 2010");
    ASSERT_EQ(carried.size(), 2 + YearColumns().size());
    EXPECT_EQ(carried[2 + 3].strText, "7:30");
    EXPECT_GT(carried[0].nY, RowOf(page, "Januar")[0].nY);
    EXPECT_EQ(RowOf(page, "Januar")[2 + 3].strText, "8:30");
    EXPECT_EQ(RowOf(page, "Stand Februar")[2 + 3].strText, "8:00");
    const size_t nRemainder = 2 + ColumnIndex(EYearColumn::VacationRemaining);
    EXPECT_EQ(RowOf(page, "Stand Februar")[nRemainder].strText, "27,5");
    EXPECT_EQ(RowOf(page, "Februar")[nRemainder].strText, "27,5");

    // Twelve segments: the first from the carry-over at the chart's left edge.
    std::vector<CPrintLine> segments;
    for (const CPrintLine& line : page.m_lines)
        if (line.colour == kPrintBlue && line.nWidth == 6)
            segments.push_back(line);
    ASSERT_EQ(segments.size(), 12u);
    EXPECT_LT(segments[0].nX1, segments[0].nX2);
    // 7:30 lies above zero, 8:30 higher still.
    EXPECT_GT(segments[0].nY2, segments[0].nY1);
}

SArbzgFinding Finding(int nYear, int nMonth, int nDay) {
    SArbzgFinding f;
    f.nYear = nYear;
    f.nMonth = nMonth;
    f.nDay = nDay;
    f.strRule = "§3";
    return f;
}

TEST(YearPage, ArbzgColumnCountsTheFindingsAndSaysWhatTheyAre) {
    // The most a page holds above the chart: the carry-over row and three
    // lines of notes, the third of which says more follow.
    std::vector<YearMonthInput> inputs{Month(1, 0), Month(2, 0), Month(12, 0)};
    inputs.back().m_nYear = 2010;
    for (const char* pszName : {"a.hlx", "b.hlx", "c.hlx", "d.hlx"})
        inputs.push_back(MonthInputFromError(pszName, "Unerwartetes Dateiformat."));
    YearSummary summary = SummarizeYear(inputs, 2011);
    const size_t nColumn = 2 + ColumnIndex(EYearColumn::ArbzgFindings);

    // Unchecked: nothing in the column, and no word about findings.
    CPrintPage page = ComposeYearPage(summary, kDate);
    EXPECT_EQ(RowOf(page, "Januar")[nColumn].strText, "");
    EXPECT_EQ(RowOf(page, "Summe")[nColumn].strText, "");
    EXPECT_EQ(FindRun(page, kArbzgNotice), nullptr);

    // Findings in January, twice in February, one of the year before and one
    // in March, which has no file and so no figures.
    CountArbzgFindings(summary, {Finding(2010, 12, 31), Finding(2011, 1, 5), Finding(2011, 2, 1),
                                 Finding(2011, 2, 28), Finding(2011, 3, 1)});
    page = ComposeYearPage(summary, kDate);
    EXPECT_EQ(RowOf(page, "Januar")[nColumn].strText, "1");
    EXPECT_EQ(RowOf(page, "Februar")[nColumn].strText, "2");
    EXPECT_EQ(RowOf(page, "März")[nColumn].strText, ""); // not counted: no figures
    EXPECT_EQ(RowOf(page, "April")[nColumn].strText, "");
    EXPECT_EQ(RowOf(page, "Summe")[nColumn].strText, "3");
    EXPECT_EQ(RowOf(page, "Stand Februar")[nColumn].strText, "");
    const CTextRun* pNotice = FindRun(page, kArbzgNotice);
    ASSERT_NE(pNotice, nullptr);
    // Below the legend, clear of the chart's title.
    const CTextRun* pTitle = FindRun(page, kYearChartTitle);
    ASSERT_NE(pTitle, nullptr);
    EXPECT_GT(pNotice->nY, pTitle->nY + 30);
    for (const YearColumn& column : YearColumns())
        EXPECT_GT(FindRun(page, YearColumnExplanation(column, true))->nY, pNotice->nY);
}

TEST(YearPage, EverythingStaysOnThePageWhateverTheNumbers) {
    for (const int64_t nBalance : {int64_t(0), int64_t(1), int64_t(-1), INT64_MAX / 24, INT64_MIN / 24}) {
        std::vector<YearMonthInput> inputs;
        for (int m = 1; m <= 12; ++m)
            inputs.push_back(Month(m, m % 2 ? nBalance : -nBalance));
        const CPrintPage page = ComposeYearPage(SummarizeYear(inputs, 2011), kDate);
        for (const CTextRun& run : page.m_runs) {
            EXPECT_GE(run.nX, 0);
            EXPECT_LE(run.nX, 2970);
            EXPECT_LT(run.nY, 0);
            EXPECT_GT(run.nY, -2100);
        }
        for (const CPrintLine& line : page.m_lines)
            for (const auto& [nX, nY] : {std::pair{line.nX1, line.nY1}, std::pair{line.nX2, line.nY2}}) {
                EXPECT_GE(nX, 0);
                EXPECT_LE(nX, 2970);
                EXPECT_LE(nY, 0) << nBalance;
                EXPECT_GE(nY, -2100) << nBalance;
            }
        for (const CPrintRect& rect : page.m_rects) {
            EXPECT_GE(rect.nHeight, 0);
            EXPECT_LE(rect.nY, 0) << nBalance;
            EXPECT_GE(rect.nY - rect.nHeight, -2100) << nBalance;
        }
    }
}

} // namespace
