#include "year/YearFolder.h"

#include "calendar/MonthPlacement.h"
#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace {

bool HasMonthExtension(std::string_view strName) {
    if (strName.size() <= 4)
        return false;
    const std::string_view ext = strName.substr(strName.size() - 4);
    constexpr std::string_view kExtension = ".hlx";
    for (size_t i = 0; i < ext.size(); ++i) {
        const char c = ext[i];
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != kExtension[i])
            return false;
    }
    return true;
}

// A folder named like a month is not one; a link to a folder neither. A link
// to a file counts as the file, and what cannot be looked at is left to the
// loader to report.
bool IsFolderAt(int nDirFd, const dirent& entry) {
    if (entry.d_type == DT_DIR)
        return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    struct stat st {};
    return ::fstatat(nDirFd, entry.d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
}

struct CloseDir {
    void operator()(DIR* pDir) const { ::closedir(pDir); }
};

} // namespace

namespace {

// The month files of the opened folder pDir, sorted by name; false with a
// message naming strFolder when it cannot be listed.
bool ListMonthFilesOf(DIR* pDir, const std::string& strFolder, std::vector<std::string>& strFiles,
                      std::string& strMessage) {
    // The folder's entries as the system gives them: a path object for each
    // entry took the folder's path apart once per file.
    for (;;) {
        errno = 0;
        const dirent* pEntry = ::readdir(pDir);
        if (!pEntry)
            break;
        const std::string_view strName = pEntry->d_name;
        if (strName != "." && strName != ".." && HasMonthExtension(strName) && !IsFolderAt(::dirfd(pDir), *pEntry))
            strFiles.emplace_back(strName);
    }
    if (errno != 0) {
        strMessage = FolderErrorMessage(errno, strFolder);
        return false;
    }
    std::sort(strFiles.begin(), strFiles.end());
    return true;
}

std::unique_ptr<DIR, CloseDir> OpenFolder(const std::string& strFolder, std::string& strMessage) {
    std::unique_ptr<DIR, CloseDir> pDir(::opendir(strFolder.c_str()));
    if (!pDir)
        strMessage = FolderErrorMessage(errno, strFolder);
    return pDir;
}

} // namespace

bool ListMonthFiles(const std::string& strFolder, std::vector<std::string>& strFiles,
                    std::string& strMessage) {
    strFiles.clear();
    const std::unique_ptr<DIR, CloseDir> pDir = OpenFolder(strFolder, strMessage);
    return pDir && ListMonthFilesOf(pDir.get(), strFolder, strFiles, strMessage);
}

namespace {

LoadResult LoadMonthFor(ELoadNotes eRead, std::span<const uint8_t> bytes, const std::string& strShown,
                        CHoraluxDoc& doc) {
    // A fresh month each time: an empty file loads without reading and would
    // otherwise keep the previous month's values (any other is made fresh by its load).
    if (bytes.empty())
        doc.OnNewDocument();
    // No figure of the overview, nor any reader of its scan, looks at a note
    // or a day label; the labels place a month only when its long date does
    // not, and only then are they read.
    return LoadDocumentBytesForReport(bytes, strShown, doc, eRead, [](std::string_view strLongDate) {
        return PlaceByLongDate(strLongDate).m_nYear != 0;
    });
}

} // namespace

LoadResult LoadMonthForReport(std::span<const uint8_t> bytes, const std::string& strShown, CHoraluxDoc& doc) {
    return LoadMonthFor(ELoadNotes::ReportOnly, bytes, strShown, doc);
}

LoadResult LoadMonthForSurcharges(std::span<const uint8_t> bytes, const std::string& strShown, CHoraluxDoc& doc) {
    return LoadMonthFor(ELoadNotes::SurchargesOnly, bytes, strShown, doc);
}

namespace {

// One month from its bytes, or from why they could not be read; strShown
// names it in messages. pMade: see MonthInputFromDocument.
YearMonthInput ReadMonth(const std::string& strName, const std::string& strShown, const LoadResult* pReadError,
                         std::span<const uint8_t> bytes, CHoraluxDoc& doc, SMonthEvaluations* pMade) {
    if (pReadError)
        return MonthInputFromError(strName, pReadError->message);
    const LoadResult result = LoadMonthForReport(bytes, strShown, doc);
    if (result.ok)
        return MonthInputFromDocument(doc, strName, pMade);
    // A damaged month still tells its date when the damage comes after it.
    return MonthInputFromError(strName, result.message, result.touched ? PlaceDocument(doc) : MonthPlace{});
}

// The scan of nFiles months, the i-th read by read(i, doc, pMade) into doc
// (pMade: the day evaluations a sink is given, or null without a sink).
template <typename Read>
void ScanMonths(size_t nFiles, Read read, const YearScanProgress& progress, const YearDocumentSink& sink,
                YearFolderScan& scan) {
    scan.m_inputs.reserve(nFiles);
    CHoraluxDoc doc;
    SMonthEvaluations days;
    for (size_t i = 0; i < nFiles; ++i) {
        scan.m_inputs.push_back(read(i, doc, sink ? &days : nullptr));
        if (sink && scan.m_inputs.back().m_bLoaded)
            sink(i, nFiles, doc, scan.m_inputs.back(), days);
        if (progress && !progress(i + 1, nFiles)) {
            scan.m_bCancelled = true;
            break;
        }
    }
}

} // namespace

YearFolderScan ScanYearFolder(const std::string& strFolder, const YearScanProgress& progress,
                              const YearDocumentSink& sink) {
    YearFolderScan scan;
    std::vector<std::string> strFiles;
    // The files are opened in the folder as listed: a path for each took the
    // system through every folder above it once per file.
    const std::unique_ptr<DIR, CloseDir> pDir = OpenFolder(strFolder, scan.m_strMessage);
    if (!pDir || !ListMonthFilesOf(pDir.get(), strFolder, strFiles, scan.m_strMessage))
        return scan;
    scan.m_bOk = true;

    // Each file's path, for its messages, joined as text: a path object per
    // file took the folder's components apart every time. One buffer takes
    // every file.
    std::string strPath = strFolder;
    if (!strPath.empty() && strPath.back() != '/')
        strPath += '/';
    const size_t nFolderLength = strPath.size();
    CMonthFileBytes bytes;
    LoadResult readError;
    ScanMonths(
        strFiles.size(),
        [&](size_t i, CHoraluxDoc& doc, SMonthEvaluations* pMade) {
            strPath.resize(nFolderLength);
            strPath += strFiles[i];
            // The reader refuses a file too large for a month before reading it.
            const bool bRead =
                ReadDocumentFileBytesAt(::dirfd(pDir.get()), strFiles[i], strPath, bytes, readError.message);
            return ReadMonth(strFiles[i], strPath, bRead ? nullptr : &readError, bytes.Bytes(), doc, pMade);
        },
        progress, sink, scan);
    return scan;
}

YearFolderScan ScanYearMonths(const std::vector<SMonthBytes>& months, const YearScanProgress& progress,
                              const YearDocumentSink& sink) {
    YearFolderScan scan;
    scan.m_bOk = true;
    ScanMonths(
        months.size(),
        [&](size_t i, CHoraluxDoc& doc, SMonthEvaluations* pMade) {
            return ReadMonth(months[i].m_strName, months[i].m_strName, nullptr, months[i].m_bytes, doc, pMade);
        },
        progress, sink, scan);
    return scan;
}
