#pragma once

#include "arbzg/ArbzgCheck.h"
#include "year/YearFolder.h"
#include "year/YearSummary.h"

#include <string>
#include <vector>

class CHoraluxDoc;

// What the check needs of a month: its days, placed in (nYear, nMonth).
SArbzgMonth ArbzgMonthFromDocument(const CHoraluxDoc& doc, int nYear, int nMonth);

// A file of the folder whose month the check could not count, and why: it
// did not load, has no month, shares its month with another file, or its
// working times are damaged.
struct SArbzgNotChecked {
    std::string m_strFile;
    std::string m_strReason;
    bool operator==(const SArbzgNotChecked&) const = default;
};

// Why a month with damaged working times is not checked.
inline constexpr char kArbzgTimesDamaged[] = "Arbeitszeiten beschädigt";

// A folder read once for both the year overview and the check: the overview's
// inputs (as ScanYearFolder gives them) and the months the check counts, those
// the overview counts too: placed, loaded, and the only file of their month;
// and, of those, the ones whose working times are whole. A month read as one
// without times would pass the check unseen.
struct SArbzgFolderScan {
    bool m_bOk = false;
    bool m_bCancelled = false;
    std::string m_strMessage;
    std::vector<YearMonthInput> m_inputs;
    std::vector<SArbzgMonth> m_months;
    std::vector<SArbzgNotChecked> m_notChecked; // in the order of the files' names
    // Of the months checked, each day whose times are refused: its file and
    // message (such a day is checked by the form's hours).
    std::vector<SArbzgNotChecked> m_refusedDays;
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
// counted month. A counted month the check could not read (its working times
// are damaged) says so in its message, so that its count of none is not
// taken for a month without findings.
void CountArbzgFindings(YearSummary& summary, const std::vector<SArbzgFinding>& findings,
                        const std::vector<SArbzgNotChecked>& notChecked = {});

// The months with `month` in place of whatever the folder holds for its month
// (the document on screen, or the file asked about, comes first).
std::vector<SArbzgMonth> WithMonth(std::vector<SArbzgMonth> months, const SArbzgMonth& month);

// The findings dated in one year (nMonth 0) or one month.
std::vector<SArbzgFinding> FindingsWithin(const std::vector<SArbzgFinding>& findings, int nYear, int nMonth = 0);
