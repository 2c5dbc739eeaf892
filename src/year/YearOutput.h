#pragma once

#include "year/YearSummary.h"

#include <string>
#include <string_view>

// The overview as text for people and programs; pure functions of the summary,
// so the command-line tool, the window's export and the tests share one path.

// German, aligned in columns: the rows of YearRows, then the files of months
// that are not counted and the files without a month.
// A JSON string literal of the text: bytes that are no UTF-8 become U+FFFD,
// and control, DEL, C1 and bidi-override characters are escaped, so the JSON
// can neither drive a terminal nor reorder what a reader sees.
std::string JsonString(std::string_view s);

std::string FormatYearTable(const YearSummary& summary);

// One JSON object, ending with a line break:
// {"year": …, "carriedMinutes": …, "months": [12 objects], "total": {…},
//  "unassigned": [{"file", "message"}]}; a month without target hours has the
// balance null, and a year not checked against the Working Hours Act has
// "arbzgFindings" null.
std::string FormatYearJson(const YearSummary& summary);

// The table for spreadsheets (see csv/Csv.h): a heading row, the rows of
// YearRows with files and remarks, then a row for each file without a month;
// durations as signed "h:mm".
std::string FormatYearCsv(const YearSummary& summary);
