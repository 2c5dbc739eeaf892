#pragma once

#include "print/page/PrintPage.h"

#include <string>

struct YearSummary;

// The year overview on one A4 landscape page: green header "HORALUX -
// JAHRESÜBERSICHT " with the year, the print date at the top left, the table of
// the twelve months with the "Summe" row, and below it the chart: a bar per
// month for its balance (green over, red under the target) and a line through
// the cumulative balance. strPrintDate is PrintDateText() of the moment of
// printing.
CPrintPage ComposeYearPage(const YearSummary& summary, const std::string& strPrintDate);

inline constexpr char kYearPageHeader[] = "HORALUX - JAHRESÜBERSICHT ";
