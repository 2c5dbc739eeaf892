// The composition of both print-outs: every variable text and every position of
// the time-sheet page and the notes page, without any device.
#include "print/page/NotesPage.h"
#include "print/page/NotesPrintLines.h"
#include "print/page/PrintDate.h"
#include "print/page/TimeSheetPage.h"
#include "print/page/TimeSheetPrintData.h"
#include "print/page/TimeSheetPrintText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Passed in ready-made so that the pages don't depend on the current day. The blank at the end
// belongs to the text, as PrintDateText produces it.
const std::string kDate = "DRUCKDATUM: 07.03.2010 ";

// A month in which every day has its own label, hours, shift and a note of
// three lines, so that a run out of place or missing shows.
CTimeSheetPrintData FullMonth() {
    CTimeSheetPrintData data;
    data.m_strTitle = "maerz.hlx";
    for (int d = 0; d < 31; ++d) {
        const std::string day = std::to_string(d + 1);
        data.m_strDayLabel[d] = "Label " + day;
        // Hours rise while minutes fall, so each day has its own pair: day 1 gets 0 and 59, day 31
        // gets 30 and 29. A swapped day or a swapped field therefore shows.
        data.m_nHours[d] = d;
        data.m_nMinutes[d] = 59 - d;
        data.m_strShift[d] = "Schicht " + day;
        data.m_strNoteDisplayLines[d] = {"n1 " + day, "n2 " + day, "n3 " + day};
    }
    data.m_nTargetHours = 160;
    data.m_nTargetMinutes = 5;
    // The totals arrive as finished texts. They don't match the sum of the hours above, which is
    // 465 before any minutes, so a page that calculated its own total would fail the tests.
    data.m_strTotalTime = "Stunden: 170  Minuten: 20";
    data.m_strBalance = "Stunden: 10  Minuten: 15";
    data.m_strBalanceSign = "Plus";
    // Index 0 is the yearly entitlement, 1 to 12 are the months and 13 is the remainder, as the
    // vacation block test lays them out.
    for (int i = 0; i < 14; ++i)
        data.m_strVacation[i] = "v" + std::to_string(i);
    return data;
}

// Prepare has to run before the page is composed, because note lines, their flags and the holiday
// marks are read from the prepared text, not only from the data.
CPrintPage Compose(const CTimeSheetPrintData& data) {
    TimeSheetPrintText text;
    text.Prepare(data);
    return ComposeTimeSheetPage(data, text, kDate);
}

// The runs that stand exactly at (nX, nY), in drawing order.
std::vector<const CTextRun*> RunsAt(const CPrintPage& page, int nX, int nY) {
    // The pointers refer to the runs inside the page, so they hold only while that page exists and
    // its list of runs stays unchanged.
    std::vector<const CTextRun*> found;
    for (const CTextRun& run : page.m_runs)
        if (run.nX == nX && run.nY == nY)
            found.push_back(&run);
    return found;
}

// The single run at a place; fails the test when there is none or several.
CTextRun RunAt(const CPrintPage& page, int nX, int nY) {
    // Records the failure without stopping and returns a default run when nothing was found.
    // Callers can then go on comparing fields without reading from an empty list. With several
    // runs the first one drawn is returned.
    const auto runs = RunsAt(page, nX, nY);
    EXPECT_EQ(runs.size(), 1u) << "runs at (" << nX << ", " << nY << ")";
    return runs.empty() ? CTextRun{} : *runs.front();
}

int CountColour(const CPrintPage& page, CPrintColour colour) {
    int n = 0;
    // The comparison yields 0 or 1, so the sum is the number of matches. Runs with empty text
    // count as well.
    for (const CTextRun& run : page.m_runs)
        n += run.colour == colour;
    return n;
}

} // namespace

// ---- The day table: one row of positions per pair of days ----

struct DayRowCase {
    int nLeftDay; // 0: the row has no left day
    int nRightDay;
    // Positions grow more negative down the page.
    int nDayY;
    // The three note lines stand below the day line and start at the column of the label.
    int nNoteY[3];
};

class DayRowPositions : public testing::TestWithParam<DayRowCase> {};

