#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Tables for spreadsheets as German users open them: UTF-8 with a byte-order
// mark (without it a spreadsheet reads the umlauts as Latin-1), ";" between
// fields (the comma is the German decimal sign), RFC 4180 quoting and CRLF
// line ends.

inline constexpr std::string_view kCsvByteOrderMark = "\xEF\xBB\xBF";
inline constexpr char kCsvSeparator = ';';
inline constexpr std::string_view kCsvLineEnd = "\r\n";

// The first cell of a total row, in the month's table as in the year's.
inline constexpr char kCsvTotalRow[] = "Summe";

// The field as it stands, or in double quotes with inner quotes doubled when it
// holds the separator, a quote, a line break or blanks at either end.
std::string CsvField(std::string_view strText);

// A cell of text from a file or a person (a note, a shift, a file name, a
// message) as a spreadsheet must take it: one that begins with "=", "+", "-",
// "@", a tab or a carriage return would be read as a formula and run (a live
// link, a call of another program), so it gets a leading apostrophe, the
// common mark of "text, not formula". Computed numbers and durations ("-3:15")
// never pass through here.
std::string CsvText(std::string_view strText);
// The same in room the caller keeps from cell to cell: strText itself when it
// needs no mark, else strRoom.
std::string_view CsvTextIn(std::string_view strText, std::string& strRoom);

// The fields quoted as needed, joined by the separator, ended by CRLF.
std::string CsvRow(const std::vector<std::string>& fields);
// The same row onto the end of out. Field i with bit i of nPlain set is a
// figure or a word of the program's own ("-3:15", "08:00", "ja"), which never
// needs quotes: it is written as it is, without looking at it.
void AppendCsvRow(std::string& out, std::span<const std::string_view> fields, uint32_t nPlain = 0);

// A signed duration in minutes as hours and two-digit minutes: 195 is "3:15",
// -195 is "-3:15", 0 is "0:00". Every int64 value is written exactly.
std::string FormatHoursMinutes(int64_t nMinutes);

// A decimal number with a point as the German text: "21.5" becomes "21,5".
std::string GermanDecimal(std::string_view strPointDecimal);
