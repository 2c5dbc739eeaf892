#include "arbzg/ArbzgFolder.h"

#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"
#include "worktime/WorkTimes.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

namespace fs = std::filesystem;

namespace {

// The pause between the two periods of a split shift is a break as the law
// counts it, as long as it is one (15 minutes or more).
int GapBetweenPeriods(const SDayTimes& times) {
    const SWorkPeriod& first = times.periods[0];
    const SWorkPeriod& second = times.periods[1];
    if (!first.IsComplete() || !second.IsComplete())
        return 0;
    const int nGap = ((second.nBegin - first.nEnd) % 1440 + 1440) % 1440;
    return nGap >= 15 ? nGap : 0;
}

} // namespace

SArbzgMonth ArbzgMonthFromDocument(const CHoraluxDoc& doc, int nYear, int nMonth) {
    SArbzgMonth month;
    month.nYear = nYear;
    month.nMonth = nMonth;
    for (int d = 0; d < CHoraluxDoc::kDays; ++d) {
        SArbzgDay& day = month.days[size_t(d)];
        // A negative entry corrects another day; on its own day nobody worked less than nothing.
        day.nWorked = std::max<int64_t>(0, int64_t(doc.m_nHours[size_t(d)]) * 60 + doc.m_nMinutes[size_t(d)]);
        day.bHoliday = doc.m_bHoliday[size_t(d)];
        const SDayTimes& times = doc.m_times.days[size_t(d)];
        if (!times.periods[0].IsComplete() && !times.periods[1].IsComplete())
            continue;
        const SDayEvaluation eval = EvaluateDay(nYear, nMonth, d + 1, times);
        // A day whose times do not hold (a clock time the day lacks) keeps the form's hours.
        if (!eval.bOk)
            continue;
        day.bTimed = true;
        day.nWorked = eval.nWorked;
        day.nEnteredBreak = eval.nBreak;
        day.nBreak = (eval.nBreak >= 15 ? eval.nBreak : 0) + GapBetweenPeriods(times);
        day.nFirstBeginUtc = eval.nFirstBeginUtc;
        day.nLastEndUtc = eval.nLastEndUtc;
    }
    return month;
}

SArbzgFolderScan ScanArbzgFolder(const std::string& strFolder, const YearScanProgress& progress,
                                 const std::string& strLeaveOut) {
    SArbzgFolderScan scan;
    std::vector<std::string> strFiles;
    if (!ListMonthFiles(strFolder, strFiles, scan.m_strMessage))
        return scan;
    scan.m_bOk = true;
    scan.m_inputs.reserve(strFiles.size());

    std::vector<SArbzgMonth> loaded; // parallel to m_inputs; nYear 0 where nothing counts
    loaded.reserve(strFiles.size());
    CHoraluxDoc doc;
    const fs::path folder(strFolder);
    for (size_t i = 0; i < strFiles.size(); ++i) {
        // A fresh month each time, as the year overview reads them.
        doc.OnNewDocument();
        const LoadResult result = LoadDocumentFile((folder / strFiles[i]).string(), doc);
        if (result.ok) {
            scan.m_inputs.push_back(MonthInputFromDocument(doc, strFiles[i]));
            const YearMonthInput& input = scan.m_inputs.back();
            loaded.push_back(input.m_nYear != 0 ? ArbzgMonthFromDocument(doc, input.m_nYear, input.m_nMonth)
                                                : SArbzgMonth{});
        } else {
            scan.m_inputs.push_back(MonthInputFromError(strFiles[i], result.message));
            loaded.push_back(SArbzgMonth{});
        }
        if (progress && !progress(i + 1, strFiles.size())) {
            scan.m_bCancelled = true;
            break;
        }
    }

    // A month with two files counts neither, as in the overview; one whose
    // only file did not load is unknown.
    std::map<std::pair<int, int>, int> filesPerMonth;
    for (const YearMonthInput& input : scan.m_inputs)
        if (input.m_nYear != 0)
            ++filesPerMonth[{input.m_nYear, input.m_nMonth}];
    for (size_t i = 0; i < loaded.size(); ++i) {
        const YearMonthInput& input = scan.m_inputs[i];
        if (input.m_bLoaded && input.m_nYear != 0 && filesPerMonth[{input.m_nYear, input.m_nMonth}] == 1 &&
            input.m_strFile != strLeaveOut)
            scan.m_months.push_back(std::move(loaded[i]));
    }
    return scan;
}

std::vector<SArbzgMonth> WithMonth(std::vector<SArbzgMonth> months, const SArbzgMonth& month) {
    std::erase_if(months, [&](const SArbzgMonth& m) { return m.nYear == month.nYear && m.nMonth == month.nMonth; });
    months.push_back(month);
    return months;
}

std::vector<SArbzgFinding> FindingsWithin(const std::vector<SArbzgFinding>& findings, int nYear, int nMonth) {
    std::vector<SArbzgFinding> within;
    for (const SArbzgFinding& f : findings)
        if (f.nYear == nYear && (nMonth == 0 || f.nMonth == nMonth))
            within.push_back(f);
    return within;
}
