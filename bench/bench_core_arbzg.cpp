// The check against the Working Hours Act over ten years of full months with
// times on every day (120 files): list, load, place, evaluate each day and run
// every rule, against its floor, reading the same files' bytes and nothing else.

#include "FullMonth.h"
#include "ReadBytesFloor.h"
#include "TenYearsFolder.h"

#include "arbzg/ArbzgCheck.h"
#include "arbzg/ArbzgFolder.h"
#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using CTenTimedYears = CTenYearsFolder;

CHoraluxDoc TimedMonth(int y, int m) {
    CHoraluxDoc doc = FullMonth(y, m);
    // Early and late shifts by turns, a night now and then, and split shifts:
    // every kind of day the rules look at.
    for (int d = 0; d < CHoraluxDoc::kDays; ++d) {
        SDayTimes& day = doc.m_times.days[size_t(d)];
        switch (d % 4) {
        case 0: day.periods[0] = {6 * 60, 14 * 60 + 30}; break;
        case 1: day.periods[0] = {13 * 60 + 45, 22 * 60}; break;
        case 2: day.periods[0] = {22 * 60, 6 * 60 + 15}; break;
        default:
            day.periods[0] = {7 * 60, 11 * 60};
            day.periods[1] = {12 * 60, 16 * 60 + 20};
            break;
        }
        day.nBreak = d % 3 == 0 ? SDayTimes::kNoBreak : 30;
    }
    doc.m_times.strEmployee = "Jürgen Beispiel";
    return doc;
}

const CTenTimedYears& Folder() {
    static const CTenYearsFolder s_folder("hlx-bench-arbzg", TimedMonth);
    return s_folder;
}

void BM_CheckTenTimedYears(benchmark::State& state) {
    const CTenTimedYears& folder = Folder();
    for (auto _ : state) {
        const SArbzgFolderScan scan = ScanArbzgFolder(folder.m_dir.string());
        const std::vector<SArbzgFinding> findings = CheckWorkingHoursAct(scan.m_months, SArbzgLimits{}, EState::NW);
        benchmark::DoNotOptimize(findings.data());
        // The times must have come through the files, or this measures less than it says.
        if (scan.m_months.size() != 120 || !scan.m_months.back().days[30].bTimed || findings.empty())
            state.SkipWithError("the folder was not checked with its times");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(folder.m_nBytes));
}
BENCHMARK(BM_CheckTenTimedYears)->Unit(benchmark::kMicrosecond);

// The check as the tool runs it for its output: every finding also worded.
// The year overview only counts them and words those of the month under the
// mouse.
void BM_CheckAndWordTenTimedYears(benchmark::State& state) {
    const CTenTimedYears& folder = Folder();
    for (auto _ : state) {
        const SArbzgFolderScan scan = ScanArbzgFolder(folder.m_dir.string());
        const std::vector<SArbzgFinding> findings = CheckWorkingHoursAct(scan.m_months, SArbzgLimits{}, EState::NW);
        size_t nBytes = 0;
        for (const SArbzgFinding& f : findings)
            nBytes += f.Text().size();
        benchmark::DoNotOptimize(nBytes);
        if (nBytes < findings.size() * 60)
            state.SkipWithError("the findings were not worded");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(folder.m_nBytes));
}
BENCHMARK(BM_CheckAndWordTenTimedYears)->Unit(benchmark::kMicrosecond);

// The parts of the above: the folder read into the check's months, and the
// rules run over months already read, to tell where the time goes.
void BM_ScanTenTimedYears(benchmark::State& state) {
    const CTenTimedYears& folder = Folder();
    for (auto _ : state) {
        const SArbzgFolderScan scan = ScanArbzgFolder(folder.m_dir.string());
        benchmark::DoNotOptimize(scan.m_months.data());
        if (scan.m_months.size() != 120)
            state.SkipWithError("the folder was not read");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(folder.m_nBytes));
}
BENCHMARK(BM_ScanTenTimedYears)->Unit(benchmark::kMicrosecond);

void BM_RulesOverTenTimedYears(benchmark::State& state) {
    const SArbzgFolderScan scan = ScanArbzgFolder(Folder().m_dir.string());
    for (auto _ : state) {
        const std::vector<SArbzgFinding> findings =
            CheckWorkingHoursAct(scan.m_months, SArbzgLimits{}, EState::NW);
        benchmark::DoNotOptimize(findings.data());
        if (findings.empty())
            state.SkipWithError("nothing was found");
    }
    state.counters["findings"] =
        double(CheckWorkingHoursAct(scan.m_months, SArbzgLimits{}, EState::NW).size());
}
BENCHMARK(BM_RulesOverTenTimedYears)->Unit(benchmark::kMicrosecond);

// The floor: reading the same files' bytes.
void BM_ReadBytesOfTenTimedYearsFloor(benchmark::State& state) {
    const CTenTimedYears& folder = Folder();
    ReadBytesFloor(state, folder.m_files, folder.m_nBytes);
}
BENCHMARK(BM_ReadBytesOfTenTimedYearsFloor)->Unit(benchmark::kMicrosecond);

} // namespace
