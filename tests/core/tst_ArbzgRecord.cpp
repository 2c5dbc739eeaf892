// The check's rules for shift and night workers at their exact edges: six
// hours in a row, breaks and gaps under 15 minutes, the night worker's month,
// the substitute rest day whose period reaches past the record; and the
// suggested break that counts the gap between two periods.
#include "ArbzgFixture.h"

#include "arbzg/ArbzgRefused.h"
#include "holidays/Holidays.h"
#include "worktime/BerlinTime.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// ---- § 4 sentence 3: six hours in a row ----

struct SUnbrokenCase {
    const char *pszBegin, *pszEnd;
    int nBreak;
    const char *pszBegin2, *pszEnd2;
    bool bFinding;
};

class UnbrokenRule : public ArbzgCheck, public testing::WithParamInterface<SUnbrokenCase> {};

TEST_P(UnbrokenRule, SixHoursAtMostWithoutABreak) {
    const SUnbrokenCase& c = GetParam();
    Times(2026, 3, 5, c.pszBegin, c.pszEnd, c.nBreak, c.pszBegin2, c.pszEnd2);
    EXPECT_EQ(Brief(Check(), "§4-6h"), c.bFinding ? Strings{"2026-03-05 §4-6h"} : Strings{});
}

INSTANTIATE_TEST_SUITE_P(
    Edges, UnbrokenRule,
    testing::Values(SUnbrokenCase{"6", "12", 0, nullptr, nullptr, false},      // 6:00 in a row
                    SUnbrokenCase{"6", "1201", 0, nullptr, nullptr, true},     // 6:01
                    SUnbrokenCase{"6", "1231", 30, nullptr, nullptr, false},   // the break may lie within
                    SUnbrokenCase{"6", "1215", 14, nullptr, nullptr, true},    // 14 minutes are no break
                    SUnbrokenCase{"6", "1216", 15, nullptr, nullptr, false},   // 15 are
                    SUnbrokenCase{"6", "1330", 0, "1415", "15", true},         // the gap is not within
                    SUnbrokenCase{"6", "1030", 0, "1115", "1630", false},      // 4:30 and 5:15
                    SUnbrokenCase{"0", "06", 60, "12", "18", false},           // two of 6:00, a break
                    SUnbrokenCase{"0", "0601", 60, "12", "1801", true}));      // two of 6:01: one unbroken

TEST_F(ArbzgCheck, AGapSatisfiesTheBreakButNotSixHoursInARow) {
    Times(2026, 3, 6, "6", "1330", 0, "1415", "15");
    const auto findings = Check();
    ASSERT_EQ(Brief(findings), Strings{"2026-03-06 §4-6h"});
    EXPECT_EQ(findings[0].Text(), "06.03.2026: 7:30 Stunden hintereinander ohne Pause gearbeitet, erlaubt sind "
                                   "höchstens 6 Stunden (§ 4 Satz 3 ArbZG).");
}

// ---- § 4 sentence 2: a break under 15 minutes is working time ----

TEST_F(ArbzgCheck, ABreakUnderFifteenMinutesCountsAsWorkingTime) {
    Times(2026, 3, 5, "8", "1410", 10); // 6:10 of work, as the Act counts
    Times(2026, 3, 6, "8", "1415", 15); // 6:00 of work and a break
    Times(2026, 3, 9, "8", "1414", 14); // 6:14
    const auto findings = Check();
    EXPECT_EQ(Brief(findings, "§4"), (Strings{"2026-03-05 §4", "2026-03-09 §4"}));
    EXPECT_EQ(findings[0].Text(), "05.03.2026: 10 Minuten Pause bei 6:10 Stunden Arbeitszeit, Pausen unter 15 Minuten "
                                   "zählen nicht, vorgeschrieben sind mindestens 30 Minuten (§ 4 ArbZG).");
    // The record keeps the break as entered.
    SDayTimes day;
    day.periods[0] = {8 * 60, 14 * 60 + 10};
    day.nBreak = 10;
    EXPECT_EQ(EvaluateDay(2026, 3, 5, day).nWorked, 6 * 60);
}

TEST_F(ArbzgCheck, AGapOverMidnightIsABreakFromFifteenMinutes) {
    // 18:00-24:00 and 00:15-03:00: 8:45 of work, 15 minutes of gap and 15 of break.
    Times(2026, 3, 5, "18", "24", 15, "0015", "03");
    Times(2026, 3, 10, "18", "24", 15, "0014", "0259");
    EXPECT_EQ(Brief(Check(), "§4"), Strings{"2026-03-10 §4"});
}

