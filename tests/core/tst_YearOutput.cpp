// The year overview from a folder to its texts: reading the folder, the CSV
// and JSON a spreadsheet or a script gets, and the table for people.
#include "TestSupport.h"

#include "arbzg/ArbzgFolder.h"
#include "csv/Csv.h"
#include "document/FileName.h"
#include "year/YearColumns.h"
#include "year/YearFolder.h"
#include "year/YearOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// ---- CSV helpers ----

struct CsvCase {
    const char* pszIn;
    const char* pszOut;
};

// Each CsvCase listed in the instantiation below runs as a test of its own, so one wrong quoting
// rule does not hide the others.
class CsvFieldQuoting : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvFieldQuoting, QuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(CsvField(GetParam().pszIn), GetParam().pszOut);
}

// A semicolon, a quote, a line break or a space at either end forces quotes; a comma, an umlaut or
// a space in the middle does not. A quote inside is doubled before the outer pair is put around
// it: a lone quote becomes four, and the text ending in "ja" closes with three, two for its own
// quote and one for the cell.
INSTANTIATE_TEST_SUITE_P(Fields, CsvFieldQuoting,
                         testing::Values(CsvCase{"", ""}, CsvCase{"März", "März"}, CsvCase{"-3:15", "-3:15"},
                                         CsvCase{"a,b", "a,b"}, CsvCase{"a;b", "\"a;b\""},
                                         CsvCase{"sagt \"ja\"", "\"sagt \"\"ja\"\"\""},
                                         CsvCase{"\"", "\"\"\"\""},
                                         CsvCase{"Zeile 1\nZeile 2", "\"Zeile 1\nZeile 2\""},
                                         CsvCase{"a\r\nb", "\"a\r\nb\""}, CsvCase{" vorne", "\" vorne\""},
                                         CsvCase{"hinten ", "\"hinten \""},
                                         CsvCase{"in der Mitte", "in der Mitte"}));

TEST(Csv, RowJoinsWithSemicolonsAndEndsWithCrLf) {
    EXPECT_EQ(CsvRow({"Monat", "a;b", "", "x"}), "Monat;\"a;b\";;x\r\n");
    // A row without cells is still a row: it gives the bare line ending, not an empty text.
    EXPECT_EQ(CsvRow({}), "\r\n");
}

struct DurationCase {
    // Minutes are 64 bits wide here so that the two extreme values below can be passed at all.
    int64_t nMinutes;
    const char* pszText;
};

class HoursMinutes : public testing::TestWithParam<DurationCase> {};

TEST_P(HoursMinutes, SignedWithTwoDigitMinutes) {
    EXPECT_EQ(FormatHoursMinutes(GetParam().nMinutes), GetParam().pszText);
}

// The sign cannot be taken from the hours alone: -5 has 0 whole hours and must still read "-0:05".
// INT64_MIN has no positive counterpart in 64 bits, so a plain negation would overflow; its
// minutes end in 08 where INT64_MAX ends in 07.
INSTANTIATE_TEST_SUITE_P(Durations, HoursMinutes,
                         testing::Values(DurationCase{0, "0:00"}, DurationCase{5, "0:05"},
                                         DurationCase{-5, "-0:05"}, DurationCase{60, "1:00"},
                                         DurationCase{195, "3:15"}, DurationCase{-195, "-3:15"},
                                         DurationCase{-60, "-1:00"}, DurationCase{10050, "167:30"},
                                         DurationCase{INT64_MAX, "153722867280912930:07"},
                                         DurationCase{INT64_MIN, "-153722867280912930:08"}));

// The conversion works on the text of the number, and an empty text stays empty, so a month
// without a stated remainder does not turn into a zero.
TEST(Csv, GermanDecimalUsesTheComma) {
    EXPECT_EQ(GermanDecimal("21.5"), "21,5");
    EXPECT_EQ(GermanDecimal("-2.5"), "-2,5");
    EXPECT_EQ(GermanDecimal(""), "");
}

// ---- A folder of months ----

