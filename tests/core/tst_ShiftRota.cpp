#include "TestSupport.h"

#include "document/DocumentFile.h"
#include "rota/ShiftRota.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Shifts = std::array<std::string, 31>;

const std::vector<std::string> kNineDays = {"Frühschicht", "Frühschicht",  "Spätschicht",
                                            "Spätschicht", "Nachtschicht", "Nachtschicht",
                                            "Frei",        "Frei",         "Frei"};

// The shift of every day after planning onto `current`.
Shifts Apply(Shifts current, const std::vector<SRotaFill>& fills) {
    for (const SRotaFill& f : fills)
        current[f.nDay - 1] = f.strShift;
    return current;
}

TEST(PlanRota, FillsA31DayMonthRoundAndRound) {
    const Shifts shifts = Apply({}, PlanRota(kNineDays, 1, 0, 31, {}, false));
    for (int d = 1; d <= 31; ++d)
        EXPECT_EQ(shifts[d - 1], kNineDays[(d - 1) % 9]) << d;
}

TEST(PlanRota, StartsOnAChosenDayAtAChosenPosition) {
    // From the 5th at position 5 (the first night shift) to the 30th of a 30-day month.
    const std::vector<SRotaFill> fills = PlanRota(kNineDays, 5, 4, 30, {}, false);
    ASSERT_EQ(fills.size(), 26u);
    EXPECT_EQ(fills.front(), (SRotaFill{5, "Nachtschicht"}));
    EXPECT_EQ(fills[1], (SRotaFill{6, "Nachtschicht"}));
    EXPECT_EQ(fills[2], (SRotaFill{7, "Frei"}));
    EXPECT_EQ(fills[5], (SRotaFill{10, "Frühschicht"}));
    EXPECT_EQ(fills.back(), (SRotaFill{30, "Spätschicht"}));
    // Day 31 is never planned in a 30-day month.
    for (const SRotaFill& f : fills)
        EXPECT_LE(f.nDay, 30);
}

TEST(PlanRota, KeepsFilledBoxesUnlessOverwriting) {
    Shifts current{};
    current[1] = "Urlaub ";
    current[2] = "Krank";
    current[3] = std::string(22, ' '); // the blank list entry counts as empty
    const Shifts kept = Apply(current, PlanRota(kNineDays, 1, 0, 30, current, false));
    EXPECT_EQ(kept[0], "Frühschicht");
    EXPECT_EQ(kept[1], "Urlaub ");
    EXPECT_EQ(kept[2], "Krank");
    EXPECT_EQ(kept[3], "Spätschicht"); // the rota goes on counting over kept days
    EXPECT_EQ(kept[29], kNineDays[29 % 9]);
    EXPECT_EQ(PlanRota(kNineDays, 1, 0, 30, current, false).size(), 28u);

    const Shifts overwritten = Apply(current, PlanRota(kNineDays, 1, 0, 30, current, true));
    EXPECT_EQ(overwritten[1], "Frühschicht");
    EXPECT_EQ(overwritten[2], "Spätschicht");
}

TEST(PlanRota, NothingToPlan) {
    EXPECT_TRUE(PlanRota({}, 1, 0, 31, {}, false).empty());
    EXPECT_TRUE(PlanRota(kNineDays, 31, 0, 30, {}, false).empty());
    EXPECT_TRUE(PlanRota(kNineDays, 0, 0, 30, {}, false).empty());
    // A position beyond the sequence wraps round.
    EXPECT_EQ(PlanRota(kNineDays, 1, 10, 1, {}, false).front().strShift, "Frühschicht");
}

// The previous month ended with the days of a rota that started at some day.
Shifts EndedWithRota(int nDays, int nStartPosition) {
    Shifts s{};
    for (int d = 1; d <= nDays; ++d)
        s[d - 1] = kNineDays[(nStartPosition + d - 1) % 9];
    return s;
}

struct SContinueCase {
    const char* szName;
    int nPreviousDays;
    int nPreviousStart;
};

class Continued : public testing::TestWithParam<SContinueCase> {};

TEST_P(Continued, GoesOnWhereThePreviousMonthStopped) {
    const SContinueCase& c = GetParam();
    const std::optional<int> pos =
        ContinuedPosition(kNineDays, EndedWithRota(c.nPreviousDays, c.nPreviousStart), c.nPreviousDays);
    ASSERT_TRUE(pos.has_value());
    EXPECT_EQ(*pos, (c.nPreviousStart + c.nPreviousDays) % 9);
}

