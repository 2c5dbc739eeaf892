// Storing and loading a full month in memory: 31 day notes of three lines,
// labels, shifts, the vacation account and a notes pad of 10 KB.

#include "FullMonth.h"

#include "document/HlxArchive.h"
#include "document/HoraluxDoc.h"

#include <benchmark/benchmark.h>

namespace {

void BM_StoreFullMonth(benchmark::State& state) {
    CHoraluxDoc doc = FullMonth();
    size_t nBytes = 0;
    for (auto _ : state) {
        CMemorySink sink;
        StoreDocument(doc, sink);
        nBytes = sink.Bytes().size();
        benchmark::DoNotOptimize(sink.Bytes().data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(nBytes));
    state.counters["file_bytes"] = double(nBytes);
}
BENCHMARK(BM_StoreFullMonth);

void BM_LoadFullMonth(benchmark::State& state) {
    CHoraluxDoc source = FullMonth();
    const std::vector<uint8_t> bytes = StoreDocumentToBytes(source);
    CHoraluxDoc doc;
    for (auto _ : state) {
        const EArchiveError err = LoadDocument(bytes, doc);
        benchmark::DoNotOptimize(err);
        benchmark::DoNotOptimize(doc.m_strNotesPad.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_LoadFullMonth);

// A month whose notes need the wide form (characters outside Windows-1252).
void BM_StoreLoadWideMonth(benchmark::State& state) {
    CHoraluxDoc source = FullMonth();
    for (auto& note : source.m_strDayNote)
        note += " → 日本";
    CHoraluxDoc doc;
    for (auto _ : state) {
        const std::vector<uint8_t> bytes = StoreDocumentToBytes(source);
        benchmark::DoNotOptimize(LoadDocument(bytes, doc));
    }
}
BENCHMARK(BM_StoreLoadWideMonth);

} // namespace
