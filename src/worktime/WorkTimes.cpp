/*
 * Turns typed clock times into minutes, and a day's periods into elapsed, break and worked
 * minutes. ParseClockTime reads the text of one field; EvaluateDay hands a day to EvaluateInto,
 * which checks the entries, lays the periods on the local clock with LocalSpans and converts each
 * edge to UTC, so that changes of the clock count in the sum. Where no break was entered,
 * SuggestedBreak derives one from the elapsed time and PeriodGap. Nothing is kept between calls,
 * and a failed day comes back with a German message and no figures.
 */
#include "worktime/WorkTimes.h"

#include "worktime/BerlinTime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <utility>

namespace {

constexpr int kMinutesPerDay = 24 * 60;

std::string_view Trim(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Callers check AllDigits first and pass two digits at most, so neither a stray character nor an
// overflow arises here.
int Number(std::string_view digits) {
    int n = 0;
    for (char c : digits)
        n = n * 10 + (c - '0');
    return n;
}

} // namespace

bool SMonthTimes::IsEmpty() const {
    return strEmployee.empty() &&
           std::none_of(days.begin(), days.end(), [](const SDayTimes& d) { return d.HasTimes(); });
}

// With a separator the minutes need exactly two digits, so "6:3" is refused; without one, the last
// two of three or four digits are the minutes, so "130" is 01:30. nMinutes is left untouched when
// false is returned.
bool ParseClockTime(std::string_view text, bool bAsEnd, int& nMinutes) {
    text = Trim(text);
    if (text.empty()) {
        nMinutes = SWorkPeriod::kEmpty;
        return true;
    }
    std::string_view hours;
    std::string_view minutes = "00";
    const size_t nSep = text.find_first_of(":.");
    if (nSep != std::string_view::npos) {
        hours = text.substr(0, nSep);
        minutes = text.substr(nSep + 1);
        if (hours.size() > 2 || minutes.size() != 2)
            return false;
    } else if (text.size() <= 2) {
        hours = text;
    } else if (text.size() <= 4) {
        hours = text.substr(0, text.size() - 2);
        minutes = text.substr(text.size() - 2);
    } else {
        return false;
    }
    if (!AllDigits(hours) || !AllDigits(minutes))
        return false;
    const int nHours = Number(hours);
    const int nMins = Number(minutes);
    if (nMins > 59)
        return false;
    // Has to stand before the limit of 23 hours, which would refuse it. "24" and "2400" arrive
    // here just as "24:00" does.
    if (nHours == 24 && nMins == 0 && bAsEnd) {
        nMinutes = kMinutesPerDay;
        return true;
    }
    if (nHours > 23)
        return false;
    nMinutes = nHours * 60 + nMins;
    return true;
}

std::string FormatClockTime(int nMinutes) {
    if (nMinutes < 0 || nMinutes > kMinutesPerDay)
        return {};
    const int nHours = nMinutes / 60;
    const int nMins = nMinutes % 60;
    return {char('0' + nHours / 10), char('0' + nHours % 10), ':', char('0' + nMins / 10),
            char('0' + nMins % 10)};
}

// The limits are exclusive: 360 minutes need no break and 361 need 30; 540 still need 30 and 541
// need 45.
int LegalMinimumBreak(int nWorkedMinutes) {
    if (nWorkedMinutes > 9 * 60)
        return 45;
    if (nWorkedMinutes > 6 * 60)
        return 30;
    return 0;
}

int PeriodGap(const SDayTimes& day) {
    const SWorkPeriod& first = day.periods[0];
    const SWorkPeriod& second = day.periods[1];
    if (!first.IsComplete() || !second.IsComplete())
        return 0;
    // The second remainder lifts a negative difference: an end at 23:00 (1380) and a begin at
    // 01:00 (60) give -1320, then 120.
    return ((second.nBegin - first.nEnd) % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay;
}

int SuggestedBreak(int nElapsedMinutes, int nGapMinutes) {
    const int nGap = nGapMinutes >= 15 ? nGapMinutes : 0;
    if (nGap >= LegalMinimumBreak(nElapsedMinutes))
        return 0;
    // Breaks under 15 minutes are no breaks in law; 45 always suffices. A
    // break b suffices once the work left after it asks for no more than b
    // and the gap: no break at 6 hours or less, 30 minutes at 9 hours or less.
    const int nNone = nElapsedMinutes - 6 * 60;
    const int nHalfHour = std::max(30 - nGap, nElapsedMinutes - 9 * 60);
    // Without a gap, 375 minutes give nNone = 15, which leaves 360 and needs no more. At 580
    // nHalfHour is 40, which leaves 540. At 600 it would be 60, so the full 45 is the smaller one.
    const int nBreak = std::max(15, std::min({nNone, nHalfHour, 45 - nGap}));
    return std::min(nBreak, 45);
}

std::array<char, 10> WorkDayDigits(int nYear, int nMonth, int nDay) {
    const int d = nDay % 100;
    const int m = nMonth % 100;
    const int y = nYear % 10000;
    return {char('0' + d / 10),   char('0' + d % 10),       '.',
            char('0' + m / 10),   char('0' + m % 10),       '.',
            char('0' + y / 1000), char('0' + y / 100 % 10), char('0' + y / 10 % 10),
            char('0' + y % 10)};
}

std::string WorkDayText(int nYear, int nMonth, int nDay) {
    // Written digit by digit: the check of a folder dates thousands of findings.
    if (nYear >= 0 && nMonth >= 0 && nDay >= 0) {
        const std::array<char, 10> digits = WorkDayDigits(nYear, nMonth, nDay);
        return {digits.data(), digits.size()};
    }
    char buf[16];
    // Remainders of negative numbers keep their sign; the longest text, "-99.-99.-9999", has 13
    // characters and fits the buffer.
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", nDay % 100, nMonth % 100, nYear % 10000);
    return buf;
}

namespace {

// "30.03.2026" for nDays after the given date.
std::string DateAfter(int nYear, int nMonth, int nDay, int nDays) {
    using namespace std::chrono;
    // Going through a day count carries over the end of a month or year: 31.12.2026 and one day
    // give 01.01.2027.
    const year_month_day ymd{sys_days{days{BerlinTime::DaysFromCivil(nYear, nMonth, nDay) + nDays}}};
    return WorkDayText(int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())));
}

} // namespace

