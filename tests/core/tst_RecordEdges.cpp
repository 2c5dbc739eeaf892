// The record's arithmetic at the edges where a slip would still pass the
// round trip: a period of a whole day, a second period at the first one's
// begin, bounds of clock times and breaks, summer time of the old rules, the
// conversion of minutes that lie on another day, negative durations.
#include "TestSupport.h"

#include "export/DocumentTimes.h"
#include "worktime/BerlinTime.h"
#include "worktime/MonthRecord.h"
#include "worktime/WorkTimes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SDayCase {
    const char* szName;
    int nYear, nMonth, nDay;
    SWorkPeriod first, second;
    int nBreak;
    int nElapsed;          // when the day evaluates
    const char* szError;   // when it is refused
};

const SDayCase kDayCases[] = {
    // An end equal to the begin is the same clock time a day later.
    {"WholeDay", 2026, 3, 5, {360, 360}, {}, 0, 24 * 60, nullptr},
    {"AfterOvernightSecondAtTheSameBegin", 2026, 3, 5, {1320, 120}, {1320, 1380}, 0, 0,
     "Die Arbeitszeiten am 05.03.2026 überschneiden sich."},
    {"AfterOvernightSecondNextMorning", 2026, 3, 5, {1320, 120}, {180, 360}, 0, 7 * 60, nullptr},
    {"EndPast2400", 2026, 3, 5, {360, 1441}, {}, 0, 0, "Am 05.03.2026 ist eine Uhrzeit ungültig."},
    {"BeginOf2400", 2026, 3, 5, {1440, 60}, {}, 0, 0, "Am 05.03.2026 ist eine Uhrzeit ungültig."},
    {"BreakPastADay", 2026, 3, 5, {360, 840}, {}, 1441, 0, "Die Pause am 05.03.2026 ist ungültig."},
    {"BreakOfADay", 2026, 3, 5, {360, 840}, {}, 1440, 8 * 60, nullptr},
    // Until 1995 summer time ended on the last Sunday of September.
    {"AutumnNight1995", 1995, 9, 23, {1320, 360}, {}, 0, 9 * 60, nullptr},
    {"OctoberNight1995", 1995, 10, 28, {1320, 360}, {}, 0, 8 * 60, nullptr},
    {"AutumnNight1996", 1996, 10, 26, {1320, 360}, {}, 0, 9 * 60, nullptr},
};

class DayEdges : public testing::TestWithParam<SDayCase> {};

TEST_P(DayEdges, EvaluatesOrRefusesWithTheMessage) {
    const SDayCase& c = GetParam();
    SDayTimes day;
    day.periods = {c.first, c.second};
    day.nBreak = c.nBreak;
    const SDayEvaluation ev = EvaluateDay(c.nYear, c.nMonth, c.nDay, day);
    if (c.szError) {
        EXPECT_FALSE(ev.bOk);
        EXPECT_EQ(ev.strError, c.szError);
    } else {
        ASSERT_TRUE(ev.bOk) << ev.strError;
        EXPECT_EQ(ev.nElapsed, c.nElapsed);
        EXPECT_EQ(ev.nWorked, std::max(0, c.nElapsed - c.nBreak));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DayEdges, testing::ValuesIn(kDayCases),
                         [](const testing::TestParamInfo<SDayCase>& info) { return info.param.szName; });

TEST(BerlinTimeEdges, MinutesOfAnotherDayAreConvertedByTheirOwnYear) {
    // 200 days after 31 December 2025 is 19 July 2026, in summer time.
    const auto far = BerlinTime::LocalToUtc(2025, 12, 31, 200 * 24 * 60 + 12 * 60);
    const auto near = BerlinTime::LocalToUtc(2026, 7, 19, 12 * 60);
    ASSERT_TRUE(far && near);
    EXPECT_EQ(*far, *near);
    EXPECT_EQ(BerlinTime::OffsetMinutes(*near), 120);
    // And back: 100 days before 1 January 2027 is 23 September 2026.
    EXPECT_EQ(BerlinTime::LocalToUtc(2027, 1, 1, -100 * 24 * 60), BerlinTime::LocalToUtc(2026, 9, 23, 0));
}

TEST(RecordTexts, NegativeDurationsKeepTheirSign) {
    EXPECT_EQ(DurationText(-90), "-1:30");
    EXPECT_EQ(DurationText(-5), "-0:05");
    EXPECT_EQ(DurationText(0), "0:00");
    // A correction entered on the form of a day with times shows as such in
    // the record's table.
    SMonthTimes times;
    times.days[0].periods[0] = {360, 420};
    std::array<int32_t, 31> hours{}, minutes{};
    std::array<std::string, 31> shifts{};
    hours[0] = -1;
    minutes[0] = -30;
    const SMonthRecord record = BuildMonthRecord(2026, 3, times, hours, minutes, shifts);
    const std::string table = FormatTimesTable(record);
    EXPECT_NE(table.find("-1:30 ≠"), std::string::npos) << table;
}

} // namespace
