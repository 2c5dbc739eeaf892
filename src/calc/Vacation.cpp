#include "calc/Vacation.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

bool IsCSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number too large or too small for a double: atof gives infinity or zero.
// Decide which by where the first significant digit sits and by the exponent.
double OutOfRangeValue(std::string_view s, bool bHex) {
    long long nScale = 0; // power of the radix of the first significant digit
    bool bSeenPoint = false, bSignificant = false;
    size_t i = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '.' && !bSeenPoint) {
            bSeenPoint = true;
            continue;
        }
        if (!(bHex ? IsHexDigit(c) : IsDigit(c)))
            break;
        if (!bSignificant && c != '0')
            bSignificant = true;
        if (bSignificant && !bSeenPoint)
            ++nScale;
        else if (!bSignificant && bSeenPoint)
            --nScale;
    }
    long long nExponent = 0;
    if (i < s.size() && (bHex ? (s[i] == 'p' || s[i] == 'P') : (s[i] == 'e' || s[i] == 'E'))) {
        size_t j = i + 1;
        bool bNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            bNegative = s[j++] == '-';
        for (; j < s.size() && IsDigit(s[j]); ++j)
            nExponent = std::min(nExponent * 10 + (s[j] - '0'), 1000000000LL);
        if (bNegative)
            nExponent = -nExponent;
    }
    const long long nMagnitude = bHex ? nScale * 4 + nExponent : nScale + nExponent;
    return nMagnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

} // namespace

double ParseDecimal(std::string_view strText) {
    size_t i = 0;
    while (i < strText.size() && IsCSpace(strText[i]))
        ++i;
    bool bNegative = false;
    if (i < strText.size() && (strText[i] == '+' || strText[i] == '-'))
        bNegative = strText[i++] == '-';
    std::string_view rest = strText.substr(i);
    // One sign only: a second one ends the number before it began ("--5" is 0),
    // although the conversion below would take it as the sign of what follows.
    if (!rest.empty() && rest[0] == '-')
        return 0.0;

    // "0x" counts as the hexadecimal prefix only when a hex digit follows it;
    // otherwise the text is the number 0 followed by an unfit 'x'.
    bool bHex = false;
    if (rest.size() > 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X') &&
        (IsHexDigit(rest[2]) || (rest[2] == '.' && rest.size() > 3 && IsHexDigit(rest[3])))) {
        bHex = true;
        rest.remove_prefix(2);
    }

    // The account's own entries ("2.5", "30"): few digits and a point are
    // exact as an integer over a power of ten, and so is their quotient,
    // rounded once as the conversion below rounds it.
    if (!bHex) {
        uint64_t nDigits = 0;
        int nCount = 0, nFraction = 0;
        bool bPoint = false, bPlain = !rest.empty();
        for (const char c : rest) {
            if (c == '.' && !bPoint) {
                bPoint = true;
            } else if (IsDigit(c) && nCount < 15) {
                nDigits = nDigits * 10 + uint64_t(c - '0');
                ++nCount;
                nFraction += bPoint ? 1 : 0;
            } else {
                bPlain = false;
                break;
            }
        }
        if (bPlain && nCount > 0) {
            constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
            const double dValue = double(nDigits) / kPowers[nFraction];
            return bNegative ? -dValue : dValue;
        }
    }

    double dValue = 0.0;
    const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), dValue,
                                        bHex ? std::chars_format::hex : std::chars_format::general);
    if (result.ec == std::errc::invalid_argument)
        return 0.0;
    if (result.ec == std::errc::result_out_of_range)
        dValue = OutOfRangeValue(rest, bHex);
    return bNegative ? -dValue : dValue;
}

std::string FormatOneDecimal(double dValue) {
    // Large enough for the widest double in fixed notation.
    char buf[std::numeric_limits<double>::max_exponent10 + 32];
    const auto result = std::to_chars(buf, buf + sizeof buf, dValue, std::chars_format::fixed, 1);
    if (result.ec != std::errc())
        return std::string();
    return std::string(buf, result.ptr);
}

bool RemoveLastComma(std::string& strText) {
    const size_t nPos = strText.rfind(',');
    if (nPos == std::string::npos)
        return false;
    strText.erase(nPos, 1);
    return true;
}

std::string ComputeRemaining(const std::string& strTotal, const std::array<std::string, 12>& strTaken) {
    double dRemaining = ParseDecimal(strTotal);
    for (const std::string& s : strTaken)
        dRemaining -= ParseDecimal(s);
    return FormatOneDecimal(dRemaining);
}
