#include "TestSupport.h"

#include "calc/Totals.h"
#include "calendar/MonthCalendar.h"
#include "export/DocumentMonth.h"
#include "export/MonthExports.h"
#include "export/MonthCsv.h"
#include "export/MonthIcs.h"
#include "ical/IcalWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

// April 2026: a note with a line break, a semicolon and quotes, a shift with
// an umlaut, a holiday, a blank list entry, and hours in the hidden row 31.
CHoraluxDoc AprilFixture() {
    CHoraluxDoc doc = MonthDoc(2026, 4);
    doc.m_nHours[0] = 8;
    doc.m_strShift[0] = "Frühschicht";
    // The CRLF inside this note has to come out differently in each format: as a lone line feed
    // within a quoted CSV field, and as a backslash followed by n in the calendar.
    doc.m_strDayNote[0] = "Übergabe; \"Kasse\" prüfen\r\nSchlüssel bei Jürgen";
    doc.m_nHours[1] = 7;
    doc.m_nMinutes[1] = 45;
    // The blanks on both sides are there to be trimmed; both exports expect plain "Spätschicht".
    doc.m_strShift[1] = "  Spätschicht ";
    doc.m_bHoliday[2] = true;
    doc.m_strShift[2] = "Frei";
    doc.m_strShift[4] = std::string(22, ' ');
    // Index 30 is day 31, which April lacks. The time still counts: 8:00 + 7:45 + 2:30 = 18:15,
    // and less the target of 10:00 that leaves 8:15. The shift of that day must not become an
    // event.
    doc.m_nHours[30] = 2;
    doc.m_nMinutes[30] = 30;
    doc.m_strShift[30] = "Nachtschicht";
    doc.m_nTargetHours = 10;
    return doc;
}

// Joins records into a complete file: the UTF-8 byte order mark first, then CRLF after each
// record, the last one included.
std::string Records(const std::vector<std::string>& records) {
    std::string out = "\xEF\xBB\xBF";
    for (const std::string& r : records)
        out += r + "\r\n";
    return out;
}

TEST(MonthCsv, AprilFixtureExactly) {
    // Every record has eight fields, so an empty note still leaves its semicolon at the end. Only
    // the first note is quoted, since it holds a separator, quotes and a line break, and its inner
    // quotes are doubled. The closing rows leave the weekday column empty to keep their numbers
    // under the right headings.
    const std::vector<std::string> expected = {
        "Datum;Wochentag;Stunden;Minuten;Dauer;Feiertag;Schicht;Notiz",
        "01.04.2026;Mittwoch;8;0;8:00;;Frühschicht;\"Übergabe; \"\"Kasse\"\" prüfen\nSchlüssel bei Jürgen\"",
        "02.04.2026;Donnerstag;7;45;7:45;;Spätschicht;",
        "03.04.2026;Freitag;0;0;0:00;ja;Frei;",
        "04.04.2026;Samstag;0;0;0:00;;;",
        "05.04.2026;Sonntag;0;0;0:00;;;",
        "06.04.2026;Montag;0;0;0:00;;;",
        "07.04.2026;Dienstag;0;0;0:00;;;",
        "08.04.2026;Mittwoch;0;0;0:00;;;",
        "09.04.2026;Donnerstag;0;0;0:00;;;",
        "10.04.2026;Freitag;0;0;0:00;;;",
        "11.04.2026;Samstag;0;0;0:00;;;",
        "12.04.2026;Sonntag;0;0;0:00;;;",
        "13.04.2026;Montag;0;0;0:00;;;",
        "14.04.2026;Dienstag;0;0;0:00;;;",
        "15.04.2026;Mittwoch;0;0;0:00;;;",
        "16.04.2026;Donnerstag;0;0;0:00;;;",
        "17.04.2026;Freitag;0;0;0:00;;;",
        "18.04.2026;Samstag;0;0;0:00;;;",
        "19.04.2026;Sonntag;0;0;0:00;;;",
        "20.04.2026;Montag;0;0;0:00;;;",
        "21.04.2026;Dienstag;0;0;0:00;;;",
        "22.04.2026;Mittwoch;0;0;0:00;;;",
        "23.04.2026;Donnerstag;0;0;0:00;;;",
        "24.04.2026;Freitag;0;0;0:00;;;",
        "25.04.2026;Samstag;0;0;0:00;;;",
        "26.04.2026;Sonntag;0;0;0:00;;;",
        "27.04.2026;Montag;0;0;0:00;;;",
        "28.04.2026;Dienstag;0;0;0:00;;;",
        "29.04.2026;Mittwoch;0;0;0:00;;;",
        "30.04.2026;Donnerstag;0;0;0:00;;;",
        // Row 31 is hidden in April, yet its 2:30 count, as in the form.
        "Summe;;18;15;18:15;;;",
        "Sollzeit;;10;0;10:00;;;",
        "Plus/Minus;;8;15;8:15;;;",
    };
    EXPECT_EQ(MonthToCsv(AprilFixture()), Records(expected));
}

