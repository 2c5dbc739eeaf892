#pragma once

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

// The floor of every benchmark that reads a folder of months: the bytes of the
// same files, each opened and read whole into one reused buffer, without
// listing the folder or looking at a byte. nBytes is the files' total size.
inline void ReadBytesFloor(benchmark::State& state, const std::vector<std::string>& files, size_t nBytes) {
    std::vector<char> buffer(1 << 20);
    for (auto _ : state) {
        size_t nTotal = 0;
        for (const std::string& path : files) {
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;)
                nTotal += size_t(n);
            ::close(fd);
        }
        benchmark::DoNotOptimize(nTotal);
        if (nTotal != nBytes)
            state.SkipWithError("not every byte was read");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(nBytes));
}
