/*
 * Checks computed public holidays against dates written out by hand and against rules that must
 * hold across the whole range of years. Helpers turn each returned holiday into text, so expected
 * rows are plain strings and a failure prints readably. Tables drive the tests for Easter, for
 * complete years of some states and for single holidays in single years. Loops then run through
 * every year and state to check order, repeats and the nationwide holidays, and to compare the
 * month query with the year query. The last test ties the state table to its enum values and
 * codes.
 */
#include "holidays/Holidays.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

// Zero padding gives every four-digit year the same ten-character form, such as "2026-05-01",
// which the tables rely on for exact text comparison. Ten characters and the terminator fit the
// buffer; snprintf would cut a longer text short rather than write past the end.
std::string Iso(const SDate& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.nYear, d.nMonth, d.nDay);
    return buf;
}

// "YYYY-MM-DD Name" per holiday, in the order returned.
std::vector<std::string> Listed(int nYear, EState eState) {
    // Neither sorts nor drops repeats, so a wrong order or a doubled entry in the result reaches
    // the comparison in WholeYear unchanged.
    std::vector<std::string> lines;
    for (const SHoliday& h : PublicHolidays(nYear, eState))
        lines.push_back(Iso(h.date) + " " + std::string(h.strName));
    return lines;
}

// Date and name must match in the same entry. False therefore means that no entry has both: the
// holiday may be absent, or present on another day.
bool Has(int nYear, EState eState, const std::string& strIso, std::string_view strName) {
    for (const SHoliday& h : PublicHolidays(nYear, eState))
        if (Iso(h.date) == strIso && h.strName == strName)
            return true;
    return false;
}

// Easter Sundays as the church calendars publish them, including the earliest
// and the latest date the range holds (2008-03-23, 2038-04-25) and both ends.
class Easter : public testing::TestWithParam<const char*> {};

// The year to ask for is read from the first four characters of the expected date, so each row is
// one string: "2008-03-23" asks for 2008 and must come back as the same text.
TEST_P(Easter, MatchesPublishedDate) {
    const std::string expected = GetParam();
    EXPECT_EQ(Iso(EasterSunday(std::stoi(expected.substr(0, 4)))), expected);
}

// Unbroken from 1995 to 2030, then single later years. A new row must start with a four-digit
// year, because std::stoi gets just those characters. Without a name function here, GoogleTest
// numbers the cases, so inserting a row in the middle shifts the names of those after it.
INSTANTIATE_TEST_SUITE_P(PublishedTable, Easter,
                         testing::Values("1995-04-16", "1996-04-07", "1997-03-30", "1998-04-12", "1999-04-04",
                                         "2000-04-23", "2001-04-15", "2002-03-31", "2003-04-20", "2004-04-11",
                                         "2005-03-27", "2006-04-16", "2007-04-08", "2008-03-23", "2009-04-12",
                                         "2010-04-04", "2011-04-24", "2012-04-08", "2013-03-31", "2014-04-20",
                                         "2015-04-05", "2016-03-27", "2017-04-16", "2018-04-01", "2019-04-21",
                                         "2020-04-12", "2021-04-04", "2022-04-17", "2023-04-09", "2024-03-31",
                                         "2025-04-20", "2026-04-05", "2027-03-28", "2028-04-16", "2029-04-01",
                                         "2030-04-21", "2038-04-25", "2100-03-28"));

// Whole years of a state, as the states' holiday calendars list them.
struct SYearCase {
    // Becomes the last part of the test's name, so it must be unique in its table and made of
    // characters GoogleTest accepts there: no spaces, hyphens or umlauts.
    const char* szName;
    EState eState;
    int nYear;
    // The complete list for the year in the form Listed() builds, date, one space, name, and in
    // the order returned.
    std::vector<std::string> expected;
};

class WholeYear : public testing::TestWithParam<SYearCase> {};

