// The check against the Working Hours Act: each rule at its exact edges, over
// month and year boundaries, with months missing and months without times.
// Every fixture is a folder of month files made as the program makes them.
#include "ArbzgFixture.h"

#include "arbzg/ArbzgCheck.h"
#include "arbzg/ArbzgFolder.h"
#include "calendar/MonthCalendar.h"
#include "document/DocumentFile.h"
#include "holidays/Holidays.h"
#include "worktime/BerlinTime.h"
#include "worktime/WorkTimes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---- § 3: the day ----

TEST_F(ArbzgCheck, DayOfTenHoursPassesAndOneMinuteMoreIsAFinding) {
    Hours(2026, 3, 4, 10, 0);
    Hours(2026, 3, 5, 10, 1);
    Times(2026, 3, 6, "6", "1645", 45);  // 10:00 worked
    Times(2026, 3, 9, "6", "1646", 45);  // 10:01 worked
    Times(2026, 3, 10, "22", "0846", 45); // a night of 10:01
    const auto findings = Check();
    EXPECT_EQ(Brief(findings, "§3"), (Strings{"2026-03-05 §3", "2026-03-09 §3", "2026-03-10 §3"}));
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(findings[0].Text(), "05.03.2026: 10:01 Stunden gearbeitet, erlaubt sind höchstens 10 Stunden (§ 3 ArbZG).");
}

TEST_F(ArbzgCheck, TheRecordCountsWhereTheDayHasTimesTheFormElsewhere) {
    Times(2026, 3, 5, "6", "14", 30);
    Hours(2026, 3, 5, 11, 0); // the form says more; the record is what was worked
    Hours(2026, 3, 6, 11, 0); // no times: the form counts
    EXPECT_EQ(Brief(Check()), (Strings{"2026-03-06 §3"}));
}

TEST_F(ArbzgCheck, DayLimitOfTheSettingsAndItsText) {
    Hours(2026, 3, 5, 10, 30);
    Hours(2026, 3, 6, 10, 31);
    SArbzgLimits limits;
    limits.nMaxDayMinutes = 10 * 60 + 30;
    const auto findings = Check(limits);
    ASSERT_EQ(Brief(findings), (Strings{"2026-03-06 §3"}));
    EXPECT_EQ(findings[0].Text(),
              "06.03.2026: 10:31 Stunden gearbeitet, erlaubt sind höchstens 10:30 Stunden (§ 3 ArbZG).");
}

TEST_F(ArbzgCheck, HostileFormEntriesNeitherOverflowNorCountBelowNothing) {
    Hours(2026, 3, 5, 2147483647, 59);
    Hours(2026, 3, 6, -20, 0);
    Month(2026, 4).m_nHours[30] = 30; // row 31 of April: hidden, no day
    const auto findings = Check();
    EXPECT_EQ(Brief(findings), (Strings{"2026-03-05 §3"}));
    EXPECT_EQ(findings[0].Text(), "05.03.2026: 2147483647:59 Stunden gearbeitet, erlaubt sind höchstens 10 Stunden "
                                   "(§ 3 ArbZG).");
}

// ---- § 3: the average over 24 weeks ----

// 2026: Monday 5 January to Sunday 21 June is the first window of whole weeks.
TEST_F(ArbzgCheck, AverageOfExactly48HoursPasses) {
    Fill(2026, 1, 8, [](int wd) { return wd == 0 ? 0 : 8 * 60; });
    EXPECT_EQ(Brief(Check(), "§3-avg"), Strings{});
}

TEST_F(ArbzgCheck, AverageOverIsOneFindingPerRunOfWindowsAtTheEndOfItsFirst) {
    Fill(2026, 1, 8, [](int wd) { return wd == 0 ? 0 : 8 * 60; });
    Hours(2026, 2, 2, 8, 1);   // in the windows from 5 January to 2 February
    Hours(2026, 8, 29, 8, 1);  // in those from 16 March on, which end from 30 August
    const auto findings = Check();
    EXPECT_EQ(Brief(findings, "§3-avg"), (Strings{"2026-06-21 §3-avg", "2026-08-30 §3-avg"}));
    EXPECT_EQ(findings.front().Text(),
              "21.06.2026: 1152:01 Stunden in den 24 Wochen vom 05.01.2026 bis 21.06.2026, im Durchschnitt "
              "48:01 Stunden je Woche, erlaubt sind höchstens 48 Stunden (§ 3 ArbZG).");
}

