/*
 * Turns a month's days into surcharge minutes per rule and, where a wage is in force, into cents.
 * There are two ways in: Month copies days already evaluated in a record, while Document evaluates
 * a stored month's times itself and takes a shift it has met before from m_pKnown. Both fill the
 * reused buffer m_pDays, call PrepareMonth so that the counter knows the month's calendar, and end
 * in Days, which counts each day, sums the rules as exact fractions and rounds at the end. The
 * calculator keeps holidays, breaks, class texts and known shifts between months, so its calls
 * change shared state and must not run side by side on one object.
 */
#include "surcharge/SurchargeMonth.h"

#include "document/HoraluxDoc.h"
#include "surcharge/KnownShifts.h"
#include "surcharge/SurchargeDay.h"
#include "worktime/ClockStretches.h"
#include "worktime/BerlinTime.h"
#include "worktime/MonthRecord.h"

#include <algorithm>
#include <numeric>
#include <cstdio>

namespace {

// Percent times cents per hour times minutes, divided by this, gives cents: 25 % of 1500 cents for
// 120 minutes is 25 * 1500 * 120 / 6000 = 750.
constexpr int64_t kPercentMinutesPerHour = 100 * 60;
constexpr int64_t kMinutesADay = 24 * 60;
// More than the clock's offset from real time, at either end of a shift's days.
constexpr int64_t kClockMargin = 3 * 60;

// A term n / d of a sum over the common multiple m, as n * (m / d), with its magnitude.
void AddScaled(int64_t nNum, int64_t nScale, Wide& nSum, Wide& nMagnitude) {
    // Widened before the multiplication, so the product is not formed in 64 bits.
    const Wide nTerm = Wide(nNum) * nScale;
    nSum += nTerm;
    // Summed without signs, so terms that cancel in nSum still show how large the steps on the way
    // could get.
    nMagnitude += nTerm < 0 ? -nTerm : nTerm;
}

} // namespace

SMonthSurcharges ComputeMonthSurcharges(const SSurchargeInput& input, const SSurchargeSettings& settings) {
    // Without a record the result still has one sum per rule, because the output indexes sums by
    // the rules' positions.
    if (!input.pRecord) {
        SMonthSurcharges out;
        out.rules = settings.rules;
        out.sums.resize(out.rules.size());
        return out;
    }
    return CSurchargeCalculator(settings, input.state).Month(*input.pRecord, input.holidayMarks);
}

CSurchargeCalculator::CSurchargeCalculator(const SSurchargeSettings& settings, std::optional<EState> state)
    : m_settings(settings), m_rules(settings.rules), m_state(state), m_pCounter(std::make_unique<CDaySurchargeCounter>(settings.rules)),
      m_pKnown(std::make_unique<CKnownShifts>(settings.rules.size())),
      m_pDays(std::make_unique<std::array<SSurchargeDayInput, 31>>()) {}

// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares them.
CSurchargeCalculator::~CSurchargeCalculator() = default;

SMonthSurcharges CSurchargeCalculator::Month(const SMonthRecord& record, const std::array<bool, 31>& holidayMarks) {
    std::array<SSurchargeDayInput, SMonthTimes::kDays>& days = *m_pDays;
    size_t nDays = 0;
    for (const SRecordDay& rd : record.days) {
        // The buffer holds 31 days; further days of a record are not counted.
        if (nDays == days.size())
            break;
        SSurchargeDayInput& day = days[nDays++];
        day.nDay = rd.nDay;
        day.nWeekday = rd.nWeekday;
        day.bHasTimes = rd.HasTimes();
        day.bOk = rd.ev.bOk;
        day.strError = rd.ev.strError;
        day.nElapsed = rd.ev.nElapsed;
        day.nBreak = rd.ev.nBreak;
        day.nWorked = rd.ev.nWorked;
        day.nFormMinutes = rd.nFormMinutes;
        // Stretches are worked out just for times that hold; other days get empty ones, as the
        // buffer may still have those of an earlier month.
        day.stretches = day.bHasTimes && day.bOk ? DayClockStretches(record.nYear, record.nMonth, rd.nDay, rd.times)
                                                 : SClockStretches{};
        // Document uses the same buffer. A pointer or flag left from it would make Days take this
        // day for a known shift or remember it under an old key.
        day.pKnown = nullptr;
        day.bRemember = false;
    }
    PrepareMonth(record.nYear, record.nMonth, holidayMarks);
    return Days(record.nYear, record.nMonth, std::span(days.data(), nDays));
}

