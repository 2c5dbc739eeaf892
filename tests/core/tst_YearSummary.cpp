// The year overview's numbers: where a file's month is found, what a month
// adds up to, and how the months of a folder make up the year.
#include "TestSupport.h"

#include "calendar/MonthPlacement.h"
#include "worktime/WorkTimes.h"
#include "year/YearSummary.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// ---- Placement ----

struct PlaceCase {
    const char* pszText;
    // Zero in both fields is the expected answer for a text that gives no month. The tests compare
    // the whole MonthPlace, so a text with a readable year but no usable month must not leave the
    // year behind.
    int nYear;
    int nMonth;
};

// GoogleTest prints the parameter of a failed case through this operator. It finds it by
// argument-dependent lookup, so the operator has to stay in the namespace of PlaceCase.
std::ostream& operator<<(std::ostream& os, const PlaceCase& c) {
    return os << '"' << c.pszText << '"';
}

class LongDatePlacement : public testing::TestWithParam<PlaceCase> {};

TEST_P(LongDatePlacement, ReadsTheMonthOrNothing) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(PlaceByLongDate(c.pszText), (MonthPlace{c.nYear, c.nMonth}));
}

// The weekday may be left out, the day may have one digit and blanks around the text are ignored.
// Everything else has to fit to the end: text after the year, a fifth year digit, day 32, a
// missing year, small letters or a German date each give no month.
INSTANTIATE_TEST_SUITE_P(
    Texts, LongDatePlacement,
    testing::Values(PlaceCase{"Monday, March 01, 2010", 2010, 3},
                    PlaceCase{"Tuesday, February 01, 2011", 2011, 2},
                    PlaceCase{"Thursday, December 01, 2011", 2011, 12},
                    PlaceCase{"  Saturday, January 01, 2011  ", 2011, 1},
                    PlaceCase{"March 01, 2010", 2010, 3}, PlaceCase{"Monday, March 1, 2010", 2010, 3},
                    PlaceCase{"", 0, 0}, PlaceCase{"Monday, Mars 01, 2010", 0, 0},
                    PlaceCase{"Monday, March 01", 0, 0}, PlaceCase{"Monday, March 01, 2010 x", 0, 0},
                    PlaceCase{"Monday, March 32, 2010", 0, 0}, PlaceCase{"Monday, March 01, 20100", 0, 0},
                    PlaceCase{"Montag, 01. März 2010", 0, 0}, PlaceCase{"monday, march 01, 2010", 0, 0}));

class DayLabelPlacement : public testing::TestWithParam<PlaceCase> {};

TEST_P(DayLabelPlacement, ReadsTheFirstDate) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(PlaceByDayLabel(c.pszText), (MonthPlace{c.nYear, c.nMonth}));
}

// The date may stand anywhere in the label, but it needs two digits for day and month and four for
// the year, with no further digit touching it. The day is not held against the length of its
// month: 31.02.2010 is placed in February, while day 00 and month 13 are refused.
INSTANTIATE_TEST_SUITE_P(Labels, DayLabelPlacement,
                         testing::Values(PlaceCase{" 01.03.2010  (Montag)", 2010, 3},
                                         PlaceCase{"02.03.2010   Dienstag", 2010, 3},
                                         PlaceCase{"31.02.2010  (Mittwoch)", 2010, 2},
                                         PlaceCase{"Frühdienst 05.11.2012", 2012, 11},
                                         PlaceCase{"Falsches Datum!", 0, 0}, PlaceCase{"", 0, 0},
                                         PlaceCase{"01.13.2010", 0, 0}, PlaceCase{"00.03.2010", 0, 0},
                                         PlaceCase{"1.3.2010", 0, 0}, PlaceCase{"101.03.2010", 0, 0},
                                         PlaceCase{"01.03.20101", 0, 0}));

class FileNamePlacement : public testing::TestWithParam<PlaceCase> {};

TEST_P(FileNamePlacement, ReadsYearAndMonth) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(PlaceByFileName(c.pszText), (MonthPlace{c.nYear, c.nMonth}));
}

