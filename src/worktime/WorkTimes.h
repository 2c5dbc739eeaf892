#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The record of working time a month may carry beside its 19 items: when each
// day's work began and ended, and its break. Clock values are minutes after
// midnight in German local time; an end may be 1440 ("24:00"). A period whose
// end is at or before its begin ends on the next day.

struct SWorkPeriod {
    static constexpr int kEmpty = -1;
    int nBegin = kEmpty; // 0..1439
    int nEnd = kEmpty;   // 0..1440
    bool IsEmpty() const { return nBegin == kEmpty && nEnd == kEmpty; }
    bool IsComplete() const { return nBegin != kEmpty && nEnd != kEmpty; }
    bool operator==(const SWorkPeriod&) const = default;
};

struct SDayTimes {
    static constexpr int kNoBreak = -1;
    // The second period is for split shifts.
    std::array<SWorkPeriod, 2> periods{};
    // Minutes as entered; kNoBreak when the field was left empty (then the
    // suggestion counts).
    int nBreak = kNoBreak;
    bool HasTimes() const { return !periods[0].IsEmpty() || !periods[1].IsEmpty() || nBreak != kNoBreak; }
    bool operator==(const SDayTimes&) const = default;
};

struct SMonthTimes {
    static constexpr int kDays = 31;
    std::string strEmployee; // UTF-8
    std::array<SDayTimes, kDays> days{};
    // A month with no day's times and no name is stored exactly as before.
    bool IsEmpty() const;
    bool operator==(const SMonthTimes&) const = default;
};

// One day's figures, as the record, the print-out and the check read them.
struct SDayEvaluation {
    bool bOk = false;
    std::string strError; // German, names the day, when !bOk
    int nElapsed = 0;     // the periods' real elapsed minutes
    int nBreak = 0;       // entered, or suggested when none was entered
    bool bBreakSuggested = false;
    int nWorked = 0; // nElapsed - nBreak, never below 0
    // First begin and last end as minutes since 1970-01-01 00:00 UTC, for rest
    // periods between days; only meaningful when some period is complete.
    int64_t nFirstBeginUtc = 0;
    int64_t nLastEndUtc = 0;
};

// Parses a typed clock time: "6" -> 06:00, "630", "0630", "6:30", "6.30" ->
// 06:30; "24:00" only when bAsEnd. Surrounding blanks are ignored; an empty
// text gives SWorkPeriod::kEmpty. Returns false for anything else.
bool ParseClockTime(std::string_view text, bool bAsEnd, int& nMinutes);
// "06:30"; "" for kEmpty.
std::string FormatClockTime(int nMinutes);

// The break the law asks for (ArbZG section 4) given the working time after
// the break: 0, 30 or 45.
int LegalMinimumBreak(int nWorkedMinutes);
// The pause between the two complete periods of a split shift, over midnight
// too; 0 unless both are complete.
int PeriodGap(const SDayTimes& day);
// The smallest break b (0, or 15 or more) with b plus the gap between the
// periods >= LegalMinimumBreak(elapsed - b). A gap counts only as a break in
// law does: from 15 minutes on.
int SuggestedBreak(int nElapsedMinutes, int nGapMinutes = 0);

// Evaluates one day of month (nYear, nMonth, nDay) in Europe/Berlin time,
// whatever the machine's zone. A clock time that does not exist that day is
// an error; one that exists twice counts as its first occurrence.
SDayEvaluation EvaluateDay(int nYear, int nMonth, int nDay, const SDayTimes& day);

// The day's work begins before the work of the day before ended (02.03.
// 22:00-06:00, then 03.03. 04:00): both evaluated and with a complete period.
bool OverlapsDayBefore(const SDayTimes& before, const SDayEvaluation& evBefore, const SDayTimes& day,
                       const SDayEvaluation& ev);
// "Die Arbeitszeiten am 03.03.2026 überschneiden sich mit denen des Vortags."
std::string DayBeforeOverlapError(int nYear, int nMonth, int nDay);

// "05.03.2026": how the record's messages name a day.
std::string WorkDayText(int nYear, int nMonth, int nDay);
// The same ten characters in place, for a year, month and day not below 0:
// the check of a folder words thousands of dates at a time.
std::array<char, 10> WorkDayDigits(int nYear, int nMonth, int nDay);
// The message for a typed clock time ParseClockTime refused, naming the day:
// "\"25:00\" ist am 05.03.2026 keine gültige Uhrzeit."
std::string ClockTimeError(int nYear, int nMonth, int nDay, std::string_view text);

// Where a day's complete periods lie on the local clock, in minutes after the
// day's midnight (1440 and more: the next day). A period that ends at or
// before its begin ends on the next day; after a period that ran past
// midnight, a second one whose begin is earlier than the first's lies on the
// next morning. EvaluateDay counts these spans; exports write them.
struct SLocalSpan {
    bool bPresent = false;
    int nBegin = 0;
    int nEnd = 0;
};
std::array<SLocalSpan, 2> LocalSpans(const SDayTimes& day);