INSTANTIATE_TEST_SUITE_P(Months, Continued,
                         testing::Values(SContinueCase{"After31Days", 31, 0},
                                         SContinueCase{"After30Days", 30, 3},
                                         SContinueCase{"After28Days", 28, 8},
                                         SContinueCase{"After29Days", 29, 5}),
                         [](const auto& info) { return std::string(info.param.szName); });

TEST(Continued, OnlyWhenTheLastDaysFollowTheSequence) {
    Shifts previous = EndedWithRota(31, 0);
    // Only the last round counts: a swapped day earlier in the month does not matter.
    previous[3] = "Urlaub ";
    EXPECT_EQ(ContinuedPosition(kNineDays, previous, 31), (31 % 9));
    // A swapped day in the last round does.
    previous[27] = "Krank";
    EXPECT_FALSE(ContinuedPosition(kNineDays, previous, 31).has_value());
    // A month left empty, or the rota of another sequence.
    EXPECT_FALSE(ContinuedPosition(kNineDays, Shifts{}, 30).has_value());
    EXPECT_FALSE(ContinuedPosition({"Tagschicht", "Frei"}, EndedWithRota(30, 0), 30).has_value());
    // Blanks around a text do not matter.
    Shifts padded = EndedWithRota(30, 0);
    for (std::string& s : padded)
        s = "  " + s + " ";
    EXPECT_EQ(ContinuedPosition(kNineDays, padded, 30), 30 % 9);
}

TEST(Continued, RepeatingSequencesAndAmbiguity) {
    // Two early, two late: any fitting place continues alike.
    const std::vector<std::string> twoTwo = {"Frühschicht", "Frühschicht", "Spätschicht", "Spätschicht",
                                             "Frühschicht", "Frühschicht", "Spätschicht", "Spätschicht"};
    Shifts previous{};
    for (int d = 1; d <= 30; ++d)
        previous[d - 1] = twoTwo[(d - 1) % 8];
    const std::optional<int> pos = ContinuedPosition(twoTwo, previous, 30);
    ASSERT_TRUE(pos.has_value());
    EXPECT_EQ(twoTwo[*pos], twoTwo[30 % 8]);
    EXPECT_EQ(twoTwo[(*pos + 1) % 8], twoTwo[31 % 8]);

    // A sequence longer than the month: the month fits two places that go on
    // differently, so nothing is offered.
    std::vector<std::string> longer(40, "Frei");
    longer[0] = "Nachtschicht";
    longer[20] = "Frühschicht";
    Shifts allFree{};
    allFree.fill("Frei");
    EXPECT_FALSE(ContinuedPosition(longer, allFree, 28).has_value());
}

TEST(PreviousMonth, AcrossTheYear) {
    EXPECT_EQ(PreviousMonth(2026, 1).nYear, 2025);
    EXPECT_EQ(PreviousMonth(2026, 1).nMonth, 12);
    EXPECT_EQ(PreviousMonth(2026, 3).nMonth, 2);
}

TEST(FindMonthDocument, ByContentsNotByName) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "horalux_rota_find";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    CHoraluxDoc march = NewDoc();
    march.m_strLongDate = "Monday, March 01, 2010";
    march.m_strShift[30] = "Frei";
    CHoraluxDoc april = NewDoc();
    april.m_strLongDate = "Thursday, April 01, 2010";
    ASSERT_TRUE(SaveDocumentFile((dir / "b.hlx").string(), march).ok);
    ASSERT_TRUE(SaveDocumentFile((dir / "a.hlx").string(), april).ok);
    WriteBytes((dir / "0-kaputt.hlx").string(), {1, 2, 3});

    CHoraluxDoc found;
    std::string file;
    ASSERT_TRUE(FindMonthDocument(dir.string(), 2010, 3, found, file));
    EXPECT_EQ(file, (dir / "b.hlx").string());
    EXPECT_EQ(found.m_strShift[30], "Frei");
    EXPECT_FALSE(FindMonthDocument(dir.string(), 2010, 2, found, file));
    EXPECT_FALSE(FindMonthDocument((dir / "fehlt").string(), 2010, 3, found, file));
    std::filesystem::remove_all(dir);
}

} // namespace