// A numeric month has to be joined to the year: 12.03.2011 gives March, the number next to the
// year, and "Kopie 1 2011" gives nothing because only a blank lies between. A month's name has to
// be a whole word, so "Maier" is not read as Mai, yet it may touch the year as in "Dezember2011".
INSTANTIATE_TEST_SUITE_P(
    Names, FileNamePlacement,
    testing::Values(PlaceCase{"2011-03.hlx", 2011, 3}, PlaceCase{"2011_3.hlx", 2011, 3},
                    PlaceCase{"Zeit 2011.12.hlx", 2011, 12}, PlaceCase{"03.2011.hlx", 2011, 3},
                    PlaceCase{"12.03.2011.hlx", 2011, 3}, PlaceCase{"März 2011.hlx", 2011, 3},
                    PlaceCase{"maerz-2011.hlx", 2011, 3}, PlaceCase{"OKTOBER_2012.hlx", 2012, 10},
                    PlaceCase{"june 2010.hlx", 2010, 6}, PlaceCase{"2011-13.hlx", 0, 0},
                    PlaceCase{"kaputt.hlx", 0, 0}, PlaceCase{"März.hlx", 0, 0}, PlaceCase{"2011.hlx", 0, 0},
                    PlaceCase{"20111-03.hlx", 0, 0},
                    // Names as people give them: a copy's number or a year alone is no month.
                    PlaceCase{"2011-04.hlx", 2011, 4}, PlaceCase{"04-2011.hlx", 2011, 4},
                    PlaceCase{"April 2011.hlx", 2011, 4}, PlaceCase{"2011_04_April.hlx", 2011, 4},
                    PlaceCase{"Kopie 1 2011-04.hlx", 2011, 4}, PlaceCase{"Kopie 1 2011.hlx", 0, 0},
                    PlaceCase{"Kopie 2 von 2011-04.hlx", 2011, 4}, PlaceCase{"März 2011 (2).hlx", 2011, 3},
                    PlaceCase{"MÄRZ 2011.hlx", 2011, 3}, PlaceCase{"Zeiten 2011.hlx", 0, 0},
                    PlaceCase{"Maier 2011.hlx", 0, 0}, PlaceCase{"Dezember2011.hlx", 2011, 12}));

// ---- One month ----

// A month of the given calendar with its labels and long date as the month
// selection writes them, and no hours.
CHoraluxDoc Month(int nYear, int nMonth) {
    CHoraluxDoc doc = NewDoc();
    // Indexed with nMonth - 1, so callers must pass a month from 1 to 12.
    static const char* const kEnglish[] = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
    char buf[64];
    // The weekday is fixed and often wrong for the date: 1 May 2011 was a Sunday. The tests that
    // read the month back from this text therefore also show that the weekday is not checked.
    std::snprintf(buf, sizeof buf, "Monday, %s 01, %04d", kEnglish[nMonth - 1], nYear);
    doc.m_strLongDate = buf;
    // All 31 rows get a label, also those past the end of the month, so a February document
    // carries "31.02." in its last row. Tests about hidden rows can thus not pass merely because a
    // label is empty.
    for (int d = 0; d < 31; ++d) {
        std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", d + 1, nMonth, nYear);
        doc.m_strDayLabel[d] = buf;
    }
    return doc;
}

// The name passed here holds no year or month, so the calendar behind the figures has to come from
// the document's own texts.
YearFigures Figures(const CHoraluxDoc& doc) {
    return MonthInputFromDocument(doc, "m.hlx").m_figures;
}

TEST(YearMonthFigures, WorkedTargetAndBalanceCountEveryRowAsTheFormDoes) {
    CHoraluxDoc doc = Month(2011, 4); // April: row 31 is hidden
    doc.m_nTargetHours = 159;
    doc.m_nTargetMinutes = 90; // counts as 160:30
    for (int d = 0; d < 31; ++d) {
        doc.m_nHours[d] = 5;
        doc.m_nMinutes[d] = 10;
    }
    // This replaces the 10 minutes the loop gave the last row, which is why the expected sum has
    // 30 * 10 - 15. Worked time is 9300 + 285 = 9585 minutes against a target of 9630, so the
    // balance is -45.
    doc.m_nMinutes[30] = -15; // a file may hold what the form refuses
    const YearFigures f = Figures(doc);
    EXPECT_EQ(f.m_nTargetMinutes, 160 * 60 + 30);
    EXPECT_EQ(f.m_nWorkedMinutes, 31 * 5 * 60 + 30 * 10 - 15);
    EXPECT_EQ(f.m_nBalanceMinutes, f.m_nWorkedMinutes - f.m_nTargetMinutes);
}

TEST(YearMonthFigures, SumsDoNotOverflowWithExtremeEntries) {
    CHoraluxDoc doc = Month(2011, 1);
    // A single row already exceeds 32 bits: 60 * INT32_MAX is 128849018820 minutes. Each product
    // must be widened before it is multiplied, since widening a result that has overflowed comes
    // too late.
    doc.m_nHours.fill(INT32_MAX);
    doc.m_nMinutes.fill(INT32_MIN);
    doc.m_nTargetHours = INT32_MIN;
    doc.m_nTargetMinutes = INT32_MIN;
    doc.m_nNightMinutes = INT32_MAX;
    // January has 31 days and every row has time entered, so all 31 rows count as night shifts and
    // the allowance is 31 times the minutes of one night.
    doc.m_strShift.fill("Nachtschicht");
    const YearFigures f = Figures(doc);
    // The cast stands on a factor inside the product so that the expected value is itself computed
    // in 64 bits.
    EXPECT_EQ(f.m_nWorkedMinutes, 31 * (60 * int64_t(INT32_MAX) + INT32_MIN));
    EXPECT_EQ(f.m_nTargetMinutes, 60 * int64_t(INT32_MIN) + INT32_MIN);
    EXPECT_EQ(f.m_nNightAllowanceMinutes, 31 * int64_t(INT32_MAX));
}

