// Surcharges: the minutes of each rule by the German clock, worked out by hand
// from the tax-free rates, the break taken pro rata, the amounts with their
// tax-free and social-insurance-free parts, and the rules file.
#include "TestSupport.h"

#include "surcharge/SurchargeFile.h"
#include "surcharge/SurchargeMonth.h"
#include "worktime/MonthRecord.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace {

// One day as typed into the times dialog. Entries are written positionally, as in {10, "21:00",
// "06:00", "", "", 30}: day, first period, empty second period, break in minutes. The order of the
// fields is therefore part of every test table below.
struct SDayEntry {
    int nDay = 1;
    const char* szBegin1 = "";
    const char* szEnd1 = "";
    const char* szBegin2 = "";
    const char* szEnd2 = "";
    int nBreak = 0;
    // Set it for a day that has hours in the form but no clock times, such as 480 for eight hours.
    // Zero counts as given, since the check in Record() is >= 0.
    int nFormMinutes = -1; // -1: what the times give, as the form computes it
};

// Turns a typed time into minutes. Unused periods arrive here as empty strings, so the parser has
// to accept those as well. bAsEnd tells it that the text closes a period, as "24:00" does in one
// of the amount tests. A failed parse marks the test as failed and names the text, but the test
// runs on.
int ClockOf(const char* sz, bool bAsEnd) {
    int n = 0;
    EXPECT_TRUE(ParseClockTime(sz, bAsEnd, n)) << sz;
    return n;
}

// A month whose days were entered in the times dialog, the form's hours set
// from them.
SMonthRecord Record(int nYear, int nMonth, const std::vector<SDayEntry>& entries) {
    SMonthTimes times;
    std::array<int32_t, 31> hours{};
    std::array<int32_t, 31> minutes{};
    std::array<std::string, 31> shifts{};
    for (const SDayEntry& e : entries) {
        // Days count from 1 and the arrays from 0, so nDay must lie within 1 to 31. The order of
        // the entries does not matter, because each lands in the slot of its day; a second entry
        // for the same day would replace the first.
        SDayTimes& day = times.days[size_t(e.nDay - 1)];
        day.periods[0] = {ClockOf(e.szBegin1, false), ClockOf(e.szEnd1, true)};
        day.periods[1] = {ClockOf(e.szBegin2, false), ClockOf(e.szEnd2, true)};
        // A break of 0 is still an entered break. A day without times therefore gets kNoBreak, so
        // that it does not look as if something had been typed into it.
        day.nBreak = day.HasTimes() ? e.nBreak : SDayTimes::kNoBreak;
        // Without a given value the form shows what the times evaluate to, so the form and the
        // times agree. An explicit value overrides this and is what gives a day without times its
        // hours: 480 becomes 8 hours and 0 minutes.
        const int nForm = e.nFormMinutes >= 0 ? e.nFormMinutes : EvaluateDay(nYear, nMonth, e.nDay, day).nWorked;
        hours[size_t(e.nDay - 1)] = nForm / 60;
        minutes[size_t(e.nDay - 1)] = nForm % 60;
    }
    return BuildMonthRecord(nYear, nMonth, times, hours, minutes, shifts);
}

// Runs the calculation with as little as a test needs to say. By default there is no state, no
// marked holiday, the tax-free rules and an empty wage list, so tests of minutes get by without
// wages. `marked` holds days of the month, counted from 1.
SMonthSurcharges Compute(const SMonthRecord& record, std::optional<EState> state = std::nullopt,
                         std::vector<int> marked = {}, SSurchargeSettings settings = {TaxFreeRules(), {}}) {
    SSurchargeInput input;
    // A pointer, not a copy. Tests pass a temporary Record(...), which lives until the end of the
    // full expression and so through this call.
    input.pRecord = &record;
    input.state = state;
    for (int d : marked)
        input.holidayMarks[size_t(d - 1)] = true;
    return ComputeMonthSurcharges(input, settings);
}

