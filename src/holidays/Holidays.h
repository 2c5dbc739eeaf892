#pragma once

#include "holidays/States.h"

#include <compare>
#include <string_view>
#include <vector>

// A calendar day, proleptic Gregorian.
struct SDate {
    int nYear = 2000;
    int nMonth = 1; // 1 to 12
    int nDay = 1;   // 1 to 31
    auto operator<=>(const SDate&) const = default;
};

// The years whose holidays are known here: the present rules took shape in
// 1995, when the Day of Repentance and Prayer ceased to be a holiday outside
// Saxony.
inline constexpr int kFirstHolidayYear = 1995;
inline constexpr int kLastHolidayYear = 2100;

// Easter Sunday of a Gregorian year.
SDate EasterSunday(int nYear);

struct SHoliday {
    SDate date;
    std::string_view strName; // German, UTF-8
};

// The statewide public holidays of a year in a state, in date order. Holidays
// that only some municipalities keep are not among them. Empty for a year
// outside kFirstHolidayYear to kLastHolidayYear.
std::vector<SHoliday> PublicHolidays(int nYear, EState eState);

// Those of one month.
std::vector<SHoliday> PublicHolidaysOfMonth(int nYear, int nMonth, EState eState);
