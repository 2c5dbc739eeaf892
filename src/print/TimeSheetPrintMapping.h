#pragma once

#include "calendar/MonthCalendar.h"
#include "print/page/TimeSheetPrintData.h"

#include <QString>

#include <string>

// The one mapping from a month's values to the time-sheet print data. Two
// sources print: the form (the view's members, its vacation copy, the balance
// sign and month end of the month on screen) and a stored document (its own
// members; the month end from its long date). Both name the shared values
// alike (m_strDayLabel, m_nHours, ...), so a field added here reaches both.
// The note lines are left to the caller: each source breaks them its own way.

inline std::string PrintText(const std::string& text) {
    return text;
}
inline std::string PrintText(const QString& text) {
    return text.toStdString();
}

// What the two sources keep outside the shared members.
struct CTimeSheetPrintContext {
    std::string m_strTitle;
    std::string m_strBalanceSign;
    CMonthEnd m_monthEnd;
};

template <class TValues, class TVacation>
CTimeSheetPrintData MakeTimeSheetPrintData(const TValues& values, const TVacation& vacation,
                                           const CTimeSheetPrintContext& context) {
    CTimeSheetPrintData data;
    data.m_strTitle = context.m_strTitle;
    for (int d = 0; d < CTimeSheetPrintData::kDays; ++d) {
        data.m_strDayLabel[d] = PrintText(values.m_strDayLabel[d]);
        data.m_nHours[d] = values.m_nHours[d];
        data.m_nMinutes[d] = values.m_nMinutes[d];
        data.m_bHoliday[d] = static_cast<int>(values.m_bHoliday[d]);
        data.m_strShift[d] = PrintText(values.m_strShift[d]);
    }
    data.m_strHasDay30 = context.m_monthEnd.m_strHasDay30;
    data.m_strHasDay31 = context.m_monthEnd.m_strHasDay31;
    data.m_nTargetHours = values.m_nTargetHours;
    data.m_nTargetMinutes = values.m_nTargetMinutes;
    data.m_strTotalTime = PrintText(values.m_strTotalTime);
    data.m_strBalance = PrintText(values.m_strBalance);
    data.m_strBalanceSign = context.m_strBalanceSign;
    for (int i = 0; i < CTimeSheetPrintData::kVacationEntries; ++i)
        data.m_strVacation[i] = PrintText(vacation[i]);
    return data;
}