// ---- The suggested break counts the gap ----

struct SSuggestCase {
    const char *pszBegin, *pszEnd, *pszBegin2, *pszEnd2;
    int nSuggested;
};

class SuggestedBreakWithGap : public testing::TestWithParam<SSuggestCase> {};

TEST_P(SuggestedBreakWithGap, TheGapIsABreakFromFifteenMinutes) {
    const SSuggestCase& c = GetParam();
    SDayTimes day;
    day.periods[0] = {Clock(c.pszBegin, false), Clock(c.pszEnd, true)};
    day.periods[1] = {Clock(c.pszBegin2, false), Clock(c.pszEnd2, true)};
    const SDayEvaluation ev = EvaluateDay(2026, 3, 5, day);
    ASSERT_TRUE(ev.bOk) << ev.strError;
    EXPECT_TRUE(ev.bBreakSuggested);
    EXPECT_EQ(ev.nBreak, c.nSuggested);
}

INSTANTIATE_TEST_SUITE_P(Edges, SuggestedBreakWithGap,
                         testing::Values(SSuggestCase{"6", "10", "11", "15", 0},       // a gap of an hour
                                         SSuggestCase{"6", "10", "1030", "1430", 0},   // of 30
                                         SSuggestCase{"6", "10", "1015", "1415", 15},  // of 15, with 15 more
                                         SSuggestCase{"6", "10", "1014", "1414", 30},  // of 14: none
                                         SSuggestCase{"18", "24", "0015", "0315", 15}, // over midnight
                                         SSuggestCase{"6", "12", "", "", 0}));         // one period of 6:00

// ---- § 6 (2): the night worker's month ----

TEST_F(ArbzgCheck, NightWorkerMonthAveragesEightHoursPerWorkingDay) {
    // March 2026 has 26 working days (Monday to Saturday).
    Fill(2026, 3, 3, [](int wd) { return wd == 0 ? 0 : 8 * 60; });
    Hours(2026, 3, 2, 9);
    Hours(2026, 3, 3, 7);
    SArbzgLimits limits;
    limits.bNightWorker = true;
    EXPECT_EQ(Brief(Check(limits), "§6"), Strings{}); // 8:00 on average
    Hours(2026, 3, 3, 7, 1);
    const auto findings = Check(limits);
    ASSERT_EQ(Brief(findings, "§6"), Strings{"2026-03-31 §6"});
    EXPECT_EQ(findings.back().Text(),
              "31.03.2026: als Nachtarbeitnehmer im März 2026 208:01 Stunden an 26 Werktagen, im Durchschnitt "
              "8:01 Stunden je Werktag, mehr als 8 Stunden am 02.03., erlaubt sind im Durchschnitt höchstens "
              "8 Stunden je Werktag (§ 6 Abs. 2 ArbZG).");
    // Not a night worker: the day limit of § 3 alone.
    EXPECT_EQ(Brief(Check(), "§6"), Strings{});
    // No day over 8 hours: no finding, whatever the sum.
    Hours(2026, 3, 2, 8);
    Hours(2026, 3, 1, 8);
    EXPECT_EQ(Brief(Check(limits), "§6"), Strings{});
}

TEST_F(ArbzgCheck, NightWorkerAverageOverFourWeeksInstead) {
    // Monday to Saturday 8:00 in March 2026; one day of 9:00 and one of 7:00
    // in the weeks from Monday 2 March.
    Fill(2026, 3, 3, [](int wd) { return wd == 0 ? 0 : 8 * 60; });
    Hours(2026, 3, 2, 9);
    Hours(2026, 3, 3, 7);
    SArbzgLimits limits;
    limits.bNightWorker = true;
    limits.bNightFourWeeks = true;
    EXPECT_EQ(Brief(Check(limits), "§6"), Strings{});
    Hours(2026, 3, 3, 7, 1); // 24 x 8:00 and a minute over four weeks
    const auto findings = Check(limits);
    ASSERT_EQ(Brief(findings, "§6"), Strings{"2026-03-29 §6"});
    EXPECT_EQ(findings.back().Text(),
              "29.03.2026: als Nachtarbeitnehmer in den 4 Wochen vom 02.03.2026 bis 29.03.2026 192:01 Stunden an 24 "
              "Werktagen, im Durchschnitt 8:01 Stunden je Werktag, an 1 Tag mehr als 8 Stunden, erlaubt sind im "
              "Durchschnitt höchstens 8 Stunden je Werktag (§ 6 Abs. 2 ArbZG).");
}

