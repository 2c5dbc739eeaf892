#include "TestSupport.h"

#include "document/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class AtomicFile : public ScratchFolderTest {
  protected:
    // Builds the string from the byte range, so a zero byte in the file does not cut the
    // comparison short.
    static std::string Text(const std::string& path) {
        const std::vector<uint8_t> bytes = ReadBytes(path);
        return {bytes.begin(), bytes.end()};
    }
};

// A device node of our own (the null device's numbers), so that a fault can
// never replace a real one. Needs root; false otherwise.
bool MakeDevice(const std::string& path) {
    // Also false when something already lies at the path, since mknod never replaces an entry.
    return ::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

// A process id that belonged to a process which has ended.
pid_t EndedProcess() {
    // The child leaves through _exit, so it neither flushes the test program's copied output
    // buffers nor runs its exit handlers. The waitpid matters as well: until the child is
    // collected, its id still counts as an existing process.
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

struct NotAFileCase {
    const char* szName;
    // Makes the target (a pipe, a device link, ...) at the path; returns false
    // when the machine cannot have one.
    std::function<bool(const std::string& path, const std::string& dir)> make;
    // Expected both from Errno() after the refused Open and as the return value of
    // WriteFileAtomically; either a system error number or one of the class's own codes.
    int nErrno;
    fs::file_type type; // what stays at the path, followed through links
};

class NotAFile : public AtomicFile, public testing::WithParamInterface<NotAFileCase> {};

// Runs once per kind of target, first through the object and then through the one-call function,
// and checks after both that the target's type is unchanged.
TEST_P(NotAFile, IsRefusedAndLeftAsItWas) {
    const std::string target = Path("ziel");
    if (!GetParam().make(target, m_dir.string()))
        GTEST_SKIP() << "cannot make a " << GetParam().szName << " here";
    // Noted apart from the type, because fs::status looks through a link and says nothing about
    // whether the link itself is still there.
    const bool bLink = fs::is_symlink(target);
    // Taken after the target is made, so the helper node behind a link belongs to the expected
    // listing.
    const std::vector<std::string> before = Entries();

    CAtomicFile file(target);
    EXPECT_FALSE(file.Open());
    EXPECT_EQ(file.Errno(), GetParam().nErrno);
    EXPECT_FALSE(file.ErrorText().empty());
    EXPECT_FALSE(file.Commit()) << "nothing to commit after a refused open";

    EXPECT_EQ(fs::status(target).type(), GetParam().type);
    EXPECT_EQ(fs::is_symlink(target), bLink);
    EXPECT_EQ(Entries(), before) << "no temporary file, nothing renamed";
    EXPECT_EQ(WriteFileAtomically(target, "x"), GetParam().nErrno);
    EXPECT_EQ(fs::status(target).type(), GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, NotAFile,
    testing::Values(
        NotAFileCase{"fifo",
                     [](const std::string& p, const std::string&) { return ::mkfifo(p.c_str(), 0600) == 0; },
                     CAtomicFile::kNotAFile, fs::file_type::fifo},
        NotAFileCase{"device", [](const std::string& p, const std::string&) { return MakeDevice(p); },
                     CAtomicFile::kNotAFile, fs::file_type::character},
        NotAFileCase{"linkToDevice",
                     [](const std::string& p, const std::string& dir) {
                         // create_symlink returns nothing, so the comma supplies the true; the &&
                         // keeps the link from being made when the device could not be.
                         return MakeDevice(dir + "/null") && (fs::create_symlink(dir + "/null", p), true);
                     },
                     CAtomicFile::kNotAFile, fs::file_type::character},
        NotAFileCase{"linkToFifo",
                     [](const std::string& p, const std::string& dir) {
                         const std::string fifo = dir + "/pipe";
                         return ::mkfifo(fifo.c_str(), 0600) == 0 && (fs::create_symlink(fifo, p), true);
                     },
                     CAtomicFile::kNotAFile, fs::file_type::fifo},
        NotAFileCase{"folder",
                     [](const std::string& p, const std::string&) { return fs::create_directory(p); }, EISDIR,
                     fs::file_type::directory}),
    [](const testing::TestParamInfo<NotAFileCase>& info) { return std::string(info.param.szName); });

TEST_F(AtomicFile, DeviceNodeIsNeverReplaced) {
    if (!MakeDevice(Path("null")))
        GTEST_SKIP() << "making a device node needs root";
    struct stat before {};
    ASSERT_EQ(::stat(Path("null").c_str(), &before), 0);
    CAtomicFile file(Path("null"));
    EXPECT_FALSE(file.Open());
    EXPECT_EQ(file.ErrorText(), "keine gewöhnliche Datei");
    struct stat after {};
    ASSERT_EQ(::stat(Path("null").c_str(), &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    // The type alone would not reveal a fresh node put in the old one's place; the same inode
    // shows it is still the very same entry.
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST_F(AtomicFile, LinkToFileStaysALinkAndTheFileIsReplaced) {
    WriteBytes(Path("echt.txt"), {'a'});
    fs::create_directory(Path("sub"));
    // A relative link counts from the folder it lies in: from sub, ../echt.txt is the file one
    // level up. Resolving it against the working directory would miss it.
    fs::create_symlink("../echt.txt", Path("sub/verweis.txt"));
    ASSERT_EQ(WriteFileAtomically(Path("sub/verweis.txt"), "neu"), 0);
    EXPECT_TRUE(fs::is_symlink(Path("sub/verweis.txt")));
    EXPECT_EQ(Text(Path("echt.txt")), "neu");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"echt.txt", "sub"}));
}

// A writer that produces the file itself (a PDF printer) writes the temporary
// path; only the commit makes it the target.
TEST_F(AtomicFile, OutsideWriterCommitsOrLeavesTheOldFile) {
    WriteBytes(Path("a.pdf"), {'a', 'l', 't'});
    // The failing round comes first because it must leave "alt" behind, which the second round
    // expects to find before its own commit.
    for (const bool bFail : {true, false}) {
        CAtomicFile file(Path("a.pdf"));
        ASSERT_TRUE(file.Open());
        // The outside writer opens the temporary file by its path, so the object gives up its own
        // descriptor first.
        file.ReleaseFd();
        EXPECT_EQ(Text(Path("a.pdf")), "alt") << "target untouched while the writer works";
        std::FILE* pOut = std::fopen(file.TempPath().c_str(), "wb");
        ASSERT_NE(pOut, nullptr);
        std::fputs("neu", pOut);
        std::fclose(pOut);
        if (bFail) {
            // The temporary file is complete by now, yet a reported failure must be enough to make
            // Commit refuse it and keep the error number.
            file.Fail(ENOSPC);
            EXPECT_FALSE(file.Commit());
            EXPECT_EQ(file.Errno(), ENOSPC);
            EXPECT_EQ(file.ErrorText(), std::strerror(ENOSPC));
            EXPECT_EQ(Text(Path("a.pdf")), "alt");
        } else {
            EXPECT_TRUE(file.Commit());
            EXPECT_EQ(Text(Path("a.pdf")), "neu");
        }
        // The object is still alive here, so the temporary file has to be gone when Commit
        // returns, after a failure too, and not just once the destructor runs.
        EXPECT_EQ(Entries(), std::vector<std::string>{"a.pdf"});
    }
}

// Private state is written into a folder opened once; whatever lies at the
// file's name is replaced, never followed, so a planted link cannot make the
// write land (or the permissions change) somewhere else.
TEST_F(AtomicFile, InAnOpenedFolderALinkIsReplacedNotFollowed) {
    fs::create_directory(Path("privat"));
    WriteBytes(Path("fremd.txt"), {'a', 'l', 't'});
    ASSERT_EQ(::chmod(Path("fremd.txt").c_str(), 0644), 0);
    fs::create_symlink(Path("fremd.txt"), Path("privat/kopie"));
    // The descriptor stands for the folder itself, not for its path, so it stays valid when the
    // folder is renamed further down.
    const int fd = ::open(Path("privat").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    {
        CAtomicFile file(fd, "kopie");
        file.SetPermissions(0600);
        ASSERT_TRUE(file.Open());
        file.Write("geheim");
        ASSERT_TRUE(file.Commit());
    }
    // A link put at the folder's place afterwards does not redirect the next write.
    fs::rename(Path("privat"), Path("privat.alt"));
    // From here the path privat leads to anderswo, while fd still means the folder now called
    // privat.alt. A write that went by the path would land in anderswo.
    fs::create_directory(Path("anderswo"));
    fs::create_symlink(Path("anderswo"), Path("privat"));
    {
        CAtomicFile file(fd, "zweite");
        ASSERT_TRUE(file.Open());
        file.Write("2");
        ASSERT_TRUE(file.Commit());
    }
    ::close(fd);
    EXPECT_EQ(Text(Path("fremd.txt")), "alt");
    struct stat st {};
    // lstat looks at the entry itself; stat would follow a surviving link and report the regular
    // file behind it.
    ASSERT_EQ(::lstat(Path("privat.alt/kopie").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ASSERT_EQ(::stat(Path("fremd.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    EXPECT_EQ(Text(Path("privat.alt/kopie")), "geheim");
    EXPECT_EQ(Text(Path("privat.alt/zweite")), "2");
    EXPECT_TRUE(fs::is_empty(Path("anderswo")));
}

TEST_F(AtomicFile, StaleTemporaryFilesOfEndedWritersAreRemoved) {
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getppid());
    const std::string self = std::to_string(::getpid());
    // Another month's too: a save killed midway is cleared by the next save into its folder.
    const std::vector<std::string> stale = {".a.hlx." + ended + ".0.tmp", ".a.hlx." + ended + ".17.tmp",
                                            ".b.hlx." + ended + ".0.tmp", ".~lock.b.hlx#." + ended + ".3.tmp"};
    const std::vector<std::string> kept = {
        ".a.hlx." + running + ".0.tmp", // its writer may still finish
        ".a.hlx." + self + ".99.tmp",   // this process's own
        ".b.hlx." + running + ".0.tmp",
        ".a.hlx.x.0.tmp",               // not a name this class makes
        ".a.hlx." + ended + ".tmp",
        "a.hlx." + ended + ".0.tmp",
    };
    for (const std::string& name : stale)
        WriteBytes(Path(name), {'t'});
    for (const std::string& name : kept)
        WriteBytes(Path(name), {'t'});
    fs::create_directory(Path(".a.hlx." + ended + ".1.tmp")); // only files go

    ASSERT_EQ(WriteFileAtomically(Path("a.hlx"), "inhalt"), 0);

    std::vector<std::string> expected = kept;
    expected.push_back(".a.hlx." + ended + ".1.tmp");
    expected.push_back("a.hlx");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(), expected);
    EXPECT_EQ(Text(Path("a.hlx")), "inhalt");
}

} // namespace