TEST_P(WholeYear, ListsEveryStatewideHolidayInDateOrder) {
    const SYearCase& c = GetParam();
    // Compares whole vectors: a missing holiday, an extra one, a misspelt name or two swapped
    // entries each fail the row.
    EXPECT_EQ(Listed(c.nYear, c.eState), c.expected);
}

// The movable days follow from Easter Sunday. For 2026 that is 5 April: two days earlier gives
// Good Friday on 3 April, 1 day later Easter Monday on 6 April, 39 days later Ascension on 14 May,
// 50 days later Whit Monday on 25 May and 60 days later Corpus Christi on 4 June. A new row can be
// worked out the same way.
const SYearCase kYears[] = {
    {"Bavaria2026",
     EState::BY,
     2026,
     {"2026-01-01 Neujahr", "2026-01-06 Heilige Drei Könige", "2026-04-03 Karfreitag",
      "2026-04-06 Ostermontag", "2026-05-01 Tag der Arbeit", "2026-05-14 Christi Himmelfahrt",
      "2026-05-25 Pfingstmontag", "2026-06-04 Fronleichnam", "2026-10-03 Tag der Deutschen Einheit",
      "2026-11-01 Allerheiligen", "2026-12-25 1. Weihnachtstag", "2026-12-26 2. Weihnachtstag"}},
    {"Brandenburg2026",
     EState::BB,
     2026,
     {"2026-01-01 Neujahr", "2026-04-03 Karfreitag", "2026-04-05 Ostersonntag", "2026-04-06 Ostermontag",
      "2026-05-01 Tag der Arbeit", "2026-05-14 Christi Himmelfahrt", "2026-05-24 Pfingstsonntag",
      "2026-05-25 Pfingstmontag", "2026-10-03 Tag der Deutschen Einheit", "2026-10-31 Reformationstag",
      "2026-12-25 1. Weihnachtstag", "2026-12-26 2. Weihnachtstag"}},
    {"Saxony1995",
     EState::SN,
     1995,
     {"1995-01-01 Neujahr", "1995-04-14 Karfreitag", "1995-04-17 Ostermontag", "1995-05-01 Tag der Arbeit",
      "1995-05-25 Christi Himmelfahrt", "1995-06-05 Pfingstmontag", "1995-10-03 Tag der Deutschen Einheit",
      "1995-10-31 Reformationstag", "1995-11-22 Buß- und Bettag", "1995-12-25 1. Weihnachtstag",
      "1995-12-26 2. Weihnachtstag"}},
    // Ascension Day falls on Labour Day: both are listed.
    {"Hamburg2008",
     EState::HH,
     2008,
     {"2008-01-01 Neujahr", "2008-03-21 Karfreitag", "2008-03-24 Ostermontag", "2008-05-01 Tag der Arbeit",
      "2008-05-01 Christi Himmelfahrt", "2008-05-12 Pfingstmontag", "2008-10-03 Tag der Deutschen Einheit",
      "2008-12-25 1. Weihnachtstag", "2008-12-26 2. Weihnachtstag"}},
    {"Berlin2025",
     EState::BE,
     2025,
     {"2025-01-01 Neujahr", "2025-03-08 Internationaler Frauentag", "2025-04-18 Karfreitag",
      "2025-04-21 Ostermontag", "2025-05-01 Tag der Arbeit", "2025-05-08 Tag der Befreiung",
      "2025-05-29 Christi Himmelfahrt", "2025-06-09 Pfingstmontag", "2025-10-03 Tag der Deutschen Einheit",
      "2025-12-25 1. Weihnachtstag", "2025-12-26 2. Weihnachtstag"}},
    {"Saarland2100",
     EState::SL,
     2100,
     {"2100-01-01 Neujahr", "2100-03-26 Karfreitag", "2100-03-29 Ostermontag", "2100-05-01 Tag der Arbeit",
      "2100-05-06 Christi Himmelfahrt", "2100-05-17 Pfingstmontag", "2100-05-27 Fronleichnam",
      "2100-08-15 Mariä Himmelfahrt", "2100-10-03 Tag der Deutschen Einheit", "2100-11-01 Allerheiligen",
      "2100-12-25 1. Weihnachtstag", "2100-12-26 2. Weihnachtstag"}},
};

