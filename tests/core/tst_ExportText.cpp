// The exports' own text handling byte by byte, and the calendar writer's
// events one after the other: each event is written as it would be alone.
#include "csv/Csv.h"
#include "ical/IcalText.h"
#include "ical/IcalWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Every byte c at every place nAt of texts of 'x' up to 17 bytes long: the
// code looks at eight bytes at a time, so each place of a word and of the
// rest counts. check(text, nAt, c) asserts.
void ForEachByteAtEachPlace(const std::function<void(const std::string&, size_t, int)>& check) {
    for (size_t nLength = 1; nLength <= 17; ++nLength)
        for (size_t nAt = 0; nAt < nLength; ++nAt)
            for (int c = 0; c < 256; ++c) {
                std::string text(nLength, 'x');
                text[nAt] = char(c);
                check(text, nAt, c);
                if (testing::Test::HasFatalFailure())
                    return;
            }
}

TEST(CsvFieldBytes, QuotedExactlyForTheSeparatorQuoteAndLineBreaksAnywhere) {
    ForEachByteAtEachPlace([](const std::string& field, size_t nAt, int c) {
        const bool bSpecial = c == '"' || c == ';' || c == '\r' || c == '\n';
        const bool bEdge = (nAt == 0 || nAt + 1 == field.size()) && (c == ' ' || c == '\t');
        std::string expected = field;
        if (bSpecial || bEdge) {
            expected = c == '"' ? field.substr(0, nAt) + "\"\"" + field.substr(nAt + 1) : field;
            expected = "\"" + expected + "\"";
        }
        ASSERT_EQ(CsvField(field), expected) << "byte " << c << " at " << nAt << " of " << field.size();
    });
}

TEST(CsvFieldBytes, RowsQuoteEachFieldAlone) {
    std::string out = "vorher\r\n";
    const std::vector<std::string_view> fields = {"", "a;b", std::string_view("\0x", 2), "x\"y\"z", "12345678;"};
    AppendCsvRow(out, fields);
    EXPECT_EQ(out, "vorher\r\n;\"a;b\";" + std::string("\0x", 2) + ";\"x\"\"y\"\"z\";\"12345678;\"\r\n");
}

TEST(CsvFieldBytes, PlainFieldsAsTheyAreTheOthersQuotedAsNeeded) {
    std::string out;
    const std::vector<std::string_view> fields = {"a;b", "c;d", "e;f", "g;h"};
    AppendCsvRow(out, fields, 0b1010);
    EXPECT_EQ(out, "\"a;b\";c;d;\"e;f\";g;h\r\n");
}

// The text of a calendar with one all-day event whose summary is text, as
// libical wrote it after CalendarText.
std::string SummaryLine(const std::string& text) {
    Ical::CCalendarWriter writer("-//Test//DE");
    writer.AddAllDay("u", {2026, 1, 1, 0, 0, 0}, {2026, 4, 1, 0}, {2026, 4, 2, 0}, text, "");
    const std::string written = writer.Text();
    const size_t nStart = written.find("SUMMARY:");
    return written.substr(nStart, written.find("\r\n", nStart) - nStart);
}

TEST(CalendarTextBytes, EachByteAtEachPlaceKeptDroppedOrReplaced) {
    ForEachByteAtEachPlace([](const std::string& text, size_t nAt, int c) {
        std::string middle(1, char(c));
        if (c == '\r')
            middle = "\n";
        else if ((c < 0x20 && c != '\t' && c != '\n') || c == 0x7F)
            middle = "";
        else if (c >= 0x80)
            middle = "\xEF\xBF\xBD"; // a lone byte is no UTF-8
        const std::string expected = text.substr(0, nAt) + middle + text.substr(nAt + 1);
        ASSERT_EQ(Ical::CalendarText(text), expected) << "byte " << c << " at " << nAt << " of " << text.size();
    });
}

