// The year overview of a folder of ten years of full months (120 files): the
// whole path of the command-line tool and the window (list, load, place, sum)
// against its floor, reading the same files' bytes and nothing else.

#include "FullMonth.h"
#include "ReadBytesFloor.h"

#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"
#include "year/YearFolder.h"
#include "year/YearSummary.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class CTenYears {
  public:
    CTenYears() : m_dir(fs::temp_directory_path() / ("hlx-bench-year-" + std::to_string(::getpid()))) {
        fs::create_directories(m_dir);
        for (int y = 2010; y < 2020; ++y)
            for (int m = 1; m <= 12; ++m) {
                CHoraluxDoc doc = FullMonth(y, m);
                char name[32];
                std::snprintf(name, sizeof name, "%04d-%02d.hlx", y, m);
                const fs::path path = m_dir / name;
                SaveDocumentFile(path.string(), doc);
                m_files.push_back(path.string());
                m_nBytes += fs::file_size(path);
            }
    }
    ~CTenYears() { fs::remove_all(m_dir); }

    std::string Path() const { return m_dir.string(); }
    fs::path m_dir;
    std::vector<std::string> m_files;
    size_t m_nBytes = 0;
};

const CTenYears& Folder() {
    static const CTenYears s_folder;
    return s_folder;
}

void BM_YearOverviewOfTenYears(benchmark::State& state) {
    const CTenYears& folder = Folder();
    for (auto _ : state) {
        const YearFolderScan scan = ScanYearFolder(folder.Path());
        const YearSummary summary = SummarizeYear(scan.m_inputs, LatestYear(scan.m_inputs));
        benchmark::DoNotOptimize(summary.m_total.m_nWorkedMinutes);
        if (scan.m_inputs.size() != 120 || summary.m_months[11].m_eStatus != EMonthStatus::Ok)
            state.SkipWithError("the folder did not sum up");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(folder.m_nBytes));
}
BENCHMARK(BM_YearOverviewOfTenYears)->Unit(benchmark::kMicrosecond);

// The same months from memory, as the fuzz targets read them: what the
// overview costs beyond the reading of the files.
void BM_YearOverviewOfMonthsInMemory(benchmark::State& state) {
    const CTenYears& folder = Folder();
    std::vector<std::vector<uint8_t>> bytes;
    std::vector<SMonthBytes> months;
    for (const std::string& path : folder.m_files) {
        CMonthFileBytes file;
        std::string strMessage;
        if (!ReadDocumentFileBytes(path, file, strMessage))
            state.SkipWithError("a month could not be read");
        bytes.emplace_back(file.Bytes().begin(), file.Bytes().end());
    }
    for (size_t i = 0; i < bytes.size(); ++i)
        months.push_back({fs::path(folder.m_files[i]).filename().string(), bytes[i]});
    for (auto _ : state) {
        const YearFolderScan scan = ScanYearMonths(months);
        const YearSummary summary = SummarizeYear(scan.m_inputs, LatestYear(scan.m_inputs));
        benchmark::DoNotOptimize(summary.m_total.m_nWorkedMinutes);
        if (scan.m_inputs.size() != 120 || summary.m_months[11].m_eStatus != EMonthStatus::Ok)
            state.SkipWithError("the months did not sum up");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(folder.m_nBytes));
}
BENCHMARK(BM_YearOverviewOfMonthsInMemory)->Unit(benchmark::kMicrosecond);

// The floor: reading the same files' bytes.
void BM_ReadBytesOfTenYearsFloor(benchmark::State& state) {
    const CTenYears& folder = Folder();
    ReadBytesFloor(state, folder.m_files, folder.m_nBytes);
}
BENCHMARK(BM_ReadBytesOfTenYearsFloor)->Unit(benchmark::kMicrosecond);

// The same folder with a sparse terabyte named like a month beside the
// months: refused unread, it must cost no more than a file that is listed
// and stat'ed. Its floor is the ten years without it (above).
void BM_YearOverviewBesideASparseTerabyte(benchmark::State& state) {
    const CTenYears& folder = Folder();
    const std::string huge = (folder.m_dir / "zzz-riesig.hlx").string();
    const int fd = ::open(huge.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::ftruncate(fd, off_t(1) << 40) != 0)
        state.SkipWithError("no sparse file here");
    ::close(fd);
    for (auto _ : state) {
        const YearFolderScan scan = ScanYearFolder(folder.Path());
        benchmark::DoNotOptimize(scan.m_inputs.size());
        if (scan.m_inputs.size() != 121)
            state.SkipWithError("the huge file was not listed");
    }
    ::unlink(huge.c_str());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(folder.m_nBytes));
}
BENCHMARK(BM_YearOverviewBesideASparseTerabyte)->Unit(benchmark::kMicrosecond);

} // namespace
