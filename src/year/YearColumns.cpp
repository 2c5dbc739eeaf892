#include "year/YearColumns.h"

#include "csv/Csv.h"

#include <array>

namespace {

constexpr std::array<YearColumn, 13> kColumns{{
    {EYearColumn::Target, EYearValueKind::Duration, "Soll", "Soll", "targetMinutes"},
    {EYearColumn::Worked, EYearValueKind::Duration, "Ist", "Ist", "workedMinutes"},
    {EYearColumn::Balance, EYearValueKind::Duration, "Saldo", "Saldo", "balanceMinutes"},
    {EYearColumn::Cumulative, EYearValueKind::Duration, "Saldo kumuliert", "Kumuliert", "cumulativeMinutes"},
    {EYearColumn::VacationDays, EYearValueKind::Count, "Urlaubstage", "Urlaub", "vacationDays"},
    {EYearColumn::SickDays, EYearValueKind::Count, "Krankheitstage", "Krank", "sickDays"},
    {EYearColumn::FreeDays, EYearValueKind::Count, "Freie Tage", "Frei", "freeDays"},
    {EYearColumn::NightShifts, EYearValueKind::Count, "Nachtschichten", "Nächte", "nightShifts"},
    {EYearColumn::HolidayDays, EYearValueKind::Count, "Feiertage", "Feiertage", "holidayDays"},
    {EYearColumn::HolidayMinutes, EYearValueKind::Duration, "Feiertagsstunden", "Feiert.-Std.",
     "holidayMinutes"},
    {EYearColumn::SundayMinutes, EYearValueKind::Duration, "Sonntagsstunden", "Sonnt.-Std.", "sundayMinutes"},
    {EYearColumn::NightAllowance, EYearValueKind::Duration, "Nachtzuschlag", "Nachtzuschl.",
     "nightAllowanceMinutes"},
    {EYearColumn::VacationRemaining, EYearValueKind::Decimal, "Resturlaub", "Resturlaub",
     "vacationRemaining"},
}};

constexpr std::array<std::string_view, 12> kGermanMonths = {"Januar",    "Februar", "März",     "April",
                                                            "Mai",       "Juni",    "Juli",     "August",
                                                            "September", "Oktober", "November", "Dezember"};

} // namespace

std::span<const YearColumn> YearColumns() {
    return kColumns;
}

std::string_view GermanMonthName(int nMonth) {
    return nMonth >= 1 && nMonth <= 12 ? kGermanMonths[nMonth - 1] : std::string_view();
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
        return 0;
    }
    return 0;
}

std::string YearCellText(const YearFigures& figures, const YearColumn& column) {
    switch (column.m_eKind) {
    case EYearValueKind::Duration:
        return FormatHoursMinutes(YearColumnValue(figures, column.m_eColumn));
    case EYearValueKind::Count:
        return std::to_string(YearColumnValue(figures, column.m_eColumn));
    case EYearValueKind::Decimal:
        return figures.m_strVacationRemaining.value_or(std::string());
    }
    return {};
}