std::string ReadText(const std::string& path) {
    // The bytes are taken over one by one with no newline translation, so the CR LF endings of the
    // expected CSV files take part in the comparison.
    const std::vector<uint8_t> bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// The folder's months summed and checked against the Working Hours Act with
// the Act's limits, as horalux-cli year does.
YearSummary CheckedYear(const SArbzgFolderScan& scan, int nYear) {
    // The summary has to exist before the findings are counted, because CountArbzgFindings writes
    // its counts into it. Without that second step the findings column would stay empty, as
    // ArbzgCountsOnlyWhereTheMonthsWereChecked shows.
    YearSummary summary = SummarizeYear(scan.m_inputs, nYear);
    CountArbzgFindings(summary, CheckWorkingHoursAct(scan.m_months, SArbzgLimits{}));
    return summary;
}

// The comparison covers the whole text, so a change to a heading, the column order, the quoting or
// a line ending needs a new expected file.
TEST(YearFolder, FullYearGivesTheExpectedCsvByteForByte) {
    const SArbzgFolderScan scan = ScanArbzgFolder(DataPath("year"));
    ASSERT_TRUE(scan.m_bOk) << scan.m_strMessage;
    EXPECT_EQ(scan.m_inputs.size(), 12u);
    EXPECT_EQ(LatestYear(scan.m_inputs), 2011);
    const std::string csv = FormatYearCsv(CheckedYear(scan, 2011));
    EXPECT_EQ(csv, ReadText(DataPath("year/expected-2011.csv")));
}

TEST(YearFolder, WhatIsNotCountedIsReported) {
    const SArbzgFolderScan scan = ScanArbzgFolder(DataPath("year_mixed"));
    ASSERT_TRUE(scan.m_bOk) << scan.m_strMessage;
    // Neither the sub-folder's month nor the text file is read.
    std::vector<std::string> files;
    for (const YearMonthInput& input : scan.m_inputs)
        files.push_back(input.m_strFile);
    // The files come in byte order of their names: digits before capitals, capitals before small
    // letters. The space sorts before the dot, which puts "2012-03 Kopie.hlx" ahead of
    // "2012-03.hlx".
    EXPECT_EQ(files, (std::vector<std::string>{"2011-12.hlx", "2012-01.hlx", "2012-02.hlx", "2012-03 Kopie.hlx",
                                               "2012-03.hlx", "Juni ohne Soll.hlx", "Mai.hlx", "Oktober.hlx",
                                               "kaputt.hlx", "leer.hlx", "ohne Datum.hlx"}));
    // A year is listed once however many files hold it, and the years ascend.
    EXPECT_EQ(YearsFound(scan.m_inputs), (std::vector<int>{2011, 2012}));

    const YearSummary s = CheckedYear(scan, 2012);
    // Index 0 is January. The two files beside the cut March make index 2 a duplicate, and the
    // damaged October at index 9 is an error because its month is still known.
    const EMonthStatus kStatus[12] = {EMonthStatus::Ok,      EMonthStatus::Missing, EMonthStatus::Duplicate,
                                      EMonthStatus::Missing, EMonthStatus::Ok,      EMonthStatus::Ok,
                                      EMonthStatus::Missing, EMonthStatus::Missing, EMonthStatus::Missing,
                                      EMonthStatus::Error,   EMonthStatus::Missing, EMonthStatus::Missing};
    for (int m = 0; m < 12; ++m)
        EXPECT_EQ(s.m_months[m].m_eStatus, kStatus[m]) << "month " << m + 1;
    // "2012-02.hlx" holds a March cut short: its long date places it, not its
    // name. October is cut short in its day rows: an error, not a gap.
    EXPECT_EQ(s.m_months[2].m_strFiles,
              (std::vector<std::string>{"2012-02.hlx", "2012-03 Kopie.hlx", "2012-03.hlx"}));
    // A month in error keeps the name of its file and the reader's message, so the outputs can say
    // which file to look at.
    EXPECT_EQ(s.m_months[9].m_strFiles, std::vector<std::string>{"Oktober.hlx"});
    EXPECT_EQ(s.m_months[9].m_strMessage, "Unerwartetes Dateiformat.");
    // A file for which no month can be found lands here instead of in one of the twelve rows. The
    // unreadable one keeps the reader's message, the other two get the one about the missing date.
    EXPECT_EQ(s.m_unassigned, (std::vector<YearUnassigned>{{"kaputt.hlx", "Unerwartetes Dateiformat."},
                                                           {"leer.hlx", YearMessages::kNoDate},
                                                           {"ohne Datum.hlx", YearMessages::kNoDate}}));
    // Index 5 is June, whose file holds no target hours; it still has the status Ok above.
    EXPECT_TRUE(s.m_months[5].m_figures.m_bNoTarget);
    // December 2011 lies in the same folder, so its balance is carried into 2012.
    EXPECT_TRUE(s.m_bCarried);
    // The whole table, worked out independently when the fixtures were made.
    EXPECT_EQ(FormatYearCsv(s), ReadText(DataPath("year_mixed/expected-2012.csv")));
}

// A month that fails to load can still be assigned to its place in the year: first by the long
// date, if that is whole, and otherwise by the file's name.
TEST(YearFolder, ADamagedMonthIsPlacedByWhatCanBeReadOfIt) {
    // Cut short at several points: after the long date, within it, and
    // within the first day label with the long date spoilt.
    const std::vector<uint8_t> whole = ReadBytes(DataPath("year/2011-10.hlx"));
    // The process id keeps test programs that run at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("hlx-damaged-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    struct Case {
        const char* pszName;
        // The number of bytes kept from the start of the whole file.
        size_t nKeep;
        // The month expected for the cut file, 0 where none can be found. Marker and long date
        // take 3 + 27 = 30 bytes: 34 bytes keep the date whole and give October, while 20 bytes
        // cut through it. The name then decides, so "2011-04.hlx" becomes April although its
        // content was October's, and "c.hlx" gets no month.
        int nMonth;
    };
    // The marker "OK" (1 + 2 bytes), then the long date "Saturday, October 01, 2011" (1 + 26).
    const Case kCases[] = {{"a.hlx", whole.size() / 2, 10}, {"b.hlx", 34, 10}, {"2011-04.hlx", 20, 4},
                           {"c.hlx", 20, 0}};
    for (const Case& c : kCases)
        WriteBytes((dir / c.pszName).string(), std::vector<uint8_t>(whole.begin(), whole.begin() + c.nKeep));
    // The scan holds all that is checked below, so the folder can go at once; a failing ASSERT
    // further down then leaves nothing behind.
    const YearFolderScan scan = ScanYearFolder(dir.string());
    fs::remove_all(dir);
    ASSERT_EQ(scan.m_inputs.size(), 4u);
    for (const YearMonthInput& input : scan.m_inputs) {
        // The scan sorts by name and so puts "2011-04.hlx" first, unlike kCases. The case is
        // therefore looked up by name and not by index. The search finds one because the folder
        // holds just the files written from kCases.
        const Case& c = *std::find_if(std::begin(kCases), std::end(kCases),
                                      [&](const Case& k) { return input.m_strFile == k.pszName; });
        EXPECT_FALSE(input.m_bLoaded) << c.pszName;
        EXPECT_EQ(input.m_strMessage, "Unerwartetes Dateiformat.") << c.pszName;
        EXPECT_EQ(input.m_nMonth, c.nMonth) << c.pszName;
        // Year and month are found together or not at all: without a month the year is 0 too.
        EXPECT_EQ(input.m_nYear, c.nMonth ? 2011 : 0) << c.pszName;
    }
}