// Checks the left and right half of one table row with the same code; only the day number and the
// four column positions differ. RunAt also demands that no second run shares a place.
TEST_P(DayRowPositions, EveryTextOfTheRowStandsAtItsColumnAndLine) {
    const DayRowCase& row = GetParam();
    const CPrintPage page = Compose(FullMonth());

    struct Column {
        int nDay, nLabelX, nHoursX, nShiftX, nMarkX;
    };
    for (const Column& c :
         {Column{row.nLeftDay, 20, 400, 650, 850}, Column{row.nRightDay, 1000, 1380, 1630, 1830}}) {
        // Day 31 has no partner on the left. That half must be blank, and the remaining checks are
        // skipped because there is no day 0 to compare with.
        if (c.nDay == 0) {
            EXPECT_TRUE(RunsAt(page, c.nLabelX, row.nDayY).empty());
            continue;
        }
        const std::string day = std::to_string(c.nDay);
        const CTextRun label = RunAt(page, c.nLabelX, row.nDayY);
        EXPECT_EQ(label.strText, "Label " + day);
        EXPECT_EQ(label.colour, kPrintBlack);
        EXPECT_EQ(label.eAlign, EPrintAlign::Left);
        const CTextRun hours = RunAt(page, c.nHoursX, row.nDayY);
        // Follows from FullMonth, where index day - 1 holds that many hours and 59 minus the index
        // in minutes. Day 16 therefore reads "Std: 15  Min: 44".
        EXPECT_EQ(hours.strText,
                  "Std: " + std::to_string(c.nDay - 1) + "  Min: " + std::to_string(60 - c.nDay));
        EXPECT_EQ(hours.colour, kPrintBlack);
        const CTextRun shift = RunAt(page, c.nShiftX, row.nDayY);
        EXPECT_EQ(shift.strText, "Schicht " + day);
        EXPECT_EQ(shift.colour, kPrintBlack);
        // A day that is no holiday still gets a mark run, only with empty text. This keeps the
        // number of runs per day constant, which the month length test relies on.
        const CTextRun mark = RunAt(page, c.nMarkX, row.nDayY);
        EXPECT_EQ(mark.strText, "");
        EXPECT_EQ(mark.colour, kPrintRed);
        for (int i = 0; i < 3; ++i) {
            const CTextRun note = RunAt(page, c.nLabelX, row.nNoteY[i]);
            EXPECT_EQ(note.strText, "n" + std::to_string(i + 1) + " " + day);
            EXPECT_EQ(note.colour, kPrintBlue);
            EXPECT_EQ(note.eAlign, EPrintAlign::Left);
        }
    }
}

// Day n shares its row with day n + 15, and day 31 stands alone in the sixteenth. The first row is
// tighter than the others: its notes are 30 units apart instead of 35, and the second row follows
// after 135 units instead of 145. The positions can't be calculated from a single step, so they
// are listed one by one.
INSTANTIATE_TEST_SUITE_P(
    Rows, DayRowPositions,
    testing::Values(
        DayRowCase{1, 16, -150, {-185, -215, -245}}, DayRowCase{2, 17, -285, {-320, -355, -390}},
        DayRowCase{3, 18, -430, {-465, -500, -535}}, DayRowCase{4, 19, -575, {-610, -645, -680}},
        DayRowCase{5, 20, -720, {-755, -790, -825}}, DayRowCase{6, 21, -865, {-900, -935, -970}},
        DayRowCase{7, 22, -1010, {-1045, -1080, -1115}}, DayRowCase{8, 23, -1155, {-1190, -1225, -1260}},
        DayRowCase{9, 24, -1300, {-1335, -1370, -1405}}, DayRowCase{10, 25, -1445, {-1480, -1515, -1550}},
        DayRowCase{11, 26, -1590, {-1625, -1660, -1695}}, DayRowCase{12, 27, -1735, {-1770, -1805, -1840}},
        DayRowCase{13, 28, -1880, {-1915, -1950, -1985}}, DayRowCase{14, 29, -2025, {-2060, -2095, -2130}},
        DayRowCase{15, 30, -2170, {-2205, -2240, -2275}}, DayRowCase{0, 31, -2315, {-2350, -2385, -2420}}));

