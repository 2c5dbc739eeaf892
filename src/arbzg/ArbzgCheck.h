#pragma once

#include "holidays/States.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The check of months against the Working Hours Act (ArbZG): what a day
// contributes, the limits a collective agreement may change, and the findings.
// Hints only: the program never calls a finding a breach of the law.

// The four limits the settings keep; the defaults are the Act's own.
struct SArbzgLimits {
    static constexpr int kAverageWeeks = 24;
    static constexpr int kNightWorkerDays = 48; // days of night work in a calendar year
    int nMaxDayMinutes = 10 * 60;          // a day's working time
    int nMaxWeeklyAverageMinutes = 48 * 60; // per week, averaged over kAverageWeeks
    int nMinRestMinutes = 11 * 60;         // between one day's end and the next begin
    int nMinFreeSundays = 15;              // Sundays without work in a calendar year
    // Night work in alternating shifts makes a night worker whatever the
    // count of nights; otherwise the record's count decides.
    bool bNightWorker = false;
    // § 6 (2): a night worker's average over four weeks instead of the calendar month.
    bool bNightFourWeeks = false;
    // § 9 (2), multi-shift operations: the 24 hours of a Sunday or holiday
    // begin and end this many minutes later (earlier where negative), at most
    // six hours either way.
    static constexpr int kMaxSundayShift = 6 * 60;
    int nSundayShiftMinutes = 0;
    bool operator==(const SArbzgLimits&) const = default;
};

// What the program's settings keep for the check.
struct SArbzgOptions {
    SArbzgLimits limits;
    bool bEnabled = true;
    std::optional<EState> eState; // the state whose holidays count, beside the ticked ones
};

// One day of a month as the rules see it. Ten years of them are read at a
// time, so a day takes 24 bytes.
struct SArbzgDay {
    // Minutes: the record's working time where the day has times (a break
    // under 15 minutes is working time here), else the form's. 38 bits hold
    // any hours and minutes a file can hold.
    int64_t nWorked : 38 = 0;
    bool bTimed : 1 = false;     // the record has a complete period that evaluates
    bool bHoliday : 1 = false;   // the form's holiday mark
    bool bNightWork : 1 = false; // more than two hours between 23:00 and 06:00
    // Only where bTimed: the longest time worked without a break, where it
    // cannot have been interrupted (no break, or two periods of which the
    // break can lie in one only); 0 otherwise.
    uint64_t nUnbroken : 11 = 0;
    // Only where bTimed: the minutes of its periods after midnight, on the
    // next day's clock (a Saturday's night shift is Sunday work from 0:00).
    uint64_t nNextDay : 11 = 0;
    // Only where bTimed, in minutes from 00:00 UTC of the day's date (a begin
    // just after midnight in Germany lies before it):
    int16_t nFirstBegin = 0;
    int16_t nLastEnd = 0;
    int16_t nBreak = 0;        // as the law counts it: breaks under 15 minutes are none
    int16_t nEnteredBreak = 0; // what the record holds (or suggests), for the text
    // Only where bTimed: begin and end of each period on the day's own local
    // clock (an end past midnight beyond 1440), an absent period 0 and 0; a
    // Sunday moved by § 9 (2) counts its work from these.
    std::array<int16_t, 4> spans{};
    bool operator==(const SArbzgDay&) const = default;
};
static_assert(sizeof(SArbzgDay) == 24);

// A month with a file. Rows beyond the month's length are ignored.
struct SArbzgMonth {
    int nYear = 0;
    int nMonth = 0; // 1 to 12
    std::array<SArbzgDay, 31> days{};
    bool operator==(const SArbzgMonth&) const = default;
};

// A finding keeps its figures; its text is worded when it is shown, so that a
// folder of years can be counted (as the year overview does) without wording
// thousands of sentences nobody reads.
struct SArbzgFinding {
    int nYear = 0;
    int nMonth = 0;
    int nDay = 0;
    uint32_t nDays = 0;       // §6: the days over 8 hours, day d as bit d - 1
    std::string_view strRule; // "§3", "§3-avg", "§4", "§4-6h", "§5", "§6", "§11-1", "§11-3"
    // The figures of the text, by rule:
    int64_t nMinutes = 0; // §3, §4, §11-3: worked; §3-avg, §6: the sum; §4-6h: unbroken; §5: the rest
    int64_t nFrom = 0;    // §3-avg: the weeks' first day (days since 1970-01-01); §5: the end before (UTC minutes)
    int nLimit = 0;       // §3, §3-avg, §5: in minutes; §11-1: Sundays
    int nCount = 0;       // §4: the break entered; §6: working days; §11-1: free Sundays, or the count of the Sunday worked
    int nOf = 0;          // §4: the break required; §11-1: the year's Sundays, where nCount counts a Sunday worked
    bool bAside = false;  // §4: breaks under 15 minutes were entered; §6: over four weeks; §11-3: a holiday
    std::string_view strHoliday; // §11-3: the state's name of the holiday, if it has one
    bool operator==(const SArbzgFinding&) const = default;

    // German, starts with the date: "05.03.2026: ..."
    std::string Text() const;
};

// Shown wherever findings are shown.
inline constexpr char kArbzgNotice[] =
    "Hinweise nach dem Arbeitszeitgesetz, keine Rechtsberatung. Tarifverträge können andere Grenzen erlauben.";

// The rule names in the order findings of one day are listed.
const std::vector<std::string>& ArbzgRuleNames();

// All findings over the months given (any order, each month at most once;
// a month given twice counts the first), in date order. Months not given are
// unknown: rules never treat their days as days off, nor their Sundays as
// worked. Public holidays are those ticked on the form and, when a state is
// given, that state's.
std::vector<SArbzgFinding> CheckWorkingHoursAct(const std::vector<SArbzgMonth>& months,
                                                const SArbzgLimits& limits,
                                                std::optional<EState> eState = std::nullopt);

// "2026-03-05"
std::string FindingIsoDate(const SArbzgFinding& finding);
