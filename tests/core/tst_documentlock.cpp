// The mark of a month open in a running program, and the stamp that tells a
// file changed behind the program's back. Other programs are real processes
// here: forked children that take a lock, and die with it or give it back.
#include "NoFileOverride.h"
#include "TestSupport.h"

#include "guard/DocumentLock.h"
#include "guard/FileStamp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class LockTest : public ScratchFolderTest {
  protected:
    void SetUp() override {
        ScratchFolderTest::SetUp();
        m_doc = Path("März.hlx");
        WriteBytes(m_doc, ReadBytes(DataPath("rich.hlx")));
    }
    std::string LockFile() const { return Path(".~lock.März.hlx#"); }
    static std::string ReadText(const std::string& path) {
        const std::vector<uint8_t> bytes = ReadBytes(path);
        return {bytes.begin(), bytes.end()};
    }

    std::string m_doc;
};

// Another program in a child process: it takes the lock of `doc`, tells the
// parent, and on the parent's word either gives it back or dies holding it.
class CLockingChild {
  public:
    CLockingChild(const std::string& doc, int64_t nStarted) {
        int toParent[2], toChild[2];
        EXPECT_EQ(::pipe(toParent), 0);
        EXPECT_EQ(::pipe(toChild), 0);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(toParent[0]);
            ::close(toChild[1]);
            CDocumentLock lock;
            const char cTaken =
                lock.Acquire(doc, CLockOwner::ThisProcess(nStarted)) == ELock::Taken ? 'T' : 'F';
            (void)!::write(toParent[1], &cTaken, 1);
            char cWord = 0;
            (void)!::read(toChild[0], &cWord, 1);
            if (cWord == 'R')
                lock.Release();
            ::_exit(0); // no destructors: a crash releases nothing
        }
        ::close(toParent[1]);
        ::close(toChild[0]);
        m_fdRead = toParent[0];
        m_fdWrite = toChild[1];
        char cTaken = 0;
        EXPECT_EQ(::read(m_fdRead, &cTaken, 1), 1);
        m_bTaken = cTaken == 'T';
    }
    ~CLockingChild() { End('X'); }

    pid_t Pid() const { return m_pid; }
    bool Taken() const { return m_bTaken; }
    void Release() { End('R'); }
    void Crash() { End('X'); }

  private:
    void End(char cWord) {
        if (m_pid <= 0)
            return;
        (void)!::write(m_fdWrite, &cWord, 1);
        int nStatus = 0;
        ::waitpid(m_pid, &nStatus, 0);
        ::close(m_fdRead);
        ::close(m_fdWrite);
        m_pid = -1;
    }

    pid_t m_pid = -1;
    int m_fdRead = -1;
    int m_fdWrite = -1;
    bool m_bTaken = false;
};

// A start the program would show: an hour ago.
int64_t AnHourAgo() {
    return static_cast<int64_t>(::time(nullptr)) - 3600;
}

pid_t DeadPid() {
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

} // namespace

TEST(LockText, RoundTripsEveryField) {
    const CLockOwner owner{4711, "werkstatt-pc", 1710230400, "0b1c-77", 123456789};
    const std::string text = FormatLockFile(owner);
    EXPECT_EQ(text, "horalux-lock 1\npid=4711\nhost=werkstatt-pc\nstarted=1710230400\nboot=0b1c-77\n"
                    "ticks=123456789\n");
    EXPECT_EQ(ParseLockFile(text), owner);

    // A line break in a field cannot forge another field.
    const CLockOwner odd{12, "a\nticks=1", 1, "", 0};
    EXPECT_EQ(ParseLockFile(FormatLockFile(odd))->strHost, "aticks=1");
    EXPECT_EQ(ParseLockFile(FormatLockFile(odd))->nStartTicks, 0u);
}