void CSurchargeCalculator::PrepareMonth(int nYear, int nMonth, const std::array<bool, 31>& holidayMarks) {
    // Year 0 stands for no month. Days returns early for it, so no calendar is needed.
    if (nYear == 0)
        return;
    const std::vector<int64_t>* pStateHolidays = nullptr;
    if (m_state) {
        // December has a key of its own because its holidays reach into the next year: 2024 gives
        // 4048 for January to November and 4049 for December, and 2025 starts at 4050.
        const int nKey = nYear * 2 + (nMonth == 12 ? 1 : 0);
        auto it = std::find_if(m_holidays.begin(), m_holidays.end(), [nKey](const auto& h) { return h.first == nKey; });
        if (it == m_holidays.end())
            it = m_holidays.insert(m_holidays.end(), {nKey, StateHolidayDays(nYear, nMonth, *m_state)});
        // Taken after the insertion, since a growing vector moves its entries.
        pStateHolidays = &it->second;
    }
    m_calendar.reset();
    m_calendar.emplace(nYear, nMonth, holidayMarks, m_state, pStateHolidays);
    m_pCounter->SetMonth(*m_calendar, nYear, nMonth);
}

// Expects PrepareMonth to have run for the same month, as the counter answers from the calendar
// set there. A day goes one of three ways: a known shift is filled in from its stored result, a
// refused day is listed with its error, and any other day is listed if it has minutes.
SMonthSurcharges CSurchargeCalculator::Days(int nYear, int nMonth, std::span<const SSurchargeDayInput> days) {
    const SSurchargeSettings& settings = m_settings;
    SMonthSurcharges out;
    out.rules = m_rules;
    out.sums.resize(out.rules.size()); // each made in place: copying one made first stalled on its long doubles
    if (nYear == 0)
        return out;
    out.nYear = nYear;
    out.nMonth = nMonth;
    const CDaySurchargeCounter& counter = *m_pCounter;
    out.days.reserve(days.size());
    for (const SSurchargeDayInput& rd : days) {
        out.bHasTimes |= rd.bHasTimes;
        if (rd.pKnown) {
            // A known shift has no error; it is listed when it counts a worked minute, filled in its place.
            if (!rd.pKnown->bCounts || rd.pKnown->nWorked == 0)
                continue;
            // Built directly in the result, so m_day stays untouched.
            SDaySurcharge& known = out.days.emplace_back();
            m_pKnown->Fill(*rd.pKnown, rd.nDay, rd.nWeekday, known);
            known.strClass = ClassText(counter.MonthDay(rd.nDay));
            out.bBreakProRata |= rd.nBreak > 0;
            continue;
        }
        // May still be filled from a skipped day or be moved from, so Count has to set it anew
        // each time.
        SDaySurcharge& day = m_day;
        counter.Count(rd, day);
        // Before the day is moved into the result or skipped for having no minutes; after the move
        // there would be nothing left to remember.
        if (rd.bRemember)
            m_pKnown->Remember(rd.key, rd.shift, day);
        if (!day.strError.empty() || day.HasMinutes())
            day.strClass = ClassText(counter.MonthDay(rd.nDay));
        if (!day.strError.empty()) {
            // The message is copied first, because the next line moves the day away.
            out.errors.push_back(day.strError);
            out.days.push_back(std::move(day));
            continue;
        }
        if (!day.HasMinutes())
            continue;
        out.bWithoutTimes |= day.bWithoutTimes;
        out.bBreakProRata |= !day.bWithoutTimes && rd.nBreak > 0;
        out.days.push_back(std::move(day));
    }
    // The sums need the complete list, and the amounts below need the sums.
    SumRules(out.days, out.sums);
    if (const SWageEntry* pWage = WageOfMonth(settings.wages, nYear, nMonth)) {
        out.wageCents = pWage->nCentsPerHour;
        out.wage = *pWage;
    }
    for (size_t i = 0; i < out.sums.size(); ++i) {
        SRuleMonthSum& sum = out.sums[i];
        // Rounding waits for the month's sum. Two days of 112.5 minutes give 225, not the 226 of
        // two days rounded up.
        sum.nMinutes = sum.exact.Rounded();
        if (!out.wageCents)
            continue;
        const int64_t nWage = *out.wageCents;
        // The exact sum is in minutes and still needs the rule's percent. The capped sum is
        // already in percent-minutes, so below it is multiplied by the wage alone, limited to the
        // respective cap.
        sum.nAmountCents = sum.exact.Rounded(out.rules[i].nPercent * nWage, kPercentMinutesPerHour);
        sum.nTaxFreeCents = sum.capped.Rounded(std::min(nWage, kTaxFreeWageCapCents), kPercentMinutesPerHour);
        sum.nSocialFreeCents =
            sum.capped.Rounded(std::min(nWage, kSocialFreeWageCapCents), kPercentMinutesPerHour);
        // Taken as a difference of rounded cents, so the tax-free and taxable parts add up to the
        // amount. The month's totals add these rounded cents for the same reason: the columns
        // match their total.
        sum.nTaxableCents = sum.nAmountCents - sum.nTaxFreeCents;
        out.nAmountCents += sum.nAmountCents;
        out.nTaxFreeCents += sum.nTaxFreeCents;
        out.nSocialFreeCents += sum.nSocialFreeCents;
        out.nTaxableCents += sum.nTaxableCents;
    }
    return out;
}

