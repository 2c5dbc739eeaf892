// The month's exports: CSV and iCalendar of a full month (31 days with shifts
// and three-line notes), each beside its floor, the least the same output can
// cost: every input text appended once into a string reserved at the output's
// size.

#include "calendar/MonthCalendar.h"
#include "document/HoraluxDoc.h"
#include "export/MonthCsv.h"
#include "export/MonthIcs.h"

#include <benchmark/benchmark.h>

namespace {

CHoraluxDoc FullMonth() {
    CHoraluxDoc doc;
    doc.OnNewDocument();
    const CDateTime first{2010, 3, 1};
    doc.m_strLongDate = LongDateText(first);
    DayLabels labels;
    BuildDayLabels(first, DateWeekdayText(first), labels);
    for (int d = 0; d < CHoraluxDoc::kDays; ++d) {
        doc.m_strDayLabel[d] = labels[d];
        doc.m_strDayNote[d] =
            "Übergabe an die Spätschicht um 14 Uhr; \"Halle 3\"\r\nSchlüssel im Büro abgeben\r\n"
            "Überstunden mit Jürgen abgesprochen, bitte notieren";
        doc.m_nHours[d] = 8;
        doc.m_nMinutes[d] = 15;
        doc.m_bHoliday[d] = d % 7 == 6;
        doc.m_strShift[d] = "Frühschicht";
    }
    doc.m_nTargetHours = 160;
    return doc;
}

// Appends every text of the month once into a string of the given size.
size_t Floor(const CHoraluxDoc& doc, size_t nOutput) {
    std::string out;
    out.reserve(nOutput);
    for (int d = 0; d < CHoraluxDoc::kDays; ++d) {
        out += doc.m_strDayLabel[d];
        out += doc.m_strDayNote[d];
        out += doc.m_strShift[d];
    }
    out.resize(nOutput, ' ');
    benchmark::DoNotOptimize(out.data());
    return out.size();
}

void BM_MonthToCsv(benchmark::State& state) {
    const CHoraluxDoc doc = FullMonth();
    size_t nBytes = 0;
    for (auto _ : state) {
        const std::string csv = MonthToCsv(doc);
        nBytes = csv.size();
        benchmark::DoNotOptimize(csv.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(nBytes));
}
BENCHMARK(BM_MonthToCsv);

void BM_MonthToCsvFloor(benchmark::State& state) {
    const CHoraluxDoc doc = FullMonth();
    const size_t nOutput = MonthToCsv(doc).size();
    for (auto _ : state)
        benchmark::DoNotOptimize(Floor(doc, nOutput));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(nOutput));
}
BENCHMARK(BM_MonthToCsvFloor);

void BM_MonthToIcs(benchmark::State& state) {
    const CHoraluxDoc doc = FullMonth();
    size_t nBytes = 0;
    for (auto _ : state) {
        const SIcsResult ics = MonthToIcs(doc, CDateTime{2026, 12, 16, 2, 30, 5});
        nBytes = ics.strText.size();
        benchmark::DoNotOptimize(ics.strText.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(nBytes));
}
BENCHMARK(BM_MonthToIcs);

void BM_MonthToIcsFloor(benchmark::State& state) {
    const CHoraluxDoc doc = FullMonth();
    const size_t nOutput = MonthToIcs(doc, CDateTime{2026, 12, 16, 2, 30, 5}).strText.size();
    for (auto _ : state)
        benchmark::DoNotOptimize(Floor(doc, nOutput));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(nOutput));
}
BENCHMARK(BM_MonthToIcsFloor);

} // namespace