TEST(LockText, OptionalFieldsAndUnknownKeys) {
    const auto owner = ParseLockFile("horalux-lock 1\npid=9\nhost=h\ncolour=blue\nno equals sign\nstarted=7");
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->nPid, 9);
    EXPECT_EQ(owner->strHost, "h");
    EXPECT_EQ(owner->nStarted, 7);
    EXPECT_TRUE(owner->strBoot.empty());
    EXPECT_EQ(owner->nStartTicks, 0u);
}

class LockTextRejected : public testing::TestWithParam<const char*> {};

TEST(LockText, TheRejectedTextsDifferFromAValidOneInOneThing) {
    EXPECT_TRUE(ParseLockFile("horalux-lock 1\npid=9\nhost=h\nstarted=1"));
}

TEST_P(LockTextRejected, IsNoLock) {
    EXPECT_FALSE(ParseLockFile(GetParam())) << GetParam();
}

// Each text is a valid lock but for one thing.
INSTANTIATE_TEST_SUITE_P(
    Texts, LockTextRejected,
    testing::Values("", "horalux-lock 1", "horalux-lock 12\npid=9\nhost=h\nstarted=1",
                    "Horalux-lock 1\npid=9\nhost=h\nstarted=1", "pid=9\nhost=h\nstarted=1",
                    "horalux-lock 1\nhost=h\nstarted=1", "horalux-lock 1\npid=0\nhost=h\nstarted=1",
                    "horalux-lock 1\npid=-3\nhost=h\nstarted=1", "horalux-lock 1\npid=9x\nhost=h\nstarted=1",
                    "horalux-lock 1\npid=9\nstarted=1", "horalux-lock 1\npid=9\nhost=\nstarted=1",
                    "horalux-lock 1\npid=9\nhost=h\nstarted=gestern",
                    "horalux-lock 1\npid=9\nhost=h\nboot=b\nticks=5",
                    "horalux-lock 1\npid=9\nhost=h\nstarted=0",
                    "horalux-lock 1\npid=9\nhost=h\nticks=-1\nstarted=1",
                    "horalux-lock 1\npid=99999999999999999999\nhost=h\nstarted=1"));

TEST(LockOwner, ThisProcessIsAliveAndKnowsItsStart) {
    const CLockOwner self = CLockOwner::ThisProcess(1710230400);
    EXPECT_EQ(self.nPid, ::getpid());
    EXPECT_FALSE(self.strHost.empty());
    EXPECT_EQ(self.nStarted, 1710230400);
    EXPECT_NE(self.nStartTicks, 0u) << "Linux tells every process's start";
    EXPECT_FALSE(self.strBoot.empty());
    EXPECT_TRUE(IsOwnerAlive(self));
}

struct AliveCase {
    const char* szName;
    void (*pfnChange)(CLockOwner&);
    bool bAlive;
};

class OwnerAlive : public testing::TestWithParam<AliveCase> {};

TEST_P(OwnerAlive, JudgesTheHolder) {
    CLockOwner owner = CLockOwner::ThisProcess(0);
    GetParam().pfnChange(owner);
    EXPECT_EQ(IsOwnerAlive(owner), GetParam().bAlive);
}

INSTANTIATE_TEST_SUITE_P(
    Owners, OwnerAlive,
    testing::Values(
        AliveCase{"self", [](CLockOwner&) {}, true},
        AliveCase{"unknown_start_and_boot",
                  [](CLockOwner& o) {
                      o.nStartTicks = 0;
                      o.strBoot.clear();
                  },
                  true},
        // Nothing on this machine can tell whether another computer's program runs.
        AliveCase{"other_host",
                  [](CLockOwner& o) {
                      o.strHost += "-anderer";
                      o.nPid = DeadPid();
                  },
                  true},
        AliveCase{"process_gone", [](CLockOwner& o) { o.nPid = DeadPid(); }, false},
        AliveCase{"number_reused_by_another_process", [](CLockOwner& o) { o.nStartTicks += 1; }, false},
        AliveCase{"machine_restarted_since", [](CLockOwner& o) { o.strBoot = "ein-anderer-start"; }, false},
        AliveCase{"number_beyond_any_process", [](CLockOwner& o) { o.nPid = int64_t(INT_MAX) + 1; }, false}),
    [](const testing::TestParamInfo<AliveCase>& info) { return std::string(info.param.szName); });

