/*
 * Formats a date with strftime, whose returned length sets the length of the string.
 */
#include "print/page/PrintDate.h"

std::string PrintDateText(const std::tm& localDate) {
    char buffer[64] = {};
    const size_t nLength = std::strftime(buffer, sizeof buffer, "DRUCKDATUM: %d.%m.%Y ", &localDate);
    return std::string(buffer, nLength);
}
