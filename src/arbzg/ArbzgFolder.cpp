#include "arbzg/ArbzgFolder.h"

#include "arbzg/ArbzgDay.h"
#include "arbzg/ArbzgRefused.h"
#include "document/HoraluxDoc.h"
#include "worktime/BerlinTime.h"
#include "worktime/WorkTimes.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

// The check's month and, day d as bit d - 1, the days refused as beginning
// before the day before ended. A day evaluated already (pMade) is not
// evaluated again.
SArbzgMonth MonthFromDocument(const CHoraluxDoc& doc, int nYear, int nMonth, uint32_t& nOverlapping,
                              const SMonthEvaluations* pMade = nullptr) {
    SArbzgMonth month;
    month.nYear = nYear;
    month.nMonth = nMonth;
    for (int d = 0; d < CHoraluxDoc::kDays; ++d) {
        const SDayTimes& times = doc.m_times.days[size_t(d)];
        const int64_t nForm = int64_t(doc.m_nHours[size_t(d)]) * 60 + doc.m_nMinutes[size_t(d)];
        const bool bHoliday = doc.m_bHoliday[size_t(d)];
        month.days[size_t(d)] =
            pMade && (pMade->nMade & (uint32_t(1) << d))
                ? ArbzgDayFromEvaluation(nYear, nMonth, d + 1, times, pMade->days[size_t(d)], nForm, bHoliday)
                : ArbzgDayFromTimes(nYear, nMonth, d + 1, times, nForm, bHoliday);
    }
    nOverlapping = RefuseOverlapsWithDayBefore(month, doc.m_nHours, doc.m_nMinutes);
    return month;
}

// The days of the month the record refuses, as RefusedDays names them, read
// off the check's own days: building the month's record to find them was
// the dearest step of a folder's check. A day the record refuses has times
// and is no timed day of the check: it overlaps the day before, or its own
// evaluation fails (a day past the month's end always does); only such a day
// is evaluated again, for its message.
std::vector<SArbzgRefusedDay> RefusedDaysOf(const CHoraluxDoc& doc, const SArbzgMonth& month, uint32_t nOverlapping,
                                            const SMonthEvaluations& made) {
    std::vector<SArbzgRefusedDay> refused;
    for (int nDay = 1; nDay <= CHoraluxDoc::kDays; ++nDay) {
        const SDayTimes& times = doc.m_times.days[size_t(nDay - 1)];
        if (!times.HasTimes() || month.days[size_t(nDay - 1)].bTimed)
            continue;
        if (nOverlapping & (uint32_t(1) << (nDay - 1))) {
            refused.push_back({nDay, DayBeforeOverlapError(month.nYear, month.nMonth, nDay)});
            continue;
        }
        if (made.nMade & (uint32_t(1) << (nDay - 1))) {
            const SDayEvaluation& ev = made.days[size_t(nDay - 1)];
            if (!ev.bOk)
                refused.push_back({nDay, ev.strError});
            continue;
        }
        SDayEvaluation ev = EvaluateDay(month.nYear, month.nMonth, nDay, times);
        if (!ev.bOk)
            refused.push_back({nDay, std::move(ev.strError)});
    }
    return refused;
}

} // namespace

SArbzgMonth ArbzgMonthFromDocument(const CHoraluxDoc& doc, int nYear, int nMonth) {
    uint32_t nOverlapping = 0;
    return MonthFromDocument(doc, nYear, nMonth, nOverlapping);
}

namespace {

// The first day of a month whose work begins before the last day of the
// month before ended is refused as within a month, in the months' order, so
// that a refused last day refuses nothing after it.
void RefuseOverlapsAcrossMonths(std::vector<SArbzgMonth>& months, const std::vector<int64_t>& firstForm,
                                const std::vector<size_t>& fileOf, SArbzgFolderScan& scan) {
    std::vector<size_t> order(months.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto index = [&](size_t i) { return months[i].nYear * 12 + months[i].nMonth - 1; };
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return index(a) < index(b); });
    for (size_t k = 1; k < order.size(); ++k) {
        const size_t nBefore = order[k - 1], nMonth = order[k];
        if (index(nMonth) == index(nBefore) + 1 &&
            RefuseOverlapWithMonthBefore(months[nBefore], months[nMonth], firstForm[nMonth]))
            scan.m_refusedDays.push_back(
                {scan.m_inputs[fileOf[nMonth]].m_strFile,
                 DayBeforeOverlapError(months[nMonth].nYear, months[nMonth].nMonth, 1)});
    }
}

