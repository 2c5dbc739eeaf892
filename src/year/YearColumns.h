#pragma once

#include "csv/Csv.h"
#include "year/YearSummary.h"

#include <span>
#include <string>
#include <string_view>

// The columns of the overview in their order, one table for every output: the
// printed page, the text table, the CSV file, the JSON keys and the window.

enum class EYearColumn {
    Target,
    Worked,
    Balance,
    Cumulative,
    VacationDays,
    SickDays,
    FreeDays,
    NightShifts,
    HolidayDays,
    HolidayMinutes,
    SundayMinutes,
    NightAllowance,
    VacationRemaining,
};

enum class EYearValueKind {
    Duration, // minutes, shown as "h:mm"
    Count,    // whole days or shifts
    Decimal,  // the vacation remainder, one decimal place
};

struct YearColumn {
    EYearColumn m_eColumn;
    EYearValueKind m_eKind;
    const char* m_szHeader;      // German heading of the table, the CSV and the window
    const char* m_szShortHeader; // for the narrow columns of the printed page
    const char* m_szJsonKey;
};

// The number columns, left to right. The month and status columns come before
// them in every table.
std::span<const YearColumn> YearColumns();

// Headings of the two leading columns and of the total row.
inline constexpr char kYearMonthHeader[] = "Monat";
inline constexpr char kYearStatusHeader[] = "Status";
inline constexpr char kYearFilesHeader[] = "Dateien";
inline constexpr char kYearMessageHeader[] = "Hinweis";
inline constexpr const char* kYearTotalRow = kCsvTotalRow;

// The chart of the months, printed and in the window: its title and the
// names of the bars over and under the target.
inline constexpr char kYearChartTitle[] = "Saldo je Monat und kumuliert (Stunden)";
inline constexpr char kYearChartOver[] = "Monatssaldo über Soll";
inline constexpr char kYearChartUnder[] = "Monatssaldo unter Soll";

// "Januar" … "Dezember".
std::string_view GermanMonthName(int nMonth);

// "ok", "missing", "error", "duplicate": the words of the JSON output.
std::string_view StatusKey(EMonthStatus eStatus);
// The same in German for people: "OK", "fehlt", "Fehler", "doppelt".
std::string_view StatusText(EMonthStatus eStatus);

// The value of a column as an integer (minutes or a count); the vacation
// remainder has none and gives 0.
int64_t YearColumnValue(const YearFigures& figures, EYearColumn eColumn);

// The cell as people read it: "h:mm", a whole number, or the remainder with a
// point ("" when there is no account).
std::string YearCellText(const YearFigures& figures, const YearColumn& column);