std::string MinutesText(const CExactMinutes& minutes, char cDecimal) {
    // Rounded once to hundredths, then split with integers: 106 2/3 minutes become 10667 and
    // "106,67".
    const int64_t nHundredths = minutes.Rounded(100, 1);
    const int64_t nAbs = nHundredths < 0 ? -nHundredths : nHundredths;
    // The sign is written separately, because -50 hundredths have a whole part of 0, which would
    // lose it.
    std::string text = (nHundredths < 0 ? "-" : "") + std::to_string(nAbs / 100);
    const int64_t nFraction = nAbs % 100;
    if (nFraction != 0) {
        char buf[4];
        std::snprintf(buf, sizeof buf, "%02d", int(nFraction));
        text += cDecimal;
        // A trailing zero is dropped, a leading one kept: 11250 gives "112,5" and 11205 gives
        // "112,05".
        text += buf[1] == '0' ? std::string(1, buf[0]) : std::string(buf);
    }
    return text;
}

SMonthSurcharges DocumentSurcharges(const CHoraluxDoc& doc, int nYear, int nMonth, std::optional<EState> state,
                                    const SSurchargeSettings& settings) {
    return CSurchargeCalculator(settings, state).Document(doc, nYear, nMonth);
}

SMonthSurcharges CSurchargeCalculator::Document(const CHoraluxDoc& doc, int nYear, int nMonth) {
    // An invalid month gives the empty result, with the rules and zero sums in place.
    if (!BerlinTime::IsValidDate(nYear, nMonth, 1))
        return Days(0, 0, {});
    // The days as the month's record has them, without the record's texts.
    std::array<SSurchargeDayInput, SMonthTimes::kDays>& days = *m_pDays;
    const CMonthClock clock(nYear, nMonth);
    const int64_t nFirst = BerlinTime::DaysFromCivil(nYear, nMonth, 1);
    // No month is shorter than 28 days, so the search starts there.
    int nLastDay = 28;
    while (nLastDay < SMonthTimes::kDays && BerlinTime::IsValidDate(nYear, nMonth, nLastDay + 1))
        ++nLastDay;
    // A day's evaluation, as far as the overlap with the next day asks, and the day before's.
    std::array<SDayEvaluation, 2> evaluations;
    const SDayTimes* pBefore = nullptr;
    SDayOnClock on;
    // Must come before the loop, which asks the counter for the classes around each day to build a
    // shift's key.
    PrepareMonth(nYear, nMonth, doc.m_bHoliday);
    m_pKnown->NextMonth();
    const CDaySurchargeCounter& counter = *m_pCounter;
    // A shift is known by its times only where no change of the clock lies
    // within a few hours of the days it may touch.
    const int64_t nFirstMidnight = ClockMidnight(nYear, nMonth, 1);
    const BerlinTime::STransitions& changes = clock.Transitions();
    const auto quiet = [&](int nDay) {
        // The window runs from the midnight before the day to the third midnight after its own,
        // widened by three hours at both ends. For the 10th that is the 8th at 21:00 to the 13th
        // at 03:00.
        const int64_t nFrom = nFirstMidnight + (nDay - 2) * kMinutesADay - kClockMargin;
        const int64_t nTo = nFirstMidnight + (nDay + 2) * kMinutesADay + kClockMargin;
        return (changes.nBeginUtc < nFrom || changes.nBeginUtc > nTo) && (changes.nEndUtc < nFrom || changes.nEndUtc > nTo);
    };
    CKnownShifts::SKey key;
    // Sunday is 0. The second remainder keeps dates before 1970 in range: day -5 gives -1, then 6,
    // a Saturday.
    int nWeekday = int(((nFirst + 4) % 7 + 7) % 7); // of the first; 1970-01-01 was a Thursday
    for (int nDay = 1; nDay <= nLastDay; ++nDay) {
        const size_t i = size_t(nDay - 1);
        const SDayTimes& times = doc.m_times.days[i];
        SSurchargeDayInput& day = days[i];
        day.nDay = nDay;
        day.nWeekday = nWeekday;
        nWeekday = nWeekday == 6 ? 0 : nWeekday + 1;
        day.nFormMinutes = 60 * int64_t(doc.m_nHours[i]) + doc.m_nMinutes[i];
        day.bHasTimes = times.HasTimes();
        day.bOk = false;
        day.strError.clear();
        day.nElapsed = day.nBreak = day.nWorked = 0;
        day.stretches.nCount = 0;
        // Two slots take turns by odd and even days, so the day before is still there when this
        // day is checked against it.
        SDayEvaluation& ev = evaluations[size_t(nDay % 2)];
        const SDayEvaluation& before = evaluations[size_t((nDay + 1) % 2)];
        // The slot still holds the day two days back. Without this a day without times would pass
        // that on as its own evaluation.
        ev.bOk = false;
        day.pKnown = nullptr;
        day.bRemember = false;
        if (day.bHasTimes) {
            int64_t nMidnightUtc = 0;
            // The key and the midnight are set only when the checks before them succeed, so both
            // may be used only under bKeyed.
            const bool bKeyed = quiet(nDay) && CKnownShifts::MakeKey(times, counter.ClassesAround(nDay), key) &&
                                clock.LocalToUtc(nDay, 0, nMidnightUtc);
            day.pKnown = bKeyed ? m_pKnown->Find(key) : nullptr;
            if (day.pKnown) {
                const CKnownShifts::SShift& known = *day.pKnown;
                ev.bOk = true;
                ev.nElapsed = known.nElapsed;
                ev.nBreak = known.nBreak;
                ev.nWorked = known.nWorked;
                // A known shift stores its begin and end relative to midnight; this day's midnight
                // turns them back into points in time, which the overlap check needs.
                ev.nFirstBeginUtc = nMidnightUtc + known.nFirstBegin;
                ev.nLastEndUtc = nMidnightUtc + known.nLastEnd;
            } else if (DayOnClock(clock, nDay, times, on, day.stretches)) {
                ev.bOk = true;
                ev.nElapsed = on.nElapsed;
                // A break that was entered counts as it is, even 0 if that differs from kNoBreak;
                // otherwise the suggested break is taken, given the gap between the periods.
                ev.nBreak = times.nBreak == SDayTimes::kNoBreak ? Suggested(on.nElapsed, PeriodGap(times))
                                                                : times.nBreak;
                // A break longer than the shift leaves 0 worked minutes: 20 minutes with a break
                // of 30 do not become -10.
                ev.nWorked = std::max(0, on.nElapsed - ev.nBreak);
                ev.nFirstBeginUtc = on.nFirstBeginUtc;
                ev.nLastEndUtc = on.nLastEndUtc;
                if (bKeyed && on.nElapsed > 0) {
                    // The result is not known yet. Days stores it under this key once the day has
                    // been counted.
                    day.bRemember = true;
                    day.key = key;
                    day.shift = {ev.nElapsed, ev.nBreak, ev.nWorked, ev.nFirstBeginUtc - nMidnightUtc,
                                 ev.nLastEndUtc - nMidnightUtc};
                }
            } else {
                // The fallback for times the quick path does not take; it also supplies the
                // message for those that do not hold.
                ev = EvaluateDay(nYear, nMonth, nDay, times);
                if (ev.bOk)
                    day.stretches = DayClockStretches(nYear, nMonth, nDay, times);
            }
            // Hours of a night that runs into the next day's work would count twice.
            if (pBefore && OverlapsDayBefore(*pBefore, before, times, ev)) {
                // The evaluation is cleared as well, since the next day is handed it as its day
                // before. pKnown must go because Days looks at it before any error and would count
                // the day, and bRemember because the shift would be stored with a refusal.
                ev = SDayEvaluation{};
                ev.strError = DayBeforeOverlapError(nYear, nMonth, nDay);
                day.stretches.nCount = 0;
                day.pKnown = nullptr;
                day.bRemember = false;
            }
            day.bOk = ev.bOk;
            day.nElapsed = ev.nElapsed;
            day.nBreak = ev.nBreak;
            day.nWorked = ev.nWorked;
            // The slot gets the emptied string in exchange. The branches that set the lengths by
            // hand do not touch strError and rely on it being empty.
            day.strError.swap(ev.strError);
        }
        pBefore = &times;
    }
    return Days(nYear, nMonth, std::span(days.data(), size_t(nLastDay)));
}

