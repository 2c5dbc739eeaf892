#pragma once

#include "calendar/MonthPlacement.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CHoraluxDoc;

// Why a month or a file is not counted; shown beside the file or as a tooltip.
namespace YearMessages {
inline constexpr char kMissing[] = "Keine Datei für diesen Monat.";
inline constexpr char kDuplicate[] = "Mehrere Dateien für diesen Monat: keine wird gezählt.";
inline constexpr char kNoDate[] =
    "Kein Datum: weder das lange Datum noch eine Tagesbezeichnung nennt den Monat.";
inline constexpr char kStoredTotalDiffers[] =
    "Die gespeicherte Summe passt nicht zu den Tageszeilen; gezählt sind die Tageszeilen.";
} // namespace YearMessages

// The year overview: what a folder of month files adds up to over one year,
// computed with the form's own arithmetic from the stored day rows.

// The figures of one month, and summed, of the year. Minutes are 64-bit like
// the form's sums, so that no entry a file can hold overflows them.
struct YearFigures {
    int64_t m_nTargetMinutes = 0;         // target hours × 60 + target minutes
    int64_t m_nWorkedMinutes = 0;         // all 31 rows, as the form's total counts them
    int64_t m_nBalanceMinutes = 0;        // worked − target; 0 without target hours
    int64_t m_nCumulativeMinutes = 0;     // the carry-over and the balances from January on
    int64_t m_nVacationDays = 0;          // days whose shift text is "Urlaub"
    int64_t m_nSickDays = 0;              // "Krank"
    int64_t m_nFreeDays = 0;              // "Frei"
    // A day with times: more than two hours of work between 23:00 and 06:00;
    // a day without: "Nachtschicht" with hours (year/YearClock.h).
    int64_t m_nNightShifts = 0;
    int64_t m_nHolidayDays = 0;           // days with the holiday mark ticked
    // Worked on those days, and on Sundays of the calendar: by the clock where
    // a day has times, else the day's hours.
    int64_t m_nHolidayMinutes = 0;
    int64_t m_nSundayMinutes = 0;
    int64_t m_nNightAllowanceMinutes = 0; // night shifts × the month's allowance
    // Findings of the check against the Working Hours Act dated in the month
    // (in the total: in the year); set by whoever ran the check, since it
    // needs the months around, and counted only where m_bArbzgChecked.
    int64_t m_nArbzgFindings = 0;
    // The month's working times are damaged: the check left it out, so its
    // count is no "no findings".
    bool m_bArbzgNotCounted = false;
    // The remainder of the vacation account as the vacation dialog shows it
    // ("21.5"); empty when the month keeps no account.
    std::optional<std::string> m_strVacationRemaining;
    // The stored total or balance text is not what the rows give: the file was
    // changed elsewhere or its totals were never refreshed.
    bool m_bStoredTotalDiffers = false;
    // The month has no target hours: the form compares nothing ("Keine
    // Sollstunden vorhanden!"), so it has no balance and adds none.
    bool m_bNoTarget = false;

    bool operator==(const YearFigures&) const = default;
};

// One file of the folder, reduced to what the overview needs, so that a folder
// of thousands of months does not keep thousands of documents in memory.
struct YearMonthInput {
    std::string m_strFile; // name within the folder
    bool m_bLoaded = false;
    std::string m_strMessage; // the load error, or why the file has no month
    int m_nYear = 0;          // 0: no month found
    int m_nMonth = 0;         // 1 to 12
    YearFigures m_figures;    // of a loaded file; balance and cumulative are left 0

    bool operator==(const YearMonthInput&) const = default;
};

// A loaded month: placed by its long date ("Monday, March 01, 2010"), else by
// the first day label that holds a date ("01.03.2010"); without either it has
// no month and m_strMessage says so. pMade, where given, receives the
// evaluations of the days its clock figures made.
struct SMonthEvaluations;
YearMonthInput MonthInputFromDocument(const CHoraluxDoc& doc, const std::string& strFile,
                                      SMonthEvaluations* pMade = nullptr);

// Which month a sheet stands for: its long date, else the first day label
// with a date; none (year 0) without either.
MonthPlace PlaceDocument(const CHoraluxDoc& doc);

// A file that did not load, with the load message: placed by what could be
// read of it before the damage (see PlaceDocument), else by a year and month
// in its name ("2011-03.hlx", "März 2011.hlx"), else it has no month.
YearMonthInput MonthInputFromError(const std::string& strFile, const std::string& strMessage,
                                   MonthPlace readable = {});

enum class EMonthStatus {
    Ok,        // one file, loaded and counted
    Missing,   // no file
    Error,     // the file does not load
    Duplicate, // two or more files: none is counted, so nothing counts twice
};

struct YearMonth {
    int m_nMonth = 0; // 1 to 12
    EMonthStatus m_eStatus = EMonthStatus::Missing;
    std::vector<std::string> m_strFiles; // names, sorted
    std::string m_strMessage;            // why the month is not counted, or a remark
    YearFigures m_figures;               // zero unless Ok, apart from the cumulative balance
};

struct YearUnassigned {
    std::string m_strFile;
    std::string m_strMessage;
    bool operator==(const YearUnassigned&) const = default;
};

struct YearSummary {
    int m_nYear = 0;
    std::array<YearMonth, 12> m_months;
    // Every figure summed over the counted months; the cumulative balance is
    // the year's balance, the vacation remainder that of the latest counted month.
    YearFigures m_total;
    // The closing balance of the year before, when the folder holds months of
    // it (itself carried on from the year before that); it starts every
    // running balance of this year.
    bool m_bCarried = false;
    int64_t m_nCarriedMinutes = 0;
    // The latest counted month (0: none), whose state the cumulative balance
    // and the vacation remainder of the total are.
    int m_nClosingMonth = 0;
    std::vector<YearUnassigned> m_unassigned; // files with no month, whatever the year
    std::vector<int> m_years;                 // every year some file belongs to, ascending
    // The months were checked against the Working Hours Act and the figures
    // carry the findings; otherwise (the check switched off) the column is
    // empty in every output, not a row of zeros that would read as "all well".
    bool m_bArbzgChecked = false;
};

// The years the files belong to, ascending, each once.
std::vector<int> YearsFound(const std::vector<YearMonthInput>& inputs);

// The latest of YearsFound, or 0 when no file has a month.
int LatestYear(const std::vector<YearMonthInput>& inputs);

YearSummary SummarizeYear(const std::vector<YearMonthInput>& inputs, int nYear);
