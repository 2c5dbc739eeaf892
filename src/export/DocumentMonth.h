#pragma once

#include "calendar/MonthPlacement.h"

#include <string>
#include <string_view>

class CHoraluxDoc;

// The month a time sheet stands for: by its long date text, else by the date
// in the label of day 1. None (year 0) for a sheet whose month was never chosen.
MonthPlace DocumentMonth(const CHoraluxDoc& doc);

// Said when a command needs the month of a sheet that has none.
extern const char* const kNoMonthMessage;

// The date and the German weekday a day label shows: " 01.03.2010  (Montag)"
// and "01.03.2010   Montag" give "01.03.2010" and "Montag"; parts the label
// lacks stay empty.
struct SLabelParts {
    std::string strDate;
    std::string strWeekday;
};
SLabelParts SplitDayLabel(const std::string& strLabel);

// A shift text without the blanks around it: the list's blank entry is empty.
// A view into strShift, which must outlive it.
std::string_view ShiftText(const std::string& strShift);
std::string_view ShiftText(const std::string&& strShift) = delete;