// ---- Month length: the rows a month lacks print nothing, notes included ----

struct MonthLengthCase {
    const char* pszName;
    // Text flags rather than booleans: "NEIN" removes the day, and an empty text keeps it.
    const char* pszHasDay30;
    const char* pszHasDay31;
    bool bDay30;
    bool bDay31;
};

class MonthLength : public testing::TestWithParam<MonthLengthCase> {};

// The fixture keeps labels, hours and notes for 31 days in every case, so a missing row is the
// work of the flags and not of missing data.
TEST_P(MonthLength, PrintsExactlyTheDaysOfTheMonth) {
    const MonthLengthCase& c = GetParam();
    CTimeSheetPrintData data = FullMonth();
    data.m_strHasDay30 = c.pszHasDay30;
    data.m_strHasDay31 = c.pszHasDay31;
    const CPrintPage page = Compose(data);

    // Day 29 is printed whatever the month.
    EXPECT_EQ(RunAt(page, 1000, -2025).strText, "Label 29");
    EXPECT_EQ(RunAt(page, 1000, -2130).strText, "n3 29");

    const struct {
        bool bExpected;
        int nDayY;
        int nNoteY;
    } rows[] = {{c.bDay30, -2170, -2205}, {c.bDay31, -2315, -2350}};
    for (const auto& row : rows) {
        // The four columns of the right half, where days 30 and 31 stand: label, hours, shift and
        // holiday mark.
        for (int nX : {1000, 1380, 1630, 1830})
            EXPECT_EQ(RunsAt(page, nX, row.nDayY).size(), row.bExpected ? 1u : 0u) << nX << ", " << row.nDayY;
        EXPECT_EQ(RunsAt(page, 1000, row.nNoteY).size(), row.bExpected ? 1u : 0u);
    }

    // Header 2, per day 4 + 3 notes, rule 1, totals 6, vacation 28.
    const int nDays = 29 + c.bDay30 + c.bDay31;
    // Catches anything the checks above don't look at, such as the second and third note line of a
    // removed day. With 31 days the page has 254 runs, with 30 it has 247 and with 29 it has 240.
    // Runs with empty text are included.
    EXPECT_EQ(page.m_runs.size(), static_cast<size_t>(2 + 7 * nDays + 1 + 6 + 28));
}

// The last case shows that the comparison is exact: neither "OK" nor the lower-case "nein" removes
// a day.
INSTANTIATE_TEST_SUITE_P(Months, MonthLength,
                         testing::Values(MonthLengthCase{"Days31", "", "", true, true},
                                         MonthLengthCase{"Days30", "", "NEIN", true, false},
                                         MonthLengthCase{"Days28", "NEIN", "NEIN", false, false},
                                         MonthLengthCase{"OnlyNeinCounts", "OK", "nein", true, true}),
                         [](const auto& info) { return std::string(info.param.pszName); });

// ---- Texts of a day: hours format and the holiday mark ----

struct DayTextCase {
    const char* pszName;
    int nHours;
    int nMinutes;
    // An integer because a check box can have a third state, 2, and only the value 1 counts as a
    // holiday.
    int bHoliday;
    const char* pszHours;
    const char* pszMark;
};

class DayTexts : public testing::TestWithParam<DayTextCase> {};

// Index 4 is day 5, found in the left half at -720. The time and the mark are set together, so one
// page shows both texts.
TEST_P(DayTexts, HoursAndHolidayMark) {
    const DayTextCase& c = GetParam();
    CTimeSheetPrintData data = FullMonth();
    data.m_nHours[4] = c.nHours;
    data.m_nMinutes[4] = c.nMinutes;
    data.m_bHoliday[4] = c.bHoliday;
    const CPrintPage page = Compose(data);

    EXPECT_EQ(RunAt(page, 400, -720).strText, c.pszHours);
    const CTextRun mark = RunAt(page, 850, -720);
    EXPECT_EQ(mark.strText, c.pszMark);
    EXPECT_EQ(mark.colour, kPrintRed);
    // Only day 5 carries a mark.
    int nMarks = 0;
    // Counts by text and not by colour, because the empty marks of the other days are red too.
    for (const CTextRun& run : page.m_runs)
        nMarks += run.strText == "FT";
    EXPECT_EQ(nMarks, std::string(c.pszMark).empty() ? 0 : 1);
}