// The rules with minutes, and how many, of the month's first listed day.
std::map<std::string, std::string> DayMinutes(const SMonthSurcharges& month) {
    // Keyed by rule id, so that the expectations do not depend on the order of the rules. Rules at
    // zero are left out; comparing the whole map thus also proves that no further rule received
    // minutes.
    std::map<std::string, std::string> out;
    if (month.days.empty())
        return out;
    // Rules and minutes share the index i. The text keeps two decimals where needed, so 283 1/3
    // minutes reads "283.33" while 240 stays "240".
    for (size_t i = 0; i < month.rules.size(); ++i)
        if (!month.days.front().Minutes(i).IsZero())
            out[month.rules[i].strId] = MinutesText(month.days.front().Minutes(i), '.');
    return out;
}

// The month's counterpart to DayMinutes(): whole minutes, rounded once on the sum over the days.
// Rules at zero are left out here too.
std::map<std::string, int64_t> MonthMinutes(const SMonthSurcharges& month) {
    std::map<std::string, int64_t> out;
    for (size_t i = 0; i < month.rules.size(); ++i)
        if (month.sums[i].nMinutes != 0)
            out[month.rules[i].strId] = month.sums[i].nMinutes;
    return out;
}

// One worked day and what it must give: `expected` maps rule ids to the text of DayMinutes(), and
// szClass is the name given to the day on which the shift begins.
struct SMinutesCase {
    const char* szWhat;
    int nYear;
    int nMonth;
    SDayEntry entry;
    std::optional<EState> state;
    std::vector<int> marked;
    std::map<std::string, std::string> expected;
    const char* szClass;
};

// From 22:00 to 06:00 the rule "nacht" gets 22-24 and 4-6, 240 minutes together, and "nacht_0_4"
// the four hours between. Sunday and holiday minutes come on top: Saturday night adds 0-6 of
// Sunday, 360 minutes. The break of 30 in 540 minutes leaves 17/18 of each rule: 300 becomes
// 283.33 and 240 becomes 226.67.
TEST(SurchargeMinutes, HandComputedDays) {
    const std::vector<SMinutesCase> cases = {
        {"Friday night into Saturday", 2026, 3, {6, "22:00", "06:00"}, {}, {},
         {{"nacht", "240"}, {"nacht_0_4", "240"}}, "Werktag"},
        {"Saturday night into Sunday", 2026, 3, {7, "22:00", "06:00"}, {}, {},
         {{"nacht", "240"}, {"nacht_0_4", "240"}, {"sonntag", "360"}}, "Werktag"},
        {"Sunday night into Monday: Monday 0-4 is Sunday", 2026, 3, {8, "22:00", "06:00"}, {}, {},
         {{"nacht", "240"}, {"nacht_0_4", "240"}, {"sonntag", "360"}}, "Sonntag"},
        {"24 December from 14:00", 2026, 12, {24, "14:00", "22:00"}, EState::BY, {},
         {{"nacht", "120"}, {"heiligabend_14", "480"}}, "24.12. ab 14 Uhr"},
        {"New Year's Eve into the state's holiday", 2026, 12, {31, "22:00", "06:00"}, EState::NW, {},
         {{"nacht", "240"}, {"nacht_0_4", "240"}, {"silvester_14", "120"}, {"feiertag", "360"}},
         "31.12. ab 14 Uhr"},
        {"New Year's Eve without a state", 2026, 12, {31, "22:00", "06:00"}, {}, {},
         {{"nacht", "240"}, {"nacht_0_4", "240"}, {"silvester_14", "120"}}, "31.12. ab 14 Uhr"},
        {"spring night has 7 hours", 2026, 3, {28, "22:00", "06:00"}, {}, {},
         {{"nacht", "240"}, {"nacht_0_4", "180"}, {"sonntag", "300"}}, "Werktag"},
        {"autumn night has 9 hours", 2026, 10, {24, "22:00", "06:00"}, {}, {},
         {{"nacht", "240"}, {"nacht_0_4", "300"}, {"sonntag", "420"}}, "Werktag"},
        {"holiday on a Sunday: only the higher", 2026, 3, {1, "08:00", "16:00"}, {}, {1},
         {{"feiertag", "480"}}, "Sonntag, Feiertag (markiert)"},
        {"split shift: the gap is not worked", 2026, 3, {10, "18:00", "22:00", "23:00", "03:00"}, {}, {},
         {{"nacht", "180"}, {"nacht_0_4", "180"}}, "Werktag"},
        {"break taken pro rata", 2026, 3, {10, "21:00", "06:00", "", "", 30}, {}, {},
         {{"nacht", "283.33"}, {"nacht_0_4", "226.67"}}, "Werktag"},
        {"night begun at 00:30 earns no 40 %", 2026, 3, {10, "00:30", "06:00"}, {}, {},
         {{"nacht", "330"}}, "Werktag"},
        {"state holiday on the next month's first day", 2028, 10, {31, "22:00", "06:00"}, EState::BY, {},
         {{"nacht", "240"}, {"nacht_0_4", "240"}, {"feiertag", "360"}}, "Werktag"},
        {"holiday runs on 0-4 of the next day", 2028, 10, {31, "22:00", "06:00"}, EState::NI, {},
         {{"nacht", "240"}, {"nacht_0_4", "240"}, {"feiertag", "360"}}, "Feiertag (Niedersachsen)"},
        {"neither day a holiday in Berlin", 2028, 10, {31, "22:00", "06:00"}, EState::BE, {},
         {{"nacht", "240"}, {"nacht_0_4", "240"}}, "Werktag"},
        {"1 May pays 150 %", 2026, 5, {1, "06:00", "14:00"}, {}, {}, {{"feiertag_150", "480"}}, "Werktag"},
    };
    for (const SMinutesCase& c : cases) {
        SCOPED_TRACE(c.szWhat);
        const SMonthSurcharges month = Compute(Record(c.nYear, c.nMonth, {c.entry}), c.state, c.marked);
        // Must stop the case here, since the checks below read days[0].
        ASSERT_EQ(month.days.size(), 1u);
        EXPECT_EQ(month.days[0].nDay, c.entry.nDay);
        EXPECT_EQ(DayMinutes(month), c.expected);
        // The class follows the day the shift starts on, not the minutes: Saturday night stays
        // "Werktag" although 360 of its minutes fall under the Sunday rule.
        EXPECT_EQ(month.days[0].strClass, c.szClass);
        EXPECT_FALSE(month.days[0].bWithoutTimes);
        EXPECT_TRUE(month.errors.empty());
    }
}

