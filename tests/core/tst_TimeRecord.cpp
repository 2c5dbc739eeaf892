/*
 * Checks one month's working times on their way from the form's document through
 * DocumentTimeRecord into each output: JSON, text table, CSV, calendar file and printed page.
 * MarchFixture supplies the same handful of days to nearly all tests, so the expected texts share
 * their figures: 1845 worked minutes, written 30:45 where hours are shown. A day the clock refuses
 * is part of the fixture on request, because the outputs treat it differently. The record lists it
 * with its error, while the calendar export gives up the whole month. The page tests look up texts
 * by their position rather than comparing a whole page.
 */
#include "TestSupport.h"

#include "calendar/MonthCalendar.h"
#include "export/DocumentTimes.h"
#include "export/MonthCsv.h"
#include "export/MonthIcs.h"
#include "print/page/TimeRecordPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// nDay counts from 1, the array from 0. Only the first period is written, so a split shift sets
// periods[1] itself. An end earlier than the begin means the next morning, and without nBreak the
// break stays open for the evaluation to suggest.
void SetDay(CHoraluxDoc& doc, int nDay, int nBegin, int nEnd, int nBreak = SDayTimes::kNoBreak) {
    SDayTimes& day = doc.m_times.days[size_t(nDay - 1)];
    day.periods[0] = {nBegin, nEnd};
    day.nBreak = nBreak;
}

// March 2026: a day as entered and matching the form, one with the break left
// to the suggestion and other form hours, the short night of the clock change,
// a split shift, and a begin the clock skips.
CHoraluxDoc MarchFixture(bool bWithRefusedDay) {
    CHoraluxDoc doc = MonthDoc(2026, 3);
    // The quotation marks are there for the JSON test, which must find them escaped; the table and
    // the page print them as they are.
    doc.m_times.strEmployee = "Erika \"Eri\" Mustermann";
    // 06:00 to 14:30 is 510 minutes, less 30 of break 480, which is the form's 8:00: the day that
    // matches.
    SetDay(doc, 1, 6 * 60, 14 * 60 + 30, 30);
    doc.m_nHours[0] = 8;
    // The blanks around the name must be gone in the record, the CSV and the calendar.
    doc.m_strShift[0] = " Frühschicht ";
    // The same 480 minutes, reached with a suggested break of 30, against 465 in the form.
    SetDay(doc, 2, 6 * 60, 14 * 60 + 30);
    doc.m_nHours[1] = 7;
    doc.m_nMinutes[1] = 45;
    // Eight hours by the clock, but 02:00 to 03:00 does not exist in this night: 420 minutes
    // elapsed, less the suggested 30 gives 390, the form's 6:30.
    SetDay(doc, 28, 22 * 60, 6 * 60);
    doc.m_nHours[27] = 6;
    doc.m_nMinutes[27] = 30;
    doc.m_strShift[27] = "Nachtschicht";
    // The break of 0 is an entered value, not an open one, so nothing is suggested: 240 + 255 =
    // 495 minutes. The form hours stay at 0, so this day does not match.
    SetDay(doc, 30, 6 * 60, 10 * 60, 0);
    doc.m_times.days[29].periods[1] = {16 * 60, 20 * 60 + 15};
    if (bWithRefusedDay)
        SetDay(doc, 29, 2 * 60 + 30, 6 * 60);
    return doc;
}