// The months of a folder read from memory, under their names, are read as
// the folder reader reads their files: the fixtures' years, and a folder of
// damaged, doubled and undated months.
TEST(YearFolder, MonthsFromMemoryReadAsTheirFiles) {
    // The "." stands for the test data folder itself. The folders mix good months with damaged and
    // undated ones, so error messages are compared as well as figures.
    for (const char* pszFolder : {"year", "year_mixed", ".", "broken", "noncanonical"}) {
        const YearFolderScan folder = ScanYearFolder(DataPath(pszFolder));
        ASSERT_TRUE(folder.m_bOk) << pszFolder;
        // All files are read before the first entry of months is made, so no later push_back can
        // move a buffer that an entry was built from. The buffers also outlive both scans from
        // memory.
        std::vector<std::vector<uint8_t>> bytes;
        // The names come from the folder's own scan, which gives both ways the same files in the
        // same order and lets the results be compared as whole lists.
        for (const YearMonthInput& input : folder.m_inputs)
            bytes.push_back(ReadBytes(DataPath(pszFolder) + "/" + input.m_strFile));
        std::vector<SMonthBytes> months;
        for (size_t i = 0; i < bytes.size(); ++i)
            months.push_back({folder.m_inputs[i].m_strFile, bytes[i]});
        const YearFolderScan memory = ScanYearMonths(months);
        EXPECT_TRUE(memory.m_bOk);
        // Two empty lists would be equal too; the lower bound makes sure that something was
        // compared.
        ASSERT_GE(memory.m_inputs.size(), 3u) << pszFolder;
        EXPECT_EQ(memory.m_inputs, folder.m_inputs) << pszFolder;
        // The scan for the Working Hours Act is held to the same rule: its inputs for the year and
        // its months with their days must not depend on where the bytes came from.
        const SArbzgFolderScan check = ScanArbzgMonths(months);
        const SArbzgFolderScan checkFolder = ScanArbzgFolder(DataPath(pszFolder));
        EXPECT_EQ(check.m_inputs, checkFolder.m_inputs) << pszFolder;
        // The sizes must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(check.m_months.size(), checkFolder.m_months.size()) << pszFolder;
        for (size_t i = 0; i < check.m_months.size(); ++i) {
            EXPECT_EQ(check.m_months[i].nYear, checkFolder.m_months[i].nYear);
            EXPECT_EQ(check.m_months[i].nMonth, checkFolder.m_months[i].nMonth);
            EXPECT_TRUE(check.m_months[i].days == checkFolder.m_months[i].days);
        }
    }
}

TEST(YearFolder, ProgressIsReportedAndCancelStops) {
    std::vector<std::pair<size_t, size_t>> calls;
    // The callback runs once for each file with the number done so far, counted from 1, and the
    // total. Its return value decides whether the scan goes on.
    const YearFolderScan all = ScanYearFolder(DataPath("year"), [&](size_t nDone, size_t nTotal) {
        calls.emplace_back(nDone, nTotal);
        return true;
    });
    ASSERT_EQ(calls.size(), 12u);
    EXPECT_EQ(calls.front(), (std::pair<size_t, size_t>{1, 12}));
    EXPECT_EQ(calls.back(), (std::pair<size_t, size_t>{12, 12}));
    EXPECT_FALSE(all.m_bCancelled);

    // The answers are true for 1 and 2 and false for 3. The third file has been read by the time
    // its call is made, so three inputs remain.
    const YearFolderScan part =
        ScanYearFolder(DataPath("year"), [](size_t nDone, size_t) { return nDone < 3; });
    // Cancelling is no failure: m_bOk stays true and the months read so far are kept, so a caller
    // has to look at m_bCancelled to know that the list is incomplete.
    EXPECT_TRUE(part.m_bOk);
    EXPECT_TRUE(part.m_bCancelled);
    EXPECT_EQ(part.m_inputs.size(), 3u);
}

