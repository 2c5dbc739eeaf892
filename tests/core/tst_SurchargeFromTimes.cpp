// The surcharges of a stored month, counted straight from its times, against
// the same month's record laid over the same rules, and its sums against
// adding its days one by one; a day's times on the clock against EvaluateDay;
// the calendar's days in a row against each alone.
#include "document/HoraluxDoc.h"
#include "surcharge/ExactMinutes.h"
#include "surcharge/KnownShifts.h"
#include "surcharge/SurchargeCalendar.h"
#include "surcharge/SurchargeMonth.h"
#include "worktime/BerlinTime.h"
#include "worktime/ClockStretches.h"
#include "worktime/MonthRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A small deterministic generator, so that a failing month can be made again.
class CDice {
  public:
    explicit CDice(uint32_t nSeed) : m_n(nSeed) {}
    int Below(int n) {
        m_n = m_n * 1664525u + 1013904223u;
        return int((m_n >> 8) % uint32_t(n));
    }

  private:
    uint32_t m_n;
};

// A month as the times dialog fills it: night, early, split and whole-day
// shifts, clock times the change of time skips, work that runs into the
// next day's, a missing end, a break alone, form hours without times and
// holiday marks; days 29 to 31 with times whether the month has them or not.
CHoraluxDoc MonthOfTimes(uint32_t nSeed) {
    CDice dice(nSeed);
    CHoraluxDoc doc;
    doc.OnNewDocument();
    for (int d = 0; d < CHoraluxDoc::kDays; ++d) {
        SDayTimes& day = doc.m_times.days[size_t(d)];
        const int nKind = dice.Below(14);
        const int nBreaks[] = {SDayTimes::kNoBreak, SDayTimes::kNoBreak, 0, 30, 45, dice.Below(120)};
        day.nBreak = nBreaks[dice.Below(6)];
        switch (nKind) {
        case 0: day = SDayTimes{}; break;
        case 1: day.periods[0] = {22 * 60, 6 * 60}; break;
        case 2: day.periods[0] = {6 * 60, 14 * 60 + 45}; break;
        case 3: day.periods[0] = {18 * 60, 22 * 60}; day.periods[1] = {23 * 60, 3 * 60}; break;
        case 4: day.periods[0] = {22 * 60, 2 * 60}; day.periods[1] = {3 * 60, 6 * 60}; break;
        case 5: day.periods[0] = {0, 1440}; break;
        case 6: day.periods[0] = {2 * 60 + 30, 5 * 60}; break; // skipped on the spring change
        case 7: day.periods[0] = {4 * 60, 12 * 60}; break;     // into the night before
        case 8: day.periods[0] = {20 * 60, SWorkPeriod::kEmpty}; break;
        case 9: day.periods = {}; day.nBreak = 30; break;
        case 10: day.periods[0] = {21 * 60, 21 * 60}; break;
        default:
            day.periods[0] = {dice.Below(1440), dice.Below(1441)};
            if (dice.Below(3) == 0)
                day.periods[1] = {dice.Below(1440), dice.Below(1440)};
        }
        const int nForm = dice.Below(3) == 0 ? 0 : dice.Below(900);
        doc.m_nHours[size_t(d)] = nForm / 60;
        doc.m_nMinutes[size_t(d)] = nForm % 60;
        doc.m_bHoliday[size_t(d)] = dice.Below(12) == 0;
    }
    return doc;
}