// Days with times count by the clock: seven nights entered as times are seven
// night shifts whatever their text, and a night's Sunday and holiday hours are
// those between 0:00 and 24:00 of that day, on whichever row they stand.
TEST(YearMonthFigures, DaysWithTimesCountByTheClock) {
    CHoraluxDoc doc = Month(2026, 3); // 1 March 2026 was a Sunday
    const auto times = [&](int nDay, int nBegin, int nEnd, int nBreak) {
        SDayTimes& day = doc.m_times.days[size_t(nDay - 1)];
        day.periods[0] = {nBegin, nEnd};
        day.nBreak = nBreak;
        const int nWorked = EvaluateDay(2026, 3, nDay, day).nWorked;
        doc.m_nHours[size_t(nDay - 1)] = nWorked / 60;
        doc.m_nMinutes[size_t(nDay - 1)] = nWorked % 60;
    };
    for (int nDay = 2; nDay <= 8; ++nDay)
        times(nDay, 22 * 60, 6 * 60, 0); // Monday to Sunday nights, no shift text
    // Saturday 7th into Sunday 8th: six hours of Sunday; Sunday 8th into Monday: two.
    times(14, 22 * 60 + 30, 1 * 60, 0);   // 23:00-01:00 is two hours, not more: no night shift;
                                          // Saturday into Sunday the 15th: one hour of Sunday
    times(20, 20 * 60, 23 * 60 + 30, 0);  // half an hour of night
    doc.m_strShift[19] = "Nachtschicht";  // its text no longer counts
    doc.m_nHours[0] = 5;                  // Sunday the 1st without times: the form's hours
    doc.m_bHoliday[9] = true;             // the 10th marked; the night of the 9th brings six hours
    times(9, 22 * 60, 6 * 60, 60);        // ... of which 7/8 worked after its hour of break
    doc.m_bHoliday[15] = true;            // a holiday with times that do not evaluate:
    doc.m_times.days[15].periods[0] = {8 * 60, SWorkPeriod::kEmpty};
    doc.m_nHours[15] = 2;                 // ... counts by the form
    const YearFigures f = Figures(doc);
    EXPECT_EQ(f.m_nNightShifts, 8); // 2nd to 9th
    EXPECT_EQ(f.m_nSundayMinutes, 5 * 60 + 6 * 60 + 2 * 60 + 60);
    EXPECT_EQ(f.m_nHolidayMinutes, 315 + 120); // 360 x 7/8, and the form's two hours
    EXPECT_EQ(f.m_nHolidayDays, 2);
}

// Sunday 22:00 to Monday 06:00 is two hours of Sunday work; without its times the row counts whole.
TEST(YearMonthFigures, SundayShiftBegunAt22CountsOnlyItsSundayHours) {
    CHoraluxDoc doc = Month(2026, 3);
    doc.m_times.days[0].periods[0] = {22 * 60, 6 * 60}; // Sunday 1st 22:00 to Monday 06:00
    doc.m_times.days[0].nBreak = 0;
    doc.m_nHours[0] = 8;
    EXPECT_EQ(Figures(doc).m_nSundayMinutes, 120);
    doc.m_times.days[0] = {};
    EXPECT_EQ(Figures(doc).m_nSundayMinutes, 480);
}

struct ShiftCase {
    const char* pszShift;
    // What one row with this text adds to each count. At most one of the four is set in a case, as
    // a shift text belongs to one kind or to none.
    int nVacation, nSick, nFree, nNight;
};

class ShiftTexts : public testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftTexts, CountAfterTrimmingAndIgnoringCase) {
    const ShiftCase& c = GetParam();
    CHoraluxDoc doc = Month(2011, 1);
    // Two rows carry the text and the expectations are doubled, so a count that is only set to one
    // instead of added up fails.
    doc.m_strShift[4] = c.pszShift;
    doc.m_strShift[5] = c.pszShift;
    doc.m_nHours[4] = doc.m_nHours[5] = 8; // worked, so that a night counts
    const YearFigures f = Figures(doc);
    EXPECT_EQ(f.m_nVacationDays, 2 * c.nVacation);
    EXPECT_EQ(f.m_nSickDays, 2 * c.nSick);
    EXPECT_EQ(f.m_nFreeDays, 2 * c.nFree);
    EXPECT_EQ(f.m_nNightShifts, 2 * c.nNight);
}