// The break leaves thirds of a minute, which have to survive until the days are added up. Three
// times 283 1/3 is 850 and three times 226 2/3 is 680; rounding each day first would give 849 and
// 681.
TEST(SurchargeMinutes, BreakStaysExactUntilTheMonthsSum) {
    // Each day 283 1/3 and 226 2/3 minutes: rounded per day the month would lose one of each.
    const SMonthSurcharges month =
        Compute(Record(2026, 3, {{10, "21:00", "06:00", "", "", 30}, {11, "21:00", "06:00", "", "", 30},
                                 {12, "21:00", "06:00", "", "", 30}}));
    EXPECT_EQ(MonthMinutes(month), (std::map<std::string, int64_t>{{"nacht", 850}, {"nacht_0_4", 680}}));
    EXPECT_TRUE(month.bBreakProRata);
    // A single day rounds its sum half away from zero: 226 2/3 to 227.
    const SMonthSurcharges one = Compute(Record(2026, 3, {{10, "21:00", "06:00", "", "", 30}}));
    EXPECT_EQ(MonthMinutes(one), (std::map<std::string, int64_t>{{"nacht", 283}, {"nacht_0_4", 227}}));
}

TEST(SurchargeMinutes, ASumStaysExactWhileItsReducedFractionFits) {
    // 1/3 given as 2^42 / (3 * 2^42), then two days of prime lengths: only
    // reduced does the sum's denominator, 3 * 1000003 * 999983, fit in 64 bits.
    CExactMinutes sum;
    // Unreduced, the denominator 3 * 2^42 is about 1.3e13. Multiplied by 1000003 it comes to about
    // 1.3e19, beyond the 9.2e18 a signed 64-bit number holds. Reduced to 3, the final denominator
    // is only about 3e12.
    sum.Add(int64_t(1) << 42, int64_t(3) << 42);
    sum.Add(1, 1000003);
    sum.Add(1, 999983);
    // The expected sum over the common denominator: 1/3, 1/1000003 and 1/999983, each expanded by
    // the other two factors.
    const int64_t nDen = 3 * int64_t(1000003) * 999983;
    const int64_t nNum = int64_t(1000003) * 999983 + 3 * int64_t(999983) + 3 * int64_t(1000003);
    // Compared without tolerance. Both numbers stay far below 2^53, so they convert to floating
    // point exactly and a single division gives the same result on both sides.
    EXPECT_EQ(sum.Value(), static_cast<long double>(nNum) / static_cast<long double>(nDen));
    // nNum is odd: times nDen / 2 it is exactly a half, rounded away from zero.
    EXPECT_EQ(sum.Rounded(nDen, 2), (nNum + 1) / 2);
}