// One read of the months, as the year overview reads them (scanYear runs
// that read with the sink it is given); the check's months are taken from
// each loaded document on the way.
template <typename ScanYear>
SArbzgFolderScan ScanForCheck(ScanYear scanYear, const std::string& strLeaveOut) {
    std::vector<SArbzgMonth> loaded;                    // by file index; nYear 0 where nothing counts
    std::vector<uint8_t> damaged;                       // by file index: the times block did not load
    std::vector<std::vector<SArbzgRefusedDay>> refused; // by file index
    std::vector<int64_t> firstForm;                     // by file index: the form's minutes of the 1st
    YearFolderScan yearScan =
        scanYear([&](size_t nIndex, size_t nFiles, const CHoraluxDoc& doc, const YearMonthInput& input,
                     const SMonthEvaluations& days) {
            // Made once at its size: grown a month at a time, ten years of
            // months were copied over and over.
            if (loaded.size() < nFiles) {
                loaded.resize(nFiles);
                damaged.resize(nFiles);
                refused.resize(nFiles);
                firstForm.resize(nFiles);
            }
            damaged[nIndex] = doc.m_bTimesDamaged;
            firstForm[nIndex] = int64_t(doc.m_nHours[0]) * 60 + doc.m_nMinutes[0];
            if (input.m_nYear != 0) {
                uint32_t nOverlapping = 0;
                loaded[nIndex] = MonthFromDocument(doc, input.m_nYear, input.m_nMonth, nOverlapping, &days);
                refused[nIndex] = RefusedDaysOf(doc, loaded[nIndex], nOverlapping, days);
            }
        });
    SArbzgFolderScan scan;
    scan.m_bOk = yearScan.m_bOk;
    scan.m_bCancelled = yearScan.m_bCancelled;
    scan.m_strMessage = std::move(yearScan.m_strMessage);
    scan.m_inputs = std::move(yearScan.m_inputs);
    loaded.resize(scan.m_inputs.size());
    damaged.resize(scan.m_inputs.size());
    refused.resize(scan.m_inputs.size());
    firstForm.resize(scan.m_inputs.size());

    // A month with two files counts neither, as in the overview; one whose
    // only file did not load is unknown.
    std::map<std::pair<int, int>, int> filesPerMonth;
    for (const YearMonthInput& input : scan.m_inputs)
        if (input.m_nYear != 0)
            ++filesPerMonth[{input.m_nYear, input.m_nMonth}];
    // The months that count are moved up in place: ten years of months are
    // not copied into a second list.
    size_t nKept = 0;
    std::vector<size_t> kept; // the file index of each month kept
    for (size_t i = 0; i < loaded.size(); ++i) {
        const YearMonthInput& input = scan.m_inputs[i];
        if (input.m_strFile == strLeaveOut)
            continue;
        const char* szReason = nullptr;
        if (!input.m_bLoaded || input.m_nYear == 0)
            szReason = input.m_strMessage.c_str();
        else if (filesPerMonth[{input.m_nYear, input.m_nMonth}] > 1)
            szReason = YearMessages::kDuplicate;
        else if (damaged[i])
            szReason = kArbzgTimesDamaged;
        if (szReason) {
            scan.m_notChecked.push_back({input.m_strFile, szReason});
        } else {
            for (const SArbzgRefusedDay& day : refused[i])
                scan.m_refusedDays.push_back({input.m_strFile, day.strMessage});
            if (nKept != i) {
                loaded[nKept] = loaded[i];
                firstForm[nKept] = firstForm[i];
            }
            kept.push_back(i);
            ++nKept;
        }
    }
    loaded.resize(nKept);
    RefuseOverlapsAcrossMonths(loaded, firstForm, kept, scan);
    scan.m_months = std::move(loaded);
    return scan;
}

} // namespace

SArbzgFolderScan ScanArbzgFolder(const std::string& strFolder, const YearScanProgress& progress,
                                 const std::string& strLeaveOut) {
    return ScanForCheck(
        [&](const YearDocumentSink& sink) { return ScanYearFolder(strFolder, progress, sink); }, strLeaveOut);
}

SArbzgFolderScan ScanArbzgMonths(const std::vector<SMonthBytes>& months, const YearScanProgress& progress,
                                 const std::string& strLeaveOut) {
    return ScanForCheck([&](const YearDocumentSink& sink) { return ScanYearMonths(months, progress, sink); },
                        strLeaveOut);
}

void CountArbzgFindings(YearSummary& summary, const std::vector<SArbzgFinding>& findings,
                        const std::vector<SArbzgNotChecked>& notChecked) {
    summary.m_bArbzgChecked = true;
    summary.m_total.m_nArbzgFindings = 0;
    for (YearMonth& month : summary.m_months) {
        int64_t& nCount = month.m_figures.m_nArbzgFindings;
        nCount = 0;
        month.m_figures.m_bArbzgNotCounted = false;
        if (month.m_eStatus != EMonthStatus::Ok)
            continue;
        for (const SArbzgNotChecked& file : notChecked)
            if (month.m_strFiles.size() == 1 && file.m_strFile == month.m_strFiles.front() &&
                file.m_strReason == kArbzgTimesDamaged) {
                month.m_figures.m_bArbzgNotCounted = true;
                month.m_strMessage = month.m_strMessage.empty()
                                         ? file.m_strReason
                                         : month.m_strMessage + " " + file.m_strReason + ".";
            }
        for (const SArbzgFinding& f : findings)
            nCount += f.nYear == summary.m_nYear && f.nMonth == month.m_nMonth ? 1 : 0;
        summary.m_total.m_nArbzgFindings += nCount;
    }
}

std::vector<SArbzgMonth> WithMonth(std::vector<SArbzgMonth> months, const SArbzgMonth& month) {
    std::erase_if(months,
                  [&](const SArbzgMonth& m) { return m.nYear == month.nYear && m.nMonth == month.nMonth; });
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
