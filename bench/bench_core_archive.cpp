// Storing and loading a full month in memory: 31 day notes of three lines,
// labels, shifts, the vacation account and a notes pad of 10 KB.

#include "document/HlxArchive.h"
#include "document/HoraluxDoc.h"

#include <benchmark/benchmark.h>

namespace {

CHoraluxDoc FullMonth() {
    CHoraluxDoc doc;
    doc.OnNewDocument();
    doc.m_strLongDate = "Monday, March 01, 2010";
    for (int d = 0; d < CHoraluxDoc::kDays; ++d) {
        doc.m_strDayLabel[d] = std::to_string(d + 1) + ".03.2010   Donnerstag";
        doc.m_strDayNote[d] =
            "Übergabe an die Spätschicht um 14 Uhr\r\nSchlüssel für Halle 3 im Büro abgeben\r\n"
            "Überstunden mit Jürgen abgesprochen";
        doc.m_nHours[d] = 8;
        doc.m_nMinutes[d] = 15;
        doc.m_bHoliday[d] = d % 7 == 6;
        doc.m_strShift[d] = "Frühschicht";
    }
    doc.m_nTargetHours = 160;
    doc.m_strTotalTime = "Stunden: 255    Minuten: 45 ";
    doc.m_strBalance = "PLUS Stunden: 95    Minuten: 45 ";
    doc.m_strBalanceSign = "Plus";
    for (auto& s : doc.m_strVacation)
        s = "2.5";
    while (doc.m_strNotesPad.size() < 10 * 1024)
        doc.m_strNotesPad += "Notizen für den Monat März: Schichtplan prüfen, Urlaub beantragen.\r\n";
    doc.m_strNotesPad.resize(10 * 1024);
    return doc;
}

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
