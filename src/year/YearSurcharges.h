#pragma once

#include "surcharge/SurchargeMonth.h"
#include "year/YearSummary.h"

#include <optional>
#include <string>
#include <vector>

// The surcharges of the months a folder's year overview counts: the same
// files, the same choice of year, a month with two files counted in neither.
struct SFolderSurcharges {
    bool m_bOk = false;
    std::string m_strMessage; // why the folder could not be read
    YearSummary m_summary;    // which months count, and why the others do not
    std::vector<SMonthSurcharges> m_months; // the counted months, in order
    // Counted months whose working times are damaged: no figures are given for them.
    std::vector<std::string> m_timesDamaged;
};

// nYear 0: the latest year of the folder, or this year when no file has one.
SFolderSurcharges ScanFolderSurcharges(const std::string& strFolder, int nYear, int nCurrentYear,
                                       std::optional<EState> state, const SSurchargeSettings& settings);

// The same for a year already summed from the folder's files: only the
// counted months' files are read again.
SFolderSurcharges SurchargesOfCountedMonths(const std::string& strFolder, const YearSummary& summary,
                                            std::optional<EState> state, const SSurchargeSettings& settings);

// The surcharge of one counted month of the overview, or nullptr.
const SMonthSurcharges* SurchargesOfMonth(const SFolderSurcharges& folder, int nMonth);
