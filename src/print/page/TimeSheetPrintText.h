#pragma once

#include <array>
#include <string>

struct CTimeSheetPrintData;

// The variable texts of the time-sheet page, rebuilt from scratch at every
// print.
struct TimeSheetPrintText {
    static constexpr int kDays = 31;
    static constexpr int kNoteLines = 3; // note lines printed under a day

    void Prepare(const CTimeSheetPrintData& data);

    std::string m_strHeader;
    std::array<std::string, kDays> m_strHours;
    std::array<std::string, kDays> m_strHolidayMark;
    std::array<std::array<std::string, kNoteLines>, kDays> m_strNoteLine;
    // Set when the line exists and is not empty; only flagged lines are printed.
    std::array<std::array<bool, kNoteLines>, kDays> m_bNoteLine{};
    std::string m_strTarget;
};
