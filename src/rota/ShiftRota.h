#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

class CHoraluxDoc;

// A repeating sequence of shifts (Frühschicht, Frühschicht, Spätschicht, ...)
// laid over the days of a month. Positions count from 0.

struct SRotaSequence {
    std::string strName;
    std::vector<std::string> shifts;
    bool operator==(const SRotaSequence&) const = default;
};

struct SRotaFill {
    int nDay; // 1 to 31
    std::string strShift;
    bool operator==(const SRotaFill&) const = default;
};

// The shifts for the days nStartDay to nLastDay: day nStartDay gets the entry
// at nStartPosition, each following day the next one, round and round. A day
// whose shift box holds text is left out unless bOverwrite; the blank list
// entry counts as empty. Nothing for an empty sequence or a start beyond the end.
std::vector<SRotaFill> PlanRota(const std::vector<std::string>& sequence, int nStartDay, int nStartPosition,
                                int nLastDay, const std::array<std::string, 31>& currentShifts,
                                bool bOverwrite);

// Where the sequence stands on the first day of a month whose previous month
// ended with these shifts: the last days of that month (a whole round of the
// sequence, or the whole month if shorter) must follow the sequence. Nothing
// when they do not, or when they allow more than one continuation.
std::optional<int> ContinuedPosition(const std::vector<std::string>& sequence,
                                     const std::array<std::string, 31>& previousShifts, int nPreviousDays);

// The month before (year, month).
struct SYearMonth {
    int nYear;
    int nMonth;
};
SYearMonth PreviousMonth(int nYear, int nMonth);

// The first "*.hlx" file (by name) of a folder that loads and stands for the
// given month; false when there is none.
bool FindMonthDocument(const std::string& strFolder, int nYear, int nMonth, CHoraluxDoc& doc,
                       std::string& strFile);
