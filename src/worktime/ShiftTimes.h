#pragma once

#include "worktime/WorkTimes.h"

#include <array>
#include <string>
#include <vector>

// The usual times of a shift, kept by the user per shift name ("Frühschicht":
// 06:00 to 14:00, break 30), so a month planned by shifts gets its times in
// one step.
struct SShiftTimes {
    std::string strShift; // as the shift box shows it, without surrounding blanks
    SDayTimes times;
    bool operator==(const SShiftTimes&) const = default;
};

// The entry for a day's shift text: matched without the blanks around it and
// without regard to case, as users type shift names both ways; nullptr if none.
const SShiftTimes* FindShiftTimes(const std::vector<SShiftTimes>& table, const std::string& strShift);

// Fills every day 1..nDays that has no times yet from its shift's entry; days
// that already hold anything (a break alone counts) are left as they are.
// Returns the days filled, in order.
std::vector<int> FillFromShifts(SMonthTimes& times, const std::array<std::string, 31>& shifts, int nDays,
                                const std::vector<SShiftTimes>& table);
