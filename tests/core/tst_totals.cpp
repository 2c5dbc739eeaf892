/*
 * Checks how 31 daily hour and minute entries become the total, balance and sign texts, and how
 * those texts reach the document. The table-driven part fills two arrays per case, runs
 * ComputeTotalsTexts() and compares three strings. The other two tests pass results to
 * ApplyTotalsToDocument(), one with made-up texts, one on a loaded file that is recomputed, stored
 * and loaded again. Both use process-wide globals, so they begin and end with ResetGlobals().
 */
#include "TestSupport.h"

#include "calc/Totals.h"
#include "document/DocumentArchive.h"
#include "document/Globals.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Days = std::array<int32_t, 31>;

struct TotalsCase {
    const char* szName;
    // Receives both arrays zeroed and sets only the days that matter. The table's lambdas capture
    // nothing, which lets them convert to this plain function pointer.
    void (*fill)(Days& hours, Days& minutes);
    int32_t nTargetHours;
    int32_t nTargetMinutes;
    // Compared exactly, including the four spaces between the parts and the blank after the
    // minutes.
    const char* szTotal;
    const char* szBalance;
    const char* szSign;
};

class Totals : public testing::TestWithParam<TotalsCase> {};

TEST_P(Totals, TextsAndSign) {
    const TotalsCase& c = GetParam();
    Days hours{};
    Days minutes{};
    c.fill(hours, minutes);
    const STotals t = ComputeTotalsTexts(hours, minutes, c.nTargetHours, c.nTargetMinutes);
    EXPECT_EQ(t.strTotalTime, c.szTotal);
    EXPECT_EQ(t.strBalance, c.szBalance);
    EXPECT_EQ(t.strBalanceSign, c.szSign);
}

// Minutes carry into hours at 60 before the target is subtracted. Zero target hours give the
// "Keine Sollstunden" text with "Minus"; an even balance counts as "Plus". Both parts of a deficit
// are negative: 31 × 59 = 1829 minutes make 30:29, and against 160 hours the remaining -7771
// minutes read -129 and -31.
const TotalsCase kCases[] = {
    // The worked examples.
    {"NothingEnteredNoTarget", [](Days&, Days&) {}, 0, 0, "Stunden: 0    Minuten: 0 ",
     "Keine Sollstunden vorhanden!", "Minus"},
    {"TwentyDaysOfEight",
     [](Days& h, Days&) {
         for (int d = 0; d < 20; ++d)
             h[d] = 8;
     },
     160, 0, "Stunden: 160    Minuten: 0 ", "Stunden sind ausgeglichen.", "Plus"},
    {"TwentyDaysOfEightAndFortyFiveMinutes",
     [](Days& h, Days& m) {
         for (int d = 0; d < 20; ++d)
             h[d] = 8;
         m[20] = 45;
     },
     160, 0, "Stunden: 160    Minuten: 45 ", "PLUS Stunden: 0    Minuten: 45 ", "Plus"},
    {"NineteenDaysOfEightAndTwoHalfHours",
     [](Days& h, Days& m) {
         for (int d = 0; d < 19; ++d)
             h[d] = 8;
         // 19 × 8 = 152 hours; the two half hours carry to 153, which is 7 short of 160.
         m[19] = 30;
         m[20] = 30;
     },
     160, 0, "Stunden: 153    Minuten: 0 ", "MINUS Stunden: -7    Minuten: 0 ", "Minus"},
    {"TargetOfMinutesOnly",
     [](Days& h, Days& m) {
         // Target minutes alone do not count as a target: 17 hours against 0:30 still yield no
         // balance.
         h[0] = h[1] = 8;
         m[0] = m[1] = 30;
     },
     0, 30, "Stunden: 17    Minuten: 0 ", "Keine Sollstunden vorhanden!", "Minus"},
    // Edge cases.
    {"MinuteSumsCarryIntoHours", [](Days&, Days& m) { m.fill(59); }, 160, 0, "Stunden: 30    Minuten: 29 ",
     "MINUS Stunden: -129    Minuten: -31 ", "Minus"},
    {"NegativeMinuteSumKeepsItsSign", [](Days&, Days& m) { m[3] = -30; }, 1, 0, "Stunden: 0    Minuten: -30 ",
     "MINUS Stunden: -1    Minuten: -30 ", "Minus"},
    {"DeficitBelowOneHour", [](Days&, Days& m) { m[0] = 40; }, 1, 0, "Stunden: 0    Minuten: 40 ",
     "MINUS Stunden: 0    Minuten: -20 ", "Minus"},
    {"NoTargetHoursEvenWhenMinutesMatch", [](Days&, Days& m) { m[0] = 30; }, 0, 30,
     "Stunden: 0    Minuten: 30 ", "Keine Sollstunden vorhanden!", "Minus"},
    {"TargetMinutesAreNotLimited",
     [](Days& h, Days& m) {
         // A target of 159 hours and 90 minutes equals 160:30, so the difference is zero.
         h[0] = 160;
         m[0] = 30;
     },
     159, 90, "Stunden: 160    Minuten: 30 ", "Stunden sind ausgeglichen.", "Plus"},
    {"HiddenRowsCount",
     [](Days& h, Days&) {
         // Indexes 28 to 30 are days 29 to 31; they enter the sum because the calculation is given
         // no month length.
         h[28] = 8;
         h[29] = 8;
         h[30] = 8;
     },
     24, 0, "Stunden: 24    Minuten: 0 ", "Stunden sind ausgeglichen.", "Plus"},
    {"NegativeTargetWithoutWork", [](Days&, Days&) {}, -2, 0, "Stunden: 0    Minuten: 0 ",
     "PLUS Stunden: 2    Minuten: 0 ", "Plus"},
    // Sums far beyond 32 bits are exact.
    {"LargestEntries",
     [](Days& h, Days& m) {
         h.fill(INT32_MAX);
         m.fill(INT32_MAX);
     },
     INT32_MIN, 0, "Stunden: 67681526274    Minuten: 37 ", "PLUS Stunden: 69829009922    Minuten: 37 ",
     "Plus"},
    {"SmallestEntries",
     [](Days& h, Days& m) {
         // Division truncates toward zero: 31 × INT32_MIN = -66571993088 minutes become
         // -1109533218 hours and -8 minutes. The target's minutes leave a remainder of 7, which
         // makes the balance end in -15.
         h.fill(INT32_MIN);
         m.fill(INT32_MIN);
     },
     INT32_MAX, INT32_MAX, "Stunden: -67681526306    Minuten: -8 ",
     "MINUS Stunden: -69864801347    Minuten: -15 ", "Minus"},
};

