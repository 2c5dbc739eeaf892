// Importing a year of shifts: a roster calendar of about 250 events (weekly
// rules with exceptions, moved and extra shifts, a vacation block) read from
// its file, expanded, mapped and laid on 12 new months in memory, against the
// floor: the same file's bytes read and parsed by libical alone.

#include "document/HoraluxDoc.h"
#include "ical/IcalCalendar.h"
#include "roster/RosterPlan.h"

#include <benchmark/benchmark.h>
#include <libical/ical.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Builds the text with CRLF line ends, as iCalendar asks. The time zone block comes first because
// the timed events below name its TZID; the values are fixed, so each run measures the same input.
std::string YearRoster() {
    std::string s = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//DE\r\n"
                    "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\n"
                    "TZOFFSETTO:+0200\r\nDTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\n"
                    "END:DAYLIGHT\r\nBEGIN:STANDARD\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n"
                    "DTSTART:19701025T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\n"
                    "END:VTIMEZONE\r\n";
    // Early shifts Monday to Wednesday, late shifts Thursday and Friday, all year.
    const char* const rules[][3] = {{"20260105T060000", "20260105T140000", "MO,TU,WE"},
                                    {"20260108T140000", "20260108T220000", "TH,FR"}};
    int nUid = 0;
    // UNTIL is in UTC, as the format requires beside a start with a TZID: 23:00Z on 31 December is
    // midnight in Berlin. The late shift of Thursday 31 December at 14:00 is therefore still in,
    // and that of Friday 1 January 2027 is out.
    for (const auto& rule : rules) {
        ++nUid;
        s += "BEGIN:VEVENT\r\nUID:serie" + std::to_string(nUid) + "@bench\r\nDTSTAMP:20251201T080000Z\r\n"
             "DTSTART;TZID=Europe/Berlin:" + rule[0] + "\r\nDTEND;TZID=Europe/Berlin:" + rule[1] +
             "\r\nSUMMARY:" + (nUid == 1 ? "Frühdienst" : "Spätdienst") +
             "\r\nRRULE:FREQ=WEEKLY;BYDAY=" + rule[2] + ";UNTIL=20261231T230000Z\r\n";
        // A shift off every four weeks.
        for (int nWeek = 2; nWeek < 52; nWeek += 4) {
            char buf[64];
            // An exception takes effect only if it equals the start of an occurrence, so both the
            // day and the time must follow the series. Week 2 of the first series is 5 January
            // plus 14 days, Monday 19 January at 06:00; only that day drops out, Tuesday and
            // Wednesday stay.
            const BerlinTime::SCivilDate d = BerlinTime::CivilFromDays(
                BerlinTime::DaysFromCivil(2026, 1, nUid == 1 ? 5 : 8) + nWeek * 7);
            std::snprintf(buf, sizeof buf, "EXDATE;TZID=Europe/Berlin:%04d%02d%02dT%s\r\n", d.nYear, d.nMonth,
                          d.nDay, nUid == 1 ? "060000" : "140000");
            s += buf;
        }
        s += "END:VEVENT\r\n";
    }
    // A night shift on most Saturdays, single events.
    for (int nWeek = 0; nWeek < 52; ++nWeek) {
        // Weeks 4, 9, ... 49 are left out, so 42 of the 52 Saturdays from 3 January to 26 December
        // carry a night.
        if (nWeek % 5 == 4)
            continue;
        const BerlinTime::SCivilDate d = BerlinTime::CivilFromDays(BerlinTime::DaysFromCivil(2026, 1, 3) + nWeek * 7);
        char buf[512];
        // The doubled backslash puts one into the file, where a comma inside a text value must be
        // escaped. The buffer has to hold the whole event, since snprintf would cut off its END
        // line without notice.
        std::snprintf(buf, sizeof buf,
                      "BEGIN:VEVENT\r\nUID:nacht%d@bench\r\nDTSTAMP:20251201T080000Z\r\n"
                      "DTSTART;TZID=Europe/Berlin:%04d%02d%02dT220000\r\nDURATION:PT8H\r\n"
                      "SUMMARY:Nachtdienst Station 3\r\nDESCRIPTION:Übergabe an den Frühdienst\\, Schlüssel im Büro\r\n"
                      "END:VEVENT\r\n",
                      nWeek, d.nYear, d.nMonth, d.nDay);
        s += buf;
    }
    // DTEND of an all-day event is exclusive: the vacation runs from 3 to 21 August.
    s += "BEGIN:VEVENT\r\nUID:urlaub@bench\r\nDTSTAMP:20251201T080000Z\r\nDTSTART;VALUE=DATE:20260803\r\n"
         "DTEND;VALUE=DATE:20260822\r\nSUMMARY:Urlaub\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    return s;
}

// Owns the file on disk for one benchmark. The name depends on the process alone, so two objects
// alive at once would share one file and the first destroyed would remove it.
struct SRosterFile {
    std::string path;
    SRosterFile() {
        path = (std::filesystem::temp_directory_path() / ("horalux-bench-" + std::to_string(::getpid()) + ".ics")).string();
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before a benchmark opens it.
        std::ofstream(path, std::ios::binary) << YearRoster();
    }
    ~SRosterFile() { std::remove(path.c_str()); }
};

void BM_ImportYear(benchmark::State& state) {
    const SRosterFile file;
    size_t nEvents = 0;
    for (auto _ : state) {
        std::string bytes, strError;
        Ical::ReadCalendarFile(file.path, bytes, strError);
        Ical::CCalendar calendar;
        Ical::SMonthSpan span;
        std::vector<Ical::SEvent> events;
        // The order matters: the span filled in by OwnSpan bounds the expansion here and the plan
        // below.
        if (!calendar.Parse(bytes) || !calendar.OwnSpan(span) || !calendar.Expand(span, events)) {
            // SkipWithError does not leave the loop by itself, hence the break.
            state.SkipWithError("roster refused");
            break;
        }
        nEvents = events.size();
        size_t nWritten = 0;
        for (const SRosterMonth& month : PlanRoster(events, DefaultRosterMap(), span)) {
            CHoraluxDoc doc;
            NewRosterMonth(doc, month.month);
            nWritten += ApplyRosterMonth(doc, month).size();
        }
        benchmark::DoNotOptimize(nWritten);
    }
    state.counters["events"] = double(nEvents);
}
BENCHMARK(BM_ImportYear)->Unit(benchmark::kMicrosecond);

void BM_ImportYearFloor(benchmark::State& state) {
    const SRosterFile file;
    for (auto _ : state) {
        std::ifstream in(file.path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The caller owns the parsed tree, so it is freed in each pass and its release counts
        // towards the floor.
        icalcomponent* pRoot = icalparser_parse_string(bytes.c_str());
        benchmark::DoNotOptimize(pRoot);
        icalcomponent_free(pRoot);
    }
}
BENCHMARK(BM_ImportYearFloor)->Unit(benchmark::kMicrosecond);

} // namespace