// The three closing rows against the form's own texts for the same values.
struct SSumCase {
    // Becomes part of the test name, so it has to be unique and may hold only characters
    // GoogleTest accepts in names, with no blanks or hyphens.
    const char* szName;
    std::vector<std::pair<int, int>> days; // hours, minutes from day 1 on
    int nTargetHours;
    int nTargetMinutes;
    // The three expected rows are stored without line ends; the test adds a CRLF to each when it
    // joins them.
    const char* szSum;
    const char* szTarget;
    const char* szBalance;
};

class MonthCsvSums : public testing::TestWithParam<SSumCase> {};

// Compares only the end of the file, where the three closing rows stand, so these cases don't
// depend on how the day rows look. March 2010 has 31 days, which keeps the hidden-row rule out of
// the sums.
TEST_P(MonthCsvSums, MatchTheForm) {
    const SSumCase& c = GetParam();
    CHoraluxDoc doc = MonthDoc(2010, 3);
    for (size_t d = 0; d < c.days.size(); ++d) {
        doc.m_nHours[d] = c.days[d].first;
        doc.m_nMinutes[d] = c.days[d].second;
    }
    doc.m_nTargetHours = c.nTargetHours;
    doc.m_nTargetMinutes = c.nTargetMinutes;
    const std::string csv = MonthToCsv(doc);
    const std::string tail = std::string(c.szSum) + "\r\n" + c.szTarget + "\r\n" + c.szBalance + "\r\n";
    // Must stop the test: with a shorter csv the unsigned subtraction below would wrap round and
    // substr would throw.
    ASSERT_GE(csv.size(), tail.size());
    EXPECT_EQ(csv.substr(csv.size() - tail.size()), tail);
}

