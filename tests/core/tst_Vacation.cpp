/*
 * Holds the vacation account's number handling to the C library's behaviour: reading a decimal
 * from typed text, printing one decimal, dropping a comma and taking twelve months from a total.
 * While the process runs in the "C" locale, std::atof and std::snprintf supply expected values,
 * next to fixed texts that need no reference. The last test runs under a German locale, where the
 * library itself uses a decimal comma, and expects point-based results all the same.
 */
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "GermanLocale.h"
#include "calc/Vacation.h"

namespace {

// Same value bit for bit (so -0.0 differs from 0.0), NaNs compared by sign.
bool SameDouble(double a, double b) {
    // A NaN never equals itself, and its payload bits may depend on how it was made, so neither ==
    // nor memcmp would do here.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::string PrintfOneDecimal(double d) {
    // DBL_MAX prints 309 digits; with sign, point, one decimal and the terminator that is 313
    // bytes, so no value is cut.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.1f", d);
    return buf;
}

class ParseDecimalTest : public ::testing::TestWithParam<const char*> {};

// The process runs in the "C" locale here, so the C library itself is the reference.
TEST_P(ParseDecimalTest, ReadsLikeAtofInTheCLocale) {
    const char* text = GetParam();
    // atof follows LC_NUMERIC: with a decimal comma it would read "2.5" as 2 and make a correct
    // result look wrong.
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    const double expected = std::atof(text);
    const double got = ParseDecimal(text);
    EXPECT_TRUE(SameDouble(got, expected)) << '"' << text << "\" gave " << got << ", atof " << expected;
}

// Reading stops at the first character that no longer fits: "2,5" gives 2, "1e+" gives 1, "0x1p3"
// gives 8. "-0" must keep its sign, which SameDouble notices.
INSTANTIATE_TEST_SUITE_P(Texts, ParseDecimalTest,
                         ::testing::Values("", "24", "2.5", "2,5", "1.5Tage", "  7", "\t\n-3.25", "+4", "-",
                                           "+", ".5", "5.", ".", "-.5e1", "1e2", "1e", "1e+", "1E-2x", "abc",
                                           " x1", "0x10", "0x", "0xg", "0x.8", "0x1p3", "0X1.8P1z", "inf",
                                           "-Infinity", "infin", "nan", "-nan", "NaN(12)", "1e400", "-1e400",
                                           "1e-400", "1e-310", "0x1p-1074", "0x1p2000", "00012.50", "1.2.3",
                                           " - 5", "0.1", "12345678901234567890123", "99.99",
                                           "0.000000000000000000000000000001e330", "--5", "+-5", "-+5", "++5",
                                           "--3", "- -5", "--inf", "+-nan", "--0x10", "-5-3", "-0", "007.50", "1..5",
                                           "123456789012345.5", "0.1234567890123456"));

// Plain digits with a point are read without the library's conversion up to
// 15 digits; around that bound, with every place of the point, the value must
// be the C library's to the last bit.
TEST(ParseDecimal, PlainDigitsAndAPointReadLikeAtof) {
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    unsigned nSeed = 12345;
    for (int nRound = 0; nRound < 4000; ++nRound) {
        // A fixed seed and unsigned wrap-around give the same texts on every run. The low bits of
        // such a generator repeat quickly, so the draws shift them away.
        nSeed = nSeed * 1103515245u + 12345u;
        const int nDigits = 1 + int((nSeed >> 8) % 17);
        std::string text = nRound % 3 == 0 ? "-" : "";
        // 0 puts the point before the first digit; nDigits is never reached by the loop below and
        // leaves the text without one.
        const int nPoint = int((nSeed >> 16) % unsigned(nDigits + 1));
        for (int i = 0; i < nDigits; ++i) {
            if (i == nPoint)
                text += '.';
            nSeed = nSeed * 1103515245u + 12345u;
            text += char('0' + (nSeed >> 16) % 10);
        }
        // Gives either a closing point, as in "12.", or a second one, as in "1.2.", where reading
        // has to stop.
        if (nRound % 7 == 0)
            text += '.';
        const double expected = std::atof(text.c_str());
        EXPECT_TRUE(SameDouble(ParseDecimal(text), expected)) << '"' << text << '"';
    }
}

TEST(ParseDecimal, ReadsTheAccountTexts) {
    EXPECT_EQ(ParseDecimal("2.5"), 2.5);
    EXPECT_EQ(ParseDecimal("2,5"), 2.0);
    EXPECT_EQ(ParseDecimal("1.5Tage"), 1.5);
    EXPECT_EQ(ParseDecimal(""), 0.0);
    EXPECT_EQ(ParseDecimal("Tage"), 0.0);
}

class FormatOneDecimalTest : public ::testing::TestWithParam<double> {};

TEST_P(FormatOneDecimalTest, PrintsLikePrintfInTheCLocale) {
    const double d = GetParam();
    EXPECT_EQ(FormatOneDecimal(d), PrintfOneDecimal(d)) << d;
}

// Rounding works on the stored binary value: 0.35 lies just below its decimal and prints "0.3",
// 0.45 just above and prints "0.5". -0.04 prints "-0.0", sign kept.
INSTANTIATE_TEST_SUITE_P(Values, FormatOneDecimalTest,
                         ::testing::Values(24.0, 21.5, -2.5, 0.0, -0.0, 0.25, 0.35, 0.05, 0.15, 0.45, 2.25, 2.75,
                                           -0.04, 1e-5, 9.95, 99.95, 123456789.95, 1e20, 0.1 + 0.2, 22.0 / 3,
                                           -22.0 / 3, DBL_MAX, -DBL_MAX, DBL_MIN,
                                           std::numeric_limits<double>::infinity(),
                                           -std::numeric_limits<double>::infinity()));

TEST(FormatOneDecimal, GivesTheAccountTexts) {
    EXPECT_EQ(FormatOneDecimal(24.0), "24.0");
    EXPECT_EQ(FormatOneDecimal(21.5), "21.5");
    EXPECT_EQ(FormatOneDecimal(-2.5), "-2.5");
    EXPECT_EQ(FormatOneDecimal(0.25), "0.2"); // an exact tie goes to the even digit
    EXPECT_EQ(FormatOneDecimal(std::nan("")), "nan");
}

struct CommaCase {
    const char* before;
    const char* after;
    bool removed;
};

class RemoveLastCommaTest : public ::testing::TestWithParam<CommaCase> {};

TEST_P(RemoveLastCommaTest, RemovesOnlyTheLastComma) {
    // The function edits its argument in place and reports whether it found a comma, so both are
    // checked on a copy.
    std::string s = GetParam().before;
    EXPECT_EQ(RemoveLastComma(s), GetParam().removed);
    EXPECT_EQ(s, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Texts, RemoveLastCommaTest,
                         ::testing::Values(CommaCase{"2,", "2", true}, CommaCase{"2,5", "25", true},
                                           CommaCase{"1,2,3", "1,23", true}, CommaCase{",", "", true},
                                           CommaCase{"2.5", "2.5", false}, CommaCase{"", "", false}));

// Months not listed in taken are empty strings, which count as 0.
struct RemainingCase {
    const char* total;
    std::array<std::string, 12> taken;
    const char* remaining;
};

class ComputeRemainingTest : public ::testing::TestWithParam<RemainingCase> {};

TEST_P(ComputeRemainingTest, SubtractsTheMonthsFromTheTotal) {
    const RemainingCase& c = GetParam();
    EXPECT_EQ(ComputeRemaining(c.total, c.taken), c.remaining);
}

// Unreadable parts count as 0 and never as an error: "2,5" takes 2 from 24, "--3" takes nothing,
// and "+-24" leaves a total of 0, hence "-2.5". The result may go below zero.
INSTANTIATE_TEST_SUITE_P(
    Accounts, ComputeRemainingTest,
    ::testing::Values(
        RemainingCase{"24", {}, "24.0"}, RemainingCase{"24", {"2.5"}, "21.5"}, RemainingCase{"", {}, "0.0"},
        RemainingCase{"24", {"2,5"}, "22.0"}, RemainingCase{"24", {"", "1.5Tage"}, "22.5"},
        RemainingCase{"20", {"5", "5", "5", "5", "2.5"}, "-2.5"},
        RemainingCase{"30", {"1", "2", "3", "4", "5", "6", "7", "0.5", "0.25", "0.25", "0.5", "0.5"}, "0.0"},
        RemainingCase{"", {"", "", "", "", "", "", "", "", "", "", "", "3"}, "-3.0"},
        RemainingCase{"abc", {"x"}, "0.0"},
        RemainingCase{"24", {"2.5", "", "", "", "", "", "", "", "", "", "", "--3"}, "21.5"},
        RemainingCase{"+-24", {"2.5"}, "-2.5"}));

using GermanVacationTest = GermanLocaleTest;

TEST_F(GermanVacationTest, ConversionIgnoresTheGermanDecimalComma) {
    // Make sure the C library really reads with a decimal comma now.
    ASSERT_EQ(std::atof("2.5"), 2.0) << "the German locale is not in effect";
    // Printing must show the comma too; otherwise the checks below would pass without proving
    // anything.
    ASSERT_EQ(PrintfOneDecimal(21.5), "21,5");

    EXPECT_EQ(ParseDecimal("2.5"), 2.5);
    EXPECT_EQ(ParseDecimal("2,5"), 2.0);
    EXPECT_EQ(ParseDecimal("1.5Tage"), 1.5);
    EXPECT_EQ(FormatOneDecimal(21.5), "21.5");
    EXPECT_EQ(FormatOneDecimal(-2.5), "-2.5");
    EXPECT_EQ(ComputeRemaining("24", {"2.5"}), "21.5");
    EXPECT_EQ(ComputeRemaining("24", {"1.5Tage"}), "22.5");
}

} // namespace
