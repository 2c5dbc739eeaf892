#pragma once

#include <array>
#include <string>
#include <vector>

// What the time-sheet print-out needs of the view, read after the form's
// controls have been read into the view's fields. Texts are UTF-8.
struct CTimeSheetPrintData {
    static constexpr int kDays = 31;
    static constexpr int kVacationEntries = 14; // allowance, January to December, remainder

    std::string m_strTitle; // the document's title
    std::array<std::string, kDays> m_strDayLabel;
    std::array<int, kDays> m_nHours{};
    std::array<int, kDays> m_nMinutes{};
    std::array<int, kDays> m_bHoliday{}; // check state, 1 when ticked
    std::array<std::string, kDays> m_strShift;
    // Each note as the day-notes box shows it, one entry per display line.
    std::array<std::vector<std::string>, kDays> m_strNoteDisplayLines;
    std::string m_strHasDay30; // "NEIN" when the month lacks day 30
    std::string m_strHasDay31;
    int m_nTargetHours = 0;
    int m_nTargetMinutes = 0;
    std::string m_strTotalTime;
    std::string m_strBalance;
    std::string m_strBalanceSign; // "Plus", "Minus" or ""
    std::array<std::string, kVacationEntries> m_strVacation;
};
