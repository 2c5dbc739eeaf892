/*
 * Checks date texts, the 31 day labels of a month and the rules that mark weekends and show or
 * hide rows 30 and 31. A first of the month becomes a long date and a set of labels; the weekend
 * rule reads the labels, the row rule reads the long date. Both rules write to global strings, so
 * the tests that use them reset the globals around themselves. Expected values are written out by
 * hand or come from a second source, such as the C library's calendar or the row rule itself.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GermanLocale.h"
#include "calendar/DateText.h"
#include "calendar/MonthCalendar.h"
#include "document/Globals.h"

namespace {

CDateTime Date(int y, int m, int d, int h = 0, int min = 0, int s = 0) {
    CDateTime dt;
    dt.m_nYear = y;
    dt.m_nMonth = m;
    dt.m_nDay = d;
    dt.m_nHour = h;
    dt.m_nMinute = min;
    dt.m_nSecond = s;
    return dt;
}

struct FormatCase {
    CDateTime date;
    const char* format;
    const char* expected;
};

class FormatDateTest : public ::testing::TestWithParam<FormatCase> {};

// The expected weekday and month names are English, whatever language the labels use;
// GermanCalendarTest checks that this holds under a German locale too.
TEST_P(FormatDateTest, GivesTheCConventionsText) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatDate(c.date, c.format), c.expected);
}

// "%#x" is the long form and "%#d" drops the leading zero, so 4 July gives "4.7.". 1 March 1900 is
// a Thursday only if 1900 has no 29 February, while 2000 has one. In the last case neither "% "
// nor "%q" is a known conversion, and both stay in the text as they are.
INSTANTIATE_TEST_SUITE_P(
    Texts, FormatDateTest,
    ::testing::Values(FormatCase{Date(2010, 3, 1), "%d.%m.%Y   (%A)", "01.03.2010   (Monday)"},
                      FormatCase{Date(2010, 3, 1), "%#x", "Monday, March 01, 2010"},
                      FormatCase{Date(2010, 3, 1), " %d.%m.%Y", " 01.03.2010"},
                      FormatCase{Date(2010, 2, 1), "%#x", "Monday, February 01, 2010"},
                      FormatCase{Date(2010, 4, 1), "%d.%m.%Y   (%A)", "01.04.2010   (Thursday)"},
                      FormatCase{Date(2010, 5, 1), "%#x", "Saturday, May 01, 2010"},
                      FormatCase{Date(2010, 8, 1), "%#x", "Sunday, August 01, 2010"},
                      FormatCase{Date(2000, 2, 29), "%A %B %d", "Tuesday February 29"},
                      FormatCase{Date(1900, 3, 1), "%A", "Thursday"},
                      FormatCase{Date(2024, 12, 31), "%a %b %j %w", "Tue Dec 366 2"},
                      FormatCase{Date(2009, 7, 4, 8, 5, 9), "%x %X", "07/04/09 08:05:09"},
                      FormatCase{Date(2009, 7, 4, 8, 5, 9), "%#d.%#m. %H:%M %%", "4.7. 08:05 %"},
                      FormatCase{Date(2009, 7, 4), "100% %q", "100% %q"}));

TEST(DayOfWeek, AgreesWithTheCalendarForEveryFirstOfAMonth) {
    // The C library knows the weekday of dates after 1970; compare a long range.
    for (int y = 1971; y <= 2037; ++y) {
        // tm counts years from 1900 and months from 0. Noon keeps the date the same if a clock
        // change shifts the hour, and tm_isdst = -1 leaves it to the library whether summer time
        // applies.
        for (int m = 1; m <= 12; ++m) {
            std::tm tm{};
            tm.tm_year = y - 1900;
            tm.tm_mon = m - 1;
            tm.tm_mday = 1;
            tm.tm_hour = 12;
            tm.tm_isdst = -1;
            // mktime also fills in tm_wday, which the next comparison needs, so this call must
            // come first.
            ASSERT_NE(std::mktime(&tm), static_cast<std::time_t>(-1));
            ASSERT_EQ(DayOfWeek(y, m, 1), tm.tm_wday) << y << "-" << m;
        }
    }
}

struct LabelCase {
    CDateTime date;
    // Day of the month from 1; its label is at index day - 1.
    int day;
    const char* label;
};

class DayLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(DayLabelTest, BuildsTheLabel) {
    const LabelCase& c = GetParam();
    DayLabels labels;
    ASSERT_TRUE(BuildDayLabels(c.date, DateWeekdayText(c.date), labels));
    EXPECT_EQ(labels[c.day - 1], c.label);
}

// Only the label of day 1 starts with a space. Labels run on to 31 whatever the month's length,
// and the weekdays are counted on with them: 1 April 2010 is a Thursday, so "31.04.2010", 30 days
// later, is a Samstag.
INSTANTIATE_TEST_SUITE_P(Months, DayLabelTest,
                         ::testing::Values(LabelCase{Date(2010, 3, 1), 1, " 01.03.2010  (Montag)"},
                                           LabelCase{Date(2010, 3, 1), 2, "02.03.2010  (Dienstag)"},
                                           LabelCase{Date(2010, 3, 1), 7, "07.03.2010  (Sonntag)"},
                                           LabelCase{Date(2010, 3, 1), 31, "31.03.2010  (Mittwoch)"},
                                           LabelCase{Date(2010, 2, 1), 29, "29.02.2010  (Montag)"},
                                           LabelCase{Date(2010, 2, 1), 31, "31.02.2010  (Mittwoch)"},
                                           LabelCase{Date(2010, 4, 1), 31, "31.04.2010  (Samstag)"},
                                           LabelCase{Date(2012, 12, 1), 1, " 01.12.2012  (Samstag)"},
                                           LabelCase{Date(2013, 9, 1), 1, " 01.09.2013  (Sonntag)"}));

TEST(DayLabels, CountedWeekdaysMatchTheCalendarWithinEachMonth) {
    // Indexed by the result of DayOfWeek, so Sunday must stay first.
    static const char* const kGerman[7] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                           "Donnerstag", "Freitag", "Samstag"};
    for (int y = 2009; y <= 2012; ++y) {
        for (int m = 1; m <= 12; ++m) {
            DayLabels labels;
            ASSERT_TRUE(BuildDayLabels(Date(y, m, 1), DateWeekdayText(Date(y, m, 1)), labels));
            // Stops at the real month end, because the labels after it name dates that the
            // calendar does not have.
            for (int d = 1; d <= DaysInMonth(y, m); ++d) {
                const std::string expected = FormatDate(Date(y, m, d), d == 1 ? " %d.%m.%Y" : "%d.%m.%Y") +
                                             "  (" + kGerman[DayOfWeek(y, m, d)] + ")";
                ASSERT_EQ(labels[d - 1], expected) << y << "-" << m << "-" << d;
            }
        }
    }
}

struct RefusalCase {
    CDateTime date;
    // False passes an empty weekday text instead of the one made from the date; the date must be
    // refused either way.
    bool freshWeekdayText;
};

class RefusedDateTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedDateTest, AnyDayButTheFirstIsRefused) {
    const RefusalCase& c = GetParam();
    DayLabels labels;
    // Old content shows that a refusal overwrites all 31 labels: the first with the message, the
    // others with nothing.
    labels.fill("old");
    EXPECT_FALSE(BuildDayLabels(c.date, c.freshWeekdayText ? DateWeekdayText(c.date) : "", labels));
    EXPECT_EQ(labels[0], "Falsches Datum!");
    for (int d = 1; d < 31; ++d)
        EXPECT_EQ(labels[d], "") << "day " << d + 1;
}

INSTANTIATE_TEST_SUITE_P(Dates, RefusedDateTest,
                         ::testing::Values(RefusalCase{Date(2010, 3, 15), true},
                                           RefusalCase{Date(2010, 1, 15), true},
                                           RefusalCase{Date(2010, 1, 10), true},
                                           RefusalCase{Date(2010, 3, 31), true},
                                           RefusalCase{Date(2010, 3, 15), false}));

// An empty weekday text is no refusal: the result is true, but only label 1 is written. A caller
// that reuses its labels therefore keeps days 2 to 31 of the month before.
TEST(DayLabels, WithoutWeekdayTextTheFirstGetsNoSuffixAndTheOtherLabelsStay) {
    DayLabels labels;
    labels.fill("old");
    EXPECT_TRUE(BuildDayLabels(Date(2010, 3, 1), "", labels));
    EXPECT_EQ(labels[0], " 01.03.2010");
    EXPECT_EQ(labels[1], "old");
    EXPECT_EQ(labels[30], "old");
}

class CalendarStateTest : public ::testing::Test {
  protected:
    // The rules work on globals, so a value left by one test would change the result of the next.
    void SetUp() override { ResetGlobals(); }
    void TearDown() override { ResetGlobals(); }

    // What the month selection does with an accepted date.
    std::vector<CRowVisibility> Choose(const CDateTime& date) {
        // The order matters. Clearing comes first because the rules do not reset old flags. The
        // long date must be set before the row rule, which finds the month in it. The weekend rule
        // runs before the row rule, which then empties the entries of days the month does not
        // have.
        ClearCalendarState();
        g_strLongDate = LongDateText(date);
        DayLabels labels;
        EXPECT_TRUE(BuildDayLabels(date, DateWeekdayText(date), labels));
        ApplyWeekendRule(labels);
        return ApplyMonthRowRule();
    }

    // Days from 1 whose entry is "OK". An entry that is neither "OK" nor empty fails the test
    // here.
    static std::vector<int> WeekendDays() {
        std::vector<int> days;
        for (int d = 0; d < 31; ++d) {
            if (g_strWeekend[d] == "OK")
                days.push_back(d + 1);
            else
                EXPECT_EQ(g_strWeekend[d], "");
        }
        return days;
    }

    // The vectors are compared element by element, so the order counts: first the six ids that go
    // with row 31, then the six that go with row 30.
    static std::vector<CRowVisibility> Rows(bool bShow30, bool bShow31) {
        std::vector<CRowVisibility> rows;
        for (int id : {1231, 1161, 1162, 1163, 1164, 1200})
            rows.push_back({id, bShow31});
        for (int id : {1230, 1080, 1094, 1108, 1122, 1199})
            rows.push_back({id, bShow30});
        return rows;
    }
};

TEST_F(CalendarStateTest, March2010ShowsBothRowsAndMarksItsWeekends) {
    EXPECT_EQ(Choose(Date(2010, 3, 1)), Rows(true, true));
    EXPECT_EQ(WeekendDays(), (std::vector<int>{6, 7, 13, 14, 20, 21, 27, 28}));
    // Empty means that the month has the day; "NEIN" means that it lacks it.
    EXPECT_EQ(g_strHasDay30, "");
    EXPECT_EQ(g_strHasDay31, "");
    EXPECT_EQ(g_strLongDate, "Monday, March 01, 2010");
}

TEST_F(CalendarStateTest, February2010HidesRows30And31ButKeepsRow29) {
    EXPECT_EQ(Choose(Date(2010, 2, 1)), Rows(false, false));
    EXPECT_EQ(g_strHasDay30, "NEIN");
    EXPECT_EQ(g_strHasDay31, "NEIN");
}

TEST_F(CalendarStateTest, FebruaryForgetsTheWeekendOfItsMissingDays) {
    // February 2014 starts on a Saturday: its labels 29 and 30 name a Saturday
    // and a Sunday, but only day 29 is a row of the month.
    EXPECT_EQ(Choose(Date(2014, 2, 1)), Rows(false, false));
    EXPECT_EQ(WeekendDays(), (std::vector<int>{1, 2, 8, 9, 15, 16, 22, 23, 29}));
}

TEST_F(CalendarStateTest, April2010HidesRow31AndEmptiesItsWeekendEntry) {
    EXPECT_EQ(Choose(Date(2010, 4, 1)), Rows(true, false));
    // Label 31 of April 2010 names a Saturday, so the weekend rule marks it; the row rule has to
    // take the mark away again, or 31 would be in this list.
    EXPECT_EQ(WeekendDays(), (std::vector<int>{3, 4, 10, 11, 17, 18, 24, 25}));
    EXPECT_EQ(g_strHasDay30, "");
    EXPECT_EQ(g_strHasDay31, "NEIN");
}

TEST_F(CalendarStateTest, WithoutMonthNameTheRowRuleChangesNothing) {
    g_strWeekend[30] = "OK";
    g_strHasDay31 = "NEIN";
    // The month is found by its English name with a capital letter, so neither a German date nor
    // "march" matches. The result is then an empty list, not a list of visible rows.
    for (const char* text : {"", "Montag, 01.03.2010", "march 01"}) {
        g_strLongDate = text;
        EXPECT_TRUE(ApplyMonthRowRule().empty()) << text;
        EXPECT_EQ(g_strWeekend[30], "OK");
        EXPECT_EQ(g_strHasDay31, "NEIN");
    }
}

TEST_F(CalendarStateTest, RulesNeverClearWhatTheCallerMustClear) {
    // A 31-day month after a short one: the flags stay until the caller clears them.
    g_strHasDay30 = "NEIN";
    g_strHasDay31 = "NEIN";
    g_strWeekend[2] = "OK";
    g_strLongDate = "Monday, March 01, 2010";
    ApplyMonthRowRule();
    // Empty labels name no weekend, yet the mark already set for day 3 stays.
    ApplyWeekendRule(DayLabels{});
    EXPECT_EQ(g_strHasDay30, "NEIN");
    EXPECT_EQ(g_strHasDay31, "NEIN");
    EXPECT_EQ(g_strWeekend[2], "OK");
    ClearCalendarState();
    EXPECT_EQ(g_strHasDay30, "");
    EXPECT_EQ(g_strHasDay31, "");
    EXPECT_TRUE(WeekendDays().empty());
}

using GermanCalendarTest = GermanLocaleTest;

TEST_F(GermanCalendarTest, NamesStayEnglishUnderAGermanLocale) {
    char buf[64];
    std::tm tm{};
    tm.tm_year = 110;
    tm.tm_mon = 2;
    tm.tm_mday = 1;
    // strftime takes the weekday from tm_wday and does not work it out from the date, so it is set
    // by hand.
    tm.tm_wday = 1;
    std::strftime(buf, sizeof buf, "%A", &tm);
    // Proves that the locale is active; without it the English names below would show nothing.
    ASSERT_STREQ(buf, "Montag") << "the German locale is not in effect";

    EXPECT_EQ(DateWeekdayText(Date(2010, 3, 1)), "01.03.2010   (Monday)");
    EXPECT_EQ(LongDateText(Date(2010, 3, 1)), "Monday, March 01, 2010");
    DayLabels labels;
    ASSERT_TRUE(BuildDayLabels(Date(2010, 3, 1), DateWeekdayText(Date(2010, 3, 1)), labels));
    EXPECT_EQ(labels[6], "07.03.2010  (Sonntag)");
}

} // namespace

// A stored month's print-out takes its length from the long date alone; it
// must agree with the row rule and leave the state of the month on screen.
TEST_F(CalendarStateTest, MonthEndOfAgreesWithTheRowRuleAndTouchesNoState) {
    // The pair holds the flag for day 30, then the one for day 31. With several month names the
    // flags add up: "June or January" lacks day 31 because of June, and January does not restore
    // it.
    const std::vector<std::pair<std::string, CMonthEnd>> cases = {
        {"Monday, March 01, 2010", {"", ""}},
        {"Thursday, April 01, 2010", {"", "NEIN"}},
        {"Monday, February 01, 2010", {"NEIN", "NEIN"}},
        {"September", {"", "NEIN"}},
        {"", {"", ""}},
        {"Montag, 01.03.2010", {"", ""}},
        {"June or January", {"", "NEIN"}}, // every named month applies
        {"February and March", {"NEIN", "NEIN"}},
    };
    for (const auto& [text, expected] : cases) {
        g_strLongDate = "Monday, February 01, 2010";
        // A value that neither rule writes, so that storing "" or "NEIN" would both be noticed.
        // The long date is a February for the same reason: running the row rule on it would empty
        // the entry of day 30.
        g_strHasDay30 = "on screen";
        g_strHasDay31 = "on screen";
        g_strWeekend[29] = "OK";
        EXPECT_EQ(MonthEndOf(text), expected) << text;
        EXPECT_EQ(g_strLongDate, "Monday, February 01, 2010") << text;
        EXPECT_EQ(g_strHasDay30, "on screen") << text;
        EXPECT_EQ(g_strHasDay31, "on screen") << text;
        EXPECT_EQ(g_strWeekend[29], "OK") << text;

        g_strLongDate = text;
        // Needed before the row rule, which sets "NEIN" but leaves the flags of a 31-day month
        // alone; "on screen" would otherwise remain. The long date survives the clearing.
        ClearCalendarState();
        ApplyMonthRowRule();
        EXPECT_EQ((CMonthEnd{g_strHasDay30, g_strHasDay31}), expected) << text;
    }
}

// The number of rows the exports write agrees with the rows the rule shows.
TEST(ShownDayRows, FollowsTheMonthRowRule) {
    // February counts 29 rows in 2010 as in the leap year 2004, as row 29 is not hidden. A text
    // without a month name counts 31.
    const std::pair<const char*, int> cases[] = {
        {"Monday, March 01, 2010", 31},     {"Thursday, April 01, 2010", 30},
        {"Monday, February 01, 2010", 29},  {"Sunday, February 01, 2004", 29},
        {"Tuesday, December 01, 2026", 31}, {"", 31},
        {"Montag, 01.03.2010", 31},
    };
    for (const auto& [text, nRows] : cases) {
        EXPECT_EQ(ShownDayRows(text), nRows) << text;
        // No fixture resets the globals for this suite, so each case does it itself, and once more
        // after the loop.
        ResetGlobals();
        g_strLongDate = text;
        const std::vector<CRowVisibility> rows = ApplyMonthRowRule();
        // Without a month name the rule returns no rows, and there is nothing to compare.
        if (!rows.empty()) {
            // Index 0 is the first id of row 31 and index 6 the first of row 30. For April, 30
            // rows mean that the former is hidden and the latter shown.
            EXPECT_EQ(rows[0].m_bShow, nRows == 31) << text;
            EXPECT_EQ(rows[6].m_bShow, nRows >= 30) << text;
        }
    }
    ResetGlobals();
}
