#pragma once

#include "surcharge/SurchargeRules.h"

#include <QString>

#include <optional>

// The texts of the rules window's cells and back: "Mo Di Mi Do Fr Sa So
// Feiertag", "24.12. 31.12.", "20:00", "Nacht"/"Tag", "21,50". A reader gives
// nothing for a text it cannot take; the caller names the field.
QString DaysCellText(const SSurchargeRule& rule);
bool ReadDaysCell(const QString& text, SSurchargeRule& rule);
QString DatesCellText(const SSurchargeRule& rule);
bool ReadDatesCell(const QString& text, SSurchargeRule& rule);
QString KindCellText(ESurchargeKind eKind);
std::optional<ESurchargeKind> ReadKindCell(const QString& text);
QString ClockCellText(int nMinutes);
std::optional<int> ReadClockCell(const QString& text, bool bAsEnd);
QString WageCellText(int64_t nCents);
std::optional<int64_t> ReadWageCell(const QString& text);
QString MonthCellText(int nYear, int nMonth);
bool ReadMonthCell(const QString& text, SWageEntry& wage);
