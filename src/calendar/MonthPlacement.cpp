#include "calendar/MonthPlacement.h"

#include "calendar/DateText.h"
#include "calendar/Ascii.h"

#include <array>
#include <string>

namespace {

// One comparison, not two: the names and labels of a folder's months are
// searched for digits at every place, and a fuzzing build traces each.
bool IsDigit(char c) {
    return unsigned(static_cast<unsigned char>(c)) - unsigned('0') < 10u;
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Reads the digits at s[i...] (at most nMax of them) into nValue.
size_t ReadNumber(std::string_view s, size_t i, size_t nMax, int& nValue) {
    size_t n = 0;
    nValue = 0;
    while (i + n < s.size() && n < nMax && IsDigit(s[i + n]))
        nValue = nValue * 10 + (s[i + n++] - '0');
    return n;
}

// A run of exactly nCount digits at i, not part of a longer number.
bool DigitsAt(std::string_view s, size_t i, size_t nCount, int& nValue) {
    // Most places hold no digit: they are passed at the first look.
    if (i >= s.size() || !IsDigit(s[i]) || (i > 0 && IsDigit(s[i - 1])))
        return false;
    if (ReadNumber(s, i, nCount + 1, nValue) != nCount)
        return false;
    return true;
}

bool ValidPlace(int nYear, int nMonth) {
    return nYear >= 1 && nYear <= 9999 && nMonth >= 1 && nMonth <= 12;
}

bool SkipLiteral(std::string_view s, size_t& i, std::string_view literal) {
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

MonthPlace PlaceByLongDate(std::string_view s) {
    size_t i = 0;
    SkipBlanks(s, i);
    for (int d = 0; d < 7; ++d) {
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
    for (size_t i = 0; i + 10 <= s.size(); ++i) {
        int nDay = 0, nMonth = 0, nYear = 0;
        if (DigitsAt(s, i, 2, nDay) && s[i + 2] == '.' && DigitsAt(s, i + 3, 2, nMonth) && s[i + 5] == '.' &&
            DigitsAt(s, i + 6, 4, nYear) && nDay >= 1 && nDay <= 31 && ValidPlace(nYear, nMonth))
            return {nYear, nMonth};
    }
    return {};
}

namespace {

bool IsLetter(char c) {
    // Bytes of UTF-8 sequences count as letters: "Märzen" is one word.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

// The name in lower case; "Ä" becomes "ä" too, for "MÄRZ" (both take two
// bytes, so the name keeps its length and is lowered in place).
std::string LowerName(std::string_view strName) {
    std::string s(strName);
    char* const pEnd = s.data() + s.size();
    for (char* p = s.data(); p != pEnd; ++p) {
        *p = LowerAscii(*p);
        if (*p == '\xC3' && p + 1 != pEnd && p[1] == '\x84')
            *++p = '\xA4';
    }
    return s;
}

// The month whose German or English name stands in s as a word of its own
// ("Mai 2011", not "Maier 2011"); 0 when there is none.
int MonthNameIn(std::string_view s) {
    static constexpr std::array<std::string_view, 12> kGermanMonths = {
        "januar", "februar", "m\xC3\xA4rz", "april",   "mai",      "juni",
        "juli",   "august",  "september",    "oktober", "november", "dezember"};
    const auto wordAt = [&](std::string_view word) {
        for (size_t i = s.find(word); i != std::string_view::npos; i = s.find(word, i + 1)) {
            const size_t nEnd = i + word.size();
            if ((i == 0 || !IsLetter(s[i - 1])) && (nEnd == s.size() || !IsLetter(s[nEnd])))
                return true;
        }
        return false;
    };
    static const std::array<std::string, 12> s_englishMonths = [] {
        std::array<std::string, 12> names;
        for (int m = 1; m <= 12; ++m) {
            names[size_t(m - 1)] = EnglishMonthName(m);
            names[size_t(m - 1)][0] = LowerAscii(names[size_t(m - 1)][0]);
        }
        return names;
    }();
    for (int m = 1; m <= 12; ++m)
        if (wordAt(kGermanMonths[size_t(m - 1)]) || wordAt(s_englishMonths[size_t(m - 1)]))
            return m;
    return wordAt("maerz") ? 3 : 0;
}

bool IsSeparator(char c) {
    return c == '-' || c == '_' || c == '.' || c == ' ';
}

} // namespace

MonthPlace PlaceByFileName(std::string_view strName) {
    const std::string lower = LowerName(strName);
    const std::string_view v(lower);

    // Year first ("2011-04", "2011_4"): the month is one or two digits after it.
    for (size_t i = 0; i + 5 < v.size(); ++i) {
        int nYear = 0, nMonth = 0;
        if (DigitsAt(v, i, 4, nYear) && IsSeparator(v[i + 4])) {
            const size_t n = ReadNumber(v, i + 5, 3, nMonth);
            if ((n == 1 || n == 2) && ValidPlace(nYear, nMonth))
                return {nYear, nMonth};
        }
    }
    // Month first ("04-2011", "12.03.2011"): two digits, so that a lone digit
    // before a year ("Kopie 1 2011") is never taken for a month.
    for (size_t i = 0; i + 7 <= v.size(); ++i) {
        int nMonth = 0, nYear = 0;
        if (DigitsAt(v, i, 2, nMonth) && IsSeparator(v[i + 2]) && v[i + 2] != ' ' &&
            DigitsAt(v, i + 3, 4, nYear) && ValidPlace(nYear, nMonth))
            return {nYear, nMonth};
    }

    // A month's name and a year as a number of its own.
    const int nMonth = MonthNameIn(v);
    if (nMonth == 0)
        return {};
    for (size_t i = 0; i < v.size(); ++i) {
        int nYear = 0;
        if (DigitsAt(v, i, 4, nYear) && ValidPlace(nYear, nMonth))
            return {nYear, nMonth};
    }
    return {};
}