// The balance is taken in minutes and split towards zero, so hours and minutes share the sign:
// 16:30 less 18:00 is -90 minutes, giving -1 and -30. At -20 minutes the hours are 0 and only the
// duration text -0:20 can carry the minus. A target of 15 hours 60 minutes keeps its fields as
// entered, while its duration reads 16:00. Zero target hours give the message in the note column,
// even with 30 target minutes.
const SSumCase kSums[] = {
    // The form: "MINUS Stunden: -1    Minuten: -30 ".
    {"Deficit",
     {{8, 0}, {8, 30}},
     18,
     0,
     "Summe;;16;30;16:30;;;",
     "Sollzeit;;18;0;18:00;;;",
     "Plus/Minus;;-1;-30;-1:30;;;"},
    // The form: "MINUS Stunden: 0    Minuten: -20 ".
    {"DeficitBelowOneHour",
     {{0, 40}},
     1,
     0,
     "Summe;;0;40;0:40;;;",
     "Sollzeit;;1;0;1:00;;;",
     "Plus/Minus;;0;-20;-0:20;;;"},
    {"Balanced",
     {{8, 0}, {8, 0}},
     15,
     60,
     "Summe;;16;0;16:00;;;",
     "Sollzeit;;15;60;16:00;;;",
     "Plus/Minus;;0;0;0:00;;;"},
    // Minutes carry into the hours of the total.
    {"MinutesCarry",
     {{0, 59}, {0, 59}, {1, 2}},
     2,
     0,
     "Summe;;3;0;3:00;;;",
     "Sollzeit;;2;0;2:00;;;",
     "Plus/Minus;;1;0;1:00;;;"},
    // No target hours: the form says so instead of comparing.
    {"NoTargetHours",
     {{0, 30}},
     0,
     30,
     "Summe;;0;30;0:30;;;",
     "Sollzeit;;0;30;0:30;;;",
     "Plus/Minus;;;;;;;Keine Sollstunden vorhanden!"},
    // A file may hold negative minutes: the total keeps a negative rest.
    {"NegativeMinutes",
     {{0, 0}, {0, 0}, {0, -30}},
     1,
     0,
     "Summe;;0;-30;-0:30;;;",
     "Sollzeit;;1;0;1:00;;;",
     "Plus/Minus;;-1;-30;-1:30;;;"},
};

INSTANTIATE_TEST_SUITE_P(Form, MonthCsvSums, testing::ValuesIn(kSums),
                         [](const auto& info) { return std::string(info.param.szName); });

TEST(MonthCsv, RowsFollowTheMonthRowRule) {
    // Counts records by their CRLF, stepping two characters past each find. A line break within a
    // note wouldn't disturb this, since it is exported as a lone line feed.
    auto dayRows = [](const CHoraluxDoc& doc) {
        const std::string csv = MonthToCsv(doc);
        size_t n = 0;
        for (size_t i = csv.find("\r\n"); i != std::string::npos; i = csv.find("\r\n", i + 2))
            ++n;
        // For March 2010 there are 35 line ends, which leaves 31 day rows.
        return n - 4; // header and the three closing rows
    };
    EXPECT_EQ(dayRows(MonthDoc(2010, 3)), 31u);
    EXPECT_EQ(dayRows(MonthDoc(2010, 4)), 30u);
    // February keeps its row 29 in every year, as the form shows it.
    const CHoraluxDoc february = MonthDoc(2010, 2);
    EXPECT_EQ(dayRows(february), 29u);
    // 2010 is no leap year, so this date doesn't exist, yet the row has to appear with the weekday
    // that follows Sunday the 28th, directly before the sum.
    EXPECT_NE(MonthToCsv(february).find("\r\n29.02.2010;Montag;0;0;0:00;;;\r\nSumme;"), std::string::npos);
    // A sheet without a month: every row, with empty dates.
    const std::string csv = MonthToCsv(NewDoc());
    EXPECT_EQ(dayRows(NewDoc()), 31u);
    EXPECT_NE(csv.find("Notiz\r\n;;0;0;0:00;;;\r\n"), std::string::npos);
}

