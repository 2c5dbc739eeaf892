#pragma once

#include "worktime/MonthRecord.h"

#include <string>

class CHoraluxDoc;

// The working-time record of a stored month (its month from DocumentMonth;
// nYear 0 when the sheet has none), and its texts for people and programs.
SMonthRecord DocumentTimeRecord(const CHoraluxDoc& doc);

// German, in columns: the month and the name, a row per day with times (a
// suggested break marked "*", a day whose form hours differ marked "≠"), the
// sum, then the refused days' messages.
std::string FormatTimesTable(const SMonthRecord& record);

// One JSON object, ending with a line break:
// {"month": "2026-03", "employee": …, "days": [one object per day with times],
//  "workedMinutes": …}. A day's "breakMinutes" is the entered break, or the
// suggestion when none was entered; a refused day has "error" and null figures.
std::string FormatTimesJson(const SMonthRecord& record);

// The table for spreadsheets (csv/Csv.h): a heading, a row per day with
// times, the "Summe" row.
std::string FormatTimesCsv(const SMonthRecord& record);

// "\"…\"" with the escapes JSON needs.
std::string JsonQuoted(std::string_view strText);
