#include "year/YearSurcharges.h"

#include "year/YearFolder.h"

#include <map>

SFolderSurcharges ScanFolderSurcharges(const std::string& strFolder, int nYear, int nCurrentYear,
                                       std::optional<EState> state, const SSurchargeSettings& settings) {
    SFolderSurcharges out;
    std::map<std::string, SMonthSurcharges> byFile;
    const YearFolderScan scan = ScanYearFolder(
        strFolder, {}, [&](size_t, size_t, const CHoraluxDoc& doc, const YearMonthInput& input) {
            // Only the year asked for is computed, once it is known; else every placed month.
            if (input.m_bLoaded && input.m_nYear != 0 && (nYear == 0 || input.m_nYear == nYear)) {
                SMonthSurcharges month = DocumentSurcharges(doc, input.m_nYear, input.m_nMonth, state, settings);
                month.strFile = input.m_strFile;
                byFile.emplace(input.m_strFile, std::move(month));
            }
        });
    if (!scan.m_bOk) {
        out.m_strMessage = scan.m_strMessage;
        return out;
    }
    out.m_bOk = true;
    int nChosen = nYear != 0 ? nYear : LatestYear(scan.m_inputs);
    if (nChosen == 0)
        nChosen = nCurrentYear;
    out.m_summary = SummarizeYear(scan.m_inputs, nChosen);
    for (const YearMonth& m : out.m_summary.m_months) {
        if (m.m_eStatus != EMonthStatus::Ok || m.m_strFiles.empty())
            continue;
        const auto it = byFile.find(m.m_strFiles.front());
        if (it != byFile.end() && it->second.nYear == nChosen && it->second.nMonth == m.m_nMonth)
            out.m_months.push_back(std::move(it->second));
    }
    return out;
}

const SMonthSurcharges* SurchargesOfMonth(const SFolderSurcharges& folder, int nMonth) {
    for (const SMonthSurcharges& m : folder.m_months)
        if (m.nMonth == nMonth)
            return &m;
    return nullptr;
}