// December 2025 to May 2026 ends on a Sunday: its last window, Monday 15
// December to Sunday 31 May, fills it to the last day.
TEST_F(ArbzgCheck, AverageWindowThatEndsOnTheLastKnownDay) {
    Fill(2025, 12, 12, [](int wd) { return wd == 0 || wd == 6 ? 0 : 8 * 60; });
    Fill(2026, 1, 5, [](int wd) { return wd == 0 || wd == 6 ? 0 : 8 * 60; });
    SArbzgLimits limits;
    limits.nMaxWeeklyAverageMinutes = 40 * 60;
    EXPECT_EQ(Brief(Check(limits), "§3-avg"), Strings{});
    Hours(2026, 5, 30, 0, 1); // a Saturday in no window but the last
    EXPECT_EQ(Brief(Check(limits), "§3-avg"), (Strings{"2026-05-31 §3-avg"}));
}

TEST_F(ArbzgCheck, AverageNeedsEveryDayOfTheWindowInAMonthWithAFile) {
    Fill(2026, 1, 8, [](int wd) { return wd == 0 ? 0 : 10 * 60; });
    m_months.erase({2026, 4});
    m_months.erase({2026, 7});
    // Only 1 January to 31 March and 1 May to 30 June are known: no window fits.
    EXPECT_EQ(Brief(Check(), "§3-avg"), Strings{});
}

TEST_F(ArbzgCheck, AverageLimitOfTheSettings) {
    Fill(2026, 1, 6, [](int wd) { return wd == 0 ? 0 : 8 * 60 + 10; }); // 49:00 a week
    SArbzgLimits limits;
    limits.nMaxWeeklyAverageMinutes = 49 * 60;
    EXPECT_EQ(Brief(Check(limits), "§3-avg"), Strings{});
    limits.nMaxWeeklyAverageMinutes = 49 * 60 - 1;
    EXPECT_EQ(Brief(Check(limits), "§3-avg"), (Strings{"2026-06-21 §3-avg"}));
}

// ---- § 4: breaks ----

struct BreakCase {
    const char* pszBegin;
    const char* pszEnd;
    int nBreak; // SDayTimes::kNoBreak: left empty
    const char* pszBegin2;
    const char* pszEnd2;
    bool bFinding;
};

std::ostream& operator<<(std::ostream& os, const BreakCase& c) {
    return os << c.pszBegin << "-" << c.pszEnd << " " << (c.pszBegin2 ? c.pszBegin2 : "") << "-"
              << (c.pszEnd2 ? c.pszEnd2 : "") << " break " << c.nBreak;
}

class BreakRule : public ArbzgCheck, public testing::WithParamInterface<BreakCase> {};

TEST_P(BreakRule, MinimumByWorkingTime) {
    const BreakCase& c = GetParam();
    Times(2026, 3, 5, c.pszBegin, c.pszEnd, c.nBreak, c.pszBegin2, c.pszEnd2);
    EXPECT_EQ(Brief(Check(), "§4"), c.bFinding ? Strings{"2026-03-05 §4"} : Strings{});
}

INSTANTIATE_TEST_SUITE_P(
    Edges, BreakRule,
    testing::Values(BreakCase{"6", "12", 0, nullptr, nullptr, false},        // 6:00
                    BreakCase{"6", "1201", 0, nullptr, nullptr, true},       // 6:01 without a break
                    BreakCase{"6", "1231", 30, nullptr, nullptr, false},     // 6:01 and 30
                    BreakCase{"6", "1230", 29, nullptr, nullptr, true},      // 6:01 and 29
                    BreakCase{"6", "1530", 30, nullptr, nullptr, false},     // 9:00 and 30
                    BreakCase{"6", "1531", 30, nullptr, nullptr, true},      // 9:01 and 30
                    BreakCase{"6", "1546", 45, nullptr, nullptr, false},     // 9:01 and 45
                    BreakCase{"6", "1114", 14, nullptr, nullptr, false},     // 5:00: none needed
                    BreakCase{"6", "1314", 14, nullptr, nullptr, true},      // 7:00: 14 counts as none
                    BreakCase{"22", "0630", 30, nullptr, nullptr, false},    // a night of 8:00
                    BreakCase{"6", "17", SDayTimes::kNoBreak, nullptr, nullptr, false}, // suggested
                    BreakCase{"6", "10", 0, "1030", "14", false},            // split: the gap is the break
                    BreakCase{"6", "10", 0, "1010", "1350", true}));         // a gap of 10 is none

