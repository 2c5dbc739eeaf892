/*
 * Finds the year and month that a text speaks of: a long English date, a label with a date like
 * 04.03.2024, or a file name. The long date must match from start to end, while the other two
 * search the text and take the first place that fits. All three return an empty MonthPlace when
 * nothing fits, and ValidPlace sets the limits for what they accept.
 */
#include "year/MonthPlacement.h"

#include "calendar/DateText.h"
#include "year/Ascii.h"

#include <array>
#include <string>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Reads the digits at s[i...] (at most nMax of them) into nValue.
size_t ReadNumber(std::string_view s, size_t i, size_t nMax, int& nValue) {
    // nMax also keeps nValue from overflowing. Callers pass one digit more than they accept, so a
    // count above their limit reveals a longer number.
    size_t n = 0;
    nValue = 0;
    while (i + n < s.size() && n < nMax && IsDigit(s[i + n]))
        nValue = nValue * 10 + (s[i + n++] - '0');
    return n;
}

// A run of exactly nCount digits at i, not part of a longer number.
bool DigitsAt(std::string_view s, size_t i, size_t nCount, int& nValue) {
    // For four digits, "2024" inside "12024" fails here because of the 1 before it; "20245" fails
    // below because five digits are read.
    if (i > 0 && IsDigit(s[i - 1]))
        return false;
    if (ReadNumber(s, i, nCount + 1, nValue) != nCount)
        return false;
    return true;
}

bool ValidPlace(int nYear, int nMonth) {
    return nYear >= 1 && nYear <= 9999 && nMonth >= 1 && nMonth <= 12;
}

bool SkipLiteral(std::string_view s, size_t& i, std::string_view literal) {
    // i moves only on a full match, so a caller can try one literal after another from the same
    // place. It must not lie beyond the end, where substr throws.
    if (s.substr(i, literal.size()) != literal)
        return false;
    i += literal.size();
    return true;
}

void SkipBlanks(std::string_view s, size_t& i) {
    while (i < s.size() && IsBlank(s[i]))
        ++i;
}

} // namespace

// "Monday, March 4, 2024" gives 2024 and 3; the weekday may be left out. The day is checked
// against 1 to 31 only, as just the month is returned.
MonthPlace PlaceByLongDate(std::string_view s) {
    size_t i = 0;
    SkipBlanks(s, i);
    for (int d = 0; d < 7; ++d) {
        // Works on a copy of the position, so a weekday without its comma leaves i where it was.
        size_t j = i;
        if (SkipLiteral(s, j, EnglishWeekdayName(d)) && SkipLiteral(s, j, ",")) {
            i = j;
            SkipBlanks(s, i);
            break;
        }
    }
    int nMonth = 0;
    for (int m = 1; m <= 12 && nMonth == 0; ++m)
        if (SkipLiteral(s, i, EnglishMonthName(m)))
            nMonth = m;
    if (nMonth == 0 || i >= s.size() || !IsBlank(s[i]))
        return {};
    SkipBlanks(s, i);
    int nDay = 0;
    const size_t nDayDigits = ReadNumber(s, i, 3, nDay);
    if (nDayDigits == 0 || nDayDigits > 2 || nDay < 1 || nDay > 31)
        return {};
    i += nDayDigits;
    if (!SkipLiteral(s, i, ","))
        return {};
    SkipBlanks(s, i);
    int nYear = 0;
    const size_t nYearDigits = ReadNumber(s, i, 5, nYear);
    if (nYearDigits == 0 || nYearDigits > 4)
        return {};
    i += nYearDigits;
    SkipBlanks(s, i);
    if (i != s.size() || !ValidPlace(nYear, nMonth))
        return {};
    return {nYear, nMonth};
}

MonthPlace PlaceByDayLabel(std::string_view s) {
    // The ten characters of dd.mm.yyyy must fit, which keeps the fixed offsets up to i + 9 inside
    // the text. A date out of range is passed over and the search goes on.
    for (size_t i = 0; i + 10 <= s.size(); ++i) {
        int nDay = 0, nMonth = 0, nYear = 0;
        if (DigitsAt(s, i, 2, nDay) && s[i + 2] == '.' && DigitsAt(s, i + 3, 2, nMonth) && s[i + 5] == '.' &&
            DigitsAt(s, i + 6, 4, nYear) && nDay >= 1 && nDay <= 31 && ValidPlace(nYear, nMonth))
            return {nYear, nMonth};
    }
    return {};
}

MonthPlace PlaceByFileName(std::string_view strName) {
    std::string s;
    for (const char c : strName)
        s += LowerAscii(c);
    const std::string_view v(s);
    auto isSeparator = [](char c) { return c == '-' || c == '_' || c == '.' || c == ' '; };

    // Numbers: year, separator, month, or month, separator, year.
    for (size_t i = 0; i < v.size(); ++i) {
        int nYear = 0, nMonth = 0;
        // "2024-03" gives March 2024. Three digits are read for the month, so "2024-123" is not
        // taken for month 12.
        if (DigitsAt(v, i, 4, nYear) && i + 5 < v.size() && isSeparator(v[i + 4])) {
            const size_t n = ReadNumber(v, i + 5, 3, nMonth);
            if ((n == 1 || n == 2) && ValidPlace(nYear, nMonth))
                return {nYear, nMonth};
        }
        int nFirst = 0;
        // "3_2024" fits here. In "15.03.2024" the 15 is not followed by a year, so the search
        // moves on to "03.2024".
        const size_t nDigits = i > 0 && IsDigit(v[i - 1]) ? 0 : ReadNumber(v, i, 3, nFirst);
        if ((nDigits == 1 || nDigits == 2) && i + nDigits < v.size() && isSeparator(v[i + nDigits]) &&
            DigitsAt(v, i + nDigits + 1, 4, nYear) && ValidPlace(nYear, nFirst))
            return {nYear, nFirst};
    }

    // A month's name and a year anywhere in the name.
    static constexpr std::array<std::string_view, 12> kGermanMonths = {
        "januar", "februar", "märz",      "april",   "mai",      "juni",
        "juli",   "august",  "september", "oktober", "november", "dezember"};
    int nMonth = 0;
    // Reached only when no pair of numbers fitted. With two month names in the text, the earlier
    // in the calendar wins, not the earlier in the name.
    for (int m = 1; m <= 12 && nMonth == 0; ++m) {
        std::string english(EnglishMonthName(m));
        english[0] = LowerAscii(english[0]);
        if (v.find(kGermanMonths[m - 1]) != std::string_view::npos ||
            v.find(english) != std::string_view::npos)
            nMonth = m;
    }
    if (nMonth == 0 && v.find("maerz") != std::string_view::npos)
        nMonth = 3;
    if (nMonth == 0)
        return {};
    for (size_t i = 0; i < v.size(); ++i) {
        int nYear = 0;
        // The year may stand before or after the month's name, but must be a run of exactly four
        // digits: "dienst_mai_2024" gives 2024 and 5.
        if (DigitsAt(v, i, 4, nYear) && ValidPlace(nYear, nMonth))
            return {nYear, nMonth};
    }
    return {};
}
