// The year overview opens each month file in the folder it listed: every file
// it cannot read is reported with the message and the path a file opened by
// its path gets, and a month beside them still counts.
#include "TestSupport.h"

#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"
#include "year/YearFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class YearFolderRead : public ScratchFolderTest {};

struct SUnreadable {
    const char* szName;
    std::function<bool(const fs::path& path)> make; // false: cannot be made here
    const char* szMessage;                           // %1: the file's path
};

TEST_F(YearFolderRead, EachUnreadableFileIsReportedAsItsPathWouldBe) {
    const SUnreadable cases[] = {
        {"2011-02.hlx",
         [](const fs::path& p) {
             fs::create_symlink(p.filename(), p); // a link to itself
             return true;
         },
         DocumentMessages::kLinkLoop},
        {"2011-03.hlx",
         [](const fs::path& p) {
             WriteBytes(p.string(), {});
             fs::resize_file(p, kMaxMonthFileSize + 1); // sparse: no byte is written
             return true;
         },
         DocumentMessages::kTooLarge},
        {"2011-04.hlx",
         [](const fs::path& p) {
             fs::create_symlink(p.parent_path() / "fehlt", p);
             return true;
         },
         DocumentMessages::kNotFound},
        {"2011-05.hlx", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; },
         DocumentMessages::kOpenFailed},
        {"2011-06.hlx",
         [](const fs::path& p) {
             fs::create_symlink("/dev/null", p);
             return true;
         },
         DocumentMessages::kOpenFailed},
        {"2011-07.hlx",
         [](const fs::path& p) {
             if (::geteuid() == 0) // root reads every file
                 return false;
             WriteBytes(p.string(), ReadBytes(DataPath("year/2011-02.hlx")));
             fs::permissions(p, fs::perms::none);
             return true;
         },
         DocumentMessages::kAccessDenied},
    };
    fs::copy_file(DataPath("year/2011-01.hlx"), m_dir / "2011-01.hlx");
    std::vector<const SUnreadable*> made;
    for (const SUnreadable& c : cases)
        if (c.make(m_dir / c.szName))
            made.push_back(&c);

    const YearFolderScan scan = ScanYearFolder(m_dir.string());
    ASSERT_TRUE(scan.m_bOk);
    ASSERT_EQ(scan.m_inputs.size(), 1 + made.size());
    EXPECT_TRUE(scan.m_inputs[0].m_bLoaded);
    EXPECT_EQ(scan.m_inputs[0].m_nMonth, 1);
    for (size_t i = 0; i < made.size(); ++i) {
        const YearMonthInput& input = scan.m_inputs[i + 1];
        const std::string path = (m_dir / made[i]->szName).string();
        EXPECT_EQ(input.m_strFile, made[i]->szName);
        EXPECT_FALSE(input.m_bLoaded) << made[i]->szName;
        EXPECT_EQ(input.m_strMessage, FormatFileMessage(made[i]->szMessage, path)) << made[i]->szName;
        // The same as reading the file by its path.
        CMonthFileBytes bytes;
        std::string strMessage;
        EXPECT_FALSE(ReadDocumentFileBytes(path, bytes, strMessage));
        EXPECT_EQ(input.m_strMessage, strMessage) << made[i]->szName;
    }
}

// A folder given with its closing slash names its files alike.
TEST_F(YearFolderRead, AFolderWithItsSlashNamesItsFilesAlike) {
    fs::create_symlink(m_dir / "fehlt", m_dir / "2011-04.hlx");
    const YearFolderScan scan = ScanYearFolder(m_dir.string() + "/");
    ASSERT_EQ(scan.m_inputs.size(), 1u);
    EXPECT_EQ(scan.m_inputs[0].m_strMessage,
              FormatFileMessage(DocumentMessages::kNotFound, (m_dir / "2011-04.hlx").string()));
}

} // namespace
