#include "year/YearSurcharges.h"

#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"
#include "year/YearFolder.h"

#include <filesystem>

SFolderSurcharges ScanFolderSurcharges(const std::string& strFolder, int nYear, int nCurrentYear,
                                       std::optional<EState> state, const SSurchargeSettings& settings) {
    const YearFolderScan scan = ScanYearFolder(strFolder);
    if (!scan.m_bOk) {
        SFolderSurcharges out;
        out.m_strMessage = scan.m_strMessage;
        return out;
    }
    int nChosen = nYear != 0 ? nYear : LatestYear(scan.m_inputs);
    if (nChosen == 0)
        nChosen = nCurrentYear;
    return SurchargesOfCountedMonths(strFolder, SummarizeYear(scan.m_inputs, nChosen), state, settings);
}

SFolderSurcharges SurchargesOfCountedMonths(const std::string& strFolder, const YearSummary& summary,
                                            std::optional<EState> state, const SSurchargeSettings& settings) {
    SFolderSurcharges out;
    out.m_bOk = true;
    out.m_summary = summary;
    CSurchargeCalculator calculator(settings, state);
    // Read as the overview reads them: one buffer and one month for the folder.
    CMonthFileBytes bytes;
    CHoraluxDoc doc;
    std::string strMessage;
    for (const YearMonth& m : summary.m_months) {
        if (m.m_eStatus != EMonthStatus::Ok || m.m_strFiles.empty())
            continue;
        const std::string path = (std::filesystem::path(strFolder) / m.m_strFiles.front()).string();
        // A file changed since the summary was read no longer counts for its month.
        if (!ReadDocumentFileBytes(path, bytes, strMessage) || !LoadMonthForSurcharges(bytes.Bytes(), path, doc).ok ||
            PlaceDocument(doc) != MonthPlace{summary.m_nYear, m.m_nMonth})
            continue;
        // Its hours without their times would pass for an estimate of a record that is lost.
        if (doc.m_bTimesDamaged) {
            out.m_timesDamaged.push_back(m.m_strFiles.front());
            continue;
        }
        SMonthSurcharges month = calculator.Document(doc, summary.m_nYear, m.m_nMonth);
        month.strFile = m.m_strFiles.front();
        out.m_months.push_back(std::move(month));
    }
    return out;
}

const SMonthSurcharges* SurchargesOfMonth(const SFolderSurcharges& folder, int nMonth) {
    for (const SMonthSurcharges& m : folder.m_months)
        if (m.nMonth == nMonth)
            return &m;
    return nullptr;
}
