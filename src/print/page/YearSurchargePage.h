#pragma once

#include "print/page/PrintPage.h"
#include "year/YearSurchargeOutput.h"

#include <string>

// The surcharges of the year overview on one A4 landscape page, printed after
// the overview's own: a row per month and the year's sum, the minutes of each
// rule, the amount and its tax-free part.
CPrintPage ComposeYearSurchargePage(const SYearSurcharges& year, const std::string& strPrintDate);
