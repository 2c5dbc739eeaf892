#include "year/YearFolder.h"

#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool HasMonthExtension(const std::string& strName) {
    if (strName.size() <= 4)
        return false;
    std::string ext = strName.substr(strName.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return ext == ".hlx";
}

} // namespace

bool ListMonthFiles(const std::string& strFolder, std::vector<std::string>& strFiles,
                    std::string& strMessage) {
    strFiles.clear();
    std::error_code ec;
    fs::directory_iterator it(strFolder, ec);
    if (ec) {
        strMessage = FolderErrorMessage(ec.value(), strFolder);
        return false;
    }
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        const std::string strName = it->path().filename().string();
        // A folder named like a month is not one; a link to a file counts as
        // the file. What is neither is left to the loader to report.
        std::error_code ecType;
        if (HasMonthExtension(strName) && !it->is_directory(ecType))
            strFiles.push_back(strName);
    }
    if (ec) {
        strMessage = FolderErrorMessage(ec.value(), strFolder);
        return false;
    }
    std::sort(strFiles.begin(), strFiles.end());
    return true;
}

YearFolderScan ScanYearFolder(const std::string& strFolder, const YearScanProgress& progress) {
    YearFolderScan scan;
    std::vector<std::string> strFiles;
    if (!ListMonthFiles(strFolder, strFiles, scan.m_strMessage))
        return scan;
    scan.m_bOk = true;
    scan.m_inputs.reserve(strFiles.size());

    CHoraluxDoc doc;
    const fs::path folder(strFolder);
    for (size_t i = 0; i < strFiles.size(); ++i) {
        // A fresh month each time: an empty file loads without reading and
        // would otherwise keep the previous month's values.
        doc.OnNewDocument();
        const LoadResult result = LoadDocumentFile((folder / strFiles[i]).string(), doc);
        scan.m_inputs.push_back(result.ok ? MonthInputFromDocument(doc, strFiles[i])
                                          : MonthInputFromError(strFiles[i], result.message));
        if (progress && !progress(i + 1, strFiles.size())) {
            scan.m_bCancelled = true;
            break;
        }
    }
    return scan;
}