// After trimming blanks and tabs the whole text has to match. "Urlaubstag" and "Nacht" share a
// beginning with a known text but count as nothing, and a blank inside the word, as in "Ur laub",
// breaks the match too.
INSTANTIATE_TEST_SUITE_P(
    Texts, ShiftTexts,
    testing::Values(ShiftCase{"Urlaub ", 1, 0, 0, 0}, ShiftCase{"urlaub", 1, 0, 0, 0},
                    ShiftCase{"  URLAUB\t", 1, 0, 0, 0}, ShiftCase{"Krank", 0, 1, 0, 0},
                    ShiftCase{" kRaNk ", 0, 1, 0, 0}, ShiftCase{"Frei", 0, 0, 1, 0},
                    ShiftCase{"Nachtschicht", 0, 0, 0, 1}, ShiftCase{"nachtschicht   ", 0, 0, 0, 1},
                    ShiftCase{"Frühschicht", 0, 0, 0, 0}, ShiftCase{"Urlaubstag", 0, 0, 0, 0},
                    ShiftCase{"Ur laub", 0, 0, 0, 0}, ShiftCase{"Nacht", 0, 0, 0, 0},
                    ShiftCase{"                      ", 0, 0, 0, 0}, ShiftCase{"", 0, 0, 0, 0}));

TEST(YearMonthFigures, DaysCountOnlyWhereTheMonthHasThem) {
    // Row 30 of February and row 31 of April are hidden in the form; their hours
    // still count in the worked time, but nothing else does.
    for (const auto& [nMonth, nHiddenRow] : {std::pair{2, 29}, std::pair{4, 30}, std::pair{2, 30}}) {
        CHoraluxDoc doc = Month(2012, nMonth);
        // Three hours make the 180 minutes expected below. The same row is also ticked as a
        // holiday and marked as vacation, so one row shows that the worked time takes it and the
        // day counts do not.
        doc.m_nHours[nHiddenRow] = 3;
        doc.m_bHoliday[nHiddenRow] = true;
        doc.m_strShift[nHiddenRow] = "Urlaub";
        const YearFigures f = Figures(doc);
        EXPECT_EQ(f.m_nWorkedMinutes, 180) << nMonth << "/" << nHiddenRow;
        EXPECT_EQ(f.m_nVacationDays, 0);
        EXPECT_EQ(f.m_nHolidayDays, 0);
        EXPECT_EQ(f.m_nHolidayMinutes, 0);
    }
    // Row 29 of February is always shown, also in a common year.
    CHoraluxDoc doc = Month(2011, 2);
    // Index 28 is the 29th, a day February 2011 does not have. The sick day counts all the same,
    // because the day counts follow the rows the form shows and not the true length of the month.
    doc.m_strShift[28] = "Krank";
    EXPECT_EQ(Figures(doc).m_nSickDays, 1);
}

TEST(YearMonthFigures, SundaysComeFromTheCalendarNotFromTheLabels) {
    // March 2010 begins on a Monday: its Sundays are the 7th, 14th, 21st and 28th.
    CHoraluxDoc doc = Month(2010, 3);
    for (int d = 0; d < 31; ++d) {
        doc.m_nHours[d] = 1;
        doc.m_nMinutes[d] = d; // a different amount each day shows which days counted
        // Each label now claims a Sunday. If the labels were read, all 31 rows would be added
        // instead of four.
        doc.m_strDayLabel[d] += "  (Sonntag)";
    }
    // Row d holds day d + 1, so the four Sundays sit in rows 6, 13, 20 and 27 and bring just as
    // many minutes on top of their four hours: 240 + 66 = 306.
    EXPECT_EQ(Figures(doc).m_nSundayMinutes, 4 * 60 + 6 + 13 + 20 + 27);

    // 29 February 2012 was a Wednesday, 29 February 2016 a Monday; 2015 had none.
    CHoraluxDoc leap = Month(2032, 2); // 1, 8, 15, 22 and 29 February 2032 are Sundays
    // Every row gets an hour, including those past the 29th, so the five hours expected come from
    // choosing the right rows.
    leap.m_nHours.fill(1);
    EXPECT_EQ(Figures(leap).m_nSundayMinutes, 5 * 60);
    // 1 March 2015 was a Sunday too. A 29 February that rolled over into March would add a fifth
    // hour, so the true length of the month matters here, unlike in the count of sick days.
    CHoraluxDoc common = Month(2015, 2); // 1, 8, 15 and 22 February 2015
    common.m_nHours.fill(1);
    EXPECT_EQ(Figures(common).m_nSundayMinutes, 4 * 60);
}

