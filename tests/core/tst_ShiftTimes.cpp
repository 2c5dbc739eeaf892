// Filling a month's times from the usual times of its shifts.
#include "worktime/ShiftTimes.h"

#include <gtest/gtest.h>

namespace {
SDayTimes Times(int nBegin, int nEnd, int nBreak = SDayTimes::kNoBreak) {
    SDayTimes day;
    day.periods[0] = {nBegin, nEnd};
    day.nBreak = nBreak;
    return day;
}

const std::vector<SShiftTimes> kTable = {
    {"Frühschicht", Times(6 * 60, 14 * 60, 30)},
    {"Nachtschicht", Times(22 * 60, 6 * 60)},
};
} // namespace

TEST(ShiftTimes, NamesMatchWithoutBlanksAndCase) {
    EXPECT_EQ(FindShiftTimes(kTable, "  Frühschicht "), &kTable[0]);
    EXPECT_EQ(FindShiftTimes(kTable, "NACHTSCHICHT"), &kTable[1]);
    EXPECT_EQ(FindShiftTimes(kTable, "Nacht"), nullptr);
    EXPECT_EQ(FindShiftTimes(kTable, "   "), nullptr);
    // A blank entry name never matches a blank shift box.
    EXPECT_EQ(FindShiftTimes({{"  ", Times(1, 2)}}, ""), nullptr);
}

// Only empty days of the month are filled; a day with anything of its own,
// a break alone included, and the rows a short month lacks stay as they are.
TEST(ShiftTimes, FillsOnlyEmptyShownDays) {
    std::array<std::string, 31> shifts;
    shifts.fill("Frühschicht");
    shifts[2] = "Frei";
    shifts[3] = " nachtschicht";
    SMonthTimes times;
    times.days[0] = Times(8 * 60, 12 * 60);
    times.days[1].nBreak = 45;
    const SMonthTimes before = times;

    const std::vector<int> filled = FillFromShifts(times, shifts, 28, kTable);

    std::vector<int> expected = {4};
    for (int d = 5; d <= 28; ++d)
        expected.push_back(d);
    EXPECT_EQ(filled, expected);
    EXPECT_EQ(times.days[0], before.days[0]);
    EXPECT_EQ(times.days[1], before.days[1]);
    EXPECT_FALSE(times.days[2].HasTimes());
    EXPECT_EQ(times.days[3], kTable[1].times);
    EXPECT_EQ(times.days[27], kTable[0].times);
    for (int d = 29; d <= 31; ++d)
        EXPECT_FALSE(times.days[size_t(d - 1)].HasTimes()) << d;
    EXPECT_EQ(times.strEmployee, before.strEmployee);
}

TEST(ShiftTimes, DaysOutOfRangeAreIgnored) {
    std::array<std::string, 31> shifts;
    shifts.fill("Frühschicht");
    SMonthTimes times;
    EXPECT_TRUE(FillFromShifts(times, shifts, 0, kTable).empty());
    EXPECT_TRUE(FillFromShifts(times, shifts, -5, kTable).empty());
    EXPECT_EQ(FillFromShifts(times, shifts, 99, kTable).size(), 31u);
}