void ExpectSameMonth(const SMonthSurcharges& got, const SMonthSurcharges& want, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(got.nYear, want.nYear);
    EXPECT_EQ(got.nMonth, want.nMonth);
    EXPECT_EQ(got.errors, want.errors);
    EXPECT_EQ(got.bHasTimes, want.bHasTimes);
    EXPECT_EQ(got.bWithoutTimes, want.bWithoutTimes);
    EXPECT_EQ(got.bBreakProRata, want.bBreakProRata);
    EXPECT_EQ(got.wageCents, want.wageCents);
    EXPECT_EQ(got.nAmountCents, want.nAmountCents);
    EXPECT_EQ(got.nTaxFreeCents, want.nTaxFreeCents);
    EXPECT_EQ(got.nSocialFreeCents, want.nSocialFreeCents);
    ASSERT_EQ(got.days.size(), want.days.size());
    for (size_t i = 0; i < got.days.size(); ++i) {
        const SDaySurcharge& g = got.days[i];
        const SDaySurcharge& w = want.days[i];
        SCOPED_TRACE("day " + std::to_string(w.nDay));
        EXPECT_EQ(g.nDay, w.nDay);
        EXPECT_EQ(g.nWeekday, w.nWeekday);
        EXPECT_EQ(g.strClass, w.strClass);
        EXPECT_EQ(g.strError, w.strError);
        EXPECT_EQ(g.bWithoutTimes, w.bWithoutTimes);
        EXPECT_EQ(g.values, w.values);
        EXPECT_EQ(g.nWorked, w.nWorked);
        EXPECT_EQ(g.nElapsed, w.nElapsed);
    }
    ASSERT_EQ(got.sums.size(), want.sums.size());
    for (size_t i = 0; i < got.sums.size(); ++i) {
        // The month's sums are what adding its days one by one gives, also
        // where the fractions of days of many lengths outgrow 64 bits.
        CExactMinutes exact;
        CExactMinutes capped;
        for (const SDaySurcharge& d : want.days)
            if (d.Present(i) != 0) {
                exact.Add(d.Present(i) * d.nWorked, d.nElapsed);
                capped.Add(d.PresentCapped(i) * d.nWorked, d.nElapsed);
            }
        EXPECT_EQ(got.sums[i].exact.Value(), exact.Value()) << "rule " << i;
        EXPECT_EQ(got.sums[i].capped.Value(), capped.Value()) << "rule " << i;
        EXPECT_EQ(got.sums[i].nMinutes, exact.Rounded()) << "rule " << i;
        EXPECT_EQ(got.sums[i].nMinutes, want.sums[i].nMinutes) << "rule " << i;
        EXPECT_EQ(got.sums[i].exact.Value(), want.sums[i].exact.Value()) << "rule " << i;
        EXPECT_EQ(got.sums[i].capped.Value(), want.sums[i].capped.Value()) << "rule " << i;
        EXPECT_EQ(got.sums[i].nAmountCents, want.sums[i].nAmountCents) << "rule " << i;
        EXPECT_EQ(got.sums[i].nTaxFreeCents, want.sums[i].nTaxFreeCents) << "rule " << i;
    }
}

TEST(SurchargesFromTimes, SameAsTheMonthsRecord) {
    struct SCase {
        const char* szWhat;
        SSurchargeSettings settings;
        std::optional<EState> state;
    };
    const std::vector<SCase> cases = {
        {"tax-free rates, a raise, Bavaria", {TaxFreeRules(), {{2025, 1, 1850}, {2026, 7, 6000}}}, EState::BY},
        {"tax-free rates, no state, no wage", {TaxFreeRules(), {}}, std::nullopt},
        {"the example contract, Berlin", {ExampleContractRules(), {{2024, 1, 2210}}}, EState::BE},
    };
    // Spring and autumn changes, both Decembers' nights into the next year, a leap February, 30-day months.
    const std::vector<std::pair<int, int>> months = {{2026, 3},  {2026, 10}, {2026, 12}, {2027, 1}, {2028, 2},
                                                     {2026, 4},  {2026, 11}, {1995, 9},  {1980, 4}, {1979, 6},
                                                     {2025, 12}, {2026, 2}};
    for (const SCase& c : cases) {
        // One calculator for all months, as a folder is counted: what it keeps must not leak between them.
        CSurchargeCalculator calculator(c.settings, c.state);
        for (uint32_t nSeed = 1; nSeed <= 6; ++nSeed)
            for (const auto& [nYear, nMonth] : months) {
                const CHoraluxDoc doc = MonthOfTimes(nSeed * 131 + uint32_t(nYear * 12 + nMonth));
                const SMonthRecord record = BuildMonthRecord(nYear, nMonth, doc.m_times, doc.m_nHours,
                                                             doc.m_nMinutes, doc.m_strShift);
                const SMonthSurcharges want = CSurchargeCalculator(c.settings, c.state).Month(record, doc.m_bHoliday);
                ExpectSameMonth(calculator.Document(doc, nYear, nMonth), want,
                                std::string(c.szWhat) + ", " + std::to_string(nYear) + "-" +
                                    std::to_string(nMonth) + ", seed " + std::to_string(nSeed));
            }
    }
}

