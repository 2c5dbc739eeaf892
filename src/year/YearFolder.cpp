#include "year/YearFolder.h"

#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"

#include <algorithm>
#include <cstdint>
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

namespace {

YearMonthInput ReadMonth(const std::string& strPath, const std::string& strName, CHoraluxDoc& doc) {
    // The loader refuses a file too large for a month before reading it.
    // A fresh month each time: an empty file loads without reading and would
    // otherwise keep the previous month's values.
    doc.OnNewDocument();
    // No figure of the overview, nor any reader of its scan, looks at a note.
    const LoadResult result = LoadDocumentFileForReport(strPath, doc, ELoadNotes::Skip);
    if (result.ok)
        return MonthInputFromDocument(doc, strName);
    // A damaged month still tells its date when the damage comes after it.
    return MonthInputFromError(strName, result.message, result.touched ? PlaceDocument(doc) : MonthPlace{});
}

} // namespace

YearFolderScan ScanYearFolder(const std::string& strFolder, const YearScanProgress& progress,
                              const YearDocumentSink& sink) {
    YearFolderScan scan;
    std::vector<std::string> strFiles;
    if (!ListMonthFiles(strFolder, strFiles, scan.m_strMessage))
        return scan;
    scan.m_bOk = true;
    scan.m_inputs.reserve(strFiles.size());

    CHoraluxDoc doc;
    // Each file's path joined as text: a path object per file took the
    // folder's components apart every time.
    std::string strPath = strFolder;
    if (!strPath.empty() && strPath.back() != '/')
        strPath += '/';
    const size_t nFolderLength = strPath.size();
    for (size_t i = 0; i < strFiles.size(); ++i) {
        strPath.resize(nFolderLength);
        strPath += strFiles[i];
        scan.m_inputs.push_back(ReadMonth(strPath, strFiles[i], doc));
        if (sink && scan.m_inputs.back().m_bLoaded)
            sink(i, strFiles.size(), doc, scan.m_inputs.back());
        if (progress && !progress(i + 1, strFiles.size())) {
            scan.m_bCancelled = true;
            break;
        }
    }
    return scan;
}