int CSurchargeCalculator::Suggested(int nElapsed, int nGap) {
    // A folder's days have few lengths: the break the law asks of each is looked up once.
    const size_t nSlot = size_t(nElapsed * 31 + nGap) % m_breaks.size();
    SKnownBreak& known = m_breaks[nSlot];
    if (known.nElapsed != nElapsed || known.nGap != nGap)
        known = {nElapsed, nGap, SuggestedBreak(nElapsed, nGap)};
    return known.nBreak;
}

void CSurchargeCalculator::SumRules(const std::vector<SDaySurcharge>& days, std::vector<SRuleMonthSum>& sums) {
    // Each rule's minutes and percent-minutes of the counted days (refused
    // days have none), as adding them day by day gives them. Adding one by
    // one keeps a reduced fraction whose denominator divides a common
    // multiple of the days' lengths, and no product or sum of a step exceeds
    // the terms' magnitudes over that multiple: where those fit in 64 bits, no
    // step overflowed and the sum is the one exact fraction, made in one pass;
    // otherwise the days are added one by one.
    int64_t nMultiple = 1;
    bool bMultiple = true;
    int64_t nLastLength = 0; // a length once taken in stays a divisor
    for (const SDaySurcharge& day : days) {
        // A day without worked minutes adds nothing to the multiple. Its terms are 0, so the scale
        // it gets below does not matter.
        if (day.nWorked == 0 || day.RuleCount() == 0 || day.nElapsed == nLastLength)
            continue;
        nLastLength = day.nElapsed;
        // Dividing by the common divisor first keeps the product small: 480 and 450 minutes share
        // 30 and give 16 * 450 = 7200. After an overflow nMultiple is unusable, and bMultiple
        // keeps it from being used.
        if (nMultiple % day.nElapsed != 0 &&
            __builtin_mul_overflow(nMultiple / std::gcd(nMultiple, day.nElapsed), day.nElapsed, &nMultiple)) {
            bMultiple = false;
            break;
        }
    }
    const size_t nRules = sums.size();
    // Four values per rule: sum and magnitude of the minutes, then sum and magnitude of the
    // percent-minutes.
    m_wideSums.assign(4 * nRules, 0);
    if (bMultiple) {
        // A month's days have few lengths: the last one's scale serves the next of the same length.
        int64_t nScaledElapsed = 0;
        int64_t nScale = 0;
        for (const SDaySurcharge& day : days) {
            if (day.RuleCount() == 0)
                continue;
            if (day.nElapsed != nScaledElapsed) {
                nScaledElapsed = day.nElapsed;
                nScale = nMultiple / day.nElapsed;
            }
            for (size_t i = 0; i < nRules; ++i) {
                const int64_t nPresent = day.Present(i);
                if (nPresent == 0)
                    continue;
                // The break comes off in proportion. With 120 minutes present, 450 worked of 480
                // and a multiple of 7200, the term is 120 * 450 * 15 = 810000, and 810000 / 7200
                // is 112.5 minutes.
                AddScaled(nPresent * day.nWorked, nScale, m_wideSums[4 * i], m_wideSums[4 * i + 1]);
                AddScaled(day.PresentCapped(i) * day.nWorked, nScale, m_wideSums[4 * i + 2], m_wideSums[4 * i + 3]);
            }
        }
    }
    for (size_t i = 0; i < nRules; ++i) {
        for (const bool bCapped : {false, true}) {
            const Wide nSum = m_wideSums[4 * i + (bCapped ? 2 : 0)];
            const Wide nMagnitude = m_wideSums[4 * i + (bCapped ? 3 : 1)];
            CExactMinutes& sum = bCapped ? sums[i].capped : sums[i].exact;
            sum.Clear();
            // The sum is never larger than the magnitude, so this check also covers the narrowing
            // of nSum.
            if (bMultiple && nMagnitude <= INT64_MAX) {
                sum.Add(int64_t(nSum), nMultiple);
                continue;
            }
            for (const SDaySurcharge& day : days) {
                const int64_t nPresent = day.Present(i);
                if (nPresent != 0)
                    sum.Add((bCapped ? day.PresentCapped(i) : nPresent) * day.nWorked, day.nElapsed);
            }
        }
    }
}