TEST(TimeRecord, DaysSumsAndTheFormCompared) {
    const SMonthRecord r = DocumentTimeRecord(MarchFixture(true));
    ASSERT_EQ(r.nYear, 2026);
    ASSERT_EQ(r.nMonth, 3);
    ASSERT_EQ(r.days.size(), 31u);
    EXPECT_EQ(r.days[0].nWeekday, 0); // Sunday
    EXPECT_EQ(r.days[1].nWeekday, 1);
    EXPECT_TRUE(r.days[0].bMatchesForm);
    EXPECT_EQ(r.days[0].strShift, "Frühschicht");
    EXPECT_EQ(r.days[1].ev.nBreak, 30);
    EXPECT_FALSE(r.days[1].bMatchesForm);
    EXPECT_EQ(r.days[27].ev.nWorked, 390);
    EXPECT_TRUE(r.days[27].bMatchesForm);
    EXPECT_EQ(r.days[29].ev.nWorked, 495);
    EXPECT_FALSE(r.days[28].ev.bOk);
    // The refused 29th adds nothing to the sum, and its message is the only entry in errors.
    EXPECT_EQ(r.nWorked, 480 + 480 + 390 + 495);
    EXPECT_EQ(r.errors,
              std::vector<std::string>{"02:30 gibt es am 29.03.2026 nicht (Umstellung auf Sommerzeit)."});
    // A month without any times still gets a record with one entry for each calendar day.
    EXPECT_FALSE(DocumentTimeRecord(MonthDoc(2026, 2)).days.size() != 28u);
    // A sheet without a month has no record to evaluate.
    EXPECT_EQ(DocumentTimeRecord(NewDoc()).nYear, 0);
}

TEST(TimeRecord, JsonExactly) {
    // Compared as a whole, so key order and spacing count too. Of the record's 31 days only those
    // with times entered are written. The refused day stays in the list with null for break and
    // work, since 0 would read as a result.
    const std::string expected =
        "{\n"
        "  \"month\": \"2026-03\",\n"
        "  \"employee\": \"Erika \\\"Eri\\\" Mustermann\",\n"
        "  \"days\": [\n"
        "    {\"day\": 1, \"date\": \"2026-03-01\", \"periods\": [{\"begin\": \"06:00\", \"end\": "
        "\"14:30\"}], "
        "\"breakMinutes\": 30, \"workedMinutes\": 480, \"formMinutes\": 480, \"matchesForm\": true},\n"
        "    {\"day\": 2, \"date\": \"2026-03-02\", \"periods\": [{\"begin\": \"06:00\", \"end\": "
        "\"14:30\"}], "
        "\"breakMinutes\": 30, \"workedMinutes\": 480, \"formMinutes\": 465, \"matchesForm\": false},\n"
        "    {\"day\": 28, \"date\": \"2026-03-28\", \"periods\": [{\"begin\": \"22:00\", \"end\": "
        "\"06:00\"}], "
        "\"breakMinutes\": 30, \"workedMinutes\": 390, \"formMinutes\": 390, \"matchesForm\": true},\n"
        "    {\"day\": 29, \"date\": \"2026-03-29\", \"periods\": [{\"begin\": \"02:30\", \"end\": "
        "\"06:00\"}], "
        "\"breakMinutes\": null, \"workedMinutes\": null, \"formMinutes\": 0, \"matchesForm\": false, "
        "\"error\": \"02:30 gibt es am 29.03.2026 nicht (Umstellung auf Sommerzeit).\"},\n"
        "    {\"day\": 30, \"date\": \"2026-03-30\", \"periods\": [{\"begin\": \"06:00\", \"end\": "
        "\"10:00\"}, "
        "{\"begin\": \"16:00\", \"end\": \"20:15\"}], \"breakMinutes\": 0, \"workedMinutes\": 495, "
        "\"formMinutes\": 0, \"matchesForm\": false}\n"
        "  ],\n"
        "  \"workedMinutes\": 1845\n"
        "}\n";
    EXPECT_EQ(FormatTimesJson(DocumentTimeRecord(MarchFixture(true))), expected);

    // Only the second period, and one still being entered.
    CHoraluxDoc doc = MonthDoc(2026, 3);
    // Index 4 is 5 March. The empty first period is still written, as a pair of nulls, so that the
    // second keeps its place in the list.
    doc.m_times.days[4].periods[1].nBegin = 7 * 60;
    EXPECT_EQ(FormatTimesJson(DocumentTimeRecord(doc)),
              "{\n  \"month\": \"2026-03\",\n  \"employee\": \"\",\n  \"days\": [\n"
              "    {\"day\": 5, \"date\": \"2026-03-05\", \"periods\": [{\"begin\": null, \"end\": null}, "
              "{\"begin\": \"07:00\", \"end\": null}], \"breakMinutes\": null, \"workedMinutes\": null, "
              "\"formMinutes\": 0, \"matchesForm\": false, \"error\": \"Am 05.03.2026 fehlt das Ende.\"}\n"
              "  ],\n  \"workedMinutes\": 0\n}\n");
    EXPECT_EQ(
        FormatTimesJson(DocumentTimeRecord(MonthDoc(2026, 3))),
        "{\n  \"month\": \"2026-03\",\n  \"employee\": \"\",\n  \"days\": [],\n  \"workedMinutes\": 0\n}\n");
    EXPECT_EQ(JsonQuoted("a\x1b[31m\x01\\\n"), "\"a\\u001b[31m\\u0001\\\\\\n\"");
}

