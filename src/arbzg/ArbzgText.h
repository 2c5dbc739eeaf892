#pragma once

// Inside the check: the parts findings are worded with.

#include "arbzg/ArbzgCheck.h"
#include "worktime/WorkTimes.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace ArbzgDetail {

// Room for what closes every finding's text: a blank and the longest
// paragraph, " (§ 11 Abs. 3 ArbZG).".
inline constexpr size_t kParagraphRoom = 24;

// The parts of a text as they stand: a literal without measuring it again, a
// date in its own ten characters.
template <size_t N> std::string_view Part(const char (&sz)[N]) {
    return {sz, N - 1};
}
template <size_t N> std::string_view Part(const std::array<char, N>& chars) {
    return {chars.data(), N};
}
inline std::string_view Part(std::string_view str) {
    return str;
}

// A finding's text is put together in one piece, its parts short enough to
// need no memory of their own, with room for its paragraph: the tool words
// thousands of them at a time.
template <typename... TParts> std::string Concat(const TParts&... parts) {
    const std::array<std::string_view, sizeof...(TParts)> views{Part(parts)...};
    size_t nSize = 0;
    for (const std::string_view view : views)
        nSize += view.size();
    std::string str;
    str.reserve(nSize + kParagraphRoom);
    str.resize(nSize);
    char* pOut = str.data();
    for (const std::string_view view : views) {
        // An empty part may have no characters to copy from at all.
        if (view.empty())
            continue;
        std::memcpy(pOut, view.data(), view.size());
        pOut += view.size();
    }
    return str;
}

// "05.03.2026" for days since 1970-01-01.
std::string DateText(int64_t nDay);
// "10:45", "0:05"; never negative.
std::string Duration(int64_t nMinutes);
// A limit as the Act words it: "10 Stunden", or "10:30 Stunden" for one of a
// collective agreement.
std::string LimitHours(int64_t nMinutes);
// A moment as the clock on the wall in Germany showed it, and its day.
std::string BerlinClock(int64_t nUtcMinutes, int64_t& nLocalDay);

// "05.03.2026: " and the parts.
template <typename... TParts> std::string Text(const SArbzgFinding& f, const TParts&... parts) {
    // A finding of the check is dated on a day of a month checked.
    if (f.nYear < 0 || f.nMonth < 0 || f.nDay < 0)
        return Concat(WorkDayText(f.nYear, f.nMonth, f.nDay), ": ", parts...);
    return Concat(WorkDayDigits(f.nYear, f.nMonth, f.nDay), ": ", parts...);
}

} // namespace ArbzgDetail
