/*
 * Holds the one table of the year's number columns and turns a YearSummary into the rows that the
 * outputs show. YearRows decides which columns each row fills and hands that choice to Cells,
 * which makes one cell per column; the text comes from YearCellText, which formats the integer
 * from YearColumnValue by the column's kind. The table's order is the order of the cells in a row,
 * so headings and cells are matched by position alone. Nothing here keeps state between calls.
 */
#include "year/YearColumns.h"

#include "csv/Csv.h"

#include <array>

namespace {

// The last field sorts a column into one of two rows: true puts it in the total row, false in the
// closing row. The size is fixed by hand: an entry removed without lowering 14 still compiles and
// leaves a last entry whose texts are null pointers.
constexpr std::array<YearColumn, 14> kColumns{{
    {EYearColumn::Target, EYearValueKind::Duration, "Soll", "Soll", "targetMinutes",
     "Sollzeit des Monats, in Stunden:Minuten", true},
    {EYearColumn::Worked, EYearValueKind::Duration, "Ist", "Ist", "workedMinutes",
     "gearbeitete Zeit aller Tageszeilen, in Stunden:Minuten", true},
    {EYearColumn::Balance, EYearValueKind::Duration, "Saldo", "Saldo", "balanceMinutes",
     "Ist minus Soll, in Stunden:Minuten; „kein Soll“ ohne Sollstunden", true},
    {EYearColumn::Cumulative, EYearValueKind::Duration, "Saldo kumuliert", "Kumuliert", "cumulativeMinutes",
     "Übertrag aus dem Vorjahr und Salden bis zu diesem Monat, in Stunden:Minuten", false},
    {EYearColumn::VacationDays, EYearValueKind::Count, "Urlaubstage", "Urlaub", "vacationDays",
     "Tage mit der Schicht ‚Urlaub'", true},
    {EYearColumn::SickDays, EYearValueKind::Count, "Krankheitstage", "Krank", "sickDays",
     "Tage mit der Schicht ‚Krank'", true},
    {EYearColumn::FreeDays, EYearValueKind::Count, "Freie Tage", "Frei", "freeDays",
     "Tage mit der Schicht ‚Frei'", true},
    {EYearColumn::NightShifts, EYearValueKind::Count, "Nachtschichten", "Nächte", "nightShifts",
     "Tage mit der Schicht ‚Nachtschicht' und Arbeitszeit", true},
    {EYearColumn::HolidayDays, EYearValueKind::Count, "Feiertage", "Feiertage", "holidayDays",
     "Tage mit Feiertagshäkchen", true},
    {EYearColumn::HolidayMinutes, EYearValueKind::Duration, "Feiertagsstunden", "Feiert.-Std.",
     "holidayMinutes", "Arbeitszeit an Tagen mit Feiertagshäkchen, in Stunden:Minuten", true},
    {EYearColumn::SundayMinutes, EYearValueKind::Duration, "Sonntagsstunden", "Sonnt.-Std.", "sundayMinutes",
     "Arbeitszeit an Sonntagen, in Stunden:Minuten", true},
    {EYearColumn::NightAllowance, EYearValueKind::Duration, "Nachtzuschlag", "Nachtzuschl.",
     "nightAllowanceMinutes", "Nachtschichten mal Zuschlag des Monats, in Stunden:Minuten", true},
    {EYearColumn::VacationRemaining, EYearValueKind::Decimal, "Resturlaub", "Resturlaub",
     "vacationRemaining", "laut Urlaubskonto des Monats, in Tagen", false},
    {EYearColumn::ArbzgFindings, EYearValueKind::Count, "ArbZG", "ArbZG", "arbzgFindings",
     "Hinweise nach dem Arbeitszeitgesetz im Monat, leer bei ausgeschalteter Prüfung", true},
}};

} // namespace

std::span<const YearColumn> YearColumns() {
    // The span points into a constant with static lifetime, so callers may keep it and its entries
    // without copying.
    return kColumns;
}

std::string YearColumnExplanation(const YearColumn& column, bool bShortHeader) {
    // The first operand has to be a std::string, since two C strings cannot be joined with +. With
    // the short heading, the vacation column starts with "Urlaub: " instead of "Urlaubstage: ".
    return std::string(bShortHeader ? column.m_szShortHeader : column.m_szHeader) + ": " + column.m_szMeaning;
}

std::string_view StatusKey(EMonthStatus eStatus) {
    switch (eStatus) {
    case EMonthStatus::Ok:
        return "ok";
    case EMonthStatus::Missing:
        return "missing";
    case EMonthStatus::Error:
        return "error";
    case EMonthStatus::Duplicate:
        return "duplicate";
    }
    // Reached only by a value that matches no case. Without a default label, a compiler that
    // checks switches can point out a status added later.
    return {};
}

std::string_view StatusText(EMonthStatus eStatus) {
    switch (eStatus) {
    case EMonthStatus::Ok:
        return "OK";
    case EMonthStatus::Missing:
        return "fehlt";
    case EMonthStatus::Error:
        return "Fehler";
    case EMonthStatus::Duplicate:
        return "doppelt";
    }
    return {};
}

