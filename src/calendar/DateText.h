#pragma once

#include <string>
#include <string_view>

// A calendar date with a time of day, as the date picker and the clock hand it
// over. Dates are proleptic Gregorian; no time zone is involved.
struct CDateTime {
    int m_nYear = 2000;
    int m_nMonth = 1; // 1 to 12
    int m_nDay = 1;   // 1 to 31
    int m_nHour = 0;
    int m_nMinute = 0;
    int m_nSecond = 0;

    bool operator==(const CDateTime&) const = default;
};

// Day of the week: 0 Sunday, 1 Monday ... 6 Saturday.
int DayOfWeek(int nYear, int nMonth, int nDay);

// Number of days in a month, leap years included.
int DaysInMonth(int nYear, int nMonth);

// English names of the "C" conventions; the program recognises weekdays and
// months only by these, so they must never come from the user's locale.
std::string_view EnglishWeekdayName(int nDayOfWeek); // 0 Sunday
std::string_view EnglishMonthName(int nMonth);       // 1 January
// The German name, for texts of our own: 1 "Januar"; "" outside 1 to 12.
std::string_view GermanMonthName(int nMonth);

// strftime-like formatting in the "C" conventions, independent of any locale.
// Understands %a %A %b %B %d %m %y %Y %H %M %S %j %w %x %X %c %%; the flag '#'
// gives the long forms of %x and %c ("%#x" is "Monday, March 01, 2010") and
// drops leading zeros from the numbers. Anything else is copied as it stands.
std::string FormatDate(const CDateTime& date, std::string_view strFormat);