TEST_F(ArbzgCheck, BreakTextsNameWhatCountsAndWhatIsRequired) {
    Times(2026, 3, 5, "6", "1230", 29);
    Times(2026, 3, 6, "6", "1314", 14);
    const auto findings = Check();
    // A break under 15 minutes is working time: 7:14 without a break.
    ASSERT_EQ(Brief(findings), (Strings{"2026-03-05 §4", "2026-03-06 §4", "2026-03-06 §4-6h"}));
    EXPECT_EQ(findings[0].Text(), "05.03.2026: 29 Minuten Pause bei 6:01 Stunden Arbeitszeit, vorgeschrieben sind "
                                   "mindestens 30 Minuten (§ 4 ArbZG).");
    EXPECT_EQ(findings[1].Text(), "06.03.2026: 14 Minuten Pause bei 7:14 Stunden Arbeitszeit, Pausen unter 15 "
                                   "Minuten zählen nicht, vorgeschrieben sind mindestens 30 Minuten (§ 4 ArbZG).");
}

// ---- § 5: rest ----

TEST_F(ArbzgCheck, RestOfElevenHoursPassesAndTenFiftyNineIsAFindingOnTheLaterDay) {
    Times(2026, 3, 2, "14", "22", 30);
    Times(2026, 3, 3, "9", "17", 30);     // 11:00 after 22:00
    Times(2026, 3, 4, "14", "22", 30);     // 21:00 after 17:00
    Times(2026, 3, 5, "0859", "15", 30);  // 10:59
    Times(2026, 3, 9, "22", "6", 30);     // night shift, ends on the 10th
    Times(2026, 3, 10, "1659", "2359", 30); // 10:59 after 06:00
    const auto findings = Check();
    EXPECT_EQ(Brief(findings, "§5"), (Strings{"2026-03-05 §5", "2026-03-10 §5"}));
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(findings[0].Text(), "05.03.2026: 10:59 Stunden Ruhezeit nach dem Arbeitsende am 04.03.2026 um 22:00, "
                                   "vorgeschrieben sind mindestens 11 Stunden (§ 5 ArbZG).");
    EXPECT_EQ(findings[1].Text(), "10.03.2026: 10:59 Stunden Ruhezeit nach dem Arbeitsende am 10.03.2026 um 06:00, "
                                   "vorgeschrieben sind mindestens 11 Stunden (§ 5 ArbZG).");
}

// Through the files of a folder, whose months keep their times.
TEST_F(ArbzgCheck, RestAcrossMonthAndYearBoundaries) {
    Times(2025, 12, 31, "15", "23", 30);
    Times(2026, 1, 1, "0959", "15", 0);  // 10:59
    Times(2026, 1, 31, "14", "22", 30);
    Times(2026, 2, 1, "9", "17", 30);    // 11:00
    Times(2026, 2, 28, "14", "22", 30);
    Times(2026, 3, 1, "0859", "15", 0);  // 10:59
    EXPECT_EQ(Brief(CheckFolder(), "§5"), (Strings{"2026-01-01 §5", "2026-03-01 §5"}));
}

TEST_F(ArbzgCheck, RestIsRealTimeOverTheClockChange) {
    // 29 March 2026 has no 02:00 to 03:00: 21:00 to 08:00 is 10 hours.
    Times(2026, 3, 28, "13", "21", 30);
    Times(2026, 3, 29, "08", "12", 0);
    // 25 October 2026 has its 02:00 to 03:00 twice: 22:00 to 08:00 is 11 hours.
    Times(2026, 10, 24, "14", "22", 30);
    Times(2026, 10, 25, "08", "12", 0);
    EXPECT_EQ(Brief(Check(), "§5"), (Strings{"2026-03-29 §5"}));
}