// ValuesIn takes the number of rows from the array itself, so a new row in kYears becomes a test
// without any change here.
INSTANTIATE_TEST_SUITE_P(Calendars, WholeYear, testing::ValuesIn(kYears),
                         [](const auto& info) { return std::string(info.param.szName); });

// Holidays that came, went or apply in some states only.
struct SRuleCase {
    const char* szName;
    EState eState;
    int nYear;
    // Must be zero-padded like the output of Iso() and lie in nYear. With a date of another form
    // or year Has() could never find a match, and a row that expects false would pass without
    // testing anything.
    const char* szDate;
    const char* szHoliday;
    // False rows matter as much as true ones: they show that a holiday does not leak into a
    // neighbouring year or state.
    bool bHoliday;
};

class StateRule : public testing::TestWithParam<SRuleCase> {};

TEST_P(StateRule, AppliesInItsStatesAndYears) {
    const SRuleCase& c = GetParam();
    // The state's whole year is computed and searched for one entry; other holidays in it have no
    // effect on the row.
    EXPECT_EQ(Has(c.nYear, c.eState, c.szDate, c.szHoliday), c.bHoliday);
}

// Rules with a first year are mostly pinned by a pair of rows around the change, such as Bremen
// without Reformation Day in 2016 and with it in 2017, so a limit off by one year fails. For
// Repentance Day, 23 November 2017 is a Thursday, which gives the 22nd, while in 2100 it is a
// Tuesday, which gives the 17th.
const SRuleCase kRuleCases[] = {
    // Reformation Day: the eastern states always, every state in 2017, the
    // four northern states from then on.
    {"ReformationSaxony1995", EState::SN, 1995, "1995-10-31", "Reformationstag", true},
    {"ReformationThuringia2100", EState::TH, 2100, "2100-10-31", "Reformationstag", true},
    {"ReformationMecklenburg2010", EState::MV, 2010, "2010-10-31", "Reformationstag", true},
    {"ReformationSaxonyAnhalt2016", EState::ST, 2016, "2016-10-31", "Reformationstag", true},
    {"ReformationBremen2016", EState::HB, 2016, "2016-10-31", "Reformationstag", false},
    {"ReformationBremen2017", EState::HB, 2017, "2017-10-31", "Reformationstag", true},
    {"ReformationLowerSaxony2018", EState::NI, 2018, "2018-10-31", "Reformationstag", true},
    {"ReformationHamburg2040", EState::HH, 2040, "2040-10-31", "Reformationstag", true},
    {"ReformationSchleswig2018", EState::SH, 2018, "2018-10-31", "Reformationstag", true},
    {"ReformationBavaria2017", EState::BY, 2017, "2017-10-31", "Reformationstag", true},
    {"ReformationBerlin2017", EState::BE, 2017, "2017-10-31", "Reformationstag", true},
    {"ReformationBavaria2016", EState::BY, 2016, "2016-10-31", "Reformationstag", false},
    {"ReformationBavaria2018", EState::BY, 2018, "2018-10-31", "Reformationstag", false},
    {"ReformationHesse2018", EState::HE, 2018, "2018-10-31", "Reformationstag", false},
    {"ReformationBerlin2018", EState::BE, 2018, "2018-10-31", "Reformationstag", false},
    // Women's Day: Berlin from 2019, Mecklenburg-Western Pomerania from 2023.
    {"WomensDayBerlin2018", EState::BE, 2018, "2018-03-08", "Internationaler Frauentag", false},
    {"WomensDayBerlin2019", EState::BE, 2019, "2019-03-08", "Internationaler Frauentag", true},
    {"WomensDayMecklenburg2022", EState::MV, 2022, "2022-03-08", "Internationaler Frauentag", false},
    {"WomensDayMecklenburg2023", EState::MV, 2023, "2023-03-08", "Internationaler Frauentag", true},
    {"WomensDayBrandenburg2023", EState::BB, 2023, "2023-03-08", "Internationaler Frauentag", false},
    // World Children's Day: Thuringia from 2019.
    {"ChildrensDayThuringia2018", EState::TH, 2018, "2018-09-20", "Weltkindertag", false},
    {"ChildrensDayThuringia2019", EState::TH, 2019, "2019-09-20", "Weltkindertag", true},
    {"ChildrensDaySaxony2019", EState::SN, 2019, "2019-09-20", "Weltkindertag", false},
    // Day of Liberation: Berlin, 2020 and 2025 only.
    {"LiberationBerlin2020", EState::BE, 2020, "2020-05-08", "Tag der Befreiung", true},
    {"LiberationBerlin2021", EState::BE, 2021, "2021-05-08", "Tag der Befreiung", false},
    {"LiberationBrandenburg2020", EState::BB, 2020, "2020-05-08", "Tag der Befreiung", false},
    {"LiberationBerlin2030", EState::BE, 2030, "2030-05-08", "Tag der Befreiung", false},
    // The uprising of 17 June 1953: Berlin, its 75th anniversary only.
    {"UprisingBerlin2028", EState::BE, 2028, "2028-06-17", "Jahrestag des Volksaufstands vom 17. Juni 1953", true},
    {"UprisingBerlin2027", EState::BE, 2027, "2027-06-17", "Jahrestag des Volksaufstands vom 17. Juni 1953", false},
    {"UprisingBerlin2029", EState::BE, 2029, "2029-06-17", "Jahrestag des Volksaufstands vom 17. Juni 1953", false},
    {"UprisingBrandenburg2028", EState::BB, 2028, "2028-06-17", "Jahrestag des Volksaufstands vom 17. Juni 1953", false},
    {"LiberationBerlin2025", EState::BE, 2025, "2025-05-08", "Tag der Befreiung", true},
    // Repentance Day: Saxony only, the Wednesday before 23 November.
    {"RepentanceSaxony2017", EState::SN, 2017, "2017-11-22", "Buß- und Bettag", true},
    {"RepentanceSaxony2025", EState::SN, 2025, "2025-11-19", "Buß- und Bettag", true},
    {"RepentanceSaxony2026", EState::SN, 2026, "2026-11-18", "Buß- und Bettag", true},
    {"RepentanceSaxony2100", EState::SN, 2100, "2100-11-17", "Buß- und Bettag", true},
    {"RepentanceBavaria2026", EState::BY, 2026, "2026-11-18", "Buß- und Bettag", false},
    // Corpus Christi: statewide in six states, in Saxony and Thuringia only locally.
    {"CorpusChristiHesse2019", EState::HE, 2019, "2019-06-20", "Fronleichnam", true},
    {"CorpusChristiNorthRhine2024", EState::NW, 2024, "2024-05-30", "Fronleichnam", true},
    {"CorpusChristiRhinelandPalatinate2038", EState::RP, 2038, "2038-06-24", "Fronleichnam", true},
    {"CorpusChristiBadenWuerttemberg2011", EState::BW, 2011, "2011-06-23", "Fronleichnam", true},
    {"CorpusChristiSaxony2019", EState::SN, 2019, "2019-06-20", "Fronleichnam", false},
    {"CorpusChristiThuringia2019", EState::TH, 2019, "2019-06-20", "Fronleichnam", false},
    {"CorpusChristiLowerSaxony2019", EState::NI, 2019, "2019-06-20", "Fronleichnam", false},
    // Epiphany: Baden-Württemberg, Bavaria, Saxony-Anhalt.
    {"EpiphanySaxonyAnhalt2000", EState::ST, 2000, "2000-01-06", "Heilige Drei Könige", true},
    {"EpiphanyBadenWuerttemberg2000", EState::BW, 2000, "2000-01-06", "Heilige Drei Könige", true},
    {"EpiphanySaxony2000", EState::SN, 2000, "2000-01-06", "Heilige Drei Könige", false},
    // Assumption: statewide in Saarland only; in Bavaria only in some municipalities.
    {"AssumptionBavaria2026", EState::BY, 2026, "2026-08-15", "Mariä Himmelfahrt", false},
    {"AssumptionSaarland2026", EState::SL, 2026, "2026-08-15", "Mariä Himmelfahrt", true},
    // All Saints.
    {"AllSaintsRhinelandPalatinate2026", EState::RP, 2026, "2026-11-01", "Allerheiligen", true},
    {"AllSaintsHesse2026", EState::HE, 2026, "2026-11-01", "Allerheiligen", false},
    // Easter and Whit Sunday: Brandenburg alone.
    {"EasterSundayBrandenburg2000", EState::BB, 2000, "2000-04-23", "Ostersonntag", true},
    {"WhitSundayBrandenburg2038", EState::BB, 2038, "2038-06-13", "Pfingstsonntag", true},
    {"EasterSundayBerlin2000", EState::BE, 2000, "2000-04-23", "Ostersonntag", false},
    {"WhitSundayHesse2038", EState::HE, 2038, "2038-06-13", "Pfingstsonntag", false},
};

