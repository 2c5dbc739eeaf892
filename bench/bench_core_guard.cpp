// What the guards of an open month cost: the contents stamp taken at every
// save and every return to the window, and taking and giving back the lock
// at every open. Each beside its floor, the least the same file work costs:
// reading the same bytes, and creating and removing one file.

#include "guard/DocumentLock.h"
#include "guard/FileStamp.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A scratch folder with a month-sized file (a full month with notes is about 20 KB).
struct CScratch {
    CScratch() {
        std::string tmpl = (fs::temp_directory_path() / "horalux-bench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data()))
            std::abort();
        folder = tmpl;
        file = (folder / "März.hlx").string();
        const std::vector<char> bytes(20 * 1024, 'x');
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
            std::abort();
        ::close(fd);
    }
    ~CScratch() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path folder;
    std::string file;
};

void BM_StampFile(benchmark::State& state) {
    CScratch scratch;
    for (auto _ : state) {
        const CFileStamp stamp = StampFile(scratch.file);
        benchmark::DoNotOptimize(stamp.nHash);
    }
}
BENCHMARK(BM_StampFile);

void BM_StampFileFloor_ReadOnly(benchmark::State& state) {
    CScratch scratch;
    std::vector<char> buffer(64 * 1024);
    for (auto _ : state) {
        const int fd = ::open(scratch.file.c_str(), O_RDONLY | O_CLOEXEC);
        ssize_t n = 0;
        while ((n = ::read(fd, buffer.data(), buffer.size())) > 0)
            benchmark::DoNotOptimize(buffer.data());
        ::close(fd);
    }
}
BENCHMARK(BM_StampFileFloor_ReadOnly);

// A month grown to a sparse terabyte is told apart by its size, never read;
// its floor is asking the file's size.
void BM_StampSparseTerabyte(benchmark::State& state) {
    CScratch scratch;
    if (::truncate(scratch.file.c_str(), off_t(1) << 40) != 0)
        state.SkipWithError("no sparse file here");
    for (auto _ : state) {
        const CFileStamp stamp = StampFile(scratch.file);
        benchmark::DoNotOptimize(stamp.nHash);
    }
}
BENCHMARK(BM_StampSparseTerabyte);

void BM_StampSparseTerabyteFloor_Stat(benchmark::State& state) {
    CScratch scratch;
    if (::truncate(scratch.file.c_str(), off_t(1) << 40) != 0)
        state.SkipWithError("no sparse file here");
    for (auto _ : state) {
        struct stat st {};
        const int fd = ::open(scratch.file.c_str(), O_RDONLY | O_CLOEXEC);
        ::fstat(fd, &st);
        ::close(fd);
        benchmark::DoNotOptimize(st.st_size);
    }
}
BENCHMARK(BM_StampSparseTerabyteFloor_Stat);

void BM_LockAndRelease(benchmark::State& state) {
    CScratch scratch;
    const CLockOwner self = CLockOwner::ThisProcess(1710230400);
    for (auto _ : state) {
        CDocumentLock lock;
        if (lock.Acquire(scratch.file, self) != ELock::Taken)
            state.SkipWithError("lock not taken");
        lock.Release();
    }
}
BENCHMARK(BM_LockAndRelease);

void BM_LockFloor_CreateAndRemoveOneFile(benchmark::State& state) {
    CScratch scratch;
    const std::string path = (scratch.folder / ".~lock.März.hlx#").string();
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        ::close(fd);
        ::unlink(path.c_str());
    }
}
BENCHMARK(BM_LockFloor_CreateAndRemoveOneFile);

} // namespace