TEST(TimeRecord, TableAndCsv) {
    const SMonthRecord r = DocumentTimeRecord(MarchFixture(true));
    const std::string table = FormatTimesTable(r);
    // The inner find gives the first line end, the outer one the second, so exactly the first two
    // lines are compared.
    EXPECT_EQ(table.substr(0, table.find('\n', table.find('\n') + 1)),
              "Arbeitszeitnachweis März 2026\nName: Erika \"Eri\" Mustermann");
    EXPECT_NE(
        table.find(
            "So 01.03.    06:00   14:30                     30     8:00         8:00      Frühschicht\n"),
        std::string::npos)
        << table;
    // The star marks a break that was suggested, the sign at the end a form time that differs,
    // here 7:45 against 8:00.
    EXPECT_NE(table.find("Mo 02.03.    06:00   14:30                     30*    8:00         7:45 ≠\n"),
              std::string::npos)
        << table;
    EXPECT_NE(table.find("Summe" + std::string(49, ' ') + "30:45\n"), std::string::npos) << table;
    EXPECT_NE(table.find("* vorgeschlagene Pause\n02:30 gibt es am 29.03.2026"), std::string::npos) << table;

    const std::string csv = FormatTimesCsv(r);
    // The UTF-8 byte order mark, three bytes, by which spreadsheet programs recognise the
    // encoding.
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(
        csv.find("Datum;Wochentag;Beginn;Ende;Beginn 2;Ende 2;Pause;Arbeitszeit;Formular;Schicht;Hinweis\r\n"
                 "01.03.2026;Sonntag;06:00;14:30;;;30;8:00;8:00;Frühschicht;\r\n"
                 "02.03.2026;Montag;06:00;14:30;;;30;8:00;7:45;;\r\n"),
        std::string::npos)
        << csv;
    // A refused day leaves break and working time empty and carries its message in the last
    // column. The sum follows the 30th directly: the 31st has no times and so no row, unlike in
    // the month's CSV below.
    EXPECT_NE(
        csv.find("29.03.2026;Sonntag;02:30;06:00;;;;;0:00;;02:30 gibt es am 29.03.2026 nicht "
                 "(Umstellung auf Sommerzeit).\r\n30.03.2026;Montag;06:00;10:00;16:00;20:15;0;8:15;0:00;;\r\n"
                 "Summe;;;;;;;30:45;;;\r\n"),
        std::string::npos)
        << csv;
}

TEST(TimeRecord, MonthCsvGainsTheTimesColumnsOnlyWithTimes) {
    const std::string plain = MonthToCsv(MonthDoc(2026, 3));
    EXPECT_EQ(plain.find("Beginn"), std::string::npos);
    const std::string csv = MonthToCsv(MarchFixture(true));
    EXPECT_NE(
        csv.find(
            "Datum;Wochentag;Stunden;Minuten;Dauer;Feiertag;Schicht;Notiz;Beginn;Ende;Beginn 2;Ende 2;"
            "Pause\r\n01.03.2026;Sonntag;8;0;8:00;;Frühschicht;;06:00;14:30;;;30\r\n"
            "02.03.2026;Montag;7;45;7:45;;;;06:00;14:30;;;30\r\n03.03.2026;Dienstag;0;0;0:00;;;;;;;;\r\n"),
        std::string::npos)
        << csv;
    // A refused day keeps what was entered; no suggestion can be made.
    EXPECT_NE(csv.find("29.03.2026;Sonntag;0;0;0:00;;;;02:30;06:00;;;\r\n"), std::string::npos) << csv;
    // This sum adds the form's hours, not the times: 8:00 + 7:45 + 6:30 = 22:15, where the time
    // record has 30:45.
    EXPECT_NE(csv.find("Summe;;22;15;22:15;;;;;;;;\r\nSollzeit;;0;0;0:00;;;;;;;;\r\n"), std::string::npos)
        << csv;
}