// Hours known only from the form have no place on the clock, so they cannot count for a rule with
// a time window. Sunday and holiday rules cover the whole day and take the full form value.
TEST(SurchargeMinutes, DaysWithoutTimesCountOnlyInWholeDayRules) {
    const SMonthSurcharges month =
        Compute(Record(2026, 3, {{12, "", "", "", "", 0, 480}, {13, "", "", "", "", 0, 480},
                                 {15, "", "", "", "", 0, 300}}),
                std::nullopt, {12});
    // The 12th is marked a holiday, the 13th a Friday, the 15th a Sunday.
    ASSERT_EQ(month.days.size(), 2u);
    EXPECT_EQ(month.days[0].nDay, 12);
    EXPECT_TRUE(month.days[0].bWithoutTimes);
    EXPECT_EQ(DayMinutes(month), (std::map<std::string, std::string>{{"feiertag", "480"}}));
    EXPECT_EQ(month.days[1].nDay, 15);
    // The 480 minutes of the 13th appear nowhere: no whole-day rule applies on a Friday, so the
    // day is not listed either, which is why days holds two entries and not three.
    EXPECT_EQ(MonthMinutes(month), (std::map<std::string, int64_t>{{"feiertag", 480}, {"sonntag", 300}}));
    EXPECT_TRUE(month.bWithoutTimes);
}

// One refused day must not spoil the month: it stays in the list with its error text and without
// minutes, while the 6th keeps its usual 240 and 240.
TEST(SurchargeMinutes, RefusedDayCountsNothingAndIsListed) {
    // 02:30 does not exist on 29 March 2026.
    const SMonthSurcharges month =
        Compute(Record(2026, 3, {{29, "02:30", "08:00"}, {6, "22:00", "06:00"}}));
    ASSERT_EQ(month.days.size(), 2u);
    // The 29th was entered first but comes second, as the listing follows the calendar.
    EXPECT_EQ(month.days[1].nDay, 29);
    EXPECT_EQ(month.days[1].strError, "02:30 gibt es am 29.03.2026 nicht (Umstellung auf Sommerzeit).");
    EXPECT_FALSE(month.days[1].HasMinutes());
    EXPECT_EQ(month.errors.size(), 1u);
    EXPECT_EQ(MonthMinutes(month), (std::map<std::string, int64_t>{{"nacht", 240}, {"nacht_0_4", 240}}));
}

// The four sums of one rule in cents, in the order the expectations are written. In these tests
// tax-free and taxable add up to the amount, while the part free of social insurance lies within
// the tax-free one.
struct SAmounts {
    int64_t nAmount, nTaxFree, nSocialFree, nTaxable;
    bool operator==(const SAmounts&) const = default;
};

// Finds a rule's sums by its id, since rules and sums share their index. An unknown id fails the
// test instead of passing quietly as four zeros.
SAmounts AmountsOf(const SMonthSurcharges& month, const std::string& strId) {
    for (size_t i = 0; i < month.rules.size(); ++i)
        if (month.rules[i].strId == strId) {
            const SRuleMonthSum& s = month.sums[i];
            return {s.nAmountCents, s.nTaxFreeCents, s.nSocialFreeCents, s.nTaxableCents};
        }
    ADD_FAILURE() << strId;
    return {};
}

