#pragma once

#include <array>
#include <string>
#include <string_view>

// Arithmetic of the vacation account. The account is kept as texts; they become
// numbers only to compute the remainder, which goes back into text with one
// decimal place. Both directions use the point as decimal separator whatever
// the user's locale, so a German desktop reads "2.5" as two and a half.

// The number a text starts with, read as the C library's atof reads it in the
// "C" locale: leading blanks, a sign, digits with a point, an exponent (also the
// hexadecimal form and "inf"/"nan"); reading stops at the first unfit character
// and a text without a leading number counts 0.
double ParseDecimal(std::string_view strText);

// The value with one decimal place, exactly as "%.1f" prints it in the "C" locale.
std::string FormatOneDecimal(double dValue);

// Removes the last comma from the text; true if there was one. One comma per
// change notification is enough, since each keystroke is a change of its own.
bool RemoveLastComma(std::string& strText);

// The remainder: total minus January, February ... December, in that order,
// formatted with one decimal place.
std::string ComputeRemaining(const std::string& strTotal, const std::array<std::string, 12>& strTaken);