// Texts from the month that a spreadsheet would run as formulas get an
// apostrophe; the computed durations and numbers, minus signs included, stay.
TEST(MonthCsv, FormulaTextsAreDefusedNumbersStay) {
    CHoraluxDoc doc = MonthDoc(2026, 4);
    // Each pair holds the note as entered and the field as it must end its record. Only the first
    // character decides on the apostrophe, so "Kollege =A1" stays as it is. Quoting is a separate
    // step: a tab alone needs none, but the leading carriage return becomes a line feed and forces
    // quotes around the field, with the apostrophe inside them.
    const std::pair<std::string, std::string> notes[] = {
        {"=HYPERLINK(\"http://x.example\";\"Klick\")",
         "\"'=HYPERLINK(\"\"http://x.example\"\";\"\"Klick\"\")\""},
        {"+49 30 1234", "'+49 30 1234"},
        {"-2 Std. getauscht", "'-2 Std. getauscht"},
        {"@SUMME(A1)", "'@SUMME(A1)"},
        {"\t=1+1", "'\t=1+1"},
        {"\r=1+1", "\"'\n=1+1\""},
        {"Kollege =A1", "Kollege =A1"},
        {"", ""},
    };
    for (size_t i = 0; i < std::size(notes); ++i)
        doc.m_strDayNote[i] = notes[i].first;
    doc.m_strShift[0] = "-";
    doc.m_strShift[1] = "=1+2";
    // Negative numbers in the first day, next to a shift that is just a minus sign, show that the
    // apostrophe goes by column and not by content.
    doc.m_nHours[0] = -3;
    doc.m_nMinutes[0] = -15;
    doc.m_nTargetHours = 160;
    const std::string csv = MonthToCsv(doc);
    std::vector<std::string> lines;
    // Splits at CRLF only, so the note that holds a lone line feed stays in one piece. Entry 0 is
    // the header, which puts day i + 1 at index i + 1.
    for (size_t nStart = 0, nEnd; (nEnd = csv.find("\r\n", nStart)) != std::string::npos; nStart = nEnd + 2)
        lines.push_back(csv.substr(nStart, nEnd - nStart));
    ASSERT_GE(lines.size(), std::size(notes) + 1);
    for (size_t i = 0; i < std::size(notes); ++i) {
        SCOPED_TRACE(notes[i].first);
        const std::string& line = lines[i + 1];
        // The note is the last column, so comparing the end of the record is enough and the fields
        // before it needn't be spelled out.
        EXPECT_EQ(line.substr(line.size() - notes[i].second.size()), notes[i].second);
    }
    EXPECT_NE(lines[1].find(";-3;-15;-3:15;;'-;"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find(";'=1+2;"), std::string::npos) << lines[2];
    // The only time entered is -3:15, or -195 minutes. Less the target of 9600 minutes that makes
    // -9795, which is -163 hours and -15 minutes.
    EXPECT_NE(csv.find("\r\nPlus/Minus;;-163;-15;-163:15;;;\r\n"), std::string::npos);
}

// The same digits the test passes in, padded to two places and marked as UTC by the Z, so the
// exporter is expected to write the stamp without converting it.
const char* const kStamp = "DTSTAMP:20261216T023005Z\r\n";

TEST(MonthIcs, AprilFixtureExactly) {
    const SIcsResult ics = MonthToIcs(AprilFixture(), CDateTime{2026, 12, 16, 2, 30, 5});
    ASSERT_TRUE(ics.bOk);
    // The first literal is wrapped in std::string because two character pointers can't be added;
    // literals next to each other merge before any plus applies. DTEND names the first day after
    // the event, so a one-day shift ends on the following date. DESCRIPTION appears only where the
    // day has a note. The holiday flag of day 3 adds no line; its event comes from the shift text.
    const std::string expected = std::string("BEGIN:VCALENDAR\r\n"
                                             "VERSION:2.0\r\n"
                                             "PRODID:-//Horalux//Horalux Schichten//DE\r\n"
                                             "CALSCALE:GREGORIAN\r\n"
                                             "BEGIN:VEVENT\r\n"
                                             "UID:20260401-schicht@horalux\r\n") +
                                 kStamp +
                                 "DTSTART;VALUE=DATE:20260401\r\n"
                                 "DTEND;VALUE=DATE:20260402\r\n"
                                 "SUMMARY:Frühschicht\r\n"
                                 "DESCRIPTION:Übergabe\\; \"Kasse\" prüfen\\nSchlüssel bei Jürgen\r\n"
                                 "END:VEVENT\r\n"
                                 "BEGIN:VEVENT\r\n"
                                 "UID:20260402-schicht@horalux\r\n" +
                                 kStamp +
                                 "DTSTART;VALUE=DATE:20260402\r\n"
                                 "DTEND;VALUE=DATE:20260403\r\n"
                                 "SUMMARY:Spätschicht\r\n"
                                 "END:VEVENT\r\n"
                                 "BEGIN:VEVENT\r\n"
                                 "UID:20260403-schicht@horalux\r\n" +
                                 kStamp +
                                 "DTSTART;VALUE=DATE:20260403\r\n"
                                 "DTEND;VALUE=DATE:20260404\r\n"
                                 "SUMMARY:Frei\r\n"
                                 "END:VEVENT\r\n"
                                 // No event for the blank entry of day 5, none for day 31 April lacks.
                                 "END:VCALENDAR\r\n";
    EXPECT_EQ(ics.strText, expected);
}

// The end date is the following calendar day, so it has to roll over properly: 31 December 2026
// ends on 1 January 2027, and 29 February 2028 on 1 March.
TEST(MonthIcs, LastDayEndsInTheNextMonthOrYear) {
    CHoraluxDoc doc = MonthDoc(2026, 12);
    doc.m_strShift[30] = "Nachtschicht";
    const SIcsResult ics = MonthToIcs(doc, CDateTime{2026, 12, 16, 2, 30, 5});
    ASSERT_TRUE(ics.bOk);
    EXPECT_NE(ics.strText.find("DTSTART;VALUE=DATE:20261231\r\nDTEND;VALUE=DATE:20270101\r\n"),
              std::string::npos);
    // February 2028 has a 29th; the 29th of February 2026 is no day at all.
    CHoraluxDoc leap = MonthDoc(2028, 2);
    leap.m_strShift[28] = "Krank";
    EXPECT_NE(
        MonthToIcs(leap, {}).strText.find("DTSTART;VALUE=DATE:20280229\r\nDTEND;VALUE=DATE:20280301\r\n"),
        std::string::npos);
    CHoraluxDoc common = MonthDoc(2026, 2);
    common.m_strShift[28] = "Krank";
    // Index 28 is day 29, which February 2026 lacks, so its shift is dropped. The CSV differs
    // here, as it keeps row 29 in every February.
    EXPECT_EQ(MonthToIcs(common, {}).strText.find("BEGIN:VEVENT"), std::string::npos);
}

// The UID is built from the date alone. Calendars recognise an event by it, so a later export with
// another shift, note or stamp can replace the entry instead of adding a second one.
TEST(MonthIcs, SameDayKeepsItsUidWhateverTheShift) {
    CHoraluxDoc a = MonthDoc(2010, 3);
    a.m_strShift[4] = "Frühschicht";
    CHoraluxDoc b = a;
    b.m_strShift[4] = "Nachtschicht";
    b.m_strDayNote[4] = "getauscht";
    const std::string uid = "UID:20100305-schicht@horalux\r\n";
    EXPECT_NE(MonthToIcs(a, {}).strText.find(uid), std::string::npos);
    EXPECT_NE(MonthToIcs(b, {2011, 1, 1}).strText.find(uid), std::string::npos);
}

// Without a month no date can be formed, so the call must report the error and leave the text
// empty, even though a shift is entered.
TEST(MonthIcs, SheetWithoutMonthFails) {
    CHoraluxDoc doc = NewDoc();
    doc.m_strShift[0] = "Frei";
    const SIcsResult ics = MonthToIcs(doc, {});
    EXPECT_FALSE(ics.bOk);
    EXPECT_EQ(ics.strError, kNoMonthMessage);
    EXPECT_TRUE(ics.strText.empty());
    // The label of day 1 is enough when the long date text is missing.
    doc.m_strDayLabel[0] = " 01.03.2010  (Montag)";
    // The default stamp has to be accepted here, which means its year lies within the range
    // checked in the next test.
    EXPECT_TRUE(MonthToIcs(doc, {}).bOk);
}

// libical writes no time after the year 3000: a month whose events would end
// past 3000-12-31, or a stamp outside the years 1 to 3000, gives no file at all.
TEST(MonthIcs, YearsACalendarCannotHoldFail) {
    CHoraluxDoc last = MonthDoc(3000, 12);
    last.m_strShift[29] = "Spät";
    const SIcsResult ok = MonthToIcs(last, {2026, 12, 16});
    ASSERT_TRUE(ok.bOk);
    EXPECT_NE(ok.strText.find("DTEND;VALUE=DATE:30001231\r\n"), std::string::npos);
    last.m_strShift[30] = "Nacht";
    const SIcsResult past = MonthToIcs(last, {2026, 12, 16});
    EXPECT_FALSE(past.bOk);
    EXPECT_EQ(past.strError, kIcsYearRangeMessage);
    EXPECT_TRUE(past.strText.empty());

    CHoraluxDoc month = MonthDoc(2026, 12);
    month.m_strShift[0] = "Früh";
    for (const int nYear : {0, -1, 3001, 10000, 31708431}) {
        const SIcsResult stamped = MonthToIcs(month, {nYear, 1, 1});
        EXPECT_FALSE(stamped.bOk) << nYear;
        EXPECT_EQ(stamped.strError, kIcsStampRangeMessage) << nYear;
    }
    EXPECT_TRUE(MonthToIcs(month, {3000, 12, 31, 23, 59, 59}).bOk);
    EXPECT_TRUE(MonthToIcs(month, {1, 1, 1}).bOk);
    // The first day of all is a date like any other.
    CHoraluxDoc first = MonthDoc(1, 1);
    first.m_strShift[0] = "Früh";
    EXPECT_NE(MonthToIcs(first, {2026, 1, 1}).strText.find("DTSTART;VALUE=DATE:00010101\r\n"), std::string::npos);
}

// The unfolded content lines of a calendar file.
std::vector<std::string> Unfolded(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t nStart = 0, nEnd; (nEnd = text.find("\r\n", nStart)) != std::string::npos; nStart = nEnd + 2) {
        const std::string piece = text.substr(nStart, nEnd - nStart);
        if (!piece.empty() && piece[0] == ' ' && !lines.empty())
            lines.back() += piece.substr(1);
        else
            lines.push_back(piece);
    }
    return lines;
}