// Four hours at 25 % give 60 euros on the full wage, 50 on the tax cap and 25 on the
// social-insurance cap. At 40 % the same four hours give 96, 80 and 40. What exceeds the tax-free
// part is taxable: 10 and 16 euros.
TEST(SurchargeAmounts, WageAboveTheCaps) {
    // 60 euros an hour: tax law counts 50, social insurance 25.
    const SMonthSurcharges month =
        Compute(Record(2026, 3, {{6, "22:00", "06:00"}}), std::nullopt, {}, {TaxFreeRules(), {{2026, 1, 6000}}});
    ASSERT_EQ(month.wageCents, 6000);
    EXPECT_EQ(AmountsOf(month, "nacht"), (SAmounts{6000, 5000, 2500, 1000}));
    EXPECT_EQ(AmountsOf(month, "nacht_0_4"), (SAmounts{9600, 8000, 4000, 1600}));
    EXPECT_EQ(month.nAmountCents, 15600);
    EXPECT_EQ(month.nTaxFreeCents, 13000);
    EXPECT_EQ(month.nSocialFreeCents, 6500);
    EXPECT_EQ(month.nTaxableCents, 2600);
}

TEST(SurchargeAmounts, ContractAboveTheTaxFreeRate) {
    std::vector<SSurchargeRule> rules = TaxFreeRules();
    // Relies on the night rule standing first in TaxFreeRules(); the raised rate is then checked
    // under the id "nacht".
    rules[0].nPercent = 30;
    // 20:00-24:00 at 30 % of 20 euros: 24 euros, of them 25 points tax-free and 5 points taxable.
    const SMonthSurcharges month =
        Compute(Record(2026, 3, {{10, "20:00", "24:00"}}), std::nullopt, {}, {rules, {{2026, 1, 2000}}});
    // Four hours at 20 euros are 80 euros: 30 % is 24, and the 25 % within the law is 20. The wage
    // lies below both caps, so the social-insurance-free part equals the tax-free one.
    EXPECT_EQ(AmountsOf(month, "nacht"), (SAmounts{2400, 2000, 2000, 400}));
    // Past midnight the law allows 40 %: the contract's 30 % stay tax-free there.
    const SMonthSurcharges night =
        Compute(Record(2026, 3, {{10, "22:00", "06:00"}}), std::nullopt, {}, {rules, {{2026, 1, 2000}}});
    // This rule keeps its own 40 %: four hours at 20 euros give 32 euros, all tax-free. The change
    // to 30 % shows only in "nacht", with its 240 minutes before midnight and after four.
    EXPECT_EQ(AmountsOf(night, "nacht_0_4"), (SAmounts{3200, 3200, 3200, 0}));
    EXPECT_EQ(AmountsOf(night, "nacht"), (SAmounts{2400, 2000, 2000, 400}));
}

// A wage holds from its month until the next entry, so June still uses the one from January.
// Amounts come from the exact minutes: with 283 whole minutes July would give 2598 cents instead
// of 2601.
TEST(SurchargeAmounts, RaiseCountsFromItsMonthAndCentsRoundOnce) {
    const SSurchargeSettings settings{TaxFreeRules(), {{2026, 1, 2000}, {2026, 7, 2203}}};
    const SMonthSurcharges june = Compute(Record(2026, 6, {{2, "21:00", "06:00", "", "", 30}}), {}, {}, settings);
    const SMonthSurcharges july = Compute(Record(2026, 7, {{2, "21:00", "06:00", "", "", 30}}), {}, {}, settings);
    EXPECT_EQ(june.wageCents, 2000);
    EXPECT_EQ(july.wageCents, 2203);
    // 283 1/3 minutes at 25 % of 22.03 euros: 2600.76 cents.
    EXPECT_EQ(AmountsOf(july, "nacht").nAmount, 2601);
    EXPECT_EQ(AmountsOf(june, "nacht").nAmount, 2361); // 2361.11
    const SMonthSurcharges before = Compute(Record(2025, 12, {{2, "21:00", "06:00"}}), {}, {}, settings);
    // Before the first entry there is no wage at all, which is reported as an empty optional and
    // not as a wage of zero; the amount then stays 0.
    EXPECT_FALSE(before.wageCents.has_value());
    EXPECT_EQ(before.nAmountCents, 0);
    // An hour at 25 % of 20.02 euros is 500.5 cents: half a cent goes up.
    const SMonthSurcharges half =
        Compute(Record(2026, 3, {{10, "20:00", "21:00"}}), {}, {}, {TaxFreeRules(), {{2026, 1, 2002}}});
    EXPECT_EQ(AmountsOf(half, "nacht"), (SAmounts{501, 501, 501, 0}));
}