TEST(YearMonthFigures, HolidaysAndNightAllowance) {
    CHoraluxDoc doc = Month(2011, 12);
    // Index 24 is the 25th. Its 6:15 make 375 minutes, which go into the holiday figure and the
    // Sunday figure alike; neither excludes the other.
    doc.m_bHoliday[24] = true;
    doc.m_nHours[24] = 6;
    doc.m_nMinutes[24] = 15;
    // A ticked day without hours raises the number of holidays to two but adds no holiday minutes.
    doc.m_bHoliday[25] = true; // ticked, not worked
    doc.m_nHours[26] = 8;      // worked, not ticked
    doc.m_strShift[24] = "Nachtschicht";
    doc.m_strShift[27] = "Nachtschicht"; // planned, not yet worked: no night shift
    doc.m_strShift[28] = "Nachtschicht";
    // One minute is enough for the shift to count as worked. Together with row 24 that makes two
    // night shifts, and the allowance is 2 * 95 = 190 minutes.
    doc.m_nMinutes[28] = 1;
    doc.m_nNightMinutes = 95;
    const YearFigures f = Figures(doc);
    EXPECT_EQ(f.m_nHolidayDays, 2);
    EXPECT_EQ(f.m_nHolidayMinutes, 375);
    EXPECT_EQ(f.m_nSundayMinutes, 375); // the 25th of December 2011 was a Sunday
    EXPECT_EQ(f.m_nNightShifts, 2);
    EXPECT_EQ(f.m_nNightAllowanceMinutes, 190);
}

struct VacationCase {
    std::vector<std::string> account; // total, then months from January
    // No value means that the month keeps no vacation account, which is different from an account
    // that has come down to "0.0".
    std::optional<std::string> remaining;
};

class VacationRemainder : public testing::TestWithParam<VacationCase> {};

TEST_P(VacationRemainder, AsTheVacationDialogComputesIt) {
    CHoraluxDoc doc = Month(2011, 5);
    const VacationCase& c = GetParam();
    // Slots not given stay empty. An account may have at most 13 entries here, the total in slot 0
    // and twelve months after it, because slot 13 is the stored remainder.
    for (size_t i = 0; i < c.account.size(); ++i)
        doc.m_strVacation[i] = c.account[i];
    // In the case without any entries this is the only filled slot, and the result is still no
    // value: a stored remainder alone does not make an account.
    doc.m_strVacation[13] = "99.9"; // the stored remainder is not read
    EXPECT_EQ(Figures(doc).m_strVacationRemaining, c.remaining);
}

// The remainder is the total less all months, with one decimal: 30 - 2.5 - 0 - 1 = 26.5. It may
// fall below zero, and an empty total counts as 0, so a month of 3 leaves -3.0. The last case is
// read as hexadecimal, as strtod does, giving 16.
INSTANTIATE_TEST_SUITE_P(Accounts, VacationRemainder,
                         testing::Values(VacationCase{{}, std::nullopt}, VacationCase{{"30"}, "30.0"},
                                         VacationCase{{"30", "2.5", "", "1"}, "26.5"},
                                         VacationCase{{"20", "10", "10", "2.5"}, "-2.5"},
                                         VacationCase{{"24", "2,5"},
                                                      "22.0"}, // the C library stops at the comma
                                         VacationCase{{"24", "1.5Tage", "x"}, "22.5"}, // and at letters
                                         VacationCase{{"", "3"}, "-3.0"}, VacationCase{{" 0x10"}, "16.0"}));

TEST(YearMonthFigures, StoredTotalsThatDoNotMatchTheRowsAreFlagged) {
    CHoraluxDoc doc = Month(2011, 1);
    doc.m_nTargetHours = 160;
    doc.m_nHours[3] = 8;
    doc.m_strTotalTime = "Stunden: 8    Minuten: 0 ";
    // Eight hours worked against a target of 160 leave -152. The text carries the sign twice, as a
    // word and on the number.
    doc.m_strBalance = "MINUS Stunden: -152    Minuten: 0 ";
    EXPECT_FALSE(Figures(doc).m_bStoredTotalDiffers);

    CHoraluxDoc changedRow = doc;
    // A single added minute makes the sum of the rows 8:01 while the stored text still says 8:00.
    changedRow.m_nMinutes[9] = 1;
    EXPECT_TRUE(Figures(changedRow).m_bStoredTotalDiffers);
    CHoraluxDoc changedTarget = doc;
    // The stored total still agrees with the rows here. Only the balance is off, -142 instead of
    // -152 hours, so both texts have to be compared.
    changedTarget.m_nTargetHours = 150;
    EXPECT_TRUE(Figures(changedTarget).m_bStoredTotalDiffers);
    CHoraluxDoc neverComputed = doc;
    // Empty texts count as differing too, even though nobody has entered a wrong number.
    neverComputed.m_strTotalTime.clear();
    neverComputed.m_strBalance.clear();
    EXPECT_TRUE(Figures(neverComputed).m_bStoredTotalDiffers);
}