TEST_F(LockTest, LockFileSitsBesideTheFileALinkPointsTo) {
    EXPECT_EQ(LockPathFor(m_doc), LockFile());
    fs::create_directory(Path("links"));
    fs::create_symlink(m_doc, Path("links/Verknüpfung.hlx"));
    EXPECT_EQ(LockPathFor(Path("links/Verknüpfung.hlx")), LockFile());
}

TEST_F(LockTest, TakenNamedAndReleased) {
    const CLockOwner self = CLockOwner::ThisProcess(1710230400);
    {
        CDocumentLock lock;
        ASSERT_EQ(lock.Acquire(m_doc, self), ELock::Taken);
        EXPECT_TRUE(lock.IsHeld());
        EXPECT_EQ(ReadText(LockFile()), FormatLockFile(self));
        EXPECT_EQ(Entries(), (std::vector<std::string>{".~lock.März.hlx#", "März.hlx"}))
            << "no helper file left";

        // Taking it again (the same month opened once more) keeps it ours.
        CDocumentLock again;
        EXPECT_EQ(again.Acquire(m_doc, self), ELock::Taken);
        again = CDocumentLock();
        EXPECT_FALSE(fs::exists(LockFile()));
        ASSERT_EQ(lock.Acquire(m_doc, self), ELock::Taken);

        CDocumentLock moved = std::move(lock);
        EXPECT_FALSE(lock.IsHeld());
        EXPECT_TRUE(moved.IsHeld());
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{"März.hlx"}) << "released when the holder goes";
}

// Two processes on one month: the second learns who holds it; once the
// holder is gone, whether by giving the lock back or by dying with it, the
// month is free again.
TEST_F(LockTest, SecondProgramMeetsTheFirstUntilItIsGone) {
    for (const bool bCrash : {false, true}) {
        SCOPED_TRACE(bCrash ? "holder crashed" : "holder released");
        const int64_t nStarted = AnHourAgo();
        CLockingChild child(m_doc, nStarted);
        ASSERT_TRUE(child.Taken());

        CDocumentLock lock;
        CLockOwner holder;
        EXPECT_EQ(lock.Acquire(m_doc, CLockOwner::ThisProcess(1), &holder), ELock::HeldByOther);
        EXPECT_FALSE(lock.IsHeld());
        EXPECT_EQ(holder.nPid, child.Pid());
        EXPECT_EQ(holder.nStarted, nStarted);
        EXPECT_EQ(holder.strHost, CLockOwner::ThisProcess(0).strHost);
        EXPECT_TRUE(fs::exists(LockFile())) << "the holder's lock stays";

        if (bCrash) {
            child.Crash();
            EXPECT_TRUE(fs::exists(LockFile())) << "a crash leaves its lock";
        } else {
            child.Release();
            EXPECT_FALSE(fs::exists(LockFile()));
        }
        const CLockOwner self = CLockOwner::ThisProcess(2);
        EXPECT_EQ(lock.Acquire(m_doc, self), ELock::Taken);
        EXPECT_EQ(ParseLockFile(ReadText(LockFile())), self);
        lock.Release();
        EXPECT_EQ(Entries(), std::vector<std::string>{"März.hlx"});
    }
}