// A table longer than a day keeps in itself: the same rules twice, where each
// copy comes second to its original and counts nothing, and the originals
// count as alone.
TEST(SurchargesFromTimes, LongRuleTable) {
    std::vector<SSurchargeRule> twice = TaxFreeRules();
    for (SSurchargeRule r : TaxFreeRules()) {
        r.strId += "_2";
        twice.push_back(r);
    }
    const SSurchargeSettings alone{TaxFreeRules(), {{2026, 1, 2500}}};
    const SSurchargeSettings doubled{twice, {{2026, 1, 2500}}};
    CSurchargeCalculator calculator(doubled, EState::BY);
    for (uint32_t nSeed = 1; nSeed <= 4; ++nSeed) {
        const CHoraluxDoc doc = MonthOfTimes(nSeed);
        const SMonthSurcharges want = CSurchargeCalculator(alone, EState::BY).Document(doc, 2026, 12);
        // Copied and moved as the tool's list of months does.
        std::vector<SMonthSurcharges> months;
        months.push_back(calculator.Document(doc, 2026, 12));
        const std::vector<SMonthSurcharges> copied = months;
        const SMonthSurcharges& got = copied.front();
        ASSERT_EQ(got.days.size(), want.days.size());
        size_t nCounted = 0;
        for (size_t d = 0; d < want.days.size(); ++d)
            for (size_t i = 0; i < twice.size(); ++i) {
                const size_t nAlone = i % TaxFreeRules().size();
                const long double wanted = i < TaxFreeRules().size() ? want.days[d].Minutes(nAlone).Value() : 0;
                EXPECT_EQ(got.days[d].Minutes(i).Value(), wanted) << "day " << got.days[d].nDay << ", rule " << i;
                EXPECT_EQ(got.days[d].Capped(i).Value(), i < TaxFreeRules().size() ? want.days[d].Capped(nAlone).Value() : 0);
                nCounted += wanted != 0;
            }
        EXPECT_GT(nCounted, 0u);
        EXPECT_EQ(got.nAmountCents, want.nAmountCents);
        EXPECT_EQ(got.nTaxFreeCents, want.nTaxFreeCents);
    }
}

// Nights of 31 lengths, each with a break: the days' fractions have no common
// denominator within 64 bits, and the sums are still those of adding day by day.
TEST(SurchargesFromTimes, NightsOfManyLengths) {
    CHoraluxDoc doc;
    doc.OnNewDocument();
    for (int d = 0; d < CHoraluxDoc::kDays; ++d) {
        doc.m_times.days[size_t(d)].periods[0] = {22 * 60, 6 * 60 + 7 * d};
        doc.m_times.days[size_t(d)].nBreak = 30;
    }
    const SSurchargeSettings settings{TaxFreeRules(), {{2026, 1, 2345}}};
    const SMonthRecord record =
        BuildMonthRecord(2026, 1, doc.m_times, doc.m_nHours, doc.m_nMinutes, doc.m_strShift);
    ExpectSameMonth(CSurchargeCalculator(settings, EState::BY).Document(doc, 2026, 1),
                    CSurchargeCalculator(settings, EState::BY).Month(record, doc.m_bHoliday), "nights of many lengths");
}

TEST(SurchargesFromTimes, MonthWithoutAPlace) {
    const SSurchargeSettings settings{TaxFreeRules(), {{2026, 1, 2000}}};
    const CHoraluxDoc doc = MonthOfTimes(7);
    CSurchargeCalculator calculator(settings, EState::BY);
    const SMonthSurcharges month = calculator.Document(doc, 0, 0);
    EXPECT_EQ(month.nYear, 0);
    EXPECT_TRUE(month.days.empty());
    EXPECT_EQ(month.sums.size(), settings.rules.size());
    EXPECT_EQ(month.nAmountCents, 0);
}

