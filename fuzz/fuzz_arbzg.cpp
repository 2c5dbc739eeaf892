// The check against the Working Hours Act on arbitrary bytes: the input as
// month files in memory (see FuzzMonths.h), read as the folder reader reads
// files and checked with the Act's limits in a state picked by the input.
// Besides crashes and undefined behaviour it checks that the check counts
// only months the overview counts, that the findings come in date order (a
// day's in the order of the rules), each dated on a day of a month checked,
// and each worded with its date first and its paragraph last.

#include "FindingChecks.h"
#include "FuzzMonths.h"

#include "arbzg/ArbzgCheck.h"
#include "arbzg/ArbzgFolder.h"
#include "holidays/States.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    const std::vector<SMonthBytes> months = MonthsOfInput(pData, nSize);
    const SArbzgFolderScan scan = ScanArbzgMonths(months);
    if (!scan.m_bOk || scan.m_inputs.size() != months.size() || scan.m_months.size() > months.size())
        std::abort();
    std::set<int64_t> known;
    for (const SArbzgMonth& m : scan.m_months) {
        const bool bCounted = std::any_of(scan.m_inputs.begin(), scan.m_inputs.end(), [&](const YearMonthInput& i) {
            return i.m_bLoaded && i.m_nYear == m.nYear && i.m_nMonth == m.nMonth;
        });
        if (!bCounted || !known.insert(int64_t(m.nYear) * 12 + m.nMonth - 1).second)
            std::abort();
    }

    const uint8_t nState = nSize > 0 ? pData[nSize - 1] : 0;
    const std::optional<EState> eState =
        nState < kStateCount ? std::optional<EState>(static_cast<EState>(nState)) : std::nullopt;
    const std::vector<SArbzgFinding> findings = CheckWorkingHoursAct(scan.m_months, SArbzgLimits{}, eState);
    CheckFindings(findings, known);
    return 0;
}