// Whatever is at the lock's name and cannot be judged counts as a lock, and
// is left as it was: nobody switches the lock off by planting something there,
// and texts that could mislead or drive the question are never shown.
TEST_F(LockTest, ForeignOrBrokenLockFiles) {
    const CLockOwner self = CLockOwner::ThisProcess(AnHourAgo());
    CLockOwner elsewhere = self;
    elsewhere.strHost = "laptop-im-büro";
    CLockOwner controlHost = elsewhere;
    controlHost.strHost = "laptop\x1B]0;gehackt\x07";
    CLockOwner c1Host = elsewhere;
    c1Host.strHost = "laptop\xC2\x9B"
                     "2J";
    CLockOwner longHost = elsewhere;
    longHost.strHost = std::string(256, 'a');
    CLockOwner oldStart = elsewhere;
    oldStart.nStarted = AnHourAgo() - 2 * 366 * 24 * 3600;
    CLockOwner futureStart = elsewhere;
    futureStart.nStarted = AnHourAgo() + 2 * 366 * 24 * 3600;
    CLockOwner longestHost = elsewhere;
    longestHost.strHost = std::string(255, 'a');
    struct Case {
        const char* szWhat;
        std::string strText;
        ELock expected;
    } cases[] = {
        {"held on another computer", FormatLockFile(elsewhere), ELock::HeldByOther},
        {"a host name of 255 characters", FormatLockFile(longestHost), ELock::HeldByOther},
        {"empty, as a crash while writing in place leaves it", "", ELock::Unchecked},
        {"not a lock", "Einkaufsliste: Brot, Milch\n", ELock::Unchecked},
        {"an escape sequence in the host", FormatLockFile(controlHost), ELock::Unchecked},
        {"a C1 control in the host", FormatLockFile(c1Host), ELock::Unchecked},
        {"a host name of 256 characters", FormatLockFile(longHost), ELock::Unchecked},
        {"started two years ago", FormatLockFile(oldStart), ELock::Unchecked},
        {"started two years from now", FormatLockFile(futureStart), ELock::Unchecked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szWhat);
        WriteBytes(LockFile(), std::vector<uint8_t>(c.strText.begin(), c.strText.end()));
        CDocumentLock lock;
        CLockOwner holder;
        EXPECT_EQ(lock.Acquire(m_doc, self, &holder), c.expected);
        EXPECT_FALSE(lock.IsHeld());
        EXPECT_EQ(ReadText(LockFile()), c.strText) << "left as it was";
        if (c.expected == ELock::HeldByOther)
            EXPECT_EQ(ParseLockFile(c.strText), holder);
        else
            EXPECT_EQ(holder, CLockOwner()) << "nothing of it is passed on";
        fs::remove(LockFile());
    }
}

TEST_F(LockTest, WhatIsNoFileAtTheLocksNameIsLeftAlone) {
    struct Case {
        const char* szWhat;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"a folder",
         [this](const std::string& path) {
             fs::create_directory(path);
             WriteBytes(path + "/inhalt", {'x'});
         }},
        {"a link to the month", [this](const std::string& path) { fs::create_symlink(m_doc, path); }},
        {"a dangling link", [](const std::string& path) { fs::create_symlink("nirgends", path); }},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szWhat);
        c.make(LockFile());
        const fs::file_status before = fs::symlink_status(LockFile());
        CDocumentLock lock;
        EXPECT_EQ(lock.Acquire(m_doc, CLockOwner::ThisProcess(AnHourAgo())), ELock::Unchecked);
        EXPECT_EQ(fs::symlink_status(LockFile()).type(), before.type());
        EXPECT_EQ(ReadBytes(m_doc), ReadBytes(DataPath("rich.hlx"))) << "the month is untouched";
        std::vector<std::string> expected{".~lock.März.hlx#", "März.hlx"};
        EXPECT_EQ(Entries(), expected) << "nothing renamed, nothing added";
        if (c.szWhat == std::string("a folder")) {
            EXPECT_TRUE(fs::exists(LockFile() + "/inhalt"));
        }
        fs::remove_all(LockFile());
    }
}