TEST(TimeRecord, IcsTimedEventsInGermanTime) {
    // A fixed stamp, so that the DTSTAMP lines can be compared literally.
    const CDateTime stamp{2026, 12, 16, 9, 0, 0};
    const SIcsResult refused = MonthToIcs(MarchFixture(true), stamp);
    EXPECT_FALSE(refused.bOk);
    EXPECT_EQ(refused.strError, "02:30 gibt es am 29.03.2026 nicht (Umstellung auf Sommerzeit).");

    const SIcsResult ics = MonthToIcs(MarchFixture(false), stamp);
    ASSERT_TRUE(ics.bOk) << ics.strError;
    const std::string& t = ics.strText;
    // Each piece is searched on its own, so only the lines within a piece must be adjacent. The
    // night shift has to end on the date of the 29th, a day without a shift name is called
    // Arbeitszeit, and a second period needs a UID of its own, here with "-2", or calendars would
    // take both for one event.
    for (const char* szExpected : {
             "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\n",
             "BEGIN:DAYLIGHT\r\nDTSTART:20260329T020000\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\n",
             "BEGIN:STANDARD\r\nDTSTART:20261025T030000\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n",
             "UID:20260301-schicht@horalux\r\nDTSTAMP:20261216T090000Z\r\n"
             "DTSTART;TZID=Europe/Berlin:20260301T060000\r\nDTEND;TZID=Europe/Berlin:20260301T143000\r\n"
             "SUMMARY:Frühschicht\r\n",
             "DTSTART;TZID=Europe/Berlin:20260302T060000\r\nDTEND;TZID=Europe/Berlin:20260302T143000\r\n"
             "SUMMARY:Arbeitszeit\r\n",
             "DTSTART;TZID=Europe/Berlin:20260328T220000\r\nDTEND;TZID=Europe/Berlin:20260329T060000\r\n",
             "UID:20260330-2-schicht@horalux\r\nDTSTAMP:20261216T090000Z\r\n"
             "DTSTART;TZID=Europe/Berlin:20260330T160000\r\nDTEND;TZID=Europe/Berlin:20260330T201500\r\n",
         })
        EXPECT_NE(t.find(szExpected), std::string::npos) << szExpected << "\n" << t;
    // Nothing all-day for a day with times.
    EXPECT_EQ(t.find("DTSTART;VALUE=DATE:20260301"), std::string::npos);

    // Without times the file is the one it always was: no zone.
    CHoraluxDoc plain = MonthDoc(2026, 3);
    plain.m_strShift[0] = "Frühschicht";
    const SIcsResult old = MonthToIcs(plain, stamp);
    EXPECT_EQ(old.strText.find("VTIMEZONE"), std::string::npos);
    EXPECT_NE(old.strText.find("DTSTART;VALUE=DATE:20260301"), std::string::npos);
}

// The texts of the page in reading order: top to bottom, left to right.
std::vector<std::string> RowTexts(const CPrintPage& page, int nY) {
    // Pairs sort by nX first, which gives left to right; texts belong to a row only if their nY is
    // exactly equal.
    std::vector<std::pair<int, std::string>> row;
    for (const CTextRun& run : page.m_runs)
        if (run.nY == nY)
            row.emplace_back(run.nX, run.strText);
    std::sort(row.begin(), row.end());
    std::vector<std::string> texts;
    for (auto& [nX, strText] : row)
        texts.push_back(strText);
    return texts;
}

int YOf(const CPrintPage& page, const std::string& strText) {
    for (const CTextRun& run : page.m_runs)
        if (run.strText == strText)
            return run.nY;
    // ADD_FAILURE fails the test but lets it run on, so a value must be returned. 1 cannot be
    // mistaken for a row, as texts on the page lie below 0.
    ADD_FAILURE() << strText << " not on the page";
    return 1;
}

