#pragma once

#include "document/DocumentFile.h"
#include "year/YearClock.h"
#include "year/YearSummary.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

// Reads the month files of one folder for the overview: every "*.hlx" file
// directly in it (not in sub-folders), in the order of their names. The
// command-line tool calls it on its own thread, the window on a worker.

struct YearFolderScan {
    bool m_bOk = false;        // the folder could be listed
    bool m_bCancelled = false; // the progress callback asked to stop; m_inputs is partial
    std::string m_strMessage;  // why the folder could not be listed
    std::vector<YearMonthInput> m_inputs;
};

// Called after each file with the files done and the files in all; returning
// false stops the scan. Runs on the scanning thread.
using YearScanProgress = std::function<bool(size_t nDone, size_t nTotal)>;

// The month files of the folder, sorted by name; false with a message when the
// folder cannot be listed.
bool ListMonthFiles(const std::string& strFolder, std::vector<std::string>& strFiles,
                    std::string& strMessage);

// Called with each file's index (of nFiles listed), its month as loaded and
// the evaluations of its days the overview made, before the next file is
// read: for readers that need more of a month than the overview keeps. Only what a report reads is loaded: the notes (of each
// day and the notes pad), the saved marker and the balance sign are empty
// here, and so are the day labels unless the month is placed by them.
using YearDocumentSink =
    std::function<void(size_t nIndex, size_t nFiles, const CHoraluxDoc& doc, const YearMonthInput& input,
                       const SMonthEvaluations& days)>;

// A month's bytes loaded into doc as the overview loads them: a fresh month,
// and of it only what a report reads (see YearDocumentSink); strShown names
// it in messages.
LoadResult LoadMonthForReport(std::span<const uint8_t> bytes, const std::string& strShown, CHoraluxDoc& doc);
// As LoadMonthForReport, with the shift texts passed over as well: the read of the surcharges.
LoadResult LoadMonthForSurcharges(std::span<const uint8_t> bytes, const std::string& strShown, CHoraluxDoc& doc);

YearFolderScan ScanYearFolder(const std::string& strFolder, const YearScanProgress& progress = {},
                              const YearDocumentSink& sink = {});

// The scan of months given as bytes, in the order given: each is read as
// ScanYearFolder reads a file of that name once its bytes are in. m_bOk is
// always true.
YearFolderScan ScanYearMonths(const std::vector<SMonthBytes>& months, const YearScanProgress& progress = {},
                              const YearDocumentSink& sink = {});