INSTANTIATE_TEST_SUITE_P(Rules, StateRule, testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.szName); });

// Every year and state of the range: sorted, each holiday named once, the
// nationwide ones present, and nothing outside the range.
TEST(Holidays, EveryYearAndStateIsOrderedWithoutRepeats) {
    // Both limits are included, so the first and last year are checked like those between them.
    for (int nYear = kFirstHolidayYear; nYear <= kLastHolidayYear; ++nYear) {
        for (const SStateInfo& state : States()) {
            const std::vector<SHoliday> list = PublicHolidays(nYear, state.eState);
            // Holds views, not copies, of the names. The list they come from must stay alive and
            // unchanged as long as this set, hence both belong to the same pass of the loop.
            std::set<std::string_view> names;
            for (size_t i = 0; i < list.size(); ++i) {
                EXPECT_EQ(list[i].date.nYear, nYear);
                // The first entry has no predecessor, and i - 1 would wrap round because size_t is
                // unsigned.
                if (i > 0) {
                    // Less or equal, not strictly less: two holidays may share a day, as Labour
                    // Day and Ascension Day do on 1 May 2008.
                    EXPECT_LE(list[i - 1].date, list[i].date) << nYear << " " << state.strCode;
                }
                // insert() reports false in its second member when the name is already there,
                // which is how a repeat shows up, whatever its date.
                EXPECT_TRUE(names.insert(list[i].strName).second)
                    << list[i].strName << " twice in " << nYear << " " << state.strCode;
            }
            for (std::string_view name :
                 {"Neujahr", "Karfreitag", "Ostermontag", "Tag der Arbeit", "Christi Himmelfahrt",
                  "Pfingstmontag", "Tag der Deutschen Einheit", "1. Weihnachtstag", "2. Weihnachtstag"})
                EXPECT_TRUE(names.count(name)) << name << " missing in " << nYear << " " << state.strCode;
            // Between 9 (the nationwide ones) and 14 holidays a year.
            EXPECT_GE(list.size(), 9u);
            EXPECT_LE(list.size(), 14u);
        }
    }
    // A year just outside either limit yields an empty list, not an error;
    // OfMonthIsTheYearsOwnInItsOrder relies on the same behaviour.
    EXPECT_TRUE(PublicHolidays(kFirstHolidayYear - 1, EState::BY).empty());
    EXPECT_TRUE(PublicHolidays(kLastHolidayYear + 1, EState::BY).empty());
}