namespace {

bool HasCompletePeriod(const SDayTimes& day) {
    return day.periods[0].IsComplete() || day.periods[1].IsComplete();
}

} // namespace

bool OverlapsDayBefore(const SDayTimes& before, const SDayEvaluation& evBefore, const SDayTimes& day,
                       const SDayEvaluation& ev) {
    // Without a complete period the UTC fields still hold 0, which would compare like a real time.
    // A begin exactly at the end of the work before is no overlap.
    return evBefore.bOk && ev.bOk && HasCompletePeriod(before) && HasCompletePeriod(day) &&
           ev.nFirstBeginUtc < evBefore.nLastEndUtc;
}

std::string DayBeforeOverlapError(int nYear, int nMonth, int nDay) {
    return "Die Arbeitszeiten am " + WorkDayText(nYear, nMonth, nDay) + " überschneiden sich mit denen des Vortags.";
}

std::string ClockTimeError(int nYear, int nMonth, int nDay, std::string_view text) {
    return "\"" + std::string(Trim(text)) + "\" ist am " + WorkDayText(nYear, nMonth, nDay) +
           " keine gültige Uhrzeit.";
}

std::array<SLocalSpan, 2> LocalSpans(const SDayTimes& day) {
    std::array<SLocalSpan, 2> spans{};
    std::optional<int> previousEnd;
    int nFirstBegin = 0;
    for (size_t i = 0; i < day.periods.size(); ++i) {
        const SWorkPeriod& p = day.periods[i];
        if (!p.IsComplete())
            continue;
        // After a part that ran past midnight, a clock time before the day's
        // first begin is the next morning (22:00-02:00, then 03:00-06:00).
        int nBegin = p.nBegin;
        // In numbers: 22:00-02:00 ends at 1560, so 03:00 (180, below 1320) becomes 1620. If the
        // first part stayed within its day, an earlier begin is not moved, and EvaluateInto
        // refuses it as an overlap.
        if (previousEnd && *previousEnd >= kMinutesPerDay && nBegin < nFirstBegin)
            nBegin += kMinutesPerDay;
        if (!previousEnd)
            nFirstBegin = nBegin;
        // An end equal to the begin takes the second branch: 08:00 to 08:00 lasts 1440 minutes.
        const int nEnd =
            nBegin + (p.nEnd > p.nBegin ? p.nEnd - p.nBegin : p.nEnd + kMinutesPerDay - p.nBegin);
        spans[i] = {true, nBegin, nEnd};
        previousEnd = nEnd;
    }
    return spans;
}