// GoogleTest needs these names to be unique and free of blanks, so a new row's szName must be too.
INSTANTIATE_TEST_SUITE_P(Rows, Totals, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TotalsCase>& info) { return info.param.szName; });

TEST(TotalsToDocument, CopiesTextsSignAndAlwaysMarksModified) {
    ResetGlobals(); // a never-stored document: the saved-document rule would not mark it
    CHoraluxDoc doc = NewDoc();
    // The total and balance are unrelated, so the checks below hold only if the texts are copied,
    // not recomputed.
    const STotals t{"Stunden: 1    Minuten: 2 ", "MINUS Stunden: -3    Minuten: 0 ", "Minus"};
    ApplyTotalsToDocument(doc, t, "Feiertag", "Nacht", "Sonntag");
    EXPECT_EQ(doc.m_strTotalTime, t.strTotalTime);
    EXPECT_EQ(doc.m_strBalance, t.strBalance);
    EXPECT_EQ(doc.m_strBalanceSign, "Minus");
    EXPECT_EQ(g_strBalanceSign, "Minus");
    EXPECT_EQ(doc.m_strHidden1235, "Feiertag");
    EXPECT_EQ(doc.m_strHidden1236, "Nacht");
    EXPECT_EQ(doc.m_strHidden1255, "Sonntag");
    EXPECT_TRUE(doc.IsModified());

    // Also when nothing changed.
    doc.SetModifiedFlag(false);
    ApplyTotalsToDocument(doc, t, "Feiertag", "Nacht", "Sonntag");
    EXPECT_TRUE(doc.IsModified());
    ResetGlobals();
}

// The special-hours texts and the night allowance are carried, never computed:
// through load, any number of recomputations and store they stay as they were,
// and neither holiday marks nor shift texts change the sums.
TEST(SpecialHours, CarriedUnchangedThroughLoadTotalsAndStore) {
    ResetGlobals();
    CHoraluxDoc doc = NewDoc();
    ASSERT_EQ(LoadDocument(ReadBytes(DataPath("rich.hlx")), doc), EArchiveError::None);
    const STotals before =
        ComputeTotalsTexts(doc.m_nHours, doc.m_nMinutes, doc.m_nTargetHours, doc.m_nTargetMinutes);

    // The view's copies of the hidden texts, as filled from the document.
    const std::string h1235 = doc.m_strHidden1235;
    // Separate strings, so the calls below do not read from the fields they write.
    const std::string h1236 = doc.m_strHidden1236;
    const std::string h1255 = doc.m_strHidden1255;
    for (int d = 0; d < 31; ++d) {
        // The changes accumulate: pass d has d + 1 days altered, and the last pass has all 31.
        doc.m_bHoliday[d] = !doc.m_bHoliday[d];
        doc.m_strShift[d] = "Nachtschicht";
        const STotals t =
            ComputeTotalsTexts(doc.m_nHours, doc.m_nMinutes, doc.m_nTargetHours, doc.m_nTargetMinutes);
        EXPECT_EQ(t.strTotalTime, before.strTotalTime);
        EXPECT_EQ(t.strBalance, before.strBalance);
        ApplyTotalsToDocument(doc, t, h1235, h1236, h1255);
    }

    CHoraluxDoc reloaded = FilledDoc();
    ASSERT_EQ(LoadDocument(StoreDocumentToBytes(doc), reloaded), EArchiveError::None);
    EXPECT_EQ(reloaded.m_strHidden1235, "12:30");
    EXPECT_EQ(reloaded.m_strHidden1236, "7,5 Std.");
    EXPECT_EQ(reloaded.m_strHidden1255, "Sonntag: 4");
    // ApplyTotalsToDocument() is not given this value, so it has to survive in the document
    // itself.
    EXPECT_EQ(reloaded.m_nNightMinutes, 45);
    EXPECT_EQ(reloaded.m_strTotalTime, before.strTotalTime);
    ResetGlobals();
}

} // namespace