TEST_F(ArbzgCheck, NightWorkIsMoreThanTwoHoursBetweenElevenAndSix) {
    Times(2026, 3, 2, "2101", "01", 0);   // 2:00 of night
    Times(2026, 3, 3, "21", "0101", 30);  // 2:01
    Times(2026, 3, 4, "04", "12", 30);    // 2:00 in the morning
    Times(2026, 3, 5, "0359", "12", 30);  // 2:01
    Times(2026, 3, 6, "2330", "0031", 0, "05", "0631"); // 1:01 and 1:00
    const SArbzgMonth month = ArbzgMonthFromDocument(Month(2026, 3), 2026, 3);
    EXPECT_EQ((std::vector<bool>{month.days[1].bNightWork, month.days[2].bNightWork, month.days[3].bNightWork,
                                 month.days[4].bNightWork, month.days[5].bNightWork}),
              (std::vector<bool>{false, true, false, true, true}));
}

TEST_F(ArbzgCheck, FortyEightNightsInACalendarYearMakeANightWorker) {
    // 26 nights of 8:00 in March (that of the clock change 7:00), one of them
    // 10:00; the nights of April make 47 or 48.
    for (int d = 1; d <= 31; ++d)
        if (DayOfWeek(2026, 3, d) != 0)
            Times(2026, 3, d, "22", d == 2 ? "0830" : "0630", 30);
    int nApril = 0;
    for (int d = 1; d <= 30 && nApril < 21; ++d)
        if (DayOfWeek(2026, 4, d) != 0) {
            Times(2026, 4, d, "22", "0630", 30);
            ++nApril;
        }
    EXPECT_EQ(Brief(Check(), "§6"), Strings{});
    Times(2026, 4, 30, "22", "0630", 30); // the 48th
    EXPECT_EQ(Brief(Check(), "§6"), Strings{"2026-03-31 §6"});
}

// ---- § 11 (3): the period includes the day worked; days off outside the record ----

TEST_F(ArbzgCheck, SubstituteDayCertainlyMissingWhenOnlyAHolidayLiesOutsideTheRecord) {
    // Sunday 19 December 2021 worked, every weekday of December too; its two
    // weeks end on Saturday 1 January 2022, a holiday in every state.
    Fill(2021, 12, 12, [](int wd) { return wd == 0 ? 0 : 8 * 60; });
    Hours(2021, 12, 19, 6);
    // Without a state the unknown 1 January may be the day off.
    EXPECT_EQ(Brief(Check(), "§11-3"), Strings{});
    EXPECT_EQ(Brief(Check({}, EState::NW), "§11-3"), Strings{"2021-12-19 §11-3"});
    // A Sunday whose period reaches a weekday without a file stays unknown.
    Hours(2021, 12, 26, 6);
    EXPECT_EQ(Brief(Check({}, EState::NW), "§11-3"), Strings{"2021-12-19 §11-3"});
}

// ---- § 9: Sunday work by the clock ----

TEST_F(ArbzgCheck, ASaturdayNightShiftIsSundayWorkFromMidnight) {
    // Every weekday of February to April worked, Sundays free.
    Fill(2026, 2, 4, [](int wd) { return wd == 0 ? 0 : 8 * 60; });
    Times(2026, 3, 14, "22", "06", 0); // Saturday 22:00 to Sunday 06:00
    const auto findings = Check();
    ASSERT_EQ(Brief(findings, "§11-3"), Strings{"2026-03-15 §11-3"});
    EXPECT_EQ(std::find_if(findings.begin(), findings.end(),
                           [](const SArbzgFinding& f) { return f.strRule == "§11-3"; })
                  ->Text(),
              "15.03.2026: 6:00 Stunden am Sonntag gearbeitet, ohne einen freien Werktag als Ersatzruhetag "
              "innerhalb von zwei Wochen davor oder danach (§ 11 Abs. 3 ArbZG).");
    // A Sunday night shift: two hours of the Sunday, and its Monday is no day off.
    m_months.clear();
    Fill(2026, 2, 4, [](int wd) { return wd == 0 ? 0 : 8 * 60; });
    Hours(2026, 3, 16, 0);             // Monday free by its row
    Times(2026, 3, 15, "22", "06", 0); // but worked from 00:00 to 06:00
    const auto night = Check();
    ASSERT_EQ(Brief(night, "§11-3"), Strings{"2026-03-15 §11-3"});
    EXPECT_EQ(std::find_if(night.begin(), night.end(), [](const SArbzgFinding& f) { return f.strRule == "§11-3"; })
                  ->nMinutes,
              2 * 60);
}