TEST_F(ArbzgCheck, RestNeedsTimesOnBothDaysAndBothMonths) {
    Hours(2026, 3, 4, 8, 0); // hours without times the day before
    Times(2026, 3, 5, "5", "12", 30);
    Times(2026, 5, 1, "5", "12", 30); // April has no file; 30 April is unknown
    Times(2026, 6, 30, "15", "23", 30);
    Times(2026, 7, 1, "5", "12", 30);
    SArbzgLimits limits;
    limits.nMinRestMinutes = 6 * 60; // 6:00 between 23:00 and 05:00 passes
    EXPECT_EQ(Brief(Check(limits), "§5"), Strings{});
    limits.nMinRestMinutes = 6 * 60 + 1;
    EXPECT_EQ(Brief(Check(limits), "§5"), (Strings{"2026-07-01 §5"}));
}

// ---- § 11: Sundays ----

// 2026 has 52 Sundays, from 4 January to 27 December.
TEST_F(ArbzgCheck, FifteenFreeSundaysInACompleteYearPassFourteenAreAFindingOnNewYearsEve) {
    Fill(2026, 1, 12, [](int) { return 0; });
    int n = 0;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= DaysInMonth(2026, m); ++d)
            if (DayOfWeek(2026, m, d) == 0 && ++n <= 37)
                Hours(2026, m, d, 6);
    EXPECT_EQ(Brief(Check(), "§11-1"), Strings{});
    Hours(2026, 12, 27, 6); // the 38th
    const auto findings = Check();
    ASSERT_EQ(Brief(findings, "§11-1"), (Strings{"2026-12-31 §11-1"}));
    EXPECT_EQ(findings.back().Text(), "31.12.2026: 14 Sonntage ohne Arbeit im Jahr 2026, vorgeschrieben sind "
                                       "mindestens 15 (§ 11 Abs. 1 ArbZG).");
}

TEST_F(ArbzgCheck, AYearNotCompleteIsReportedOnTheSundayThatLeavesTooFew) {
    Fill(2026, 1, 10, [](int wd) { return wd == 0 ? 6 * 60 : 0; }); // 43 Sundays, all worked
    m_months.erase({2026, 11});
    const auto findings = Check();
    // The 38th worked Sunday, 20 September, leaves 14.
    ASSERT_EQ(Brief(findings, "§11-1"), (Strings{"2026-09-20 §11-1"}));
    EXPECT_EQ(std::find_if(findings.begin(), findings.end(),
                           [](const SArbzgFinding& f) { return f.strRule == "§11-1"; })
                  ->Text(),
              "20.09.2026: der 38. Sonntag mit Arbeit im Jahr 2026, höchstens 14 Sonntage können noch ohne Arbeit "
              "bleiben, vorgeschrieben sind mindestens 15 (§ 11 Abs. 1 ArbZG).");
    SArbzgLimits limits;
    limits.nMinFreeSundays = 9; // 43 worked of 52 leave 9
    EXPECT_EQ(Brief(Check(limits), "§11-1"), Strings{});
    limits.nMinFreeSundays = 10;
    EXPECT_EQ(Brief(Check(limits), "§11-1"), (Strings{"2026-10-25 §11-1"}));
}

TEST_F(ArbzgCheck, SundayWithoutAWeekdayOffWithinTwoWeeks) {
    // March 2026: Sunday the 15th worked; every weekday from 1 to 31 March worked
    // but the one made free below.
    Fill(2026, 2, 4, [](int wd) { return wd == 0 ? 0 : 8 * 60; });
    Hours(2026, 3, 15, 6);
    Hours(2026, 3, 29, 0); // a Sunday off is no replacement
    Hours(2026, 3, 30, 0); // Monday, 15 days later
    const auto findings = Check();
    ASSERT_EQ(Brief(findings, "§11-3"), (Strings{"2026-03-15 §11-3"}));
    EXPECT_EQ(std::find_if(findings.begin(), findings.end(),
                           [](const SArbzgFinding& f) { return f.strRule == "§11-3"; })
                  ->Text(),
              "15.03.2026: 6:00 Stunden am Sonntag gearbeitet, ohne einen freien Werktag als Ersatzruhetag "
              "innerhalb von zwei Wochen davor oder danach (§ 11 Abs. 3 ArbZG).");
    Hours(2026, 3, 28, 0); // Saturday, 13 days later
    EXPECT_EQ(Brief(Check(), "§11-3"), Strings{});
    Hours(2026, 3, 28, 8);
    Hours(2026, 3, 1, 6);  // a Sunday whose window reaches into February
    Hours(2026, 2, 16, 0); // Monday, 13 days before: in the other month
    EXPECT_EQ(Brief(Check(), "§11-3"), (Strings{"2026-03-15 §11-3"}));
}

