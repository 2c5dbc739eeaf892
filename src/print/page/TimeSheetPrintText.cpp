/*
 * Turns the print data into the finished texts of the time-sheet page: header, hours, holiday
 * marks, notes and target. Prepare must run before the page is composed.
 */
#include "print/page/TimeSheetPrintText.h"

#include "print/page/TimeSheetPrintData.h"

#include <cstdio>

namespace {

std::string FormatTwo(const char* pszFormat, int nFirst, int nSecond) {
    char buffer[64] = {};
    const int nLength = std::snprintf(buffer, sizeof buffer, pszFormat, nFirst, nSecond);
    // snprintf returns the untruncated length, so the formats must stay below 64 characters; the
    // longest here, with two 11-character ints, needs 42.
    return std::string(buffer, nLength > 0 ? static_cast<size_t>(nLength) : 0);
}

} // namespace

void TimeSheetPrintText::Prepare(const CTimeSheetPrintData& data) {
    *this = TimeSheetPrintText();
    m_strHeader = "HORALUX - " + data.m_strTitle;

    for (int d = 0; d < kDays; ++d) {
        const auto& lines = data.m_strNoteDisplayLines[d];
        for (int i = 0; i < kNoteLines; ++i) {
            // Display lines past the third are dropped.
            if (i < static_cast<int>(lines.size()))
                m_strNoteLine[d][i] = lines[i];
            m_bNoteLine[d][i] = !m_strNoteLine[d][i].empty();
        }
    }
    for (int d = 0; d < kDays; ++d)
        m_strHours[d] = FormatTwo("Std: %d  Min: %d", data.m_nHours[d], data.m_nMinutes[d]);
    for (int d = 0; d < kDays; ++d)
        m_strHolidayMark[d] = data.m_bHoliday[d] == 1 ? "FT" : "";
    m_strTarget = FormatTwo("Stunden: %d  Minuten: %d", data.m_nTargetHours, data.m_nTargetMinutes);
}
