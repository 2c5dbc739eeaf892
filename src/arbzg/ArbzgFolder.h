#pragma once

#include "arbzg/ArbzgCheck.h"
#include "year/YearFolder.h"
#include "year/YearSummary.h"

#include <string>
#include <vector>

class CHoraluxDoc;

// What the check needs of a month: its days, placed in (nYear, nMonth).
SArbzgMonth ArbzgMonthFromDocument(const CHoraluxDoc& doc, int nYear, int nMonth);

// A folder read once for both the year overview and the check: the overview's
// inputs (as ScanYearFolder gives them) and the months the check counts, those
// the overview counts too: placed, loaded, and the only file of their month.
struct SArbzgFolderScan {
    bool m_bOk = false;
    bool m_bCancelled = false;
    std::string m_strMessage;
    std::vector<YearMonthInput> m_inputs;
    std::vector<SArbzgMonth> m_months;
};

// strLeaveOut: a file of the folder not to count, as the month on screen
// stands for it (its month may have changed since it was stored).
SArbzgFolderScan ScanArbzgFolder(const std::string& strFolder, const YearScanProgress& progress = {},
                                 const std::string& strLeaveOut = {});
// The same for months given as bytes (see ScanYearMonths).
SArbzgFolderScan ScanArbzgMonths(const std::vector<SMonthBytes>& months, const YearScanProgress& progress = {},
                                 const std::string& strLeaveOut = {});

// The year overview's column: each counted month of the summary gets the
// number of findings dated in it, the total those of the year, and the
// summary is marked as checked. The findings are those of the folder's months
// (SArbzgFolderScan::m_months), so every finding of the year falls in a
// counted month.
void CountArbzgFindings(YearSummary& summary, const std::vector<SArbzgFinding>& findings);

// The months with `month` in place of whatever the folder holds for its month
// (the document on screen, or the file asked about, comes first).
std::vector<SArbzgMonth> WithMonth(std::vector<SArbzgMonth> months, const SArbzgMonth& month);

// The findings dated in one year (nMonth 0) or one month.
std::vector<SArbzgFinding> FindingsWithin(const std::vector<SArbzgFinding>& findings, int nYear, int nMonth = 0);