// Gives each test an empty folder of its own and removes it afterwards, also when an ASSERT ended
// the test early.
class YearFolderErrors : public testing::Test {
  protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("hlx-year-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        // The owner's rights are added to those already there, because the entries of a folder
        // cannot be removed without them. This reaches the folder itself but not its sub-folders.
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_dir);
    }
    fs::path m_dir;
};

TEST_F(YearFolderErrors, AFolderThatCannotBeReadIsAnError) {
    const YearFolderScan missing = ScanYearFolder((m_dir / "fehlt").string());
    EXPECT_FALSE(missing.m_bOk);
    EXPECT_EQ(missing.m_strMessage, (m_dir / "fehlt").string() + " wurde nicht gefunden.");

    // The path of a file is an error as well, even if the file is named like a month: the scan
    // wants a folder.
    WriteBytes((m_dir / "datei.hlx").string(), {1, 2});
    EXPECT_FALSE(ScanYearFolder((m_dir / "datei.hlx").string()).m_bOk);

    if (::geteuid() != 0) { // root reads every folder
        fs::create_directory(m_dir / "gesperrt");
        fs::permissions(m_dir / "gesperrt", fs::perms::none);
        const YearFolderScan locked = ScanYearFolder((m_dir / "gesperrt").string());
        EXPECT_FALSE(locked.m_bOk);
        EXPECT_EQ(locked.m_strMessage, "Zugriff auf " + (m_dir / "gesperrt").string() + " wurde verweigert.");
        // The rights must be back before TearDown, whose remove_all has to open this folder in
        // order to remove it. The checks above are EXPECT and not ASSERT, so this line is reached
        // even when one of them fails.
        fs::permissions(m_dir / "gesperrt", fs::perms::owner_all);
    }
}

// A link to a month file counts as the file, a link to a folder named like
// a month is no month, and a link to nothing is the loader's to report.
TEST_F(YearFolderErrors, LinksCountAsWhatTheyLeadTo) {
    // Three links, one for each case: to a folder, to a real month file, and to nothing.
    fs::create_directory(m_dir / "ordner");
    fs::create_symlink(m_dir / "ordner", m_dir / "2011-01.hlx");
    fs::create_symlink(fs::path(DataPath("year/2011-02.hlx")), m_dir / "2011-02.hlx");
    fs::create_symlink(m_dir / "fehlt", m_dir / "2011-03.hlx");
    const YearFolderScan scan = ScanYearFolder(m_dir.string());
    // The link to the folder is left out without a message; the dangling one stays in the list,
    // since leaving it out would hide a month the user believes to be there.
    ASSERT_EQ(scan.m_inputs.size(), 2u);
    EXPECT_EQ(scan.m_inputs[0].m_strFile, "2011-02.hlx");
    EXPECT_TRUE(scan.m_inputs[0].m_bLoaded);
    EXPECT_EQ(scan.m_inputs[1].m_strFile, "2011-03.hlx");
    EXPECT_FALSE(scan.m_inputs[1].m_bLoaded);
    // The message names the link in the folder, not the target that does not exist.
    EXPECT_EQ(scan.m_inputs[1].m_strMessage, (m_dir / "2011-03.hlx").string() + " wurde nicht gefunden.");
}

TEST_F(YearFolderErrors, EmptyFolderAndFilesThatAreNoMonths) {
    // An empty folder is read successfully and gives no inputs; it must not be confused with a
    // folder that cannot be read.
    EXPECT_TRUE(ScanYearFolder(m_dir.string()).m_bOk);
    EXPECT_TRUE(ScanYearFolder(m_dir.string()).m_inputs.empty());

    // A folder named like a month file is skipped; an unreadable file and a
    // pipe are reported by the loader.
    fs::create_directory(m_dir / "2011-01.hlx");
    // The ending in capitals checks that month files are recognised whatever the case of their
    // extension.
    fs::copy_file(DataPath("year/2011-02.hlx"), m_dir / "Februar.HLX");
    // An ordinary open for reading would wait on this pipe for a writer that never comes, so the
    // scan has to get past it without blocking for the test to end at all.
    ASSERT_EQ(::mkfifo((m_dir / "2011-03.hlx").c_str(), 0600), 0);
    const YearFolderScan scan = ScanYearFolder(m_dir.string());
    ASSERT_EQ(scan.m_inputs.size(), 2u);
    EXPECT_EQ(scan.m_inputs[0].m_strFile, "2011-03.hlx");
    EXPECT_FALSE(scan.m_inputs[0].m_bLoaded);
    EXPECT_EQ(scan.m_inputs[0].m_strMessage, "Fehler beim Öffnen des Dokuments.");
    // Nothing could be read from the pipe, so the month comes from its name.
    EXPECT_EQ(scan.m_inputs[0].m_nMonth, 3);
    EXPECT_EQ(scan.m_inputs[1].m_strFile, "Februar.HLX");
    EXPECT_TRUE(scan.m_inputs[1].m_bLoaded);
    EXPECT_EQ(scan.m_inputs[1].m_nMonth, 2);
}

// ---- Texts ----

