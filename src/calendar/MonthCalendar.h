#pragma once

#include <array>
#include <string>
#include <vector>

#include "calendar/DateText.h"

// Day labels and the calendar state derived from them. The weekday of every day
// is counted on from the weekday of the first; the month's length comes from the
// English month name in the long date text alone (February always keeps day 29).

using DayLabels = std::array<std::string, 31>;

// The two texts the date dialog derives from a picked date.
std::string DateWeekdayText(const CDateTime& date); // "01.03.2010   (Monday)"
std::string LongDateText(const CDateTime& date);    // "Monday, March 01, 2010"

// Builds the 31 labels for a picked date from the dialog's weekday text.
// Returns false when the date is not the first of a month: then label 1 reads
// "Falsches Datum!" and labels 2 to 31 are empty. If the weekday text names no
// weekday, label 1 gets no suffix and labels 2 to 31 keep what they held.
bool BuildDayLabels(const CDateTime& date, const std::string& strDateWeekday, DayLabels& labels);

// Empties g_strHasDay30, g_strHasDay31 and every entry of g_strWeekend.
void ClearCalendarState();

// Marks in g_strWeekend the days whose label names a Saturday or a Sunday.
// Only ever sets entries; callers clear them first.
void ApplyWeekendRule(const DayLabels& labels);

// One control of rows 30 and 31 to show or hide.
struct CRowVisibility {
    int m_nControlId;
    bool m_bShow;
    bool operator==(const CRowVisibility&) const = default;
};

// The days a month lacks, as the flags g_strHasDay30 and g_strHasDay31 read
// ("NEIN" for a day the month lacks, "" otherwise).
struct CMonthEnd {
    std::string m_strHasDay30;
    std::string m_strHasDay31;
    bool operator==(const CMonthEnd&) const = default;
};

// The month end named in a long date, without touching the calendar state:
// what ApplyMonthRowRule leaves in the flags after ClearCalendarState.
CMonthEnd MonthEndOf(const std::string& strLongDate);

// Applies the month length named in g_strLongDate to the calendar state and
// returns the controls of rows 31 and 30, in the order they are to be shown or
// hidden. Without a month name in the text nothing changes and the list is empty.
std::vector<CRowVisibility> ApplyMonthRowRule();

// How many day rows the form shows for a long date text by the same rule: 29
// for February (every year), 30 or 31 by the month, 31 when the text names no
// month, as then no row is hidden.
int ShownDayRows(const std::string& strLongDate);

// The controls of rows 31 and 30: label, hours, minutes, holiday, shift, notes.
inline constexpr std::array<int, 6> kRow31Controls = {1231, 1161, 1162, 1163, 1164, 1200};
inline constexpr std::array<int, 6> kRow30Controls = {1230, 1080, 1094, 1108, 1122, 1199};
