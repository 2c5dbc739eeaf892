/*
 * Gives days without times the usual times of their shift. FillFromShifts asks FindShiftTimes for
 * each such day, which compares names trimmed and without regard to case, and copies the entry
 * found.
 */
#include "worktime/ShiftTimes.h"

#include <algorithm>
#include <cctype>

namespace {
std::string TrimmedName(const std::string& s) {
    // Taken as unsigned char because isspace is undefined for negative values, which UTF-8 bytes
    // can be in a plain char.
    const auto bBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(s.begin(), s.end(), bBlank);
    // base() points just past the last character that is not blank. For a text of blanks, first is
    // the end and last the beginning, so the test below yields an empty name.
    const auto last = std::find_if_not(s.rbegin(), s.rend(), bBlank).base();
    return first < last ? std::string(first, last) : std::string();
}

// ASCII case only: umlauts in UTF-8 stay as typed, which is how the shift
// lists spell them anyway.
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}
} // namespace

const SShiftTimes* FindShiftTimes(const std::vector<SShiftTimes>& table, const std::string& strShift) {
    const std::string name = TrimmedName(strShift);
    // A day without a shift must not match an entry whose name is blank.
    if (name.empty())
        return nullptr;
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&name](const SShiftTimes& e) { return SameName(TrimmedName(e.strShift), name); });
    // The first match wins. The pointer leads into the caller's table and holds only while that
    // table is unchanged.
    return it == table.end() ? nullptr : &*it;
}

std::vector<int> FillFromShifts(SMonthTimes& times, const std::array<std::string, 31>& shifts, int nDays,
                                const std::vector<SShiftTimes>& table) {
    std::vector<int> filled;
    for (int d = 1; d <= std::clamp(nDays, 0, SMonthTimes::kDays); ++d) {
        SDayTimes& day = times.days[size_t(d - 1)];
        if (day.HasTimes())
            continue;
        const SShiftTimes* pEntry = FindShiftTimes(table, shifts[size_t(d - 1)]);
        // An entry without times is passed over, so its day is not reported as filled.
        if (!pEntry || !pEntry->times.HasTimes())
            continue;
        day = pEntry->times;
        filled.push_back(d);
    }
    return filled;
}
