/*
 * Gives core tests a temporary folder, raw byte file access and ready-made documents to save, load
 * and compare. The fixture makes its folder before each test and removes it afterwards, so files
 * built through its path helper never meet those of another test. The document builders all start
 * from the same new document and add either a month's labels or recognisable values. The
 * comparison then reports the first member in which two documents differ.
 */
#pragma once

#include "TestPaths.h"
#include "calendar/MonthCalendar.h"
#include "document/HoraluxDoc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Shared helpers of the core tests.

// A test with a scratch folder of its own, removed afterwards with everything
// in it (write permission given back first, for tests that take it away).
class ScratchFolderTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "horalux-test-XXXXXX").string();
        // mkdtemp writes the unique name over the X's in tmpl itself, so the buffer must be
        // writable and m_dir is set only after the call.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overloads keep a failed cleanup from throwing. Adding owner rights leaves
        // the other permission bits alone, but reaches only the top folder, not subfolders.
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_dir, ec);
    }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    // The folder's entries by name, sorted.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(m_dir))
            names.push_back(e.path().filename().string());
        // directory_iterator promises no order, so tests could not compare the list without
        // sorting.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path m_dir;
};

inline std::string DataPath(const std::string& name) {
    // HORALUX_TEST_DATA expands to a call returning a const char*, so one operand must be a
    // std::string for + to join them.
    return std::string(HORALUX_TEST_DATA) + "/" + name;
}

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators skip no whitespace. A file that cannot be opened gives an empty
    // vector, the same as an empty file.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline CHoraluxDoc NewDoc() {
    CHoraluxDoc doc;
    doc.OnNewDocument();
    return doc;
}

// A sheet whose month was chosen as the date dialog does it.
inline CHoraluxDoc MonthDoc(int nYear, int nMonth) {
    CHoraluxDoc doc = NewDoc();
    const CDateTime first{nYear, nMonth, 1};
    doc.m_strLongDate = LongDateText(first);
    DayLabels labels;
    // EXPECT, since gtest's ASSERT macros return without a value and cannot be used in a function
    // returning a document.
    EXPECT_TRUE(BuildDayLabels(first, DateWeekdayText(first), labels));
    for (int d = 0; d < 31; ++d)
        doc.m_strDayLabel[d] = labels[d];
    return doc;
}

// Compares every stored member and names the first that differs.
inline testing::AssertionResult SameMembers(const CHoraluxDoc& a, const CHoraluxDoc& b) {
// The macro returns from SameMembers itself, so the order below decides which difference is named.
// Title, path and modified flag are not compared.
#define HLX_CMP(member)                                                                                      \
    if (a.member != b.member)                                                                                \
        return testing::AssertionFailure() << #member " differs";
    HLX_CMP(m_strSavedMarker)
    HLX_CMP(m_strLongDate)
    HLX_CMP(m_strDayLabel)
    HLX_CMP(m_strDayNote)
    HLX_CMP(m_nHours)
    HLX_CMP(m_nMinutes)
    HLX_CMP(m_bHoliday)
    HLX_CMP(m_strShift)
    HLX_CMP(m_nTargetHours)
    HLX_CMP(m_nTargetMinutes)
    HLX_CMP(m_strTotalTime)
    HLX_CMP(m_strBalance)
    HLX_CMP(m_strHidden1235)
    HLX_CMP(m_strHidden1236)
    HLX_CMP(m_strHidden1255)
    HLX_CMP(m_strVacation)
    HLX_CMP(m_strBalanceSign)
    HLX_CMP(m_nNightMinutes)
    HLX_CMP(m_strNotesPad)
    HLX_CMP(m_times)
#undef HLX_CMP
    return testing::AssertionSuccess();
}

// A document with something in every member.
inline CHoraluxDoc FilledDoc() {
    CHoraluxDoc doc = NewDoc();
    doc.m_strSavedMarker = "XY";
    doc.m_strNotesPad = "Notizen";
    doc.m_strBalanceSign = "Minus";
    doc.m_nNightMinutes = 75;
    doc.m_strLongDate = "Monday, March 01, 2010";
    for (int d = 0; d < CHoraluxDoc::kDays; ++d) {
        doc.m_strDayLabel[d] = "Tag " + std::to_string(d + 1);
        doc.m_strDayNote[d] = "Notiz " + std::to_string(d + 1);
        doc.m_nHours[d] = d;
        // Every day gets its own pair, d = 0 giving 0:59 and d = 30 giving 30:29, so values stored
        // under the wrong day show up in a comparison.
        doc.m_nMinutes[d] = 59 - d;
        doc.m_bHoliday[d] = d % 2 == 0;
        doc.m_strShift[d] = "Frühschicht";
    }
    doc.m_nTargetHours = 160;
    doc.m_nTargetMinutes = 30;
    doc.m_strTotalTime = "Stunden: 1    Minuten: 2 ";
    doc.m_strBalance = "Stunden sind ausgeglichen.";
    doc.m_strHidden1235 = "a";
    doc.m_strHidden1236 = "b";
    doc.m_strHidden1255 = "c";
    for (auto& s : doc.m_strVacation)
        s = "1.5";
    doc.m_strTitle = "monat.hlx";
    doc.m_strPathName = "/tmp/monat.hlx";
    doc.SetModifiedFlag(true);
    return doc;
}