// The five facts in the key give 32 combinations, the size of m_classTexts. A further fact that
// changes the text needs a bit here and a larger array, or days would share a wrong text. A marked
// Sunday on 24 December has key 1 + 4 + 8 = 13.
const std::string& CSurchargeCalculator::ClassText(const CSurchargeCalendar::SDay& day) {
    // Few kinds of day have a text of their own: each is written once.
    const size_t nKey = size_t(day.nWeekday == 0) | size_t(day.bStateHoliday && m_state) << 1 |
                        size_t(day.bMarked) << 2 | size_t(day.nMonth == 12 && day.nDay == 24) << 3 |
                        size_t(day.nMonth == 12 && day.nDay == 31) << 4;
    std::optional<std::string>& text = m_classTexts[nKey];
    if (!text)
        text = DayClassText(day, m_state);
    return *text;
}

std::string EuroText(int64_t nCents) {
    // Negated as unsigned, so the smallest int64_t has a magnitude too.
    const uint64_t n = nCents < 0 ? 0 - uint64_t(nCents) : uint64_t(nCents);
    std::string whole = std::to_string(n / 100);
    // Dots go in from the right, which leaves the positions further left valid: "1234567" becomes
    // "1234.567", then "1.234.567".
    for (size_t i = whole.size(); i > 3; i -= 3)
        whole.insert(i - 3, ".");
    char cents[4];
    std::snprintf(cents, sizeof cents, "%02u", unsigned(n % 100));
    return (nCents < 0 ? "-" : "") + whole + "," + cents + " €";
}