namespace {

// Fills ev, which is fresh: every day of a folder of years is evaluated, and
// the evaluation is made in the place it is returned to, not copied there.
void EvaluateInto(SDayEvaluation& ev, int nYear, int nMonth, int nDay, const SDayTimes& day) {
    // The date is written only into an error: a year of days is evaluated at a time.
    const auto strDay = [&] { return WorkDayText(nYear, nMonth, nDay); };
    // Replaces the whole evaluation, so minutes added for the first period do not stay beside an
    // error found in the second.
    const auto fail = [&ev](std::string strError) {
        ev = SDayEvaluation{};
        ev.strError = std::move(strError);
    };
    // Comes before the date check: a 31.04. without entries evaluates without error, one with
    // times does not.
    if (!day.HasTimes()) {
        ev.bOk = true;
        return;
    }
    if (!BerlinTime::IsValidDate(nYear, nMonth, nDay))
        return fail("Den " + strDay() + " gibt es nicht.");
    if (day.nBreak < SDayTimes::kNoBreak || day.nBreak > kMinutesPerDay)
        return fail("Die Pause am " + strDay() + " ist ungültig.");

    for (const SWorkPeriod& p : day.periods) {
        if (p.IsEmpty())
            continue;
        if (!p.IsComplete())
            return fail(p.nBegin == SWorkPeriod::kEmpty ? "Am " + strDay() + " fehlt der Beginn."
                                                        : "Am " + strDay() + " fehlt das Ende.");
        if (p.nBegin < 0 || p.nBegin >= kMinutesPerDay || p.nEnd < 0 || p.nEnd > kMinutesPerDay)
            return fail("Am " + strDay() + " ist eine Uhrzeit ungültig.");
    }
    const std::array<SLocalSpan, 2> spans = LocalSpans(day);
    const BerlinTime::CLocalDay clock(nYear, nMonth, nDay);
    std::optional<int> previousEnd;
    for (const SLocalSpan& span : spans) {
        if (!span.bPresent)
            continue;
        if (previousEnd && span.nBegin < *previousEnd)
            return fail("Die Arbeitszeiten am " + strDay() + " überschneiden sich.");
        const auto begin = clock.ToUtc(span.nBegin);
        const auto end = clock.ToUtc(span.nEnd);
        // The begin is named first. (Not a loop over the pairs of both: each
        // pair is put together in memory and read back, a stall on every
        // day of a folder of years.)
        if (!begin || !end) {
            // A minute of 1590 on 28.03.2026 is named as 02:30 on 29.03.2026, the date on which
            // the clock skips it.
            const int nMinute = !begin ? span.nBegin : span.nEnd;
            return fail(FormatClockTime(nMinute % kMinutesPerDay) + " gibt es am " +
                        DateAfter(nYear, nMonth, nDay, nMinute / kMinutesPerDay) +
                        " nicht (Umstellung auf Sommerzeit).");
        }
        if (!previousEnd)
            ev.nFirstBeginUtc = *begin;
        ev.nLastEndUtc = *end;
        // The difference in UTC counts real minutes: 22:00 to 06:00 from 28.03.2026 gives 420
        // rather than 480.
        ev.nElapsed += int(*end - *begin);
        previousEnd = span.nEnd;
    }
    ev.bBreakSuggested = day.nBreak == SDayTimes::kNoBreak;
    ev.nBreak = ev.bBreakSuggested ? SuggestedBreak(ev.nElapsed, PeriodGap(day)) : day.nBreak;
    // A break entered alone, or one longer than the work, ends at 0.
    ev.nWorked = std::max(0, ev.nElapsed - ev.nBreak);
    ev.bOk = true;
}

} // namespace

// ev has to start from its defaults, because EvaluateInto adds to nElapsed and writes the other
// figures only on the paths that need them.
SDayEvaluation EvaluateDay(int nYear, int nMonth, int nDay, const SDayTimes& day) {
    SDayEvaluation ev;
    EvaluateInto(ev, nYear, nMonth, nDay, day);
    return ev;
}