TEST_F(ArbzgCheck, SundayNextToAMissingMonthIsNoFinding) {
    Fill(2026, 3, 3, [](int wd) { return wd == 0 ? 6 * 60 : 8 * 60; });
    // February and April have no files: every Sunday's window reaches into one
    // of them but 15 March's, which is the only finding.
    EXPECT_EQ(Brief(Check(), "§11-3"), (Strings{"2026-03-15 §11-3"}));
}

TEST_F(ArbzgCheck, HolidayWorkedWithoutAWeekdayOffWithinEightWeeks) {
    Fill(2026, 3, 8, [](int wd) { return wd == 0 ? 0 : 8 * 60; });
    // 1 May 2026, a Friday, is a holiday in every state; here only when ticked
    // or the state is given.
    EXPECT_EQ(Brief(Check(), "§11-3"), Strings{});
    const auto withState = Check({}, EState::BY);
    // Ascension, Whit Monday and Corpus Christi were worked too; the windows of
    // Easter's holidays and of the Assumption reach into months without files.
    EXPECT_EQ(Brief(withState, "§11-3"),
              (Strings{"2026-05-01 §11-3", "2026-05-14 §11-3", "2026-05-25 §11-3", "2026-06-04 §11-3"}));
    m_months.clear();
    Fill(2026, 3, 8, [](int wd) { return wd == 0 ? 0 : 8 * 60; });
    Month(2026, 5).m_bHoliday[0] = true;
    // The eight weeks include the day worked: the day off is at most 55 days away.
    Hours(2026, 6, 25, 0); // Thursday, 55 days later
    EXPECT_EQ(Brief(Check(), "§11-3"), Strings{});
    Hours(2026, 6, 25, 8);
    Hours(2026, 3, 7, 0); // Saturday, 55 days before
    EXPECT_EQ(Brief(Check(), "§11-3"), Strings{});
    Hours(2026, 3, 7, 8);
    Hours(2026, 3, 6, 0); // Friday, 56 days before
    EXPECT_EQ(Brief(Check(), "§11-3"), (Strings{"2026-05-01 §11-3"}));
    Hours(2026, 3, 6, 8);
    Hours(2026, 6, 26, 0); // Friday, 56 days later
    const auto findings = Check();
    ASSERT_EQ(Brief(findings, "§11-3"), (Strings{"2026-05-01 §11-3"}));
    EXPECT_EQ(findings.back().Text(), "01.05.2026: 8:00 Stunden am Feiertag gearbeitet, ohne einen freien Werktag "
                                       "als Ersatzruhetag innerhalb von acht Wochen davor oder danach "
                                       "(§ 11 Abs. 3 ArbZG).");
}

// ---- Against a plain count ----

