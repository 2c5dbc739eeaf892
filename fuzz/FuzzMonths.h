#pragma once

#include "year/YearFolder.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One input as the month files of a folder, kept in memory: the bytes are cut
// at every kSeparator into files, and each file's name is picked by its
// first byte from names that place a month, names that do not, and the
// start of the input itself. A fixture alone is one month.
inline constexpr std::string_view kMonthSeparator = "\n--HLX--\n";

inline std::vector<SMonthBytes> MonthsOfInput(const uint8_t* pData, size_t nSize) {
    static const char* const kNames[] = {"2011-01.hlx", "2011-02.hlx", "Januar 2011.hlx", "2010-12.hlx",
                                         "2012-13.hlx", "a.hlx",       "\x1b[31m=1+1.hlx", "2011-01.HLX"};
    const std::string_view input(reinterpret_cast<const char*>(pData), nSize);
    std::vector<SMonthBytes> months;
    size_t nStart = 0;
    for (;;) {
        const size_t nEnd = std::min(input.find(kMonthSeparator, nStart), input.size());
        const std::span<const uint8_t> bytes(pData + nStart, nEnd - nStart);
        std::string strName = bytes.empty() ? "leer.hlx" : kNames[bytes[0] % std::size(kNames)];
        if (months.empty())
            strName = std::string(input.substr(0, 40)) + ".hlx";
        months.push_back({std::move(strName), bytes});
        if (nEnd == input.size())
            break;
        nStart = nEnd + kMonthSeparator.size();
    }
    return months;
}
