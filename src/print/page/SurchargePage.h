#pragma once

#include "print/page/PrintPage.h"
#include "surcharge/SurchargeMonth.h"

#include <string>

// The Zuschlagsübersicht of one month on one A4 portrait page: the heading,
// a row per listed day (date, weekday, day class, minutes of each rule that
// has any in the month), the month's sums per rule with rate, amount,
// tax-free, free of social insurance and taxable, the wage used, the notes,
// and the line that says what the figures are.
CPrintPage ComposeSurchargePage(const SMonthSurcharges& month, const std::string& strPrintDate);

inline constexpr const char* kSurchargeDisclaimer = "Berechnet nach den eingetragenen Regeln; ohne Gewähr.";
