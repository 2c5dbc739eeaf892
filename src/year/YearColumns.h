#pragma once

#include "calendar/DateText.h"
#include "csv/Csv.h"
#include "year/YearSummary.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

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
    ArbzgFindings,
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
    const char* m_szMeaning; // what it counts and in which unit, after the heading and ": "
    // The "Summe" row adds it up; otherwise it is a state at the end of the
    // year, shown in the row of the latest counted month's state.
    bool m_bSums;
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
inline constexpr char kYearCarriedRow[] = "Übertrag aus "; // and the year before
inline constexpr char kYearClosingRow[] = "Stand ";        // and the month
inline constexpr char kYearUnassignedRow[] = "Ohne Monat";
// A month without target hours has no balance.
inline constexpr char kYearNoTarget[] = "kein Soll";
// The findings' cell of a month the check could not count.
inline constexpr char kYearNotCounted[] = "–";

// The chart of the months, printed and in the window: its title and the
// names of the bars over and under the target.
inline constexpr char kYearChartTitle[] = "Saldo je Monat und kumuliert (Stunden)";
inline constexpr char kYearChartOver[] = "Monatssaldo über Soll";
inline constexpr char kYearChartUnder[] = "Monatssaldo unter Soll";


// "ok", "missing", "error", "duplicate": the words of the JSON output.
std::string_view StatusKey(EMonthStatus eStatus);
// The same in German for people: "OK", "fehlt", "Fehler", "doppelt".
std::string_view StatusText(EMonthStatus eStatus);

// "Urlaubstage: Tage mit der Schicht ‚Urlaub'": the heading (or the page's
// short heading) and what the column counts.
std::string YearColumnExplanation(const YearColumn& column, bool bShortHeader = false);

// The value of a column as an integer (minutes or a count); the vacation
// remainder has none and gives 0.
int64_t YearColumnValue(const YearFigures& figures, EYearColumn eColumn);

// The cell as people read it: "h:mm", a whole number, or the remainder with a
// decimal comma ("" when there is no account); "kein Soll" for the balance of
// a month without target hours; "–" for the findings of a month not checked.
std::string YearCellText(const YearFigures& figures, const YearColumn& column);

// The rows every view of the year shows, top to bottom: the carry-over from the
// year before (when the folder has it), the twelve months, "Summe" with the
// sums only, and the state after the latest counted month ("Stand Dezember":
// the cumulative balance and the vacation remainder).
enum class EYearRowKind { Carried, Month, Total, Closing };

struct YearCell {
    std::string m_strText; // "" where the row has no value for the column
    bool m_bNegative = false;
};

struct YearRow {
    EYearRowKind m_eKind = EYearRowKind::Month;
    int m_nMonth = 0; // month rows: 1 to 12
    std::string m_strLabel;
    std::string m_strStatus; // month rows
    std::vector<YearCell> m_cells; // one for each of YearColumns()
};

std::vector<YearRow> YearRows(const YearSummary& summary);