// Negative values are printed as they stand, with a sign on each number and no carry between
// minutes and hours.
INSTANTIATE_TEST_SUITE_P(Days, DayTexts,
                         testing::Values(DayTextCase{"Worked", 8, 30, 0, "Std: 8  Min: 30", ""},
                                         DayTextCase{"NoTime", 0, 0, 0, "Std: 0  Min: 0", ""},
                                         DayTextCase{"Holiday", 0, 0, 1, "Std: 0  Min: 0", "FT"},
                                         DayTextCase{"Negative", -3, -7, 0, "Std: -3  Min: -7", ""},
                                         DayTextCase{"ThirdCheckStateIsNoMark", 1, 2, 2, "Std: 1  Min: 2",
                                                     ""}),
                         [](const auto& info) { return std::string(info.param.pszName); });

// ---- Note lines: the first three non-empty display lines, each at its own place ----

struct NoteCase {
    const char* pszName;
    std::vector<std::string> lines;
    std::vector<const char*> printed; // per slot, nullptr for none
};

class NoteLines : public testing::TestWithParam<NoteCase> {};

// Prepares the text itself instead of using Compose, because the flags in it are checked along
// with the page.
TEST_P(NoteLines, PrintsFlaggedLinesInTheirSlots) {
    const NoteCase& c = GetParam();
    CTimeSheetPrintData data = FullMonth();
    data.m_strNoteDisplayLines[16] = c.lines; // day 17, right column, second row
    TimeSheetPrintText text;
    text.Prepare(data);
    const CPrintPage page = ComposeTimeSheetPage(data, text, kDate);

    const int nNoteY[3] = {-320, -355, -390};
    for (int i = 0; i < 3; ++i) {
        // The flag and the drawn run have to agree: a slot without text has its flag off and gets
        // no run at all, unlike the holiday mark, which is drawn empty.
        EXPECT_EQ(text.m_bNoteLine[16][i], c.printed[i] != nullptr) << "slot " << i;
        const auto runs = RunsAt(page, 1000, nNoteY[i]);
        if (c.printed[i] == nullptr) {
            EXPECT_TRUE(runs.empty()) << "slot " << i;
        } else {
            // Has to stop the test here, since the next lines read the first element.
            ASSERT_EQ(runs.size(), 1u) << "slot " << i;
            EXPECT_EQ(runs[0]->strText, c.printed[i]);
            EXPECT_EQ(runs[0]->colour, kPrintBlue);
        }
    }
}

// A line's slot is its position in the list, so in "a", "", "c" the third line stays in the third
// slot and doesn't move up. Lines after the third are dropped, even if an earlier slot is empty. A
// single blank counts as text and is printed.
INSTANTIATE_TEST_SUITE_P(
    Notes, NoteLines,
    testing::Values(NoteCase{"Empty", {}, {nullptr, nullptr, nullptr}},
                    NoteCase{"OneLine", {"Arzt 9 Uhr"}, {"Arzt 9 Uhr", nullptr, nullptr}},
                    NoteCase{"ThreeLines", {"a", "b", "c"}, {"a", "b", "c"}},
                    NoteCase{"FiveLinesPrintTheFirstThree", {"a", "b", "c", "d", "e"}, {"a", "b", "c"}},
                    NoteCase{"EmptyLineKeepsItsSlot", {"a", "", "c"}, {"a", nullptr, "c"}},
                    NoteCase{"BlankLineIsText", {" ", "b"}, {" ", "b", nullptr}}),
    [](const auto& info) { return std::string(info.param.pszName); });

// The same object is prepared three times, as when one text serves several prints. Each call has
// to reset what the previous one set; otherwise a deleted note or a removed holiday would appear
// on the next page.
TEST(NoteLines, PrepareForgetsTheLinesOfTheLastPrint) {
    CTimeSheetPrintData data = FullMonth();
    TimeSheetPrintText text;
    text.Prepare(data);
    data.m_strNoteDisplayLines[0].clear();
    data.m_bHoliday[2] = 1;
    text.Prepare(data);
    EXPECT_EQ(text.m_strNoteLine[0][0], "");
    // All three flags are checked, because each slot was filled by the first call and clearing the
    // list leaves no line to overwrite them.
    EXPECT_FALSE(text.m_bNoteLine[0][0] || text.m_bNoteLine[0][1] || text.m_bNoteLine[0][2]);
    data.m_bHoliday[2] = 0;
    text.Prepare(data);
    EXPECT_EQ(text.m_strHolidayMark[2], "");
}