TEST(SurchargeRules, ExampleContractRules) {
    const SSurchargeSettings settings{ExampleContractRules(), {}};
    // Saturday 12:00-22:00 under the example: 13-21 Saturday rule, 21-22 night.
    const SMonthSurcharges month = Compute(Record(2026, 3, {{7, "12:00", "22:00"}}), {}, {}, settings);
    // The hour from 12 to 13 falls under neither rule, so only 540 of the 600 minutes appear.
    EXPECT_EQ(DayMinutes(month), (std::map<std::string, std::string>{{"nacht", "60"}, {"samstag", "480"}}));
    EXPECT_TRUE(CheckRules(ExampleContractRules()).empty());
    EXPECT_TRUE(CheckRules(TaxFreeRules()).empty());
}

class SurchargeFileTest : public ScratchFolderTest {};

TEST_F(SurchargeFileTest, RoundTripAndMissingFile) {
    // A missing file is no error: loading succeeds, sets bMissing and supplies the tax-free rules
    // as the starting point.
    const SSurchargeLoad missing = LoadSurchargeSettings(Path("none.json"));
    EXPECT_TRUE(missing.bOk);
    EXPECT_TRUE(missing.bMissing);
    EXPECT_EQ(missing.settings.rules, TaxFreeRules());
    const SSurchargeSettings settings{ExampleContractRules(), {{2026, 1, 2000}, {2026, 7, 2150}}};
    const std::string path = Path("sub/zuschlaege.json");
    // The folder "sub" is not created by the test, so saving has to create it. An empty string
    // means success.
    ASSERT_EQ(SaveSurchargeSettings(path, settings), "");
    const SSurchargeLoad load = LoadSurchargeSettings(path);
    ASSERT_TRUE(load.bOk) << load.strError;
    EXPECT_EQ(load.settings, settings);
    // The same round trip in memory, without a file and with an empty wage list.
    SSurchargeSettings preset{TaxFreeRules(), {}};
    SSurchargeSettings back;
    std::string strError;
    ASSERT_TRUE(ParseSurchargeSettings(SurchargeSettingsJson(preset), back, strError)) << strError;
    EXPECT_EQ(back, preset);
}