// Random years of months with gaps: the windows of § 3 (24 weeks) and of
// § 11 Abs. 3 (two and eight weeks) found as the check finds them, and as
// counted here day by day over a plain list of the known days.
TEST_F(ArbzgCheck, WindowRulesAgreeWithAPlainCountOverRandomMonths) {
    std::mt19937 rng(20261216);
    const auto chance = [&](int nPercent) { return int(rng() % 100) < nPercent; };
    for (int nRound = 0; nRound < 8; ++nRound) {
        m_months.clear();
        const int nOffPercent = 3 + nRound * 2;
        for (int nIndex = 0; nIndex < 30; ++nIndex) {
            const int nYear = 2024 + nIndex / 12;
            const int nMonth = nIndex % 12 + 1;
            if (nIndex > 0 && chance(6))
                continue; // a month without a file
            Month(nYear, nMonth);
            for (int d = 1; d <= DaysInMonth(nYear, nMonth); ++d) {
                Hours(nYear, nMonth, d, chance(nOffPercent) ? 0 : (chance(10) ? 10 : 8), chance(20) ? 30 : 0);
                Month(nYear, nMonth).m_bHoliday[d - 1] = chance(3);
            }
        }
        SArbzgLimits limits;
        limits.nMaxWeeklyAverageMinutes = (40 + int(rng() % 10)) * 60;
        const std::optional<EState> eState = chance(50) ? std::optional<EState>(EState::BY) : std::nullopt;

        // The known days by their number, as the sheets hold them.
        struct SDay {
            int64_t nWorked;
            bool bHoliday;
            int nWeekday;
        };
        std::map<int64_t, SDay> known;
        for (const auto& [place, doc] : m_months) {
            const auto [nYear, nMonth] = place;
            std::vector<SHoliday> stateHolidays;
            if (eState)
                stateHolidays = PublicHolidaysOfMonth(nYear, nMonth, *eState);
            for (int d = 1; d <= DaysInMonth(nYear, nMonth); ++d) {
                bool bHoliday = doc.m_bHoliday[d - 1];
                for (const SHoliday& h : stateHolidays)
                    bHoliday = bHoliday || h.date.nDay == d;
                known[BerlinTime::DaysFromCivil(nYear, nMonth, d)] = {
                    int64_t(doc.m_nHours[d - 1]) * 60 + doc.m_nMinutes[d - 1], bHoliday, DayOfWeek(nYear, nMonth, d)};
            }
        }
        const auto isoDate = [](int64_t nDay) {
            const BerlinTime::SCivilDate c = BerlinTime::CivilFromDays(nDay);
            char sz[16];
            std::snprintf(sz, sizeof sz, "%04d-%02d-%02d", c.nYear, c.nMonth, c.nDay);
            return std::string(sz);
        };
        const auto allKnown = [&](int64_t nFrom, int64_t nTo) {
            for (int64_t n = nFrom; n <= nTo; ++n)
                if (!known.count(n))
                    return false;
            return true;
        };

        Strings restDays;
        for (const auto& [nDay, day] : known) {
            if (day.nWorked <= 0 || (day.nWeekday != 0 && !day.bHoliday))
                continue;
            // Two or eight weeks including the day: 13 or 55 days either side.
            const int64_t nReach = day.nWeekday == 0 ? 13 : 55;
            bool bDayOff = false;
            for (int64_t n = nDay - nReach; n <= nDay + nReach; ++n) {
                const auto it = known.find(n);
                if (it != known.end()) {
                    const SDay& other = it->second;
                    bDayOff = bDayOff || (other.nWeekday != 0 && !other.bHoliday && other.nWorked == 0);
                    continue;
                }
                // A day without a file may be the day off, unless a Sunday or a state holiday.
                const BerlinTime::SCivilDate c = BerlinTime::CivilFromDays(n);
                bool bStateHoliday = false;
                if (eState)
                    for (const SHoliday& h : PublicHolidaysOfMonth(c.nYear, c.nMonth, *eState))
                        bStateHoliday = bStateHoliday || h.date.nDay == c.nDay;
                bDayOff = bDayOff || (DayOfWeek(c.nYear, c.nMonth, c.nDay) != 0 && !bStateHoliday);
            }
            if (!bDayOff)
                restDays.push_back(isoDate(nDay) + " §11-3");
        }

        Strings averages;
        const int64_t nLimit = 24 * int64_t(limits.nMaxWeeklyAverageMinutes);
        const auto over = [&](int64_t nMonday) {
            if (!allKnown(nMonday, nMonday + 167))
                return false;
            int64_t nSum = 0;
            for (int64_t n = nMonday; n <= nMonday + 167; ++n)
                nSum += known.at(n).nWorked;
            return nSum > nLimit;
        };
        for (const auto& [nDay, day] : known)
            if (day.nWeekday == 1 && over(nDay) && !over(nDay - 7))
                averages.push_back(isoDate(nDay + 167) + " §3-avg");

        const auto findings = Check(limits, eState);
        EXPECT_EQ(Brief(findings, "§11-3"), restDays) << "round " << nRound;
        EXPECT_EQ(Brief(findings, "§3-avg"), averages) << "round " << nRound;
        // Every round has something to find, or the comparison says little.
        EXPECT_FALSE(restDays.empty() && averages.empty()) << "round " << nRound;
    }
}

// ---- The folder ----