TEST(Holidays, OfMonthKeepsOnlyThatMonth) {
    std::vector<std::string> may;
    for (const SHoliday& h : PublicHolidaysOfMonth(2026, 5, EState::BY))
        may.push_back(Iso(h.date) + " " + std::string(h.strName));
    EXPECT_EQ(may, (std::vector<std::string>{"2026-05-01 Tag der Arbeit", "2026-05-14 Christi Himmelfahrt",
                                             "2026-05-25 Pfingstmontag"}));
    // A month without holidays is an ordinary case and gives an empty list.
    EXPECT_TRUE(PublicHolidaysOfMonth(2026, 2, EState::BY).empty());
}

// A month's holidays are the year's of that month, in the year's order, also
// where two fall on one day (1 May 2008 was Ascension Day) and outside the
// years with holidays.
TEST(Holidays, OfMonthIsTheYearsOwnInItsOrder) {
    // Reduces both lists to date and name, the parts compared here, and lets a failure print them
    // as text.
    const auto text = [](const std::vector<SHoliday>& list) {
        std::vector<std::string> out;
        for (const SHoliday& h : list)
            out.push_back(Iso(h.date) + " " + std::string(h.strName));
        return out;
    };
    // Starts one year early and ends one year late. There the year's list is empty, so all twelve
    // months must be empty too.
    for (int nYear = kFirstHolidayYear - 1; nYear <= kLastHolidayYear + 1; ++nYear) {
        for (const SStateInfo& state : States()) {
            const std::vector<SHoliday> year = PublicHolidays(nYear, state.eState);
            for (int nMonth = 1; nMonth <= 12; ++nMonth) {
                std::vector<SHoliday> expected;
                // copy_if keeps the relative order, so holidays on the same day must come from the
                // month query in the same sequence as from the year query.
                std::copy_if(year.begin(), year.end(), std::back_inserter(expected),
                             [nMonth](const SHoliday& h) { return h.date.nMonth == nMonth; });
                // ASSERT ends the test at the first mismatch; one fault could otherwise repeat for
                // thousands of combinations of year, state and month.
                ASSERT_EQ(text(PublicHolidaysOfMonth(nYear, nMonth, state.eState)), text(expected))
                    << nYear << "-" << nMonth << " " << state.strCode;
            }
        }
    }
    // Easter 2008 is 23 March, so Ascension, 39 days later, lands on 1 May. This pins the order of
    // the shared day, Labour Day first, which the comparison above leaves open as long as both
    // queries agree.
    EXPECT_EQ(text(PublicHolidaysOfMonth(2008, 5, EState::BY)),
              (std::vector<std::string>{"2008-05-01 Tag der Arbeit", "2008-05-01 Christi Himmelfahrt",
                                        "2008-05-12 Pfingstmontag", "2008-05-22 Fronleichnam"}));
}

