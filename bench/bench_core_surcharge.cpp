// Surcharges over ten years of full months with times on every day (120
// files): each file read and loaded as the year overview reads it, placed, its days laid over the tax-free rules
// with a wage and a state's holidays, against its floor, reading the same
// files' bytes and nothing else.

#include "FullMonth.h"
#include "ReadBytesFloor.h"
#include "TenYearsFolder.h"

#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"
#include "export/DocumentMonth.h"
#include "surcharge/SurchargeMonth.h"
#include "worktime/MonthRecord.h"
#include "year/YearFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

using CTenTimedYears = CTenYearsFolder;

const CTenTimedYears& Folder() {
    static const CTenYearsFolder s_folder("hlx-bench-surcharge",
                                          [](int y, int m) { return FullMonthWithTimes(y, m); });
    return s_folder;
}

const SSurchargeSettings& Settings() {
    static const SSurchargeSettings s_settings{TaxFreeRules(), {{2010, 1, 1850}, {2015, 7, 2210}}};
    return s_settings;
}

// As a folder's months are counted (the year overview, the tool): one
// calculator for the folder, made anew for each pass.
int64_t Surcharges(CSurchargeCalculator& calculator, const CHoraluxDoc& doc) {
    const MonthPlace place = DocumentMonth(doc);
    const SMonthSurcharges month = calculator.Document(doc, place.m_nYear, place.m_nMonth);
    return month.nAmountCents;
}

void BM_SurchargesTenTimedYears(benchmark::State& state) {
    const CTenTimedYears& folder = Folder();
    for (auto _ : state) {
        int64_t nCents = 0;
        CSurchargeCalculator calculator(Settings(), EState::BY);
        // Read as the year overview's surcharges read a folder: one buffer, one month.
        CMonthFileBytes bytes;
        CHoraluxDoc doc;
        std::string strMessage;
        for (const std::string& path : folder.m_files) {
            if (!ReadDocumentFileBytes(path, bytes, strMessage) || !LoadMonthForSurcharges(bytes.Bytes(), path, doc).ok)
                state.SkipWithError("a month did not load");
            // The times must have come through the file, or this measures less than it says.
            if (!doc.m_times.days[30].HasTimes())
                state.SkipWithError("a month lost its times");
            nCents += Surcharges(calculator, doc);
        }
        benchmark::DoNotOptimize(nCents);
        if (nCents <= 0)
            state.SkipWithError("no surcharge was paid");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(folder.m_nBytes));
}
BENCHMARK(BM_SurchargesTenTimedYears)->Unit(benchmark::kMicrosecond);

// The surcharges alone, over months already loaded, to tell where the time goes.
void BM_SurchargesOfLoadedMonths(benchmark::State& state) {
    std::vector<CHoraluxDoc> docs;
    for (const std::string& path : Folder().m_files) {
        docs.emplace_back();
        LoadDocumentFileForReport(path, docs.back(), ELoadNotes::Skip);
    }
    for (auto _ : state) {
        int64_t nCents = 0;
        CSurchargeCalculator calculator(Settings(), EState::BY);
        for (const CHoraluxDoc& doc : docs)
            nCents += Surcharges(calculator, doc);
        benchmark::DoNotOptimize(nCents);
    }
}
BENCHMARK(BM_SurchargesOfLoadedMonths)->Unit(benchmark::kMicrosecond);

void BM_SurchargesFloor(benchmark::State& state) {
    ReadBytesFloor(state, Folder().m_files, Folder().m_nBytes);
}
BENCHMARK(BM_SurchargesFloor)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {
// The record alone, as the surcharges read it: every day evaluated.
void BM_RecordsOfLoadedMonths(benchmark::State& state) {
    std::vector<CHoraluxDoc> docs;
    for (const std::string& path : Folder().m_files) {
        docs.emplace_back();
        LoadDocumentFileForReport(path, docs.back(), ELoadNotes::Skip);
    }
    for (auto _ : state) {
        int64_t nWorked = 0;
        for (const CHoraluxDoc& doc : docs) {
            const MonthPlace place = DocumentMonth(doc);
            nWorked += BuildMonthRecord(place.m_nYear, place.m_nMonth, doc.m_times, doc.m_nHours, doc.m_nMinutes,
                                        doc.m_strShift).nWorked;
        }
        benchmark::DoNotOptimize(nWorked);
    }
}
BENCHMARK(BM_RecordsOfLoadedMonths)->Unit(benchmark::kMicrosecond);
} // namespace