TEST(YearMonthInputs, LongDateFirstThenTheFirstLabelWithADate) {
    CHoraluxDoc doc = Month(2011, 5);
    // With the labels empty, only the long date can supply the month.
    doc.m_strDayLabel.fill("");
    YearMonthInput input = MonthInputFromDocument(doc, "a.hlx");
    EXPECT_EQ(input.m_nYear, 2011);
    EXPECT_EQ(input.m_nMonth, 5);

    doc.m_strLongDate = "unlesbar";
    // The first row has a label but no date in it, so the search must go on to row 3. Row 4 holds
    // another, later date that must not win over the first one found.
    doc.m_strDayLabel[0] = "Falsches Datum!";
    doc.m_strDayLabel[3] = "04.08.2012  (Samstag)";
    doc.m_strDayLabel[4] = "05.09.2013  (Donnerstag)";
    input = MonthInputFromDocument(doc, "a.hlx");
    EXPECT_EQ(input.m_nYear, 2012);
    EXPECT_EQ(input.m_nMonth, 8);
    EXPECT_TRUE(input.m_bLoaded);
    EXPECT_EQ(input.m_strMessage, "");

    // Now neither the long date nor any label can be read. Year and month are both 0, and the
    // message tells the user why the file has no place in the year.
    doc.m_strDayLabel[3] = doc.m_strDayLabel[4] = "";
    input = MonthInputFromDocument(doc, "a.hlx");
    EXPECT_EQ(input.m_nYear, 0);
    EXPECT_EQ(input.m_nMonth, 0);
    EXPECT_EQ(input.m_strMessage, YearMessages::kNoDate);
}

TEST(YearMonthFigures, WithoutTargetHoursThereIsNoBalance) {
    CHoraluxDoc doc = Month(2011, 6);
    doc.m_nHours[0] = 8;
    // The half hour remains in the target figure but does not make a target. Otherwise the balance
    // would be 480 - 30 = 450 and not 0.
    doc.m_nTargetMinutes = 30; // the form looks at the hours only
    const YearFigures none = Figures(doc);
    EXPECT_TRUE(none.m_bNoTarget);
    EXPECT_EQ(none.m_nWorkedMinutes, 480);
    EXPECT_EQ(none.m_nTargetMinutes, 30);
    EXPECT_EQ(none.m_nBalanceMinutes, 0);

    // With one hour the target counts in full, minutes included: 60 + 30 = 90, which leaves a
    // balance of 390.
    doc.m_nTargetHours = 1;
    const YearFigures some = Figures(doc);
    EXPECT_FALSE(some.m_bNoTarget);
    EXPECT_EQ(some.m_nBalanceMinutes, 480 - 90);
}

// ---- The year ----

YearMonthInput Ok(const std::string& strFile, int nYear, int nMonth, int64_t nBalance,
                  std::optional<std::string> strRemaining = std::nullopt) {
    YearMonthInput input;
    input.m_strFile = strFile;
    input.m_bLoaded = true;
    input.m_nYear = nYear;
    input.m_nMonth = nMonth;
    // Worked time is derived from the same 1000 as the target, so the three figures agree with
    // each other whatever balance a test asks for.
    input.m_figures.m_nTargetMinutes = 1000;
    input.m_figures.m_nWorkedMinutes = 1000 + nBalance;
    input.m_figures.m_nBalanceMinutes = nBalance;
    // Small fixed amounts that reveal how many months went into a total: three counted months must
    // give 3 vacation days and 21 Sunday minutes.
    input.m_figures.m_nVacationDays = 1;
    input.m_figures.m_nSundayMinutes = 7;
    input.m_figures.m_strVacationRemaining = strRemaining;
    return input;
}