std::string WrittenWithSummary(const std::string& strSummary, const std::string& strDescription = "x") {
    Ical::CCalendarWriter writer("-//Test//DE");
    writer.AddAllDay("u", {2026, 1, 1, 0, 0, 0}, {2026, 4, 1, 0}, {2026, 4, 2, 0}, strSummary, strDescription);
    return writer.Text();
}

TEST(IcsText, EscapesWhatTheGrammarReserves) {
    const std::pair<const char*, const char*> cases[] = {
        {"a;b,c\\d", "a\\;b\\,c\\\\d"},
        {"eins\r\nzwei\ndrei\rvier", "eins\\nzwei\\ndrei\\nvier"},
        {"Tab\tbleibt, \x01weg", "Tab\tbleibt\\, weg"},
        {"DEL\x7f, ESC\x1b[2J weg", "DEL\\, ESC[2J weg"},
        {"Grüße: \"ja\"", "Grüße: \"ja\""},
    };
    for (const auto& [in, out] : cases) {
        const std::vector<std::string> lines = Unfolded(WrittenWithSummary(in));
        EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("SUMMARY:") + out), lines.end()) << in;
    }
}

// Every physical line at most 75 octets, continuations start with one blank,
// no UTF-8 sequence is cut, and unfolding gives the line back.
class IcsFold : public testing::TestWithParam<std::string> {};