YearSummary SmallYear() {
    // The input shared by the tests of the texts: a good January, a February that could not be
    // read and a loaded file without a date. January is thus the last month that counts, and the
    // other two must show up as remarks.
    YearMonthInput jan;
    // The quotes and the control byte 0x01 are there for the escaping in JSON.
    jan.m_strFile = "Jänner \"alt\"\x01.hlx";
    jan.m_bLoaded = true;
    jan.m_nYear = 2011;
    jan.m_nMonth = 1;
    jan.m_figures.m_nTargetMinutes = 600;
    jan.m_figures.m_nWorkedMinutes = 405;
    // The balance is worked minus target, 405 - 600 = -195, which the CSV and the table show as
    // -3:15.
    jan.m_figures.m_nBalanceMinutes = -195;
    jan.m_figures.m_nNightShifts = 2;
    // The remainder is kept as text with a decimal point. JSON writes it as a number, the table
    // shows it as "21,5".
    jan.m_figures.m_strVacationRemaining = "21.5";
    // This flag alone brings about January's message on the stored total, as m_strMessage is left
    // empty.
    jan.m_figures.m_bStoredTotalDiffers = true;
    // An input made from an error has no content to date it, so February 2011 is taken from the
    // file name.
    YearMonthInput feb = MonthInputFromError("2011-02.hlx", "Unerwartetes Dateiformat.");
    YearMonthInput undated;
    // The byte 0xFF occurs nowhere in valid UTF-8, so an output that copied the name unchanged
    // would be invalid itself.
    undated.m_strFile = "x\xff.hlx"; // not UTF-8
    undated.m_bLoaded = true;
    undated.m_strMessage = YearMessages::kNoDate;
    return SummarizeYear({jan, feb, undated}, 2011);
}

TEST(YearTexts, JsonHasEveryKeyInOrderAndEscapes) {
    const std::string json = FormatYearJson(SmallYear());
    // The whole object is compared as one text, which fixes the order of the keys as well as their
    // values. The findings are null because SmallYear never counts any.
    const std::string kJanuary =
        "    {\"month\": 1, \"status\": \"ok\", \"files\": [\"Jänner \\\"alt\\\"\\u0001.hlx\"], \"message\": "
        "\"Die gespeicherte Summe passt nicht zu den Tageszeilen; gezählt sind die Tageszeilen.\", "
        "\"targetMinutes\": 600, \"workedMinutes\": 405, \"balanceMinutes\": -195, \"cumulativeMinutes\": "
        "-195, "
        "\"vacationDays\": 0, \"sickDays\": 0, \"freeDays\": 0, \"nightShifts\": 2, \"holidayDays\": 0, "
        "\"holidayMinutes\": 0, \"sundayMinutes\": 0, \"nightAllowanceMinutes\": 0, \"vacationRemaining\": "
        "21.5, \"arbzgFindings\": null, "
        "\"storedTotalDiffers\": true},\n";
    EXPECT_NE(json.find(kJanuary), std::string::npos) << json;
    // An error month adds nothing: its figures are 0, while its file and the reason are still
    // named.
    const std::string kFebruary = "    {\"month\": 2, \"status\": \"error\", \"files\": [\"2011-02.hlx\"], "
                                  "\"message\": \"Unerwartetes Dateiformat.\", \"targetMinutes\": 0,";
    EXPECT_NE(json.find(kFebruary), std::string::npos) << json;
    // A month without a file repeats the running balance of the months before it, here January's
    // -195.
    EXPECT_NE(
        json.find("{\"month\": 12, \"status\": \"missing\", \"files\": [], \"message\": \"Keine Datei für "
                  "diesen Monat.\", \"targetMinutes\": 0, \"workedMinutes\": 0, \"balanceMinutes\": 0, "
                  "\"cumulativeMinutes\": -195,"),
        std::string::npos);
    // The last of the twelve objects is followed by the closing bracket without a comma, which
    // JSON would not allow there.
    EXPECT_NE(
        json.find(
            "\"vacationRemaining\": null, \"arbzgFindings\": null, \"storedTotalDiffers\": false}\n  ],\n"),
        std::string::npos);
    // The remaining vacation in the total is January's 21.5, the last known state and not a sum
    // over the months.
    EXPECT_NE(
        json.find("  \"total\": {\"targetMinutes\": 600, \"workedMinutes\": 405, \"balanceMinutes\": -195, "
                  "\"cumulativeMinutes\": -195, \"vacationDays\": 0, \"sickDays\": 0, \"freeDays\": 0, "
                  "\"nightShifts\": 2, \"holidayDays\": 0, \"holidayMinutes\": 0, \"sundayMinutes\": 0, "
                  "\"nightAllowanceMinutes\": 0, \"vacationRemaining\": 21.5, \"arbzgFindings\": null},\n"),
        std::string::npos);
    // In JSON the invalid byte becomes EF BF BD, the replacement character U+FFFD.
    EXPECT_NE(
        json.find("  \"unassigned\": [\n    {\"file\": \"x\xEF\xBF\xBD.hlx\", \"message\": \"Kein Datum"),
        std::string::npos);
    EXPECT_EQ(json.substr(0, 19), "{\n  \"year\": 2011,\n ");
    EXPECT_TRUE(json.ends_with("\n  ]\n}\n")) << json;
}