TEST(TimeRecordPage, EveryDayOnOnePageWithSumAndSignatures) {
    const CPrintPage page =
        ComposeTimeRecordPage(DocumentTimeRecord(MarchFixture(false)), "DRUCKDATUM: 16.12.2026 ");
    EXPECT_EQ(page.m_eOrientation, EPrintOrientation::Portrait);
    // Y is 0 at the top edge and falls towards the bottom, so a greater Y further down means
    // higher on the page. Only the starting point of a text is checked, not how far it reaches.
    for (const CTextRun& run : page.m_runs) {
        EXPECT_LT(run.nY, 0) << run.strText;
        EXPECT_GT(run.nY, -page.Height() + 100) << run.strText;
        EXPECT_GE(run.nX, 0) << run.strText;
        EXPECT_LE(run.nX, page.Width()) << run.strText;
    }
    EXPECT_EQ(
        RowTexts(page, YOf(page, "01.03.2026")),
        (std::vector<std::string>{"01.03.2026", "Sonntag", "06:00", "14:30", "0:30", "8:00", "Frühschicht"}));
    // Empty cells put no text on the page: without a shift name the row ends after the working
    // time. The entered break of 0 does appear.
    EXPECT_EQ(RowTexts(page, YOf(page, "30.03.2026")),
              (std::vector<std::string>{"30.03.2026", "Montag", "06:00", "10:00", "16:00", "20:15", "0:00",
                                        "8:15"}));
    EXPECT_EQ(RowTexts(page, YOf(page, "31.03.2026")), (std::vector<std::string>{"31.03.2026", "Dienstag"}));
    EXPECT_EQ(RowTexts(page, YOf(page, "Summe der Arbeitszeit")),
              (std::vector<std::string>{"Summe der Arbeitszeit", "30:45 Std."}));
    EXPECT_GT(YOf(page, "ARBEITSZEITNACHWEIS"), YOf(page, "März 2026"));
    EXPECT_GT(YOf(page, "März 2026"), YOf(page, "Name: Erika \"Eri\" Mustermann"));
    EXPECT_GT(YOf(page, "Summe der Arbeitszeit"), YOf(page, "Datum, Unterschrift Arbeitnehmer/in"));
    EXPECT_EQ(YOf(page, "Datum, Unterschrift Arbeitgeber"), YOf(page, "Datum, Unterschrift Arbeitnehmer/in"));
    EXPECT_EQ(YOf(page, "DRUCKDATUM: 16.12.2026 "), -50);

    // February has its 28 rows and no more.
    const CPrintPage february = ComposeTimeRecordPage(DocumentTimeRecord(MonthDoc(2026, 2)), "");
    EXPECT_NE(YOf(february, "28.02.2026"), 1);
    for (const CTextRun& run : february.m_runs)
        EXPECT_EQ(run.strText.find("29.02."), std::string::npos);
}

// The document says what it holds: the month, the record, the employee, who
// is its author too; the record is kept as an archive file.
TEST(TimeRecordPage, TitledByItsMonthAndEmployeeAndKeptAsArchive) {
    // The name is changed in the finished record, which is all the page is composed from.
    SMonthRecord record = DocumentTimeRecord(MarchFixture(false));
    record.strEmployee = "Erika Mustermann";
    const CPrintPage page = ComposeTimeRecordPage(record, "");
    EXPECT_EQ(page.m_strDocName, "März 2026 – Arbeitszeitnachweis – Erika Mustermann");
    EXPECT_EQ(page.m_strAuthor, "Erika Mustermann");
    EXPECT_TRUE(page.m_bArchive);
    // Without an employee the title must lose the dash before the name as well.
    record.strEmployee.clear();
    EXPECT_EQ(ComposeTimeRecordPage(record, "").m_strDocName, "März 2026 – Arbeitszeitnachweis");
    EXPECT_EQ(ComposeTimeRecordPage(record, "").m_strAuthor, "");
    // Month 0 stands for a sheet without a month, leaving just the title; the markup characters
    // below must pass through unescaped.
    EXPECT_EQ(MonthDocumentTitle(0, 0, "Stundenzettel", ""), "Stundenzettel");
    EXPECT_EQ(MonthDocumentTitle(2026, 12, "Notizen", "A & B <x>"), "Dezember 2026 – Notizen – A & B <x>");
}

} // namespace