// Returns the bare number without looking at m_bNoTarget or m_bArbzgNotCounted; YearCellText and
// AppendJsonFigures test those flags before they ask for it.
int64_t YearColumnValue(const YearFigures& f, EYearColumn eColumn) {
    switch (eColumn) {
    case EYearColumn::Target:
        return f.m_nTargetMinutes;
    case EYearColumn::Worked:
        return f.m_nWorkedMinutes;
    case EYearColumn::Balance:
        return f.m_nBalanceMinutes;
    case EYearColumn::Cumulative:
        return f.m_nCumulativeMinutes;
    case EYearColumn::VacationDays:
        return f.m_nVacationDays;
    case EYearColumn::SickDays:
        return f.m_nSickDays;
    case EYearColumn::FreeDays:
        return f.m_nFreeDays;
    case EYearColumn::NightShifts:
        return f.m_nNightShifts;
    case EYearColumn::HolidayDays:
        return f.m_nHolidayDays;
    case EYearColumn::HolidayMinutes:
        return f.m_nHolidayMinutes;
    case EYearColumn::SundayMinutes:
        return f.m_nSundayMinutes;
    case EYearColumn::NightAllowance:
        return f.m_nNightAllowanceMinutes;
    case EYearColumn::VacationRemaining:
        // The remainder is kept as optional text, which YearCellText reads directly; this 0 is not
        // a remainder of zero days.
        return 0;
    case EYearColumn::ArbzgFindings:
        return f.m_nArbzgFindings;
    }
    return 0;
}

std::string YearCellText(const YearFigures& figures, const YearColumn& column) {
    // Both exceptions must come before the switch, which goes by kind alone and would print the
    // balance or the findings as an ordinary number.
    if (column.m_eColumn == EYearColumn::Balance && figures.m_bNoTarget)
        return kYearNoTarget;
    if (column.m_eColumn == EYearColumn::ArbzgFindings && figures.m_bArbzgNotCounted)
        return kYearNotCounted;
    switch (column.m_eKind) {
    case EYearValueKind::Duration:
        return FormatHoursMinutes(YearColumnValue(figures, column.m_eColumn));
    case EYearValueKind::Count:
        return std::to_string(YearColumnValue(figures, column.m_eColumn));
    case EYearValueKind::Decimal:
        return GermanDecimal(figures.m_strVacationRemaining.value_or(std::string()));
    }
    return {};
}

namespace {

YearCell Cell(const YearFigures& figures, const YearColumn& column) {
    // Only durations can be marked negative: a balance of -90 minutes is, a count is not.
    return {YearCellText(figures, column),
            column.m_eKind == EYearValueKind::Duration && YearColumnValue(figures, column.m_eColumn) < 0};
}

// The cells of a row that shows only the columns chosen.
template <typename Shows> std::vector<YearCell> Cells(const YearFigures& figures, Shows shows) {
    std::vector<YearCell> cells;
    cells.reserve(YearColumns().size());
    // A hidden column still gets an empty cell, so that index i means the same column in every
    // row. FormatYearTable relies on this when it finds a cell's column by i % nColumns.
    for (const YearColumn& column : YearColumns())
        cells.push_back(shows(column) ? Cell(figures, column) : YearCell{});
    return cells;
}

} // namespace

std::vector<YearRow> YearRows(const YearSummary& summary) {
    std::vector<YearRow> rows;
    rows.reserve(summary.m_months.size() + 3); // the carry-over, the months, the total and the closing state
    // Without the check the column says nothing rather than zero.
    const auto checked = [&summary](const YearColumn& c) {
        return summary.m_bArbzgChecked || c.m_eColumn != EYearColumn::ArbzgFindings;
    };
    if (summary.m_bCarried) {
        // Only the running balance is set, and the filter below shows no other column, so the
        // zeros of the remaining figures do not appear. For the year 2024 the label ends in 2023.
        YearFigures carried;
        carried.m_nCumulativeMinutes = summary.m_nCarriedMinutes;
        rows.push_back({EYearRowKind::Carried, 0, kYearCarriedRow + std::to_string(summary.m_nYear - 1), "",
                        Cells(carried, [](const YearColumn& c) { return c.m_eColumn == EYearColumn::Cumulative; })});
    }
    for (const YearMonth& month : summary.m_months) {
        // A month that is not counted has no figures of its own; the running
        // balance still passes through it.
        const bool bCounted = month.m_eStatus == EMonthStatus::Ok;
        // FormatYearCsv uses this month number minus one as an index into m_months to find the
        // files and the message, so each month must stand at its own place there.
        rows.push_back({EYearRowKind::Month, month.m_nMonth, std::string(GermanMonthName(month.m_nMonth)),
                        std::string(StatusText(month.m_eStatus)),
                        Cells(month.m_figures, [bCounted, &checked](const YearColumn& c) {
                            // For a month with the status "fehlt" every cell but the cumulative
                            // one stays empty.
                            return (bCounted && checked(c)) || c.m_eColumn == EYearColumn::Cumulative;
                        })});
    }
    // The cumulative balance and the vacation remainder stay empty here, as adding up states would
    // mean nothing; the closing row takes them from the same m_total.
    rows.push_back(
        {EYearRowKind::Total, 0, kYearTotalRow, "",
         Cells(summary.m_total, [&checked](const YearColumn& c) { return c.m_bSums && checked(c); })});
    // 0 stands for no closing month, and the row is then labelled "Stand Dezember".
    const int nClosing = summary.m_nClosingMonth != 0 ? summary.m_nClosingMonth : 12;
    // This row carries a month number too, so a month row has to be recognised by its kind, not by
    // a number other than 0.
    rows.push_back({EYearRowKind::Closing, nClosing, kYearClosingRow + std::string(GermanMonthName(nClosing)), "",
                    Cells(summary.m_total, [](const YearColumn& c) { return !c.m_bSums; })});
    return rows;
}