// A shift a month's day has found keeps its figures until that month is
// counted, however many other shifts are remembered meanwhile (each day's
// figures are read only when the month's days are counted); a shift among
// days of other kinds is not found.
TEST(KnownShifts, AFoundShiftStaysForItsMonth) {
    const size_t nValues = 2 * TaxFreeRules().size();
    CKnownShifts known(TaxFreeRules().size());
    const std::array<uint32_t, 4> classes{1, 2, 2, 3};
    const auto remember = [&](int nBegin, int nEnd, int64_t nValue) {
        SDayTimes times;
        times.periods[0] = {nBegin, nEnd};
        times.nBreak = 30;
        CKnownShifts::SKey key;
        EXPECT_TRUE(CKnownShifts::MakeKey(times, classes, key));
        CKnownShifts::SShift shift;
        shift.nElapsed = 480;
        shift.nBreak = 30;
        shift.nWorked = 450;
        shift.nFirstBegin = nBegin;
        shift.nLastEnd = nBegin + 480;
        SDaySurcharge counted;
        const std::vector<int64_t> values(nValues, nValue);
        counted.values.Assign(values.data(), values.size());
        known.Remember(key, shift, counted);
        return key;
    };
    const CKnownShifts::SKey night = remember(22 * 60, 6 * 60, 7);
    known.NextMonth();
    const CKnownShifts::SShift* pNight = known.Find(night);
    ASSERT_NE(pNight, nullptr);
    for (int nBegin = 0; nBegin < 1440; nBegin += 5)
        for (const int nLength : {60, 240, 480})
            if (nBegin != 22 * 60)
                remember(nBegin, (nBegin + nLength) % 1440, nBegin + 1000);
    SDaySurcharge out;
    known.Fill(*pNight, 12, 3, out);
    EXPECT_EQ(known.Find(night), pNight);
    EXPECT_EQ(std::vector<int64_t>(out.values.begin(), out.values.end()), std::vector<int64_t>(nValues, 7));
    EXPECT_EQ(out.nDay, 12);
    EXPECT_EQ(out.nWorked, 450);
    EXPECT_EQ(out.nElapsed, 480);

    SDayTimes times;
    times.periods[0] = {22 * 60, 6 * 60};
    times.nBreak = 30;
    CKnownShifts::SKey beforeASunday;
    ASSERT_TRUE(CKnownShifts::MakeKey(times, {1, 2, 4, 3}, beforeASunday));
    EXPECT_EQ(known.Find(beforeASunday), nullptr);
}

// The days of a month's calendar one after the other, across month, year and
// leap-day ends, as asking for each day alone gives them.
TEST(SurchargeCalendarDays, OneAfterTheOtherAsEachAlone) {
    std::array<bool, 31> marks{};
    marks[0] = marks[29] = marks[30] = true;
    for (const auto& [nYear, nMonth] : {std::pair{2026, 12}, std::pair{2028, 2}, std::pair{2027, 2}, std::pair{2026, 4},
                                        std::pair{1999, 12}, std::pair{2026, 5}})
        for (const std::optional<EState> state : {std::optional<EState>{}, std::optional<EState>{EState::BY}}) {
            const CSurchargeCalendar calendar(nYear, nMonth, marks, state);
            const int64_t nFirst = BerlinTime::DaysFromCivil(nYear, nMonth, 1) - 1;
            std::array<CSurchargeCalendar::SDay, 40> days{};
            calendar.Days(nFirst, days);
            for (size_t i = 0; i < days.size(); ++i) {
                const CSurchargeCalendar::SDay want = calendar.Day(nFirst + int64_t(i));
                SCOPED_TRACE(std::to_string(nYear) + "-" + std::to_string(nMonth) + " +" + std::to_string(i));
                EXPECT_EQ(days[i].nMonth, want.nMonth);
                EXPECT_EQ(days[i].nDay, want.nDay);
                EXPECT_EQ(days[i].nWeekday, want.nWeekday);
                EXPECT_EQ(days[i].bMarked, want.bMarked);
                EXPECT_EQ(days[i].bStateHoliday, want.bStateHoliday);
            }
        }
}

