#pragma once

#include "holidays/States.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The check of months against the Working Hours Act (ArbZG): what a day
// contributes, the limits a collective agreement may change, and the findings.
// Hints only: the program never calls a finding a breach of the law.

// The four limits the settings keep; the defaults are the Act's own.
struct SArbzgLimits {
    static constexpr int kAverageWeeks = 24;
    int nMaxDayMinutes = 10 * 60;          // a day's working time
    int nMaxWeeklyAverageMinutes = 48 * 60; // per week, averaged over kAverageWeeks
    int nMinRestMinutes = 11 * 60;         // between one day's end and the next begin
    int nMinFreeSundays = 15;              // Sundays without work in a calendar year
    bool operator==(const SArbzgLimits&) const = default;
};

// What the program's settings keep for the check.
struct SArbzgOptions {
    SArbzgLimits limits;
    bool bEnabled = true;
    std::optional<EState> eState; // the state whose holidays count, beside the ticked ones
};

// One day of a month as the rules see it.
struct SArbzgDay {
    int64_t nWorked = 0; // minutes: the record's working time where the day has times, else the form's
    bool bTimed = false; // the record has a complete period that evaluates
    bool bHoliday = false; // the form's holiday mark
    // Only where bTimed:
    int nBreak = 0;         // as the law counts it: breaks under 15 minutes are none
    int nEnteredBreak = 0;  // what the record holds (or suggests), for the text
    int64_t nFirstBeginUtc = 0; // minutes since 1970-01-01 00:00 UTC
    int64_t nLastEndUtc = 0;
    bool operator==(const SArbzgDay&) const = default;
};

// A month with a file. Rows beyond the month's length are ignored.
struct SArbzgMonth {
    int nYear = 0;
    int nMonth = 0; // 1 to 12
    std::array<SArbzgDay, 31> days{};
    bool operator==(const SArbzgMonth&) const = default;
};

struct SArbzgFinding {
    int nYear = 0;
    int nMonth = 0;
    int nDay = 0;
    std::string strRule; // "§3", "§3-avg", "§4", "§5", "§11-1", "§11-3"
    std::string strText; // German, starts with the date: "05.03.2026: ..."
    bool operator==(const SArbzgFinding&) const = default;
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