// ---- Header, totals block and vacation block ----

TEST(TimeSheetPage, HeaderAndRuleLine) {
    const CPrintPage page = Compose(FullMonth());
    EXPECT_EQ(page.m_strDocName, "Horalux");
    EXPECT_EQ(page.m_font.strFace, "Times New Roman");
    EXPECT_EQ(page.m_font.nHeight, 40);
    EXPECT_EQ(page.m_font.nWeight, 100);

    // Compares whole runs at fixed places in the list, so the drawing order is tested too: the
    // title comes first, then the date on the same line.
    EXPECT_EQ(page.m_runs.front(),
              (CTextRun{1035, -50, EPrintAlign::Centre, kPrintGreen, "HORALUX - maerz.hlx"}));
    EXPECT_EQ(page.m_runs[1], (CTextRun{50, -50, EPrintAlign::Left, kPrintGreen, kDate}));
    // The rule is text, 76 underscores and a blank, centred like the title. Its width therefore
    // depends on the font checked above.
    EXPECT_EQ(RunAt(page, 1035, -2450),
              (CTextRun{1035, -2450, EPrintAlign::Centre, kPrintBlue, std::string(76, '_') + " "}));
    // Only the title and the date are green, so a third green run would mean that something in the
    // body has the wrong colour.
    EXPECT_EQ(CountColour(page, kPrintGreen), 2);
}

// Pairs the sign text with the colour expected for the balance value; the other runs of the block
// stay blue in each case.
struct BalanceCase {
    const char* pszName;
    const char* pszSign;
    CPrintColour colour;
};

class BalanceColour : public testing::TestWithParam<BalanceCase> {};

TEST_P(BalanceColour, TotalsBlock) {
    CTimeSheetPrintData data = FullMonth();
    data.m_strBalanceSign = GetParam().pszSign;
    const CPrintPage page = Compose(data);

    // Labels stand at 20 and values at 450. The target is put together from the two numbers,
    // without padding the 5 to two digits, while total and balance are printed as the texts given.
    // The sign is not printed; it only chooses the colour of the balance.
    const CTextRun expected[] = {
        {20, -2510, EPrintAlign::Left, kPrintBlue, "SOLLSTUNDEN:"},
        {20, -2610, EPrintAlign::Left, kPrintBlue, "GESAMT - STUNDEN:"},
        {20, -2660, EPrintAlign::Left, kPrintBlue, "PLUS/MINUS - STUNDEN:"},
        {450, -2510, EPrintAlign::Left, kPrintBlue, "Stunden: 160  Minuten: 5"},
        {450, -2610, EPrintAlign::Left, kPrintBlue, "Stunden: 170  Minuten: 20"},
        {450, -2660, EPrintAlign::Left, GetParam().colour, "Stunden: 10  Minuten: 15"},
    };
    for (const CTextRun& run : expected)
        EXPECT_EQ(RunAt(page, run.nX, run.nY), run) << run.strText;
}