TEST_P(IcsFold, FoldsAt75OctetsOnCharacterBoundaries) {
    const std::string& value = GetParam();
    const std::string folded = WrittenWithSummary("s", value);
    ASSERT_GE(folded.size(), 2u);
    EXPECT_EQ(folded.substr(folded.size() - 2), "\r\n");
    for (size_t nStart = 0, nEnd; (nEnd = folded.find("\r\n", nStart)) != std::string::npos; nStart = nEnd + 2) {
        const std::string piece = folded.substr(nStart, nEnd - nStart);
        EXPECT_LE(piece.size(), 75u) << piece;
        EXPECT_EQ(piece.find_first_of("\r\n"), std::string::npos) << piece;
        const std::string content = !piece.empty() && piece[0] == ' ' ? piece.substr(1) : piece;
        // A piece never starts with a continuation byte.
        if (!content.empty()) {
            EXPECT_NE(static_cast<unsigned char>(content[0]) & 0xC0, 0x80) << piece;
        }
    }
    const std::vector<std::string> lines = Unfolded(folded);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DESCRIPTION:" + value), lines.end());
}

// Bytes that are no UTF-8 cannot keep a line from being folded: each becomes U+FFFD.
TEST(IcsFold, BytesThatAreNoUtf8AreReplaced) {
    const std::string folded = WrittenWithSummary("s", std::string(200, '\xE4'));
    for (size_t nStart = 0, nEnd; (nEnd = folded.find("\r\n", nStart)) != std::string::npos; nStart = nEnd + 2)
        EXPECT_LE(nEnd - nStart, 75u);
    std::string replaced;
    for (int i = 0; i < 200; ++i)
        replaced += "\xEF\xBF\xBD";
    const std::vector<std::string> lines = Unfolded(folded);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DESCRIPTION:" + replaced), lines.end());
}

