/*
 * Checks the working-time rules from typed text to worked minutes. Clock texts become minutes
 * after midnight, Day() gathers them into a day of two periods and a break, and EvaluateDay turns
 * that day and its date into elapsed time, break, work and UTC instants, or into a German error
 * text. Breaks are checked minute by minute against LegalMinimumBreak, and the conversion from
 * German local time against a slower search built on OffsetMinutes. UTC instants are minutes since
 * 1970-01-01.
 */
#include "worktime/BerlinTime.h"
#include "worktime/WorkTimes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

// A day as typed into the record: "" leaves a field empty.
SDayTimes Day(const char* szBegin, const char* szEnd, int nBreak = SDayTimes::kNoBreak,
              const char* szBegin2 = "", const char* szEnd2 = "") {
    SDayTimes d;
    const char* texts[4] = {szBegin, szEnd, szBegin2, szEnd2};
    int* fields[4] = {&d.periods[0].nBegin, &d.periods[0].nEnd, &d.periods[1].nBegin, &d.periods[1].nEnd};
    // Odd indexes are ends, where "24:00" is accepted as 1440; a begin refuses it. EXPECT is used
    // because ASSERT cannot leave a function that returns a value.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(ParseClockTime(texts[i], i % 2 == 1, *fields[i])) << texts[i];
    d.nBreak = nBreak;
    return d;
}

// nMinutes has no meaning when bOk is false; the test then skips it.
struct ParseCase {
    const char* szText;
    bool bAsEnd;
    bool bOk;
    int nMinutes;
};

// Without a separator, one or two digits are hours, and of three or four the last two are minutes:
// "630" is 6 * 60 + 30 = 390, while "1260" fails on minute 60. With a separator the minutes need
// exactly two digits. An empty or blank text is valid and means an empty field.
const ParseCase kParseCases[] = {
    {"6", false, true, 360},
    {"630", false, true, 390},
    {"0630", false, true, 390},
    {"6:30", false, true, 390},
    {"6.30", false, true, 390},
    {"06:30", false, true, 390},
    {" 7:05 ", false, true, 425},
    {"0", false, true, 0},
    {"23:59", false, true, 1439},
    {"", false, true, SWorkPeriod::kEmpty},
    {"  ", true, true, SWorkPeriod::kEmpty},
    {"24:00", true, true, 1440},
    {"24", true, true, 1440},
    {"2400", true, true, 1440},
    {"24:00", false, false, 0},
    {"24:01", true, false, 0},
    {"25:00", true, false, 0},
    {"6:60", false, false, 0},
    {"abc", false, false, 0},
    {"6:3", false, false, 0},
    {"6:300", false, false, 0},
    {"12345", false, false, 0},
    {"-6", false, false, 0},
    {"6:", false, false, 0},
    {":30", false, false, 0},
    {"6h", false, false, 0},
    {"6 30", false, false, 0},
    {"6:30:00", false, false, 0},
    {"1260", false, false, 0},
};

class ClockTimeParsing : public testing::TestWithParam<ParseCase> {};

