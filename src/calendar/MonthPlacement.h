#pragma once

#include <string_view>

// Which month of which year a file stands for.
struct MonthPlace {
    int m_nYear = 0; // 0: none found
    int m_nMonth = 0;
    bool operator==(const MonthPlace&) const = default;
};

// "Monday, March 01, 2010" (the weekday may be missing); none for anything else.
MonthPlace PlaceByLongDate(std::string_view strLongDate);

// The first "dd.mm.yyyy" in the label, wherever it stands ("01.03.2010  (Montag)").
MonthPlace PlaceByDayLabel(std::string_view strLabel);

// A year and a month in a file name: "2011-03", "2011_3", "03.2011", or a
// German or English month name with a year ("März 2011", "march-2011").
MonthPlace PlaceByFileName(std::string_view strName);