TEST(YearSummary, StatusesAndWhatIsCounted) {
    // The list is deliberately mixed: two good files for one month in reverse order of name,
    // broken files with and without a month in their name, and a file of another year whose large
    // balance would stand out in any sum.
    const std::vector<YearMonthInput> inputs = {
        Ok("jan.hlx", 2011, 1, 100, "20.0"),
        MonthInputFromError("2011-02.hlx", "Unerwartetes Dateiformat."),
        Ok("mar-b.hlx", 2011, 3, 5000),
        Ok("mar-a.hlx", 2011, 3, 7000),
        MonthInputFromError("2011-03 alt.hlx", "Fehler beim Öffnen des Dokuments."),
        Ok("may.hlx", 2011, 5, -250, "18.5"),
        Ok("jun.hlx", 2011, 6, 30),
        Ok("other.hlx", 2012, 1, 99999),
        MonthInputFromError("kaputt.hlx", "Unerwartetes Dateiformat."),
    };
    const YearSummary s = SummarizeYear(inputs, 2011);
    EXPECT_EQ(s.m_nYear, 2011);
    // A year is listed because a file belongs to it, not because it is the one summed up; 2012
    // appears here although none of its figures are used.
    EXPECT_EQ(s.m_years, (std::vector<int>{2011, 2012}));

    const YearMonth& jan = s.m_months[0];
    EXPECT_EQ(jan.m_eStatus, EMonthStatus::Ok);
    EXPECT_EQ(jan.m_strFiles, std::vector<std::string>{"jan.hlx"});
    EXPECT_EQ(jan.m_strMessage, "");
    EXPECT_EQ(jan.m_figures.m_nBalanceMinutes, 100);

    // The broken file could not tell its month itself; it was placed by its name and keeps the
    // message of the failed load.
    const YearMonth& feb = s.m_months[1];
    EXPECT_EQ(feb.m_eStatus, EMonthStatus::Error);
    EXPECT_EQ(feb.m_strFiles, std::vector<std::string>{"2011-02.hlx"});
    EXPECT_EQ(feb.m_strMessage, "Unerwartetes Dateiformat.");

    // Three files for March, one of them broken: all listed, none counted.
    const YearMonth& mar = s.m_months[2];
    EXPECT_EQ(mar.m_eStatus, EMonthStatus::Duplicate);
    // The names come sorted, not in the order of the input, where mar-b stood before mar-a.
    EXPECT_EQ(mar.m_strFiles, (std::vector<std::string>{"2011-03 alt.hlx", "mar-a.hlx", "mar-b.hlx"}));
    EXPECT_EQ(mar.m_strMessage, YearMessages::kDuplicate);
    // Neither 5000 nor 7000 is taken, as there is no telling which file is right. The running
    // balance is the one figure such a month still shows, carried over from February.
    EXPECT_EQ(mar.m_figures.m_nWorkedMinutes, 0);
    EXPECT_EQ(mar.m_figures.m_nBalanceMinutes, 0);

    const YearMonth& apr = s.m_months[3];
    EXPECT_EQ(apr.m_eStatus, EMonthStatus::Missing);
    EXPECT_TRUE(apr.m_strFiles.empty());
    EXPECT_EQ(apr.m_strMessage, YearMessages::kMissing);

    // The running balance: months not counted add nothing.
    const int64_t kCumulative[12] = {100, 100, 100, 100, -150, -120, -120, -120, -120, -120, -120, -120};
    for (int m = 0; m < 12; ++m)
        EXPECT_EQ(s.m_months[m].m_figures.m_nCumulativeMinutes, kCumulative[m]) << "month " << m + 1;

    // Totals of the counted months only; the remainder of the latest counted
    // month, even when that month keeps no account.
    EXPECT_EQ(s.m_total.m_nBalanceMinutes, -120);
    EXPECT_EQ(s.m_total.m_nCumulativeMinutes, -120);
    EXPECT_EQ(s.m_total.m_nTargetMinutes, 3000); // January, May and June
    // 1100 + 750 + 1030, the worked minutes of January, May and June.
    EXPECT_EQ(s.m_total.m_nWorkedMinutes, 2880);
    EXPECT_EQ(s.m_total.m_nVacationDays, 3);
    EXPECT_EQ(s.m_total.m_nSundayMinutes, 21);
    EXPECT_EQ(s.m_total.m_strVacationRemaining, std::nullopt);

    // Only a file without any month ends up here. The file of 2012 has a place, just not in this
    // year, and is not listed.
    EXPECT_EQ(s.m_unassigned, (std::vector<YearUnassigned>{{"kaputt.hlx", "Unerwartetes Dateiformat."}}));
}

TEST(YearSummary, TotalRemainderIsThatOfTheLatestCountedMonth) {
    const std::vector<YearMonthInput> inputs = {Ok("a", 2011, 2, 0, "25.0"), Ok("b", 2011, 9, 0, "7.5"),
                                                Ok("c", 2011, 10, 0, "1.0"), Ok("d", 2011, 10, 0, "2.0")};
    // October is a duplicate, so September's account stands.
    EXPECT_EQ(SummarizeYear(inputs, 2011).m_total.m_strVacationRemaining, "7.5");
}