// A line whose end falls on libical's fold between its CR and LF: its line
// end is put back whole, and the line after it keeps its first byte.
TEST(IcsFold, LineEndingOnTheFoldLeavesTheNextLineWhole) {
    const std::string strOnFold(73, 'x'); // "SUMMARY:" and 73 bytes end on the fold
    for (const std::string& strDescription : {std::string(), std::string("Notiz"), std::string(69, 'y')}) {
        const std::string text = WrittenWithSummary(strOnFold, strDescription);
        EXPECT_EQ(text.find("\r\r"), std::string::npos);
        EXPECT_EQ(text.find("\n \n"), std::string::npos);
        std::vector<std::string> expected = {"SUMMARY:" + strOnFold};
        if (!strDescription.empty())
            expected.push_back("DESCRIPTION:" + strDescription);
        expected.insert(expected.end(), {"END:VEVENT", "END:VCALENDAR"});
        const std::vector<std::string> lines = Unfolded(text);
        ASSERT_GE(lines.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(lines.end() - std::ptrdiff_t(expected.size()), lines.end()), expected)
            << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, IcsFold,
                         testing::Values(std::string("kurz"), std::string(63, 'x'), std::string(64, 'x'),
                                         std::string(300, 'x'),
                                         // Two-, three- and four-byte characters across the limit.
                                         std::string(62, 'a') + "ü" + std::string(100, 'b'),
                                         std::string(61, 'a') + "ü" + std::string(100, 'b'),
                                         std::string(62, 'a') + "€€€€€€€€€€€€€€€€€€€€",
                                         std::string(61, 'a') +
                                             "𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞",
                                         // A line whose end falls on a fold (libical 3.0 folded its CRLF).
                                         std::string(61, '%') + "�" + std::string(9, '%'),
                                         std::string(64, '%') + "�" + std::string(6, '%')));

// Year 0 stands for no month found. The label and the long date then disagree on purpose, February
// 2011 against March 2010, to show that the long date wins.
TEST(DocumentMonth, LongDateFirstThenLabel) {
    CHoraluxDoc doc = NewDoc();
    EXPECT_EQ(DocumentMonth(doc).m_nYear, 0);
    doc.m_strDayLabel[0] = " 01.02.2011  (Dienstag)";
    EXPECT_EQ(DocumentMonth(doc), (MonthPlace{2011, 2}));
    doc.m_strLongDate = "Monday, March 01, 2010";
    EXPECT_EQ(DocumentMonth(doc), (MonthPlace{2010, 3}));
}

TEST(DocumentMonth, SplitsLabelsAndShifts) {
    EXPECT_EQ(SplitDayLabel(" 01.03.2010  (Montag)").strDate, "01.03.2010");
    EXPECT_EQ(SplitDayLabel(" 01.03.2010  (Montag)").strWeekday, "Montag");
    EXPECT_EQ(SplitDayLabel("17.03.2010  (Mittwoch)").strWeekday, "Mittwoch");
    EXPECT_EQ(SplitDayLabel(" 01.03.2010").strDate, "01.03.2010");
    EXPECT_EQ(SplitDayLabel(" 01.03.2010").strWeekday, "");
    EXPECT_EQ(SplitDayLabel("").strDate, "");
    // Labels of other forms: no parentheses.
    EXPECT_EQ(SplitDayLabel("02.03.2010   Dienstag").strDate, "02.03.2010");
    EXPECT_EQ(SplitDayLabel("02.03.2010   Dienstag").strWeekday, "Dienstag");
    EXPECT_EQ(SplitDayLabel(" 02.03.2010 Dienstag  ").strWeekday, "Dienstag");
    // A view into the shift as the sheet holds it.
    const std::string strBlanks(18, ' '), strTrailing = "Urlaub ", strTabbed = "\tFrühschicht  ";
    EXPECT_EQ(ShiftText(strBlanks), "");
    EXPECT_EQ(ShiftText(strTrailing), "Urlaub");
    EXPECT_EQ(ShiftText(strTabbed), "Frühschicht");
}

} // namespace