// A lock this user can neither read nor move away (another user's in a shared
// folder) still counts; before, it was moved away or ignored.
TEST_F(LockTest, UnreadableOrUnremovableLockCounts) {
    const CLockOwner self = CLockOwner::ThisProcess(AnHourAgo());
    CLockOwner gone = self;
    gone.nPid = DeadPid();
    const std::string text = FormatLockFile(gone);
    WriteBytes(LockFile(), std::vector<uint8_t>(text.begin(), text.end()));
    {
        // Readable, judged stale, but the folder does not let it be moved.
        ASSERT_EQ(::chmod(m_dir.c_str(), 0555), 0);
        CWithoutFileOverride user;
        if (!user.PermissionsHold())
            GTEST_SKIP() << "permissions cannot be made to hold for this process";
        CDocumentLock lock;
        EXPECT_EQ(lock.Acquire(m_doc, self), ELock::Unchecked);
    }
    ASSERT_EQ(::chmod(m_dir.c_str(), 0755), 0);
    {
        ASSERT_EQ(::chmod(LockFile().c_str(), 0), 0);
        CWithoutFileOverride user;
        CDocumentLock lock;
        EXPECT_EQ(lock.Acquire(m_doc, self), ELock::Unchecked);
    }
    EXPECT_EQ(ReadText(LockFile()), text) << "left as it was";
    // Once it can be read and judged, the stale lock is taken over as ever.
    ASSERT_EQ(::chmod(LockFile().c_str(), 0644), 0);
    CDocumentLock lock;
    EXPECT_EQ(lock.Acquire(m_doc, self), ELock::Taken);
}

// Another program took the lock over (after judging ours stale): releasing
// ours must not remove theirs.
TEST_F(LockTest, ReleaseLeavesALockThatIsNoLongerOurs) {
    CDocumentLock lock;
    ASSERT_EQ(lock.Acquire(m_doc, CLockOwner::ThisProcess(5)), ELock::Taken);
    CLockOwner other = CLockOwner::ThisProcess(5);
    other.strHost = "anderer-rechner";
    const std::string theirs = FormatLockFile(other);
    WriteBytes(LockFile(), std::vector<uint8_t>(theirs.begin(), theirs.end()));
    lock.Release();
    EXPECT_EQ(ReadText(LockFile()), theirs);
}

TEST_F(LockTest, ReadOnlyFolderGivesNoLockAndLeavesNoTrace) {
    ASSERT_EQ(::chmod(m_dir.c_str(), 0555), 0);
    CWithoutFileOverride readOnly;
    if (!readOnly.PermissionsHold())
        GTEST_SKIP() << "permissions cannot be made to hold for this process";
    CDocumentLock lock;
    EXPECT_EQ(lock.Acquire(m_doc, CLockOwner::ThisProcess(5)), ELock::Unavailable);
    EXPECT_FALSE(lock.IsHeld());
    EXPECT_EQ(Entries(), std::vector<std::string>{"März.hlx"});
}

TEST_F(LockTest, StampTellsChangedContentsOnly) {
    const CFileStamp loaded = StampFile(m_doc);
    ASSERT_TRUE(loaded.bKnown);
    EXPECT_EQ(loaded.nSize, fs::file_size(m_doc));
    EXPECT_FALSE(ChangedSince(loaded, StampFile(m_doc)));

    struct stat before {};
    ASSERT_EQ(::stat(m_doc.c_str(), &before), 0);
    std::vector<uint8_t> bytes = ReadBytes(m_doc);

    // The same bytes written anew (as a sync tool or a save without changes does).
    fs::remove(m_doc);
    WriteBytes(m_doc, bytes);
    EXPECT_FALSE(ChangedSince(loaded, StampFile(m_doc)));

    // One byte changed in place, size and times as before: a coarse file
    // system's clock would not show it.
    bytes[bytes.size() / 2] ^= 0x01;
    WriteBytes(m_doc, bytes);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, m_doc.c_str(), times, 0), 0);
    EXPECT_TRUE(ChangedSince(loaded, StampFile(m_doc)));

    bytes.push_back(0);
    WriteBytes(m_doc, bytes);
    EXPECT_TRUE(ChangedSince(loaded, StampFile(m_doc)));

    // Gone now, or never there: nothing can be overwritten.
    fs::remove(m_doc);
    EXPECT_FALSE(StampFile(m_doc).bKnown);
    EXPECT_FALSE(ChangedSince(loaded, StampFile(m_doc)));
    EXPECT_FALSE(ChangedSince(CFileStamp{}, loaded));
    EXPECT_FALSE(StampFile(m_dir.string()).bKnown) << "a folder is no document";
}