TEST(States, CodesNamesAndOrder) {
    ASSERT_EQ(States().size(), 16u);
    std::set<std::string_view> codes;
    for (size_t i = 0; i < States().size(); ++i) {
        const SStateInfo& info = States()[i];
        // A state's enum value is its index in the table, counted from 0. Reordering one without
        // the other breaks this.
        EXPECT_EQ(static_cast<size_t>(info.eState), i);
        // Compares addresses: StateInfo() must hand out the table's own entry, not an equal copy.
        EXPECT_EQ(&StateInfo(info.eState), &info);
        EXPECT_TRUE(codes.insert(info.strCode).second);
        EXPECT_EQ(StateFromCode(info.strCode), info.eState);
    }
    // Lower case is accepted as well, though the table's own codes are what the loop above looks
    // up.
    EXPECT_EQ(StateFromCode("by"), EState::BY);
    EXPECT_EQ(StateInfo(EState::TH).strName, "Thüringen");
    EXPECT_EQ(StateInfo(EState::BW).strName, "Baden-Württemberg");
    // Near misses: too short, unknown, a valid code with a letter added, and a state's name in
    // place of its code. "BYX" shows that matching only the first two letters is not enough.
    for (const char* bad : {"", "B", "XX", "BYX", "Bayern"})
        EXPECT_FALSE(StateFromCode(bad).has_value()) << bad;
}

} // namespace