// Only the exact word "Minus" turns the balance red. An empty or differently written sign falls
// back to blue.
INSTANTIATE_TEST_SUITE_P(Signs, BalanceColour,
                         testing::Values(BalanceCase{"Plus", "Plus", kPrintBlue},
                                         BalanceCase{"Minus", "Minus", kPrintRed},
                                         BalanceCase{"Empty", "", kPrintBlue},
                                         BalanceCase{"OnlyTheExactWord", "minus", kPrintBlue}),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST(TimeSheetPage, VacationBlock) {
    const CPrintPage page = Compose(FullMonth());
    // The values don't run straight down the page. The left side holds indices 0 to 6, while the
    // right side starts with 13, the remaining leave, and goes on with 7 to 12 for July to
    // December.
    const struct {
        int nY;
        const char *pszLeft, *pszLeftValue, *pszRight, *pszRightValue;
    } rows[] = {
        {-2510, "Gesamturlaub:", "v0", "Resturlaub:", "v13"},
        {-2560, "Genommen Januar:", "v1", "Genommen Juli:", "v7"},
        {-2610, "Genommen Februar:", "v2", "Genommen August:", "v8"},
        {-2660, "Genommen März:", "v3", "Genommen September:", "v9"},
        {-2710, "Genommen April:", "v4", "Genommen Oktober:", "v10"},
        {-2760, "Genommen Mai:", "v5", "Genommen November:", "v11"},
        {-2810, "Genommen Juni:", "v6", "Genommen Dezember:", "v12"},
    };
    for (const auto& row : rows) {
        // The first line, with the yearly and the remaining leave, has blue labels and the months
        // have black ones. The values are black throughout.
        const CPrintColour label = row.nY == -2510 ? kPrintBlue : kPrintBlack;
        EXPECT_EQ(RunAt(page, 1050, row.nY), (CTextRun{1050, row.nY, EPrintAlign::Left, label, row.pszLeft}));
        EXPECT_EQ(RunAt(page, 1370, row.nY),
                  (CTextRun{1370, row.nY, EPrintAlign::Left, kPrintBlack, row.pszLeftValue}));
        EXPECT_EQ(RunAt(page, 1520, row.nY),
                  (CTextRun{1520, row.nY, EPrintAlign::Left, label, row.pszRight}));
        EXPECT_EQ(RunAt(page, 1865, row.nY),
                  (CTextRun{1865, row.nY, EPrintAlign::Left, kPrintBlack, row.pszRightValue}));
    }
}

TEST(TimeSheetPage, MissingDataLeavesBlanksAndPrintsZeros) {
    const CTimeSheetPrintData empty; // a new document: no labels, no notes, no vacation
    const CPrintPage page = Compose(empty);
    EXPECT_EQ(page.m_runs.front().strText, "HORALUX - ");
    // RunAt demands exactly one run, so this also shows that a missing label is drawn as empty
    // text and not left out.
    EXPECT_EQ(RunAt(page, 20, -150).strText, "");
    EXPECT_EQ(RunAt(page, 1380, -2315).strText, "Std: 0  Min: 0");
    EXPECT_EQ(RunAt(page, 450, -2510).strText, "Stunden: 0  Minuten: 0");
    EXPECT_EQ(RunAt(page, 1865, -2510).strText, "");
    // Nine in all: the rule, three labels and two values of the totals block, the balance, which
    // is blue because its sign is empty, and the labels for yearly and remaining leave. Notes
    // would be blue as well, but there are none.
    EXPECT_EQ(CountColour(page, kPrintBlue), 1 + 5 + 1 + 2); // rule, totals block, two labels
}

// ---- The notes page ----

struct NotesPageCase {
    const char* pszName;
    std::vector<std::string> lines;
    // Only the lines that must appear, in drawing order. The slot gives the position, so a gap in
    // the numbers stands for an empty line.
    std::vector<std::pair<int, const char*>> printed; // slot and text
};

class NotesPageLines : public testing::TestWithParam<NotesPageCase> {};

// Four runs are fixed: title, date and two rules. The lines come between the rules, which puts the
// first at index 3 and the lower rule at the end of the list.
TEST_P(NotesPageLines, LinesStandInTheirSlots) {
    const NotesPageCase& c = GetParam();
    CNotesPrintLines lines;
    lines.Prepare(c.lines);
    const CPrintPage page = ComposeNotesPage("juni.hlx", lines, kDate);

    // Has to stop on a mismatch, since the loop below reads runs by index.
    ASSERT_EQ(page.m_runs.size(), 4 + c.printed.size());
    EXPECT_EQ(page.m_runs[0],
              (CTextRun{1035, -50, EPrintAlign::Centre, kPrintGreen, "HORALUX - NOTIZEN - juni.hlx"}));
    EXPECT_EQ(page.m_runs[1], (CTextRun{50, -50, EPrintAlign::Left, kPrintGreen, kDate}));
    const std::string rule(59, '_');
    EXPECT_EQ(page.m_runs[2], (CTextRun{1035, -250, EPrintAlign::Centre, kPrintBlue, rule}));
    EXPECT_EQ(page.m_runs.back(), (CTextRun{1035, -1990, EPrintAlign::Centre, kPrintBlue, rule}));
    for (size_t i = 0; i < c.printed.size(); ++i) {
        const auto& [nSlot, pszText] = c.printed[i];
        // Slots are 40 units apart from -500 on, so slot 3 stands at -620 whether or not slots 1
        // and 2 hold text.
        EXPECT_EQ(page.m_runs[3 + i],
                  (CTextRun{400, -500 - 40 * nSlot, EPrintAlign::Left, kPrintBlack, pszText}));
    }
}

// Numbers its texts from 1 while slots count from 0, so slot 31 holds "Zeile 32".
std::vector<std::string> NumberedLines(int n) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i)
        lines.push_back("Zeile " + std::to_string(i));
    return lines;
}