// A folder's months are exported one after the other into one month: each
// must come out as its file alone gives it, whatever the month before held
// (a rich month, then one with less, then one that does not load, then none),
// also when the month was loaded into by an export before (long texts, wide).
TEST(MonthExports, EachOfAFolderAsItsFileAlone) {
    const std::vector<std::string> names = {"rich.hlx",          "year/2011-03.hlx", "broken/cut_in_pad.hlx",
                                            "wide.hlx",          "empty.hlx",        "long_texts.hlx",
                                            "noncanonical/utf16_all.hlx"};
    std::vector<std::vector<uint8_t>> bytes;
    std::vector<SMonthBytes> months;
    for (const std::string& name : names)
        bytes.push_back(ReadBytes(DataPath(name)));
    for (size_t i = 0; i < names.size(); ++i)
        months.push_back({names[i], bytes[i]});
    months.push_back({"leer.hlx", {}});
    const CDateTime stamp{2026, 1, 2, 3, 4, 5};
    for (const EMonthExport eKind : {EMonthExport::Csv, EMonthExport::Ics}) {
        CHoraluxDoc doc;
        (void)ExportMonths({months[5], months[3]}, eKind, stamp, doc);
        const std::vector<SMonthExport> exports = ExportMonths(months, eKind, stamp, doc);
        ASSERT_EQ(exports.size(), months.size());
        for (size_t i = 0; i < months.size(); ++i) {
            const SMonthExport alone = ExportMonth(months[i], eKind, stamp);
            EXPECT_EQ(exports[i].load.ok, alone.load.ok) << months[i].m_strName;
            EXPECT_EQ(exports[i].load.message, alone.load.message) << months[i].m_strName;
            EXPECT_EQ(exports[i].strCsv, alone.strCsv) << months[i].m_strName;
            EXPECT_EQ(exports[i].ics.bOk, alone.ics.bOk) << months[i].m_strName;
            EXPECT_EQ(exports[i].ics.strText, alone.ics.strText) << months[i].m_strName;
            EXPECT_EQ(exports[i].ics.strError, alone.ics.strError) << months[i].m_strName;
        }
        // The fixtures hold months that export and one that does not load.
        EXPECT_TRUE(exports[0].load.ok);
        EXPECT_FALSE(exports[2].load.ok);
        EXPECT_FALSE((eKind == EMonthExport::Csv ? exports[0].strCsv : exports[0].ics.strText).empty());
    }
}