// A month grown to a sparse terabyte behind the program's back is a change,
// told without reading it; a file within a month's size is still read whole
// (a change at its last byte counts).
TEST_F(LockTest, StampOfAHugeFileIsAChangeNotARead) {
    const CFileStamp loaded = StampFile(m_doc);
    ASSERT_EQ(::truncate(m_doc.c_str(), off_t(1) << 40), 0);
    const CFileStamp huge = StampFile(m_doc);
    EXPECT_TRUE(huge.bKnown);
    EXPECT_EQ(huge.nSize, uint64_t(1) << 40);
    EXPECT_TRUE(ChangedSince(loaded, huge));

    std::vector<uint8_t> bytes(64u * 1024 * 1024, 0);
    WriteBytes(m_doc, bytes);
    const CFileStamp limit = StampFile(m_doc);
    bytes.back() = 1;
    WriteBytes(m_doc, bytes);
    EXPECT_TRUE(ChangedSince(limit, StampFile(m_doc)));
}

namespace {

// Several programs start at once over the lock of one that is gone: exactly
// one of them takes it, round after round.
TEST_F(LockTest, ExactlyOneOfManyTakesAStaleLock) {
    constexpr int kPrograms = 6;
    for (int nRound = 0; nRound < 60; ++nRound) {
        const CLockOwner gone{DeadPid(), CLockOwner::ThisProcess(AnHourAgo()).strHost, AnHourAgo(), "", 0};
        WriteBytes(LockFile(), [&] {
            const std::string text = FormatLockFile(gone);
            return std::vector<uint8_t>(text.begin(), text.end());
        }());
        // The children wait at one pipe and are let go together; each tells
        // what it got and holds it until every one has told.
        int start[2], told[2], end[2];
        ASSERT_EQ(::pipe(start), 0);
        ASSERT_EQ(::pipe(told), 0);
        ASSERT_EQ(::pipe(end), 0);
        std::vector<pid_t> children;
        for (int i = 0; i < kPrograms; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(start[1]);
                ::close(told[0]);
                ::close(end[1]);
                char c = 0;
                (void)!::read(start[0], &c, 1);
                CDocumentLock lock;
                const char cGot = lock.Acquire(m_doc, CLockOwner::ThisProcess(AnHourAgo())) == ELock::Taken ? 'T' : 'F';
                (void)!::write(told[1], &cGot, 1);
                (void)!::read(end[0], &c, 1);
                ::_exit(0);
            }
            children.push_back(pid);
        }
        ::close(start[0]);
        ::close(start[1]);
        ::close(told[1]);
        ::close(end[0]);
        int nTaken = 0;
        for (int i = 0; i < kPrograms; ++i) {
            char cGot = 0;
            ASSERT_EQ(::read(told[0], &cGot, 1), 1);
            nTaken += cGot == 'T' ? 1 : 0;
        }
        ::close(end[1]);
        ::close(told[0]);
        for (pid_t pid : children)
            ASSERT_EQ(::waitpid(pid, nullptr, 0), pid);
        EXPECT_EQ(nTaken, 1) << "round " << nRound;
        std::error_code ec;
        fs::remove(LockFile(), ec);
        EXPECT_FALSE(fs::exists(LockFile() + ".takeover"));
    }
}

} // namespace
