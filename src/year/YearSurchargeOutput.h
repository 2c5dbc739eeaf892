#pragma once

#include "year/YearSurcharges.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The surcharges in the year overview: per month the minutes of each rule
// and, with a wage, the amount and its tax-free part; the year's sums are
// those of the months, each month rounded once on its own.
struct SYearSurchargeRow {
    int nMonth = 0; // 0: the year's sum
    bool bCounted = false;
    std::vector<int64_t> minutes; // per rule
    bool bWage = false;           // some month of the row had a wage
    bool bHasTimes = false;       // some month of the row has working times
    int64_t nAmountCents = 0;
    int64_t nTaxFreeCents = 0;
};

struct SYearSurcharges {
    int nYear = 0;
    std::vector<SSurchargeRule> rules;
    std::array<SYearSurchargeRow, 12> months;
    SYearSurchargeRow total;
};

// The twelve months, then the year's sum: the rows of every output.
std::vector<const SYearSurchargeRow*> YearSurchargeRows(const SYearSurcharges& year);

SYearSurcharges SummarizeYearSurcharges(const SFolderSurcharges& folder, const std::vector<SSurchargeRule>& rules);

// Under the overview's table: "Zuschläge <year>" and a row per month.
std::string FormatYearSurchargeTable(const SYearSurcharges& year);
// A second table after the overview's CSV: heading, 12 months, "Summe".
std::string FormatYearSurchargeCsv(const SYearSurcharges& year);
// The overview's JSON with "zuschlaege": {"rules": […], "months": [{"month",
// "counted", "minutes": {id: …}, "amountCents", "taxFreeCents"}], "total": {…}}
// added as its last key.
std::string AddYearSurchargeJson(const std::string& strYearJson, const SYearSurcharges& year);