TEST_P(ClockTimeParsing, AcceptsTheTypedFormsOnly) {
    const ParseCase& c = GetParam();
    // No clock time has this value, so an accepted text that left n unwritten would show.
    int n = 12345;
    EXPECT_EQ(ParseClockTime(c.szText, c.bAsEnd, n), c.bOk);
    if (c.bOk) {
        EXPECT_EQ(n, c.nMinutes);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ClockTimeParsing, testing::ValuesIn(kParseCases));

// The refusal quotes the text without its surrounding blanks: " 25:00" appears as "25:00".
TEST(ClockTimeText, FormatsAndNamesTheDayOfARefusal) {
    EXPECT_EQ(FormatClockTime(390), "06:30");
    EXPECT_EQ(FormatClockTime(0), "00:00");
    EXPECT_EQ(FormatClockTime(1440), "24:00");
    EXPECT_EQ(FormatClockTime(SWorkPeriod::kEmpty), "");
    EXPECT_EQ(ClockTimeError(2026, 3, 5, " 25:00"), "\"25:00\" ist am 05.03.2026 keine gültige Uhrzeit.");
}

// Two digits of day and month, four of the year, whatever was asked.
TEST(ClockTimeText, DayTextsAtTheirEdges) {
    struct Case {
        int nYear, nMonth, nDay;
        const char* szText;
    };
    // Too large numbers keep their last digits, so 12026 becomes 2026 and month 113 becomes 13. A
    // minus sign takes one of the four places of the year. Whether the date exists is not checked
    // here.
    const Case cases[] = {
        {2026, 3, 5, "05.03.2026"},   {1, 1, 1, "01.01.0001"},         {9999, 12, 31, "31.12.9999"},
        {2000, 10, 10, "10.10.2000"}, {12026, 113, 131, "31.13.2026"}, {0, 0, 0, "00.00.0000"},
        {-1, 3, 5, "05.03.-001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorkDayText(c.nYear, c.nMonth, c.nDay), c.szText)
            << c.nYear << "-" << c.nMonth << "-" << c.nDay;
}

struct BreakCase {
    const char* szBegin;
    const char* szEnd;
    int nBreak;
    int nWorked;
};

class BreakSuggestion : public testing::TestWithParam<BreakCase> {};

// Measured on the time worked after the break, not on the time present.
TEST_P(BreakSuggestion, SmallestLegalBreak) {
    const BreakCase& c = GetParam();
    // Day() is called without a break, so the field stays kNoBreak and the evaluation has to
    // suggest one.
    const SDayEvaluation ev = EvaluateDay(2026, 3, 4, Day(c.szBegin, c.szEnd));
    ASSERT_TRUE(ev.bOk) << ev.strError;
    EXPECT_TRUE(ev.bBreakSuggested);
    EXPECT_EQ(ev.nBreak, c.nBreak);
    EXPECT_EQ(ev.nWorked, c.nWorked);
}

// 07:00 to 16:35 is 575 minutes. A break of 30 would leave 545, which needs 45; 35 leaves 540, for
// which 30 is enough, so 35 is the smallest that fits. 06:00 to 12:10 needs just 15, because the
// remaining 355 minutes require no break.
INSTANTIATE_TEST_SUITE_P(
    Table, BreakSuggestion,
    testing::Values(BreakCase{"07:43", "16:44", 30, 511}, BreakCase{"06:00", "12:10", 15, 355},
                    BreakCase{"07:00", "16:35", 35, 540}, BreakCase{"07:00", "16:46", 45, 541},
                    BreakCase{"06:00", "12:00", 0, 360}, BreakCase{"06:00", "12:01", 15, 346},
                    BreakCase{"06:00", "15:30", 30, 540}, BreakCase{"22:00", "08:00", 45, 555}));

// With the gap between two periods, which counts as a break from 15 minutes.
TEST(BreakSuggestion, WithAGapNothingSmallerWouldDo) {
    // The gaps sit on both sides of 15, 30 and 45, where the outcome can change; n runs through
    // every length up to a full day.
    for (const int nGap : {0, 1, 14, 15, 16, 20, 29, 30, 31, 44, 45, 46, 90})
        for (int n = 0; n <= 24 * 60; ++n) {
            const int nCounted = nGap >= 15 ? nGap : 0;
            const int b = SuggestedBreak(n, nGap);
            // When the gap alone meets the minimum, nothing may be added to it.
            if (nCounted >= LegalMinimumBreak(n)) {
                ASSERT_EQ(b, 0) << n << " " << nGap;
                continue;
            }
            ASSERT_GE(b, 15) << n << " " << nGap;
            ASSERT_LE(b, 45) << n << " " << nGap;
            // With n = 560 and a gap of 15, a break of 15 makes 30 but leaves 545 minutes, which
            // need 45. A break of 20 makes 35 and leaves 540, which need 30, so 20 is the answer.
            ASSERT_GE(nCounted + b, LegalMinimumBreak(n - b)) << n << " " << nGap;
            for (int smaller = 15; smaller < b; ++smaller)
                ASSERT_LT(nCounted + smaller, LegalMinimumBreak(n - smaller)) << n << " " << nGap << " " << smaller;
        }
}

TEST(BreakSuggestion, LegalMinimumAtItsBounds) {
    // The steps lie after 360 and 540 minutes of work; the bounds themselves still belong to the
    // lower step.
    EXPECT_EQ(LegalMinimumBreak(360), 0);
    EXPECT_EQ(LegalMinimumBreak(361), 30);
    EXPECT_EQ(LegalMinimumBreak(540), 30);
    EXPECT_EQ(LegalMinimumBreak(541), 45);
    for (int n = 0; n <= 24 * 60; ++n) {
        const int b = SuggestedBreak(n);
        ASSERT_TRUE(b == 0 || b >= 15) << n;
        ASSERT_GE(b, LegalMinimumBreak(n - b)) << n;
        // Nothing smaller would do.
        for (int smaller = 15; smaller < b; ++smaller)
            ASSERT_LT(smaller, LegalMinimumBreak(n - smaller)) << n;
        // The scan above starts at 15 and says nothing about 0, so this confirms that going
        // without a break was not allowed.
        if (b > 0) {
            ASSERT_LT(0, LegalMinimumBreak(n)) << n;
        }
    }
}

// An entered break stands even below the legal minimum: 510 minutes less 20 leave 490, although
// 490 would call for 30. A break of 90 in a 60-minute day gives 0, not -30.
TEST(DayEvaluation, EnteredBreakCountsAndWorkedNeverGoesBelowZero) {
    SDayEvaluation ev = EvaluateDay(2026, 3, 4, Day("06:00", "14:30", 20));
    ASSERT_TRUE(ev.bOk);
    EXPECT_FALSE(ev.bBreakSuggested);
    EXPECT_EQ(ev.nElapsed, 510);
    EXPECT_EQ(ev.nBreak, 20);
    EXPECT_EQ(ev.nWorked, 490);

    ev = EvaluateDay(2026, 3, 4, Day("06:00", "07:00", 90));
    ASSERT_TRUE(ev.bOk);
    EXPECT_EQ(ev.nWorked, 0);

    // A break alone is times, but no work.
    ev = EvaluateDay(2026, 3, 4, Day("", "", 30));
    ASSERT_TRUE(ev.bOk);
    EXPECT_EQ(ev.nElapsed, 0);
    EXPECT_EQ(ev.nWorked, 0);

    // A day without entries is valid, not an error.
    ev = EvaluateDay(2026, 3, 4, SDayTimes{});
    EXPECT_TRUE(ev.bOk);
    EXPECT_EQ(ev.nWorked, 0);
}

struct SplitCase {
    const char* szName;
    SDayTimes day;
    int nElapsed;
};

TEST(DayEvaluation, SplitShifts) {
    // nElapsed adds the two periods and leaves out the gap. A second period that starts earlier on
    // the clock than the first belongs to the next morning: 22:00-02:00 and 03:00-06:00 give 240 +
    // 180 = 420. An end equal to the next begin is no overlap.
    const SplitCase cases[] = {
        {"MorningAndEvening", Day("06:00", "10:00", 0, "16:00", "20:00"), 480},
        {"NightThenNextMorning", Day("22:00", "02:00", 0, "03:00", "06:00"), 420},
        {"EveningToMidnightThenAfter", Day("18:00", "24:00", 0, "00:30", "02:00"), 450},
        {"SecondOnly", Day("", "", 0, "08:00", "12:00"), 240},
        {"Touching", Day("06:00", "10:00", 0, "10:00", "12:00"), 360},
    };
    for (const SplitCase& c : cases) {
        const SDayEvaluation ev = EvaluateDay(2026, 3, 4, c.day);
        ASSERT_TRUE(ev.bOk) << c.szName << ": " << ev.strError;
        EXPECT_EQ(ev.nElapsed, c.nElapsed) << c.szName;
    }
}

TEST(DayEvaluation, RefusesIncompleteOverlappingAndImpossibleDays) {
    struct Refusal {
        int nYear, nMonth, nDay;
        SDayTimes day;
        const char* szError;
    };
    SDayTimes noEnd;
    noEnd.periods[0].nBegin = 360;
    SDayTimes noBegin;
    noBegin.periods[1].nEnd = 360;
    // 20:00 after a begin at 18:00 lies in the same evening, 01:00 after a begin at 22:00 on the
    // next morning, and both fall inside the first period. For a night shift into the spring
    // change, the message names the 29th, where the missing time lies, not the 28th, where the
    // shift began.
    const Refusal cases[] = {
        {2026, 3, 5, noEnd, "Am 05.03.2026 fehlt das Ende."},
        {2026, 3, 5, noBegin, "Am 05.03.2026 fehlt der Beginn."},
        {2026, 3, 5, Day("06:00", "14:00", 0, "13:00", "18:00"),
         "Die Arbeitszeiten am 05.03.2026 überschneiden sich."},
        {2026, 3, 5, Day("18:00", "24:00", 0, "20:00", "22:00"),
         "Die Arbeitszeiten am 05.03.2026 überschneiden sich."},
        {2026, 3, 5, Day("22:00", "02:00", 0, "01:00", "03:00"),
         "Die Arbeitszeiten am 05.03.2026 überschneiden sich."},
        {2026, 2, 30, Day("06:00", "14:00"), "Den 30.02.2026 gibt es nicht."},
        {2026, 3, 29, Day("02:30", "06:00"),
         "02:30 gibt es am 29.03.2026 nicht (Umstellung auf Sommerzeit)."},
        {2026, 3, 28, Day("22:00", "02:30"),
         "02:30 gibt es am 29.03.2026 nicht (Umstellung auf Sommerzeit)."},
        {2026, 3, 29, Day("00:00", "01:30", 0, "02:15", "05:00"),
         "02:15 gibt es am 29.03.2026 nicht (Umstellung auf Sommerzeit)."},
    };
    for (const Refusal& c : cases) {
        const SDayEvaluation ev = EvaluateDay(c.nYear, c.nMonth, c.nDay, c.day);
        EXPECT_FALSE(ev.bOk) << c.szError;
        EXPECT_EQ(ev.strError, c.szError);
        EXPECT_EQ(ev.nWorked, 0);
    }
    // The hour before and after the gap exists.
    EXPECT_TRUE(EvaluateDay(2026, 3, 29, Day("01:59", "03:00")).bOk);
    // The clock jumps from 02:00 to 03:00, so a single minute passes between 01:59 and 03:00.
    EXPECT_EQ(EvaluateDay(2026, 3, 29, Day("01:59", "03:00")).nElapsed, 1);
}

struct NightCase {
    int nYear, nMonth, nDay;
    const char* szBegin;
    const char* szEnd;
    int nElapsed;
};

// German clock whatever the machine's zone: the zone is changed under the
// evaluation, which must not notice.
TEST(DayEvaluation, DaylightSavingNightsInAnyZone) {
    // nElapsed is real time, not the difference on the clock: 22:00 to 06:00 shows 480 minutes,
    // but 420 pass in the spring night and 540 in the autumn night.
    const NightCase cases[] = {
        {2026, 3, 28, "22:00", "06:00", 420},
        {2026, 10, 24, "22:00", "06:00", 540},
        {2026, 3, 21, "22:00", "06:00", 480},
        {2026, 10, 31, "22:00", "06:00", 480},
        // The doubled hour counts as its first, summer-time occurrence.
        {2026, 10, 25, "02:30", "06:00", 270},
        {2026, 10, 24, "22:00", "02:30", 270},
        // A day that ends at midnight of the longer night.
        {2026, 10, 25, "00:00", "24:00", 1500},
        {2026, 3, 29, "00:00", "24:00", 1380},
        // 1981-1995 summers ended in September; 1980's began in April.
        {1990, 9, 29, "22:00", "06:00", 540},
        {1990, 10, 27, "22:00", "06:00", 480},
        {1996, 10, 26, "22:00", "06:00", 540},
        {1980, 4, 5, "22:00", "06:00", 420},
        {1980, 3, 29, "22:00", "06:00", 480},
        {1979, 3, 24, "22:00", "06:00", 480},
        // A year's end in winter time.
        {2026, 12, 31, "22:00", "06:00", 480},
    };
    // The zones differ in offset and in the dates of their changes, and Lord Howe shifts by just
    // half an hour, so any use of the machine's zone would alter some result.
    const char* zones[] = {"UTC", "America/New_York", "Europe/Berlin", "Australia/Lord_Howe"};
    const char* szOld = std::getenv("TZ");
    // Copied before the first setenv, which may invalidate the pointer from getenv. Afterwards
    // szOld serves just to tell whether TZ was set.
    const std::string strOld = szOld ? szOld : "";
    for (const char* szZone : zones) {
        ::setenv("TZ", szZone, 1);
        ::tzset();
        for (const NightCase& c : cases) {
            const SDayEvaluation ev = EvaluateDay(c.nYear, c.nMonth, c.nDay, Day(c.szBegin, c.szEnd));
            ASSERT_TRUE(ev.bOk) << ev.strError;
            EXPECT_EQ(ev.nElapsed, c.nElapsed)
                << szZone << " " << c.nYear << "-" << c.nMonth << "-" << c.nDay << " " << c.szBegin;
            // Holds because each case has a single period; a gap between two would be part of this
            // span but not of nElapsed.
            EXPECT_EQ(ev.nLastEndUtc - ev.nFirstBeginUtc, c.nElapsed);
        }
    }
    // An empty TZ is not the same as an unset one, so a variable that was absent is removed again.
    if (szOld)
        ::setenv("TZ", strOld.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

TEST(DayEvaluation, InstantsAreUtc) {
    // 06:00 in winter is 05:00 UTC, 22:00 in summer 20:00 UTC.
    const SDayEvaluation winter = EvaluateDay(2026, 3, 2, Day("06:00", "14:00"));
    // The day number times 1440 is midnight UTC of that date; the rest is the UTC time of day in
    // minutes.
    EXPECT_EQ(winter.nFirstBeginUtc, BerlinTime::DaysFromCivil(2026, 3, 2) * 1440 + 5 * 60);
    EXPECT_EQ(winter.nLastEndUtc, BerlinTime::DaysFromCivil(2026, 3, 2) * 1440 + 13 * 60);
    const SDayEvaluation summer = EvaluateDay(2026, 7, 1, Day("22:00", "06:00", 0, "07:00", "08:00"));
    EXPECT_EQ(summer.nFirstBeginUtc, BerlinTime::DaysFromCivil(2026, 7, 1) * 1440 + 20 * 60);
    // The last end comes from the second period, which falls on 2 July: 08:00 in summer is 06:00
    // UTC.
    EXPECT_EQ(summer.nLastEndUtc, BerlinTime::DaysFromCivil(2026, 7, 2) * 1440 + 6 * 60);
    EXPECT_EQ(BerlinTime::DaysFromCivil(1970, 1, 1), 0);
}

// The instant a German clock shows a local time, by the definition: the
// earliest moment whose offset turns it into that local time.
std::optional<int64_t> InstantByOffset(int nYear, int nMonth, int nDay, int nMinute) {
    const int64_t nLocal = BerlinTime::DaysFromCivil(nYear, nMonth, nDay) * 1440 + nMinute;
    // 120 comes first because the larger offset gives the earlier instant. In the doubled hour
    // both fit: 02:30 on 25.10.2026 becomes 00:30 UTC, not 01:30.
    for (const int nOffset : {120, 60})
        if (BerlinTime::OffsetMinutes(nLocal - nOffset) == nOffset)
            return nLocal - nOffset;
    // In the spring gap neither offset fits: 02:30 on 29.03.2026 would be 00:30 UTC, where 60
    // applies, or 01:30 UTC, where 120 applies.
    return std::nullopt;
}

// Every minute of the days around each change and around New Year, also
// as the end of a night shift (the minutes of the next day), in years before,
// at and after each change of the rules.
TEST(BerlinTime, LocalTimesAroundEveryChangeAndNewYear) {
    for (const int nYear : {1979, 1980, 1981, 1995, 1996, 2026, 2199, 2200}) {
        const BerlinTime::STransitions t = BerlinTime::TransitionsOf(nYear);
        std::vector<int64_t> days = {BerlinTime::DaysFromCivil(nYear, 1, 1) - 1,
                                     BerlinTime::DaysFromCivil(nYear, 1, 1),
                                     BerlinTime::DaysFromCivil(nYear, 12, 31)};
        // A change of 0 is skipped; it would otherwise bring in the days around 1 January 1970
        // instead of days of the tested year.
        for (const int64_t nChange : {t.nBeginUtc, t.nEndUtc})
            if (nChange != 0)
                for (int64_t d = -1; d <= 1; ++d)
                    days.push_back(nChange / 1440 + d);
        for (const int64_t nDay : days) {
            const BerlinTime::SCivilDate c = BerlinTime::CivilFromDays(nDay);
            // Minutes beyond 1440 mean the following day, which is how the end of a night shift is
            // passed; 2 * 1440 is that day's own 24:00.
            for (int nMinute = 0; nMinute <= 2 * 1440; ++nMinute)
                ASSERT_EQ(BerlinTime::LocalToUtc(c.nYear, c.nMonth, c.nDay, nMinute),
                          InstantByOffset(c.nYear, c.nMonth, c.nDay, nMinute))
                    << c.nYear << "-" << c.nMonth << "-" << c.nDay << " minute " << nMinute;
        }
    }
    // The spring hour that never shows, and the autumn hour that shows twice.
    EXPECT_FALSE(BerlinTime::LocalToUtc(2026, 3, 29, 2 * 60 + 30));
    // Summer time is two hours ahead, so the first 02:30 is minute 30 of the UTC day.
    EXPECT_EQ(BerlinTime::LocalToUtc(2026, 10, 25, 2 * 60 + 30),
              BerlinTime::DaysFromCivil(2026, 10, 25) * 1440 + 30);
}

TEST(MonthTimes, EmptyOnlyWithoutNameAndWithoutAnyDay) {
    SMonthTimes t;
    EXPECT_TRUE(t.IsEmpty());
    t.strEmployee = "Erika Mustermann";
    EXPECT_FALSE(t.IsEmpty());
    t.strEmployee.clear();
    // A break of 0 is an entry, unlike kNoBreak. The last day is used so that a check ending too
    // early would miss it.
    t.days[30].nBreak = 0;
    EXPECT_FALSE(t.IsEmpty());
    // Taken back first, so that the next check rests on the second period's end alone.
    t.days[30].nBreak = SDayTimes::kNoBreak;
    t.days[30].periods[1].nEnd = 60;
    EXPECT_FALSE(t.IsEmpty());
    t.days[30] = SDayTimes{};
    EXPECT_TRUE(t.IsEmpty());
}

} // namespace