TEST(CalendarTextBytes, MixedTextsAsTheyAreTyped) {
    const std::pair<std::string, std::string> cases[] = {
        {"Frühschicht", "Frühschicht"},
        {"Früh\r\nschicht", "Früh\nschicht"},               // mended and a line end made plain
        {"1234567\r\n89", "1234567\n89"},                   // CRLF across a word's end
        {"\x1b[31mrot\x1b[0m ist \xE4rger", "[31mrot[0m ist \xEF\xBF\xBDrger"},
        {"Tab\tund\nZeile", "Tab\tund\nZeile"},             // kept as they are
        {std::string(40, '\x01'), ""},
        // Kept and dropped controls in one word, a blank above a control.
        {"\t\x1f \x01x\n\x7fy\r\x02", "\t x\ny\n"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Ical::CalendarText(in), out) << in;
    // The writer takes the same text as its summary.
    EXPECT_EQ(SummaryLine("Sp\x7f\xE4t"), "SUMMARY:Sp\xEF\xBF\xBDt");
}

// The lines of the first event of a calendar, "BEGIN:VEVENT" to "END:VEVENT".
std::string EventLines(const std::string& text) {
    const size_t nStart = text.find("BEGIN:VEVENT\r\n");
    const std::string_view kEnd = "END:VEVENT\r\n";
    return text.substr(nStart, text.find(kEnd, nStart) + kEnd.size() - nStart);
}

struct SEventCase {
    bool bTimed;
    Ical::SStamp stamp;
    int nDay;
    const char* pszSummary;
    std::string strDescription;
};

void Add(Ical::CCalendarWriter& writer, const SEventCase& e) {
    const std::string strUid = "tag-" + std::to_string(e.nDay);
    if (e.bTimed)
        writer.AddTimed(strUid, e.stamp, {2026, 3, e.nDay, 22 * 60}, {2026, 3, e.nDay, 30 * 60}, e.pszSummary,
                        e.strDescription);
    else
        writer.AddAllDay(strUid, e.stamp, {2026, 3, e.nDay, 0}, {2026, 3, e.nDay + 1, 0}, e.pszSummary,
                         e.strDescription);
}

// One calendar with events of both kinds, summaries that repeat and change,
// descriptions that come and go, and a stamp that changes: every event comes
// out as a calendar of its own would hold it, and the zone before them all.
TEST(CalendarWriter, EventsOneAfterTheOtherAsEachAlone) {
    const Ical::SStamp first{2026, 1, 2, 3, 4, 5};
    const Ical::SStamp later{2026, 1, 2, 3, 4, 6};
    const std::vector<SEventCase> events = {
        {false, first, 1, "Früh", "Notiz"},
        {false, first, 2, "Früh", ""},
        {true, first, 3, "Früh", "Übergabe; \"Kasse\""},
        {true, first, 4, "Spät", ""},
        {false, later, 5, "Spät", std::string(200, 'x')},
        {true, first, 29, "Nacht", "zweite\nZeile"},
        {false, first, 30, "Früh", ""},
    };
    Ical::CCalendarWriter all("-//Test//DE");
    all.AddGermanZone(2026);
    std::string expected;
    {
        Ical::CCalendarWriter zoneOnly("-//Test//DE");
        zoneOnly.AddGermanZone(2026);
        expected = zoneOnly.Text();
        ASSERT_TRUE(expected.ends_with("END:VTIMEZONE\r\nEND:VCALENDAR\r\n"));
        expected.resize(expected.size() - std::string_view("END:VCALENDAR\r\n").size());
    }
    for (const SEventCase& e : events) {
        Add(all, e);
        Ical::CCalendarWriter alone("-//Test//DE");
        Add(alone, e);
        expected += EventLines(alone.Text());
    }
    expected += "END:VCALENDAR\r\n";
    EXPECT_EQ(all.Text(), expected);
    // The later stamp is the fifth event's alone.
    EXPECT_NE(expected.find("DTSTAMP:20260102T030406Z"), std::string::npos);
    EXPECT_EQ(expected.find("DTSTAMP:20260102T030406Z"), expected.rfind("DTSTAMP:20260102T030406Z"));
}

// The calendar's own lines are those of its product id, whichever calendar
// was written before.
TEST(CalendarWriter, HeadOfItsOwnProductId) {
    for (const char* pszId : {"-//Eins//DE", "-//Zwei//DE", "-//Eins//DE"}) {
        Ical::CCalendarWriter writer(pszId);
        writer.AddAllDay("u", {2026, 1, 1, 0, 0, 0}, {2026, 4, 1, 0}, {2026, 4, 2, 0}, "Früh", "");
        const std::string text = writer.Text();
        EXPECT_TRUE(text.starts_with("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:" + std::string(pszId) +
                                     "\r\nCALSCALE:GREGORIAN\r\nBEGIN:VEVENT\r\n"))
            << text;
        EXPECT_TRUE(text.ends_with("END:VEVENT\r\nEND:VCALENDAR\r\n")) << text;
    }
}

} // namespace