// ---- § 9 (2): the Sunday moved by up to six hours ----

struct SSundayShiftCase {
    int nShift;    // minutes, as the limits dialog keeps them
    int nMonth, nDay; // the row the times are entered on, 2026
    const char *pszBegin, *pszEnd;
    const char* pszFinding; // the Sunday or holiday worked, or none
    int nMinutes;           // its work
};

class SundayShift : public ArbzgCheck, public testing::WithParamInterface<SSundayShiftCase> {};

TEST_P(SundayShift, TheMovedTwentyFourHoursCountByTheClock) {
    const SSundayShiftCase& c = GetParam();
    // Every weekday of the first half year worked, Sundays and holidays free.
    Fill(2026, 1, 6, [](int wd) { return wd == 0 ? 0 : 8 * 60; });
    for (const SHoliday& h : PublicHolidays(2026, EState::NW))
        if (h.date.nMonth <= 6)
            Hours(2026, h.date.nMonth, h.date.nDay, 0);
    Times(2026, c.nMonth, c.nDay, c.pszBegin, c.pszEnd, 0);
    SArbzgLimits limits;
    limits.nSundayShiftMinutes = c.nShift;
    const auto findings = Check(limits, EState::NW);
    const auto it =
        std::find_if(findings.begin(), findings.end(), [](const SArbzgFinding& f) { return f.strRule == "§11-3"; });
    ASSERT_EQ(Brief(findings, "§11-3"), c.pszFinding ? Strings{c.pszFinding} : Strings{});
    if (c.pszFinding) {
        EXPECT_EQ(it->nMinutes, c.nMinutes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, SundayShift,
    testing::Values(
        // Six hours later: the Sunday runs from 06:00 to Monday 06:00.
        SSundayShiftCase{360, 3, 14, "22", "06", nullptr, 0},                    // Saturday's night shift ends at it
        SSundayShiftCase{360, 3, 14, "22", "0601", "2026-03-15 §11-3", 1},      // a minute into it
        SSundayShiftCase{360, 3, 16, "0", "06", "2026-03-15 §11-3", 6 * 60},    // Monday's row before 06:00
        SSundayShiftCase{360, 4, 2, "22", "0601", "2026-04-03 §11-3", 1},       // Good Friday moves alike
        SSundayShiftCase{361, 3, 14, "22", "0601", "2026-03-15 §11-3", 1},      // 6:01 is more than the Act allows
        // Six hours earlier: from Saturday 18:00 to Sunday 18:00.
        SSundayShiftCase{-360, 3, 14, "12", "18", nullptr, 0},
        SSundayShiftCase{-360, 3, 14, "12", "1801", "2026-03-15 §11-3", 1},
        SSundayShiftCase{-360, 3, 15, "18", "22", nullptr, 0},                   // Sunday evening is Monday's
        SSundayShiftCase{-360, 3, 15, "1759", "22", "2026-03-15 §11-3", 1},
        SSundayShiftCase{-361, 3, 14, "12", "18", nullptr, 0},                   // at most six hours earlier
        // Not moved: by midnight.
        SSundayShiftCase{0, 3, 15, "18", "22", "2026-03-15 §11-3", 4 * 60},
        SSundayShiftCase{0, 3, 14, "22", "06", "2026-03-15 §11-3", 6 * 60}));

TEST_F(ArbzgCheck, FreeSundaysCountTheMovedSunday) {
    // January to November 2026, a night shift before each of the first 38 Sundays.
    Fill(2026, 1, 11, [](int) { return 0; });
    for (int nSaturday = 0, nDays = 0; nSaturday < 38; ++nSaturday, nDays += 7) {
        const BerlinTime::SCivilDate sat = BerlinTime::CivilFromDays(BerlinTime::DaysFromCivil(2026, 1, 3) + nDays);
        Times(sat.nYear, sat.nMonth, sat.nDay, "22", "06", 0);
    }
    EXPECT_EQ(Brief(Check(), "§11-1"), Strings{"2026-09-20 §11-1"});
    SArbzgLimits limits;
    limits.nSundayShiftMinutes = 360;
    EXPECT_EQ(Brief(Check(limits), "§11-1"), Strings{});
}

// ---- What the rules are given ----

TEST_F(ArbzgCheck, ElevenMonthsAreNoCompleteYearForTheFreeSundays) {
    // January to November 2026, the first 38 Sundays worked: the 38th leaves 14.
    int nSundays = 0;
    Fill(2026, 1, 11, [&](int wd) { return wd == 0 && ++nSundays <= 38 ? 6 * 60 : 0; });
    const auto findings = Check();
    ASSERT_EQ(Brief(findings, "§11-1"), Strings{"2026-09-20 §11-1"});
}

TEST_F(ArbzgCheck, AMonthGivenTwiceCountsOnce) {
    Hours(2026, 3, 5, 11);
    const SArbzgMonth month = ArbzgMonthFromDocument(Month(2026, 3), 2026, 3);
    EXPECT_EQ(Brief(CheckWorkingHoursAct({month, month}, {})), Strings{"2026-03-05 §3"});
}

TEST_F(ArbzgCheck, TheMonthOnScreenLeavesItsFileOut) {
    // 2026-03.hlx holds March with a long day; on screen it has become April.
    Hours(2026, 3, 5, 11);
    ASSERT_TRUE(SaveDocumentFile(Path("2026-03.hlx"), Month(2026, 3)).ok);
    const SArbzgFolderScan scan = ScanArbzgFolder(m_dir.string(), {}, "2026-03.hlx");
    ASSERT_TRUE(scan.m_bOk);
    EXPECT_TRUE(scan.m_notChecked.empty());
    const auto findings =
        CheckWorkingHoursAct(WithMonth(scan.m_months, ArbzgMonthFromDocument(Month(2026, 4), 2026, 4)), {});
    EXPECT_EQ(Brief(findings), Strings{});
}

// A folder's check names each day the month's record refuses, with the
// record's own message, in the record's order, and no other day; and reads
// each month's days as the month alone gives them, though the folder's scan
// evaluates them once for the overview too (June, read after March, has no
// times on days where March has them).
TEST_F(ArbzgCheck, AFolderNamesExactlyTheDaysTheRecordRefuses) {
    const auto set = [&](int nMonth, int nDay, SWorkPeriod first, SWorkPeriod second = {},
                         int nBreak = SDayTimes::kNoBreak) {
        Month(2026, nMonth).m_times.days[size_t(nDay - 1)] = {{first, second}, nBreak};
        Hours(2026, nMonth, nDay, 7);
    };
    // March: the spring change on the 29th.
    set(3, 2, {22 * 60, 6 * 60});               // a night into the 3rd
    set(3, 3, {5 * 60, 12 * 60});               // begins before it ended: refused
    set(3, 4, {4 * 60, 12 * 60});               // the 3rd was refused, so this one holds
    set(3, 5, {8 * 60, SWorkPeriod::kEmpty});   // no end
    set(3, 6, {SWorkPeriod::kEmpty, 16 * 60});  // no begin
    set(3, 9, {}, {}, 30);                      // a break alone: nothing to refuse
    set(3, 10, {8 * 60, 12 * 60}, {11 * 60, 15 * 60}); // its periods overlap
    set(3, 29, {2 * 60 + 30, 6 * 60});          // 02:30 does not exist that night
    set(3, 30, {22 * 60, 1440});                // ends at 24:00 and holds
    set(3, 31, {0, 6 * 60});                    // begins as the 30th ended: holds
    // June: times on a day it does not have, and a refused day past a good one.
    set(6, 1, {6 * 60, 14 * 60});
    set(6, 15, {22 * 60, 8 * 60});
    set(6, 16, {7 * 60, 15 * 60});              // begins before the 15th's night ended
    set(6, 31, {6 * 60, 14 * 60});
    const SArbzgFolderScan scan = ScanFolder();
    ASSERT_TRUE(scan.m_bOk) << scan.m_strMessage;
    ASSERT_TRUE(scan.m_notChecked.empty()) << scan.m_notChecked[0].m_strReason;
    std::vector<SArbzgNotChecked> expected;
    for (const auto& [place, doc] : m_months)
        for (const SArbzgRefusedDay& day : RefusedDays(doc, place.first, place.second))
            expected.push_back({FileOf(place), day.strMessage});
    ASSERT_EQ(expected.size(), 7u); // the record's count of the days above, as a guard on the fixture
    EXPECT_EQ(scan.m_refusedDays, expected);
    EXPECT_EQ(expected[0].m_strReason, "Die Arbeitszeiten am 03.03.2026 überschneiden sich mit denen des Vortags.");
    EXPECT_EQ(expected.back().m_strReason, "Den 31.06.2026 gibt es nicht.");
    ASSERT_EQ(scan.m_months.size(), m_months.size());
    for (const SArbzgMonth& month : scan.m_months)
        EXPECT_EQ(month, ArbzgMonthFromDocument(Month(month.nYear, month.nMonth), month.nYear, month.nMonth))
            << month.nMonth;
}

// Read as a folder, the first of a month meets the last day of the month before.
TEST_F(ArbzgCheck, AnOverlapAcrossTheMonthsIsRefusedAsWithinAMonth) {
    for (const char* pszBegin : {"04", "06"}) {
        m_months.clear();
        Times(2026, 3, 31, "22", "06", 0);
        Times(2026, 4, 1, pszBegin, "12", 0);
        const auto findings = CheckFolder();
        const SArbzgFolderScan scan = ScanArbzgFolder(m_dir.string());
        ASSERT_EQ(scan.m_months.size(), 2u);
        const SArbzgDay& first = scan.m_months[0].nMonth == 4 ? scan.m_months[0].days[0] : scan.m_months[1].days[0];
        if (std::string(pszBegin) == "04") {
            // Refused: checked by the form's hours, no rest of a clamped 0:00.
            EXPECT_EQ(scan.m_refusedDays,
                      (std::vector<SArbzgNotChecked>{{"2026-04.hlx", "Die Arbeitszeiten am 01.04.2026 überschneiden "
                                                                     "sich mit denen des Vortags."}}));
            EXPECT_FALSE(first.bTimed);
            EXPECT_EQ(first.nWorked, 8 * 60); // the form's, as "Übernehmen" set them
            EXPECT_EQ(Brief(findings, "§5"), Strings{});
        } else {
            // Beginning as the night ends: a rest of none, said as such.
            EXPECT_TRUE(scan.m_refusedDays.empty());
            EXPECT_TRUE(first.bTimed);
            ASSERT_EQ(Brief(findings, "§5"), Strings{"2026-04-01 §5"});
            EXPECT_EQ(std::find_if(findings.begin(), findings.end(),
                                   [](const SArbzgFinding& f) { return f.strRule == "§5"; })
                          ->nMinutes,
                      0);
        }
    }
}

TEST_F(ArbzgCheck, ANegativeEntryIsNoLessThanNothingOnItsDay) {
    // Monday to Saturday 8:00 from 5 January: 24 weeks of exactly 48:00, one minute more.
    Fill(2026, 1, 6, [](int wd) { return wd == 0 ? 0 : 8 * 60; });
    Hours(2026, 1, 5, 8, 1);
    ASSERT_EQ(Brief(Check(), "§3-avg"), Strings{"2026-06-21 §3-avg"});
    Hours(2026, 1, 11, -1); // a Sunday's correction of another day
    EXPECT_EQ(Brief(Check(), "§3-avg"), Strings{"2026-06-21 §3-avg"});
}

TEST_F(ArbzgCheck, ADayWhoseTimesAreRefusedHasNoBreakToCheck) {
    // 02:30 on 29 March 2026 does not exist; the form says 7 hours.
    SDayTimes& day = Month(2026, 3).m_times.days[28];
    day.periods[0] = {150, 600};
    day.nBreak = 0;
    Hours(2026, 3, 29, 7);
    ASSERT_FALSE(EvaluateDay(2026, 3, 29, day).bOk);
    EXPECT_EQ(Brief(Check()), Strings{});
}

TEST_F(ArbzgCheck, TheRestTextShowsTheClockOfSummerTime) {
    Times(2026, 7, 14, "13", "21", 30);
    Times(2026, 7, 15, "07", "15", 30);
    const auto findings = Check();
    ASSERT_EQ(Brief(findings), Strings{"2026-07-15 §5"});
    EXPECT_EQ(findings[0].Text(), "15.07.2026: 10:00 Stunden Ruhezeit nach dem Arbeitsende am 14.07.2026 um 21:00, "
                                   "vorgeschrieben sind mindestens 11 Stunden (§ 5 ArbZG).");
}

} // namespace