// Plain text is copied in runs; every byte at the edges of a run is still escaped.
TEST(YearTexts, JsonStringEscapesAtTheEdgesOfPlainText) {
    // Each pair holds the raw text and the expected JSON string. The literal is split after \x7F
    // because a hex escape takes in all hex digits that follow it, and the b would be one of them.
    // Invalid bytes are replaced one by one: 0xFF in the middle and the lone 0xC3 at the end each
    // give one U+FFFD.
    const std::pair<std::string, std::string> cases[] = {
        {"", "\"\""},
        {" a~", "\" a~\""},                                // 0x20 and 0x7E stand as they are
        {"a\x7F" "b", "\"a\\u007fb\""},                   // DEL
        {"\x1F" "x\x1F", "\"\\u001fx\\u001f\""},        // controls on both sides of a run
        {"ab\"cd\\ef", "\"ab\\\"cd\\\\ef\""},           // quote and backslash inside a run
        {"x\xC3\xA4y", "\"x\xC3\xA4y\""},                  // UTF-8 between runs
        {"x\xC2\x85y", "\"x\\u0085y\""},                   // a C1 control
        {"x\xE2\x80\xAEy", "\"x\\u202ey\""},              // a right-to-left override
        {"x\xFFy\xC3", "\"x\xEF\xBF\xBDy\xEF\xBF\xBD\""},      // no UTF-8, also cut at the end
        {"\x1B[31m=1+1", "\"\\u001b[31m=1+1\""},            // an escape sequence and a formula
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(JsonString(in), out) << in;
}

TEST(YearTexts, JsonRemainderThatIsNoNumberIsNull) {
    YearMonthInput jan;
    jan.m_bLoaded = true;
    jan.m_nYear = 2011;
    jan.m_nMonth = 1;
    // Common number parsers such as strtod accept these words, but JSON has no way to write them,
    // so parsing successfully is not enough for a value to be printed.
    for (const char* pszText : {"inf", "-inf", "nan", "-nan"}) {
        jan.m_figures.m_strVacationRemaining = pszText;
        const std::string json = FormatYearJson(SummarizeYear({jan}, 2011));
        EXPECT_NE(json.find("\"vacationRemaining\": null, \"arbzgFindings\": null, \"storedTotalDiffers\""),
                  std::string::npos)
            << pszText;
        // The search covers the whole text, so a new key or message that contains "inf" or "nan"
        // would make this fail too.
        EXPECT_EQ(json.find(pszText), std::string::npos) << pszText;
    }
}

TEST(YearTexts, TableIsAlignedAndNamesWhatIsNotCounted) {
    const std::string table = FormatYearTable(SmallYear());
    std::vector<std::string> lines;
    size_t nStart = 0;
    // Cuts the table at its line feeds; text after the last one would not be collected.
    for (size_t n; (n = table.find('\n', nStart)) != std::string::npos; nStart = n + 1)
        lines.push_back(table.substr(nStart, n - nStart));
    ASSERT_GE(lines.size(), 16u);
    // The layout by line: 0 the title, 2 the headings, 3 to 14 the months, 15 the sum and 16 the
    // state after the last month counted.
    EXPECT_EQ(lines[0], "Jahresübersicht 2011");
    EXPECT_EQ(lines[2].rfind("Monat", 0), 0u);
    EXPECT_EQ(lines[3].rfind("Januar", 0), 0u);
    EXPECT_EQ(lines[15].rfind("Summe", 0), 0u);
    EXPECT_EQ(lines[16].rfind("Stand Januar", 0), 0u);
    // Numbers stand right-aligned under their headings: the column where a cell
    // ends, counted in characters, is where its heading ends.
    const auto endColumn = [](const std::string& s, const std::string& cell) {
        // The first match counts, so callers must pick a row where the wanted cell is the first
        // with that text. A cell that is not found gives 0.
        const size_t nPos = s.find(cell);
        size_t n = 0;
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so an umlaut
        // of two bytes takes up one column.
        for (size_t i = 0; i < nPos + cell.size() && nPos != std::string::npos; ++i)
            n += (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
        return nPos == std::string::npos ? 0 : n;
    };
    const size_t nBalanceEnd = endColumn(lines[2], "Saldo");
    const size_t nRemainderEnd = endColumn(lines[2], "Resturlaub");
    // January holds -3:15 twice, as balance and as cumulative balance; the first match is the
    // balance.
    EXPECT_EQ(endColumn(lines[3], "-3:15"), nBalanceEnd); // Januar: the balance
    // February's own balance is left blank, so the first -3:15 in its row is the cumulative one.
    EXPECT_EQ(endColumn(lines[4], "-3:15"),
              endColumn(lines[2], "Saldo kumuliert"));     // Februar: the cumulative
    EXPECT_EQ(endColumn(lines[15], "-3:15"), nBalanceEnd); // Summe: the sum of the balances
    EXPECT_EQ(endColumn(lines[16], "-3:15"), endColumn(lines[2], "Saldo kumuliert")); // the state
    // The remainder is no sum: it stands in the state's row, in German form.
    EXPECT_EQ(endColumn(lines[3], "21,5"), nRemainderEnd);
    EXPECT_EQ(endColumn(lines[16], "21,5"), nRemainderEnd);
    EXPECT_EQ(lines[15].find("21,5"), std::string::npos);
    EXPECT_EQ(table.find("21.5"), std::string::npos);
    EXPECT_NE(table.find("  Februar: 2011-02.hlx: Unerwartetes Dateiformat.\n"), std::string::npos);
    // A name that is no UTF-8 reads as the messages show it, never as raw bytes.
    EXPECT_NE(table.find("  xÿ.hlx: " + std::string(YearMessages::kNoDate)), std::string::npos);
    EXPECT_EQ(table.find("Dezember: "), std::string::npos); // a missing month needs no remark
}

TEST(YearTexts, EveryOutputIsUtf8AndListsTheFilesWithoutMonth) {
    const YearSummary s = SmallYear();
    for (const std::string& text : {FormatYearCsv(s), FormatYearJson(s), FormatYearTable(s)})
        EXPECT_TRUE(FileName::IsUtf8(text)) << text;
    const std::string csv = FormatYearCsv(s);
    // Below the state row, with the reason.
    const size_t nUnassigned = csv.find("\r\nOhne Monat;;;;;;;;;;;;;;;;x\xC3\xBF.hlx;Kein Datum");
    // The 16 semicolons put the name into the 17th cell, the column of the files. Here the byte
    // 0xFF reads as ÿ (C3 BF), unlike the replacement character in JSON.
    EXPECT_NE(nUnassigned, std::string::npos) << csv;
    // This also fails when the state row is absent, since find then returns npos, the largest
    // size_t.
    EXPECT_LT(csv.find("\r\nStand Januar;"), nUnassigned);
}

TEST(YearTexts, CarryOverAndMonthsWithoutTarget) {
    // A December of the year before, with 750 - 600 = 150 minutes or 2:30 to carry over.
    YearMonthInput before;
    before.m_strFile = "2010-12.hlx";
    before.m_bLoaded = true;
    before.m_nYear = 2010;
    before.m_nMonth = 12;
    before.m_figures.m_nTargetMinutes = 600;
    before.m_figures.m_nWorkedMinutes = 750;
    before.m_figures.m_nBalanceMinutes = 150;
    // June keeps the 750 worked minutes of the copy but has no target. Its balance must therefore
    // be left out of the running total, which would otherwise grow by 12:30.
    YearMonthInput june = before;
    june.m_strFile = "2011-06.hlx";
    june.m_nYear = 2011;
    june.m_nMonth = 6;
    june.m_figures.m_nTargetMinutes = 0;
    june.m_figures.m_nBalanceMinutes = 0;
    june.m_figures.m_bNoTarget = true;
    const YearSummary s = SummarizeYear({before, june}, 2011);

    const std::string json = FormatYearJson(s);
    EXPECT_NE(json.find("\"carriedMinutes\": 150,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"month\": 6, \"status\": \"ok\", \"files\": [\"2011-06.hlx\"], \"message\": \"\", "
                        "\"targetMinutes\": 0, \"workedMinutes\": 750, \"balanceMinutes\": null, "
                        "\"cumulativeMinutes\": 150,"),
              std::string::npos)
        << json;
    // January has no file and still starts from the 150 minutes carried over.
    EXPECT_NE(json.find("\"month\": 1, \"status\": \"missing\", \"files\": [], \"message\": \"Keine Datei für "
                        "diesen Monat.\", \"targetMinutes\": 0, \"workedMinutes\": 0, \"balanceMinutes\": 0, "
                        "\"cumulativeMinutes\": 150,"),
              std::string::npos);
    // The sum covers the months of 2011 alone and its balance is 0; the cumulative balance
    // includes the carry-over and stays at 150.
    EXPECT_NE(json.find("\"total\": {\"targetMinutes\": 0, \"workedMinutes\": 750, \"balanceMinutes\": 0, "
                        "\"cumulativeMinutes\": 150,"),
              std::string::npos);

    const std::string csv = FormatYearCsv(s);
    // The carried 2:30 stands in the sixth cell, the cumulative balance, and is repeated in
    // January's row.
    EXPECT_NE(csv.find("\r\nÜbertrag aus 2010;;;;;2:30;;;;;;;;;;;;\r\nJanuar;fehlt;;;;2:30;"),
              std::string::npos)
        << csv;
    // "kein Soll" takes the place of the balance, so that a month without a target is not mistaken
    // for one that came out even.
    EXPECT_NE(csv.find("\r\nJuni;OK;0:00;12:30;kein Soll;2:30;"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\nStand Juni;;;;;2:30;"), std::string::npos) << csv;

    const std::string table = FormatYearTable(s);
    EXPECT_NE(table.find("\nÜbertrag aus 2010 "), std::string::npos) << table;
    EXPECT_NE(table.find("kein Soll"), std::string::npos) << table;
    // Without the year before in the folder there is no carry-over row.
    EXPECT_EQ(FormatYearCsv(SummarizeYear({june}, 2011)).find("Übertrag"), std::string::npos);
    // JSON keeps the key with 0 when there is nothing to carry, so a script can rely on finding
    // it.
    EXPECT_NE(FormatYearJson(SummarizeYear({june}, 2011)).find("\"carriedMinutes\": 0,"), std::string::npos);
}

// The column of the Working Hours Act: a count where the months were checked,
// in every output; nothing at all where they were not.
TEST(YearTexts, ArbzgCountsOnlyWhereTheMonthsWereChecked) {
    YearMonthInput jan;
    jan.m_strFile = "2011-01.hlx";
    jan.m_bLoaded = true;
    jan.m_nYear = 2011;
    jan.m_nMonth = 1;
    YearMonthInput mar = jan;
    mar.m_strFile = "2011-03.hlx";
    mar.m_nMonth = 3;
    // A second file for March makes that month a duplicate, of which neither file is counted.
    YearMonthInput marCopy = mar;
    marCopy.m_strFile = "2011-03 Kopie.hlx";
    YearSummary s = SummarizeYear({jan, mar, marCopy}, 2011);

    EXPECT_NE(FormatYearJson(s).find(
                  "\"arbzgFindings\": null, \"storedTotalDiffers\": false},\n    {\"month\": 2,"),
              std::string::npos);
    EXPECT_NE(FormatYearJson(s).find("\"vacationRemaining\": null, \"arbzgFindings\": null}"),
              std::string::npos);
    // The two empty cells before the file name are the remaining vacation and the findings; a 0
    // would claim that the month had been checked.
    EXPECT_NE(
        FormatYearCsv(s).find("\r\nJanuar;OK;0:00;0:00;0:00;0:00;0;0;0;0;0;0:00;0:00;0:00;;;2011-01.hlx;"),
        std::string::npos)
        << FormatYearCsv(s);

    const auto finding = [](int nYear, int nMonth, int nDay, const char* szRule) {
        SArbzgFinding f;
        f.nYear = nYear;
        f.nMonth = nMonth;
        f.nDay = nDay;
        f.strRule = szRule;
        return f;
    };
    // Two of the four findings may count, both in January. March is a duplicate and 2012 is not
    // the year of the summary, so neither adds to the total.
    const SArbzgFinding kFindings[] = {finding(2011, 1, 3, "§3"), finding(2011, 1, 31, "§5"),
                                       finding(2011, 3, 6, "§11-3"), // March has two files
                                       finding(2012, 1, 3, "§3")};   // another year
    // Changes the summary in place; the texts made from here on show counts where they had null or
    // an empty cell.
    CountArbzgFindings(s, {std::begin(kFindings), std::end(kFindings)});
    const std::string json = FormatYearJson(s);
    EXPECT_NE(json.find("\"arbzgFindings\": 2, \"storedTotalDiffers\": false},\n    {\"month\": 2,"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"month\": 3, \"status\": \"duplicate\""), std::string::npos);
    // In JSON the duplicate March shows 0 once the year has been checked, while the CSV below
    // leaves its cell empty like the other figures.
    EXPECT_NE(json.find("\"arbzgFindings\": 0, \"storedTotalDiffers\": false},\n    {\"month\": 4,"),
              std::string::npos);
    EXPECT_NE(json.find("\"vacationRemaining\": null, \"arbzgFindings\": 2}"), std::string::npos);
    const std::string csv = FormatYearCsv(s);
    EXPECT_NE(csv.find("\r\nJanuar;OK;0:00;0:00;0:00;0:00;0;0;0;0;0;0:00;0:00;0:00;;2;2011-01.hlx;"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("\r\nMärz;doppelt;;;;0:00;;;;;;;;;;;2011-03 Kopie.hlx, 2011-03.hlx;"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("\r\nSumme;;0:00;0:00;0:00;;0;0;0;0;0;0:00;0:00;0:00;;2;;\r\n"), std::string::npos)
        << csv;
    // In the table the count is the last cell of its rows, under "ArbZG".
    const std::string table = FormatYearTable(s);
    const auto line = [&table](const char* pszStart) {
        // Searching with the line feed in front finds a row by its start, so "Januar " does not
        // match "Stand Januar". If nothing matches, npos + 1 wraps to 0 and the title line is
        // returned, which fails the checks below.
        const size_t nStart = table.find(std::string("\n") + pszStart) + 1;
        return table.substr(nStart, table.find('\n', nStart) - nStart);
    };
    EXPECT_TRUE(line("Monat ").ends_with("  ArbZG")) << table;
    EXPECT_TRUE(line("Januar ").ends_with("      2")) << table;
    EXPECT_TRUE(line("Summe ").ends_with("      2")) << table;
    // March has no count, so its row ends with the cumulative balance and no padding follows it.
    EXPECT_TRUE(line("März ").ends_with(" 0:00")) << table;
}

TEST(YearTexts, EveryOutputNamesEveryColumn) {
    const YearSummary s = SmallYear();
    const std::string csv = FormatYearCsv(s), json = FormatYearJson(s), table = FormatYearTable(s);
    // The names come from the same list of columns the program offers, so a column added there is
    // checked here without a change to this test.
    for (const YearColumn& column : YearColumns()) {
        // The separators on both sides make this match a whole heading: "Saldo" cannot be
        // satisfied by "Saldo kumuliert".
        EXPECT_NE(csv.find(std::string(";") + column.m_szHeader + ";"), std::string::npos)
            << column.m_szHeader;
        EXPECT_NE(table.find(column.m_szHeader), std::string::npos) << column.m_szHeader;
        EXPECT_NE(json.find(std::string("\"") + column.m_szJsonKey + "\": "), std::string::npos);
    }
}

} // namespace