TEST_F(ArbzgCheck, FindingsAreInDateOrderRuleAfterRuleOnOneDay) {
    Hours(2026, 3, 9, 11);
    Times(2026, 3, 5, "6", "1646", 0); // §3 and §4 on one day
    Times(2026, 3, 6, "0230", "8", 0); // §5 after the 5th
    Hours(2026, 2, 27, 11);
    EXPECT_EQ(Brief(Check()),
              (Strings{"2026-02-27 §3", "2026-03-05 §3", "2026-03-05 §4", "2026-03-05 §4-6h", "2026-03-06 §5",
                       "2026-03-09 §3"}));
}

TEST_F(ArbzgCheck, AFolderCountsTheMonthsTheYearOverviewCounts) {
    Fill(2026, 2, 4, [](int wd) { return wd == 0 ? 6 * 60 : 8 * 60; });
    Hours(2026, 3, 9, 11);
    Hours(2026, 4, 1, 11);
    EXPECT_EQ(Brief(CheckFolder()), Brief(Check()));
    // Every Sunday is worked; those whose two weeks around lie in the files are findings.
    EXPECT_EQ(Brief(CheckFolder()),
              (Strings{"2026-02-15 §11-3", "2026-02-22 §11-3", "2026-03-01 §11-3", "2026-03-08 §11-3",
                       "2026-03-09 §3", "2026-03-15 §11-3", "2026-03-22 §11-3", "2026-03-29 §11-3", "2026-04-01 §3",
                       "2026-04-05 §11-3", "2026-04-12 §11-3"}));
    // A second file of April: as in the year overview, neither counts, and
    // March's last Sundays now reach into an unknown month.
    CHoraluxDoc copy = Month(2026, 4);
    ASSERT_TRUE(SaveDocumentFile(Path("April Kopie.hlx"), copy).ok);
    const SArbzgFolderScan scan = ScanArbzgFolder(m_dir.string());
    ASSERT_EQ(scan.m_inputs.size(), 4u);
    EXPECT_EQ(Brief(CheckWorkingHoursAct(scan.m_months, {})),
              (Strings{"2026-02-15 §11-3", "2026-02-22 §11-3", "2026-03-01 §11-3", "2026-03-08 §11-3",
                       "2026-03-09 §3", "2026-03-15 §11-3"}));
    // A file that does not load is an unknown month too.
    WriteBytes(Path("April Kopie.hlx"), {'x'});
    WriteBytes(Path("2026-04.hlx"), {'x'});
    EXPECT_EQ(Brief(CheckWorkingHoursAct(ScanArbzgFolder(m_dir.string()).m_months, {})),
              (Strings{"2026-02-15 §11-3", "2026-02-22 §11-3", "2026-03-01 §11-3", "2026-03-08 §11-3",
                       "2026-03-09 §3", "2026-03-15 §11-3"}));
}

TEST_F(ArbzgCheck, TheMonthOnScreenReplacesItsFileAndFindingsAreCutToAMonth) {
    Hours(2026, 3, 9, 11);
    Hours(2026, 4, 1, 11);
    CheckFolder();
    const SArbzgFolderScan scan = ScanArbzgFolder(m_dir.string());
    CHoraluxDoc shown = Month(2026, 3);
    shown.m_nHours[8] = 8;
    shown.m_nHours[9] = 12;
    const auto findings = CheckWorkingHoursAct(WithMonth(scan.m_months, ArbzgMonthFromDocument(shown, 2026, 3)), {});
    EXPECT_EQ(Brief(findings), (Strings{"2026-03-10 §3", "2026-04-01 §3"}));
    EXPECT_EQ(Brief(FindingsWithin(findings, 2026, 3)), (Strings{"2026-03-10 §3"}));
    EXPECT_EQ(Brief(FindingsWithin(findings, 2025)), Strings{});
}

TEST_F(ArbzgCheck, AnEmptyOrUnreadableFolder) {
    EXPECT_TRUE(ScanArbzgFolder(m_dir.string()).m_bOk);
    EXPECT_TRUE(CheckWorkingHoursAct({}, {}).empty());
    const SArbzgFolderScan missing = ScanArbzgFolder(Path("fehlt"));
    EXPECT_FALSE(missing.m_bOk);
    EXPECT_FALSE(missing.m_strMessage.empty());
}

} // namespace