TEST_F(SurchargeFileTest, RefusalsNameEntryAndField) {
    const std::string ok = R"({"id": "n", "name": "N", "kind": "night", "percent": 25, "days": ["Mo"], "from": "20:00", "to": "06:00"})";
    // Builds a file of two rules, the untouched one first and the altered one second, hence "Regel
    // 2" in the messages. Only the first occurrence is replaced, and strFrom must occur in the
    // text, otherwise replace() throws.
    const auto with = [&](const std::string& strFrom, const std::string& strTo) {
        std::string s = ok;
        s.replace(s.find(strFrom), strFrom.size(), strTo);
        return R"({"rules": [)" + ok + ", " + s + "]}";
    };
    // Both rules carry the id "n" unless a case changes it. Cases about another field thus also
    // contain a duplicate id, and their messages show that the field's own error has to be
    // reported ahead of it. Replacing the name by itself leaves only the duplicate, and the id "m"
    // gives the one accepted input.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"[", "Die Regeln sind kein gültiges JSON."},
        {"[1]", "Erwartet wird ein Objekt mit \"rules\" und \"wages\"."},
        {R"({"regeln": []})", "Feld \"regeln\": unbekanntes Feld."},
        {with("\"percent\": 25", "\"percent\": 0"), "Regel 2, Feld \"percent\": erwartet wird eine Zahl von 1 bis 1000."},
        {with("\"percent\": 25", "\"percent\": 2.5"), "Regel 2, Feld \"percent\": erwartet wird eine ganze Zahl."},
        {with("\"percent\": 25, ", ""), "Regel 2, Feld \"percent\": fehlt."},
        {with("\"id\": \"n\"", "\"id\": \"m\""), ""},
        {with("\"name\": \"N\"", "\"name\": \"N\""), "Regel 2, Feld \"id\": Die Kennung \"n\" gibt es schon."},
        {with("\"id\": \"n\"", "\"id\": \"Nacht\""),
         "Regel 2, Feld \"id\": Die Kennung besteht aus 1 bis 32 Kleinbuchstaben, Ziffern oder \"_\"."},
        {with("\"kind\": \"night\"", "\"kind\": \"evening\""), "Regel 2, Feld \"kind\": erwartet wird \"night\" oder \"day\"."},
        {with("[\"Mo\"]", "[\"Mon\"]"),
         "Regel 2, Feld \"days\": unbekannter Tag; erlaubt sind So, Mo, Di, Mi, Do, Fr, Sa und Feiertag."},
        {with("\"days\": [\"Mo\"]", "\"days\": []"), "Regel 2, Feld \"days\": Die Regel gilt an keinem Tag."},
        {with("\"days\": [\"Mo\"]", "\"dates\": [\"30.02.\"]"), "Regel 2, Feld \"dates\": Dieses Datum gibt es nicht."},
        {with("\"20:00\"", "\"25:00\""), "Regel 2, Feld \"from\": erwartet wird eine Uhrzeit wie \"20:00\"."},
        {with("\"06:00\"", "\"20:00\""),
         "Regel 2, Feld \"to\": Beginn und Ende sind gleich: die Regel deckt keine Minute."},
        {with("\"to\"", "\"bis\""), "Regel 2, Feld \"bis\": unbekanntes Feld."},
        {R"({"wages": [{"from": "2026-07", "centsPerHour": 2000}, {"from": "2026-03", "centsPerHour": 2100}]})",
         "Lohn 2, Feld \"from\": Die Monate folgen aufsteigend aufeinander."},
        {R"({"wages": [{"from": "2026-7", "centsPerHour": 2000}]})",
         "Lohn 1, Feld \"from\": erwartet wird ein Monat wie \"2026-07\"."},
        {R"({"wages": [{"from": "2026-07", "centsPerHour": -5}]})",
         "Lohn 1, Feld \"centsPerHour\": erwartet wird eine Zahl von 1 bis 100000."},
        {R"({"wages": {}})", "Feld \"wages\": erwartet wird eine Liste."},
        {std::string(20, '[') + std::string(20, ']'), "Die Regeln sind zu tief verschachtelt."},
    };
    for (const auto& [bytes, expected] : cases) {
        SCOPED_TRACE(bytes);
        // Filled beforehand with rules that differ from the defaults, so that a refused text which
        // cleared or half overwrote them would be noticed.
        SSurchargeSettings settings{ExampleContractRules(), {}};
        std::string strError;
        EXPECT_EQ(ParseSurchargeSettings(bytes, settings, strError), expected.empty());
        EXPECT_EQ(strError, expected);
        if (!expected.empty()) {
            EXPECT_EQ(settings.rules, ExampleContractRules()); // left as they were
        }
    }
}

TEST_F(SurchargeFileTest, LargeFilesAndFoldersAreRefused) {
    const std::string big = Path("big.json");
    {
        // The inner block closes the stream, so that all bytes are on disk before the file is
        // loaded.
        std::ofstream out(big, std::ios::binary);
        out << std::string(kMaxSurchargeFileSize + 1, ' ');
    }
    const SSurchargeLoad load = LoadSurchargeSettings(big);
    EXPECT_FALSE(load.bOk);
    EXPECT_EQ(load.strError, big + ": Die Datei ist größer als 1 MiB.");
    // A folder can carry a file's name; it has to be refused with its own message.
    std::filesystem::create_directory(Path("dir.json"));
    const SSurchargeLoad dir = LoadSurchargeSettings(Path("dir.json"));
    EXPECT_FALSE(dir.bOk);
    EXPECT_EQ(dir.strError, Path("dir.json") + ": Das ist keine Datei.");
    // At the limit a file of blanks is read whole and refused only as JSON.
    std::filesystem::resize_file(big, kMaxSurchargeFileSize);
    EXPECT_EQ(LoadSurchargeSettings(big).strError, big + ": Die Regeln sind kein gültiges JSON.");
}

} // namespace
