/*
 * Lays a repeating shift sequence over a month's days and works out where it stands when a month
 * continues the one before. PlanRota only returns the entries to fill in and leaves applying them
 * to the caller. PreviousMonth and FindMonthDocument can supply the earlier month, whose shifts
 * ContinuedPosition matches to give a start position for PlanRota.
 */
#include "rota/ShiftRota.h"

#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"
#include "export/DocumentMonth.h"
#include "year/YearFolder.h"

#include <algorithm>

namespace {

// In C++ the remainder keeps the sign of the dividend, so -1 over 4 gives -1 and is lifted to 3.
// nSize must be above 0.
int Wrap(long long n, int nSize) {
    const long long m = n % nSize;
    return int(m < 0 ? m + nSize : m);
}

} // namespace

std::vector<SRotaFill> PlanRota(const std::vector<std::string>& sequence, int nStartDay, int nStartPosition,
                                int nLastDay, const std::array<std::string, 31>& currentShifts,
                                bool bOverwrite) {
    std::vector<SRotaFill> fills;
    if (sequence.empty() || nStartDay < 1)
        return fills;
    const int nSize = int(sequence.size());
    for (int nDay = nStartDay; nDay <= nLastDay && nDay <= 31; ++nDay) {
        if (!bOverwrite && !ShiftText(currentShifts[nDay - 1]).empty())
            continue;
        // The position follows the day, not the number of fills, so a skipped day still uses up
        // its entry.
        fills.push_back({nDay, sequence[Wrap(nStartPosition + (nDay - nStartDay), nSize)]});
    }
    return fills;
}

std::optional<int> ContinuedPosition(const std::vector<std::string>& sequence,
                                     const std::array<std::string, 31>& previousShifts, int nPreviousDays) {
    if (sequence.empty() || nPreviousDays < 1 || nPreviousDays > 31)
        return std::nullopt;
    const int nSize = int(sequence.size());
    const int nCompared = std::min(nSize, nPreviousDays);
    std::optional<int> next;
    for (int p = 0; p < nSize; ++p) {
        // p: the position of the previous month's last day.
        bool bMatch = true;
        for (int k = 0; k < nCompared && bMatch; ++k)
            bMatch =
                ShiftText(previousShifts[nPreviousDays - 1 - k]) == ShiftText(sequence[Wrap(p - k, nSize)]);
        if (!bMatch)
            continue;
        const int nCandidate = Wrap(p + 1, nSize);
        if (!next) {
            next = nCandidate;
            continue;
        }
        // Two places fit: only fine if the month goes on alike from both.
        for (int k = 0; k < nSize; ++k) {
            // For example, F S F S after a month ending F S F S fits at p = 1 and p = 3; both go
            // on alike, so the first result, 2, stands.
            if (sequence[Wrap(*next + k, nSize)] != sequence[Wrap(nCandidate + k, nSize)])
                return std::nullopt;
        }
    }
    return next;
}

SYearMonth PreviousMonth(int nYear, int nMonth) {
    return nMonth <= 1 ? SYearMonth{nYear - 1, 12} : SYearMonth{nYear, nMonth - 1};
}

bool FindMonthDocument(const std::string& strFolder, int nYear, int nMonth, CHoraluxDoc& doc,
                       std::string& strFile) {
    std::vector<std::string> files;
    std::string strMessage;
    if (!ListMonthFiles(strFolder, files, strMessage))
        return false;
    for (const std::string& name : files) {
        // A fresh document for every file, so nothing of a rejected one is left over. doc and
        // strFile are written only on a hit.
        CHoraluxDoc candidate;
        candidate.OnNewDocument();
        const std::string path = strFolder + "/" + name;
        if (!LoadDocumentFile(path, candidate).ok)
            continue;
        const MonthPlace place = DocumentMonth(candidate);
        if (place.m_nYear == nYear && place.m_nMonth == nMonth) {
            doc = candidate;
            strFile = path;
            return true;
        }
    }
    return false;
}