// Every begin and end on a grid of 45 minutes over the days around both changes
// of time, with and without a second period: where EvaluateDay accepts the
// times, the clock gives its figures and the stretches DayClockStretches
// gives; where it refuses them, the clock refuses them too.
TEST(DayOnClock, AgreesWithEvaluateDay) {
    int nAccepted = 0;
    int nRefused = 0;
    for (const auto& [nMonth, nDay] : {std::pair{3, 28}, std::pair{3, 29}, std::pair{10, 24}, std::pair{10, 25}}) {
        const CMonthClock clock(2026, nMonth);
        for (int nBegin = 0; nBegin < 1440; nBegin += 45)
            for (int nEnd = 0; nEnd <= 1440; nEnd += 45)
                for (const SWorkPeriod second : {SWorkPeriod{}, SWorkPeriod{3 * 60, 5 * 60}, SWorkPeriod{23 * 60, 1 * 60}}) {
                    SDayTimes day;
                    day.periods[0] = {nBegin, nEnd};
                    day.periods[1] = second;
                    day.nBreak = 30;
                    const SDayEvaluation ev = EvaluateDay(2026, nMonth, nDay, day);
                    SDayOnClock on;
                    SClockStretches stretches;
                    const bool bOk = DayOnClock(clock, nDay, day, on, stretches);
                    ASSERT_EQ(bOk, ev.bOk) << nMonth << "/" << nDay << " " << nBegin << "-" << nEnd << ": "
                                           << ev.strError;
                    (bOk ? nAccepted : nRefused)++;
                    if (!bOk)
                        continue;
                    EXPECT_EQ(on.nElapsed, ev.nElapsed);
                    EXPECT_EQ(on.nFirstBeginUtc, ev.nFirstBeginUtc);
                    EXPECT_EQ(on.nLastEndUtc, ev.nLastEndUtc);
                    const SClockStretches want = DayClockStretches(2026, nMonth, nDay, day);
                    ASSERT_EQ(stretches.nCount, want.nCount);
                    for (size_t i = 0; i < want.nCount; ++i) {
                        EXPECT_EQ(stretches.stretches[i].nFrom, want.stretches[i].nFrom);
                        EXPECT_EQ(stretches.stretches[i].nTo, want.stretches[i].nTo);
                        EXPECT_EQ(stretches.stretches[i].nPeriodBegin, want.stretches[i].nPeriodBegin);
                    }
                }
    }
    // Both outcomes were met: the grid crosses overlaps and the skipped hour.
    EXPECT_GT(nAccepted, 0);
    EXPECT_GT(nRefused, 0);
}

TEST(DayOnClock, RefusesWhatEvaluateDayRefuses) {
    const CMonthClock clock(2026, 3);
    const std::vector<SDayTimes> refused = {
        {{SWorkPeriod{20 * 60, SWorkPeriod::kEmpty}, SWorkPeriod{}}, 30},
        {{SWorkPeriod{SWorkPeriod::kEmpty, 6 * 60}, SWorkPeriod{}}, 30},
        {{SWorkPeriod{8 * 60, 16 * 60}, SWorkPeriod{}}, 2000},
        {{SWorkPeriod{8 * 60, 16 * 60}, SWorkPeriod{}}, -5},
        {{SWorkPeriod{1500, 1600}, SWorkPeriod{}}, 0},
        {{SWorkPeriod{8 * 60, 16 * 60}, SWorkPeriod{10 * 60, 12 * 60}}, 0},
        {{SWorkPeriod{2 * 60 + 30, 5 * 60}, SWorkPeriod{}}, 0}, // 29 March has no 02:30
    };
    for (const SDayTimes& day : refused) {
        ASSERT_FALSE(EvaluateDay(2026, 3, 29, day).bOk);
        SDayOnClock on;
        SClockStretches stretches;
        EXPECT_FALSE(DayOnClock(clock, 29, day, on, stretches)) << day.periods[0].nBegin << " " << day.nBreak;
    }
}

} // namespace