TEST(YearSummary, YearsFoundAndTheLatest) {
    std::vector<YearMonthInput> inputs = {Ok("a", 2010, 12, 0), Ok("b", 2012, 1, 0), Ok("c", 2010, 5, 0),
                                          MonthInputFromError("x.hlx", "Unerwartetes Dateiformat.")};
    // Years come in ascending order and once each, though 2010 has two files and 2012 stands
    // between them. The broken file has no year in its name and adds none.
    EXPECT_EQ(YearsFound(inputs), (std::vector<int>{2010, 2012}));
    EXPECT_EQ(LatestYear(inputs), 2012);
    // A file that cannot be loaded still makes its year known through its name, so the latest year
    // may be one without a single readable month.
    inputs.push_back(MonthInputFromError("2013-07.hlx", "Unerwartetes Dateiformat."));
    EXPECT_EQ(LatestYear(inputs), 2013);
    // Zero stands for no year at all; callers have to expect it when nothing was found.
    EXPECT_EQ(LatestYear({}), 0);
    EXPECT_TRUE(YearsFound({}).empty());

    // A year without any file: twelve missing months.
    const YearSummary empty = SummarizeYear(inputs, 1999);
    for (const YearMonth& month : empty.m_months)
        EXPECT_EQ(month.m_eStatus, EMonthStatus::Missing);
    // Comparing with default figures covers every field at once, so an empty year must also leave
    // the vacation remainder unset and carry no balance over.
    EXPECT_EQ(empty.m_total, YearFigures{});
}

} // namespace

namespace {

YearMonthInput NoTarget(const std::string& strFile, int nYear, int nMonth, int64_t nWorked) {
    YearMonthInput input = Ok(strFile, nYear, nMonth, 0);
    // The zero balance comes from Ok(). Target and worked time are then replaced, so that the
    // worked time no longer follows from the balance as it does there.
    input.m_figures.m_nTargetMinutes = 0;
    input.m_figures.m_nWorkedMinutes = nWorked;
    input.m_figures.m_bNoTarget = true;
    return input;
}

TEST(YearSummary, AMonthWithoutTargetAddsItsTimeButNoBalance) {
    const YearSummary s = SummarizeYear({Ok("a", 2011, 1, 100), NoTarget("b", 2011, 2, 5000), Ok("c", 2011, 3, -40)}, 2011);
    EXPECT_EQ(s.m_months[1].m_eStatus, EMonthStatus::Ok);
    EXPECT_TRUE(s.m_months[1].m_figures.m_bNoTarget);
    // The 5000 minutes leave the running balance at January's 100; March then takes it to 60.
    EXPECT_EQ(s.m_months[1].m_figures.m_nCumulativeMinutes, 100);
    EXPECT_EQ(s.m_months[2].m_figures.m_nCumulativeMinutes, 60);
    EXPECT_EQ(s.m_total.m_nWorkedMinutes, 1100 + 5000 + 960);
    EXPECT_EQ(s.m_total.m_nBalanceMinutes, 60);
    // The months with a target give the year a balance, so one month without a target does not
    // mark the total.
    EXPECT_FALSE(s.m_total.m_bNoTarget);
}

TEST(YearSummary, TheBalanceCarriesOnFromTheYearsBefore) {
    std::vector<YearMonthInput> inputs = {
        Ok("2007-05", 2007, 5, 9999), // 2008 has no files: the account starts anew after it
        Ok("2009-12", 2009, 12, 60),  Ok("2010-03", 2010, 3, 100),
        Ok("2010-06", 2010, 6, -30),  Ok("2010-06 Kopie", 2010, 6, 7777), // duplicate: not counted
        NoTarget("2010-07", 2010, 7, 800),
        Ok("2011-01", 2011, 1, 10),   Ok("2012-02", 2012, 2, 5)};
    inputs.push_back(Ok("2010-08", 2010, 8, 5555)); // did not load: an error month, not counted
    inputs.back().m_bLoaded = false;
    const YearSummary y2011 = SummarizeYear(inputs, 2011);
    EXPECT_TRUE(y2011.m_bCarried);
    EXPECT_EQ(y2011.m_nCarriedMinutes, 60 + 100); // 2009 into 2010, 2010's duplicate June and August not counted
    EXPECT_EQ(y2011.m_months[0].m_figures.m_nCumulativeMinutes, 170);
    EXPECT_EQ(y2011.m_months[11].m_figures.m_nCumulativeMinutes, 170);
    EXPECT_EQ(y2011.m_total.m_nCumulativeMinutes, 170);
    EXPECT_EQ(y2011.m_total.m_nBalanceMinutes, 10); // the sum is this year's only

    EXPECT_EQ(SummarizeYear(inputs, 2012).m_nCarriedMinutes, 170);
    const YearSummary y2009 = SummarizeYear(inputs, 2009);
    EXPECT_FALSE(y2009.m_bCarried);
    EXPECT_EQ(y2009.m_nCarriedMinutes, 0);
    EXPECT_EQ(y2009.m_total.m_nCumulativeMinutes, 60);
    // A year after a gap starts from nothing.
    const YearSummary y2014 = SummarizeYear(inputs, 2014);
    EXPECT_FALSE(y2014.m_bCarried);
    EXPECT_EQ(y2014.m_nCarriedMinutes, 0);
}

} // namespace
