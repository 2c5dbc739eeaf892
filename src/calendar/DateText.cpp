/*
 * Calendar arithmetic and date formatting with built-in names, so the result does not depend on a
 * locale. DaysFromCivil turns a date into a running day number; DayOfWeek takes the weekday from
 * its remainder by 7, and FormatDate uses it again for the day of the year. FormatDate walks the
 * pattern once, replaces the codes it knows and calls itself for the combined forms. The name
 * lookups answer a number out of range with an empty view.
 */
#include "calendar/DateText.h"

#include <array>
#include <cstdio>

namespace {

constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths = {"January", "February", "March",     "April",
                                                      "May",     "June",     "July",      "August",
                                                      "September", "October", "November", "December"};

bool IsLeapYear(int nYear) { return (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0; }

// Days since 1970-01-01 of a civil date (valid far beyond the picker's range).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // January and February count towards the year before, so the year begins in March and a leap
    // day falls at its very end.
    y -= m <= 2;
    // An era is 400 years or 146097 days. Taking 399 off a negative year makes the division round
    // down, which keeps yoe within 0 to 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year with 1 March as 0. For m above 2 the -3 wraps around in unsigned arithmetic
    // and still yields m - 3.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 2010-03-01 era is 5, yoe 10, doy 0 and doe 3652, so the result is 730485 + 3652 - 719468
    // = 14669.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void AppendNumber(std::string& out, long long nValue, int nWidth, bool bNoPad) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", bNoPad ? 1 : nWidth, nValue);
    out += buf;
}

} // namespace

int DayOfWeek(int nYear, int nMonth, int nDay) {
    // Days before 1970 are negative and so may be their remainder, hence the 7 added below.
    // 2010-03-01 is day 14669, which leaves 4, and (4 + 7 + 4) % 7 = 1 is Monday.
    const long long days = DaysFromCivil(nYear, static_cast<unsigned>(nMonth), static_cast<unsigned>(nDay));
    // 1970-01-01 was a Thursday.
    return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

int DaysInMonth(int nYear, int nMonth) {
    static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (nMonth < 1 || nMonth > 12)
        return 0;
    return nMonth == 2 && IsLeapYear(nYear) ? 29 : kLengths[nMonth - 1];
}

std::string_view EnglishWeekdayName(int nDayOfWeek) {
    return nDayOfWeek >= 0 && nDayOfWeek < 7 ? kWeekdays[nDayOfWeek] : std::string_view();
}

std::string_view EnglishMonthName(int nMonth) {
    return nMonth >= 1 && nMonth <= 12 ? kMonths[nMonth - 1] : std::string_view();
}

std::string FormatDate(const CDateTime& date, std::string_view strFormat) {
    std::string out;
    const int nWeekday = DayOfWeek(date.m_nYear, date.m_nMonth, date.m_nDay);
    for (size_t i = 0; i < strFormat.size(); ++i) {
        const char c = strFormat[i];
        // A % at the very end has no code after it and is copied like ordinary text.
        if (c != '%' || i + 1 >= strFormat.size()) {
            out += c;
            continue;
        }
        size_t j = i + 1;
        const bool bAlt = strFormat[j] == '#';
        // If the pattern ends with the flag, j stays on the # and the default case copies "%#".
        if (bAlt && j + 1 < strFormat.size())
            ++j;
        switch (strFormat[j]) {
        case 'a': out += EnglishWeekdayName(nWeekday).substr(0, 3); break;
        case 'A': out += EnglishWeekdayName(nWeekday); break;
        case 'b': out += EnglishMonthName(date.m_nMonth).substr(0, 3); break;
        case 'B': out += EnglishMonthName(date.m_nMonth); break;
        case 'd': AppendNumber(out, date.m_nDay, 2, bAlt); break;
        case 'm': AppendNumber(out, date.m_nMonth, 2, bAlt); break;
        case 'y': AppendNumber(out, ((date.m_nYear % 100) + 100) % 100, 2, bAlt); break;
        case 'Y': AppendNumber(out, date.m_nYear, 4, bAlt); break;
        case 'H': AppendNumber(out, date.m_nHour, 2, bAlt); break;
        case 'M': AppendNumber(out, date.m_nMinute, 2, bAlt); break;
        case 'S': AppendNumber(out, date.m_nSecond, 2, bAlt); break;
        case 'w': AppendNumber(out, nWeekday, 1, bAlt); break;
        case 'j':
            AppendNumber(out,
                         DaysFromCivil(date.m_nYear, date.m_nMonth, date.m_nDay) -
                             DaysFromCivil(date.m_nYear, 1, 1) + 1,
                         3, bAlt);
            break;
        // The patterns passed on here and below hold no %x, %X or %c, so the recursion goes just
        // one level deep.
        case 'x': out += FormatDate(date, bAlt ? "%A, %B %d, %Y" : "%m/%d/%y"); break;
        case 'X': out += FormatDate(date, "%H:%M:%S"); break;
        case 'c': out += FormatDate(date, bAlt ? "%A, %B %d, %Y %H:%M:%S" : "%m/%d/%y %H:%M:%S"); break;
        case '%': out += '%'; break;
        default: out.append(strFormat.substr(i, j - i + 1)); break;
        }
        i = j;
    }
    return out;
}

std::string_view GermanMonthName(int nMonth) {
    static constexpr std::array<std::string_view, 12> kGermanMonths = {
        "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
        "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    return nMonth >= 1 && nMonth <= 12 ? kGermanMonths[size_t(nMonth - 1)] : std::string_view();
}
