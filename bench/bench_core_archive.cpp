// Storing and loading a full month in memory: 31 day notes of three lines,
// labels, shifts, the vacation account and a notes pad of 10 KB; and the same
// month with the working times of all 31 days.

#include "FullMonth.h"

#include "document/DocumentArchive.h"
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

// Loading and storing a month that carries its working times, beside the
// same month without them (its floor): the block may add at most 20 %.
void StoreAndLoad(benchmark::State& state, CHoraluxDoc source) {
    CHoraluxDoc doc;
    size_t nBytes = 0;
    for (auto _ : state) {
        CMemorySink sink;
        StoreDocument(source, sink);
        nBytes = sink.Bytes().size();
        benchmark::DoNotOptimize(LoadDocument(sink.Bytes(), doc));
        benchmark::DoNotOptimize(doc.m_times.days.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(nBytes));
    state.counters["file_bytes"] = double(nBytes);
}

void BM_StoreLoadFullMonthFloor_NoTimes(benchmark::State& state) {
    StoreAndLoad(state, FullMonth());
}
BENCHMARK(BM_StoreLoadFullMonthFloor_NoTimes);

void BM_StoreLoadFullMonthWithTimes(benchmark::State& state) {
    StoreAndLoad(state, FullMonthWithTimes());
}
BENCHMARK(BM_StoreLoadFullMonthWithTimes);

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