// The pad has 32 slots and the 33rd line is dropped without a trace on the page. Empty lines use
// up a slot but produce no run.
INSTANTIATE_TEST_SUITE_P(
    Pad, NotesPageLines,
    testing::Values(NotesPageCase{"Empty", {}, {}},
                    NotesPageCase{"OneLine", {"Einkaufen"}, {{0, "Einkaufen"}}},
                    NotesPageCase{"GapsKeepTheirSlots", {"a", "", "", "d", ""}, {{0, "a"}, {3, "d"}}},
                    NotesPageCase{"ThirtyThreeLinesPrintThirtyTwo",
                                  NumberedLines(33),
                                  {{0, "Zeile 1"},   {1, "Zeile 2"},   {2, "Zeile 3"},   {3, "Zeile 4"},
                                   {4, "Zeile 5"},   {5, "Zeile 6"},   {6, "Zeile 7"},   {7, "Zeile 8"},
                                   {8, "Zeile 9"},   {9, "Zeile 10"},  {10, "Zeile 11"}, {11, "Zeile 12"},
                                   {12, "Zeile 13"}, {13, "Zeile 14"}, {14, "Zeile 15"}, {15, "Zeile 16"},
                                   {16, "Zeile 17"}, {17, "Zeile 18"}, {18, "Zeile 19"}, {19, "Zeile 20"},
                                   {20, "Zeile 21"}, {21, "Zeile 22"}, {22, "Zeile 23"}, {23, "Zeile 24"},
                                   {24, "Zeile 25"}, {25, "Zeile 26"}, {26, "Zeile 27"}, {27, "Zeile 28"},
                                   {28, "Zeile 29"}, {29, "Zeile 30"}, {30, "Zeile 31"}, {31, "Zeile 32"}}}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST(NotesPage, LastSlotIsAtMinus1740) {
    CNotesPrintLines lines;
    // More lines than fit, to show where the page ends: the last slot is at -500 - 40 * 31 =
    // -1740, and the next place, -1780, must stay free.
    lines.Prepare(NumberedLines(40));
    const CPrintPage page = ComposeNotesPage("", lines, kDate);
    EXPECT_EQ(RunAt(page, 400, -1740).strText, "Zeile 32");
    EXPECT_TRUE(RunsAt(page, 400, -1780).empty());
    // Without a file name the title keeps its prefix, including the blank after the last dash.
    EXPECT_EQ(page.m_runs[0].strText, "HORALUX - NOTIZEN - ");
}

// ---- The print date ----

TEST(PrintDate, DayMonthYearWithLeadingZerosAndTrailingBlank) {
    // std::tm counts years from 1900 and months from 0, so 110 and 2 mean March 2010. The first
    // date needs a leading zero for both day and month, the second for neither.
    std::tm date{};
    date.tm_year = 2010 - 1900;
    date.tm_mon = 2;
    date.tm_mday = 7;
    EXPECT_EQ(PrintDateText(date), "DRUCKDATUM: 07.03.2010 ");
    date.tm_year = 1999 - 1900;
    date.tm_mon = 11;
    date.tm_mday = 31;
    EXPECT_EQ(PrintDateText(date), "DRUCKDATUM: 31.12.1999 ");
}
