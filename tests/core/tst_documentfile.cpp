/*
 * Runs saving and opening of month documents against real files in a scratch folder and checks
 * four things together: the result's ok, message and touched, the document in memory, the bytes
 * and mode on disk, and the folder listing. Saves go through SaveDocumentFile, or through
 * CAtomicFile directly where permissions are asked for; opens go through LoadDocumentFile.
 * Failures are provoked with the system's own means, such as mode bits, pipes, links and a file
 * size limit. Limits, signal handlers and the umask belong to the whole process, so the tests that
 * change them put them back before checking results.
 */
#include "TestSupport.h"

#include "document/AtomicFile.h"
#include "document/DocumentArchive.h"
#include "document/DocumentFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class DocumentFile : public ScratchFolderTest {
  protected:
    // Gives the document stored in rich.hlx, loaded from bytes so that no title or path comes from
    // a file name. The check is an EXPECT because an ASSERT returns without a value and so cannot
    // stand in a function that returns a document.
    static CHoraluxDoc RichDoc() {
        CHoraluxDoc doc = NewDoc();
        EXPECT_EQ(LoadDocument(ReadBytes(DataPath("rich.hlx")), doc), EArchiveError::None);
        return doc;
    }
};

TEST_F(DocumentFile, SaveAndOpenRoundTrip) {
    CHoraluxDoc doc = RichDoc();
    // Cleared so that the "OK" found below can only come from the save. The flag is raised for the
    // same reason: a clean document would not show that saving lowers it.
    doc.m_strSavedMarker.clear();
    doc.SetModifiedFlag(true);
    const SaveResult saved = SaveDocumentFile(Path("März.hlx"), doc);
    ASSERT_TRUE(saved.ok) << saved.message;
    EXPECT_EQ(doc.m_strSavedMarker, "OK");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_strTitle, "März.hlx");
    EXPECT_EQ(doc.m_strPathName, Path("März.hlx"));
    EXPECT_EQ(ReadBytes(Path("März.hlx")), ReadBytes(DataPath("rich.hlx")));
    EXPECT_EQ(Entries(), std::vector<std::string>{"März.hlx"}) << "no temporary file is left behind";

    // Starts from a filled document, not a new one, so that members the load failed to overwrite
    // would show up in SameMembers.
    CHoraluxDoc opened = FilledDoc();
    const LoadResult loaded = LoadDocumentFile(Path("März.hlx"), opened);
    ASSERT_TRUE(loaded.ok) << loaded.message;
    EXPECT_TRUE(loaded.touched);
    EXPECT_FALSE(saved.touched);
    EXPECT_TRUE(SameMembers(opened, doc));
    EXPECT_EQ(opened.m_strTitle, "März.hlx");
    EXPECT_EQ(opened.m_strPathName, Path("März.hlx"));
    EXPECT_FALSE(opened.IsModified());
}

TEST_F(DocumentFile, SaveReplacesExistingFileKeepingItsPermissions) {
    // Three bytes that differ from the saved document, so an unchanged file cannot pass for a
    // saved one. The mode 0640 is not what a usual umask yields, which proves it was carried over.
    WriteBytes(Path("a.hlx"), {1, 2, 3});
    ASSERT_EQ(::chmod(Path("a.hlx").c_str(), 0640), 0);
    CHoraluxDoc doc = NewDoc();
    ASSERT_TRUE(SaveDocumentFile(Path("a.hlx"), doc).ok);
    EXPECT_EQ(ReadBytes(Path("a.hlx")), ReadBytes(DataPath("empty.hlx")));
    struct stat st {};
    ASSERT_EQ(::stat(Path("a.hlx").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A save goes through a new file renamed over the old one; the permissions
// must come across unchanged, and a new file gets the umask's.
struct ModeCase {
    // Becomes the last part of the test's name, where gtest accepts only letters, digits and
    // underscores.
    const char* szName;
    int nExisting; // -1: no file yet
    // Matters for new files: 0666 without the bits of 022 leaves 0644, without those of 077 leaves
    // 0600. An existing file keeps its mode whatever the umask, as the 0664 case under 077 shows.
    mode_t nUmask;
    int nPrivate; // -1: none asked for, else CAtomicFile::SetPermissions
    unsigned nExpected;
};

class SavedMode : public DocumentFile, public testing::WithParamInterface<ModeCase> {};

// Each case runs one write under its own umask, either a document save or a direct CAtomicFile
// write with requested permissions, and compares the mode that results.
TEST_P(SavedMode, IsKeptOrTakenFromTheUmask) {
    const ModeCase& c = GetParam();
    const std::string path = Path("a.hlx");
    if (c.nExisting >= 0) {
        WriteBytes(path, {1, 2, 3});
        // Set with chmod because the umask does not apply to it; a mode given at creation would
        // lose bits.
        ASSERT_EQ(::chmod(path.c_str(), mode_t(c.nExisting)), 0);
    }
    // Changed only after the existing file is prepared, and kept for just the one write.
    const mode_t oldUmask = ::umask(c.nUmask);
    bool bSaved = false;
    if (c.nPrivate < 0) {
        CHoraluxDoc doc = NewDoc();
        bSaved = SaveDocumentFile(path, doc).ok;
    } else {
        CAtomicFile file(path);
        file.SetPermissions(unsigned(c.nPrivate));
        // The chain stops at the first failure, so Commit runs only after a successful Open and
        // Write.
        bSaved = file.Open() && file.Write("privat") && file.Commit();
    }
    ::umask(oldUmask);
    // Checked only once the umask is restored: a failing ASSERT leaves the function at once and
    // would pass the narrow umask on to later tests.
    ASSERT_TRUE(bSaved);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries and leaves the permission and
    // special bits.
    EXPECT_EQ(st.st_mode & 07777, c.nExpected);
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.hlx"});
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SavedMode,
    testing::Values(ModeCase{"private_file_kept", 0600, 022, -1, 0600},
                    ModeCase{"group_readable_kept", 0640, 022, -1, 0640},
                    ModeCase{"group_writable_kept_under_a_narrow_umask", 0664, 077, -1, 0664},
                    ModeCase{"new_file_from_umask_022", -1, 022, -1, 0644},
                    ModeCase{"new_file_from_umask_077", -1, 077, -1, 0600},
                    ModeCase{"private_new_file_under_umask_000", -1, 0, 0600, 0600},
                    ModeCase{"private_replaces_a_readable_file", 0644, 022, 0600, 0600}),
    [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.szName); });

TEST_F(DocumentFile, SaveThroughLinkReplacesTheLinkedFile) {
    WriteBytes(Path("real.hlx"), {1, 2, 3});
    // Saving to the link's name must change real.hlx. A plain rename onto link.hlx would turn the
    // link into a file and leave real.hlx with its old three bytes.
    fs::create_symlink(Path("real.hlx"), Path("link.hlx"));
    CHoraluxDoc doc = NewDoc();
    ASSERT_TRUE(SaveDocumentFile(Path("link.hlx"), doc).ok);
    EXPECT_TRUE(fs::is_symlink(Path("link.hlx")));
    EXPECT_EQ(ReadBytes(Path("real.hlx")), ReadBytes(DataPath("empty.hlx")));
}

// A file size limit makes the real write fail part-way, as a full disk would.
TEST_F(DocumentFile, FailedWriteLeavesOldFileUntouched) {
    // Both fixtures are read and the old file is written before the limit drops, as the limit
    // would cut those writes short too.
    const std::vector<uint8_t> old = ReadBytes(DataPath("wide.hlx"));
    WriteBytes(Path("a.hlx"), old);
    CHoraluxDoc doc = RichDoc();
    doc.m_strSavedMarker.clear();
    doc.m_strTitle = "Unbenannt";
    doc.SetModifiedFlag(true);

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limit = saved;
    // Only the soft limit is lowered. Raising it again up to an unchanged hard limit needs no
    // privilege, so the restore works for ordinary users as well.
    limit.rlim_cur = 1000;
    // Passing the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write return an error that the save can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const SaveResult result = SaveDocumentFile(Path("a.hlx"), doc);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "Fehler beim Speichern des Dokuments.");
    EXPECT_EQ(ReadBytes(Path("a.hlx")), old);
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.hlx"});
    EXPECT_EQ(doc.m_strSavedMarker, "OK") << "set even though the write failed";
    // The document still counts as unsaved and keeps its title, although the marker has already
    // changed.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_strTitle, "Unbenannt");
}

// The marker is set before the outcome is known, so even a save that cannot create its file leaves
// "OK" in the document.
TEST_F(DocumentFile, SaveIntoMissingFolderReportsNotFound) {
    CHoraluxDoc doc = NewDoc();
    const std::string path = Path("fehlt/a.hlx");
    const SaveResult result = SaveDocumentFile(path, doc);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, path + " wurde nicht gefunden.");
    EXPECT_EQ(doc.m_strSavedMarker, "OK");
}

// Renaming over a file needs write permission on the folder, not on the file, so replacing alone
// would succeed here. The refusal has to come from the mode of the file itself.
TEST_F(DocumentFile, SaveOverWriteProtectedFileIsRefused) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write anything";
    WriteBytes(Path("a.hlx"), {1, 2, 3});
    ASSERT_EQ(::chmod(Path("a.hlx").c_str(), 0444), 0);
    CHoraluxDoc doc = NewDoc();
    const SaveResult result = SaveDocumentFile(Path("a.hlx"), doc);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "Zugriff auf " + Path("a.hlx") + " wurde verweigert.");
    EXPECT_EQ(ReadBytes(Path("a.hlx")), (std::vector<uint8_t>{1, 2, 3}));
}

// Renaming over a pipe or a device would put a file in its place (as root,
// even /dev/full itself); the save is refused with the reason and the target stays.
TEST_F(DocumentFile, SaveRefusesWhatIsNotAFile) {
    // Opening a pipe that has no partner normally blocks, so a save that simply opened its target
    // could hang here instead of failing.
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    fs::create_symlink(Path("pipe"), Path("link-to-pipe.hlx"));
    std::vector<std::string> targets = {Path("pipe"), Path("link-to-pipe.hlx")};
    // A device of our own (as root only), so that a fault cannot replace a real one.
    if (::mknod(Path("null").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0) {
        fs::create_symlink(Path("null"), Path("link-to-device.hlx"));
        targets.push_back(Path("null"));
        targets.push_back(Path("link-to-device.hlx"));
    }
    // Taken after every target exists, so any difference at the end comes from the saves.
    const std::vector<std::string> before = Entries();
    for (const std::string& path : targets) {
        // status follows links and gives the type of what lies behind them, while is_symlink looks
        // at the name itself. Together they notice a replaced target as well as a replaced link.
        const fs::file_type type = fs::status(path).type();
        const bool bLink = fs::is_symlink(path);
        CHoraluxDoc doc = FilledDoc();
        const SaveResult result = SaveDocumentFile(path, doc);
        EXPECT_FALSE(result.ok) << path;
        EXPECT_EQ(result.message, path + " ist keine gewöhnliche Datei.") << path;
        EXPECT_EQ(fs::status(path).type(), type) << path;
        EXPECT_EQ(fs::is_symlink(path), bLink) << path;
        EXPECT_TRUE(doc.IsModified()) << path;
        EXPECT_EQ(doc.m_strTitle, "monat.hlx") << path;
    }
    EXPECT_EQ(Entries(), before) << "nothing replaced, no temporary file left";
}

// A name from an older Latin-1 folder is bytes that are not UTF-8: it opens and
// saves under exactly those bytes, and reads as text in titles and messages.
TEST_F(DocumentFile, NonUtf8FileNameOpensSavesAndReadsAsText) {
    // The byte e4 is ä in Latin-1 but starts an incomplete sequence in UTF-8. The path keeps the
    // byte, so the next save reaches the same file; only the title is converted.
    const std::string latin1 = Path("M\xe4rz.hlx");
    CHoraluxDoc doc = RichDoc();
    ASSERT_TRUE(SaveDocumentFile(latin1, doc).ok);
    EXPECT_EQ(Entries(), std::vector<std::string>{"M\xe4rz.hlx"});
    EXPECT_EQ(doc.m_strTitle, "März.hlx");
    EXPECT_EQ(doc.m_strPathName, latin1);

    CHoraluxDoc opened = NewDoc();
    const LoadResult loaded = LoadDocumentFile(latin1, opened);
    ASSERT_TRUE(loaded.ok) << loaded.message;
    EXPECT_TRUE(SameMembers(opened, doc));
    EXPECT_EQ(opened.m_strTitle, "März.hlx");

    // The literal is split because a hex escape takes every hex digit that follows: the e of
    // "e.hlx" would otherwise be read as part of \xdf.
    const LoadResult missing = LoadDocumentFile(Path("Gr\xfc\xdf"
                                                     "e.hlx"),
                                                opened);
    EXPECT_EQ(missing.message, Path("Grüße.hlx") + " wurde nicht gefunden.");
}

// A file that cannot be opened must cost nothing: members, title and modified flag stay, and
// touched is false. A file that opens but cannot be parsed resets the document instead, see
// BadFile.
TEST_F(DocumentFile, OpenMissingFileKeepsTheDocument) {
    CHoraluxDoc doc = FilledDoc();
    const LoadResult result = LoadDocumentFile(Path("fehlt.hlx"), doc);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, Path("fehlt.hlx") + " wurde nicht gefunden.");
    EXPECT_FALSE(result.touched);
    EXPECT_TRUE(SameMembers(doc, FilledDoc()));
    EXPECT_EQ(doc.m_strTitle, "monat.hlx");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentFile, OpenFolderPipeOrDeviceFailsAndKeepsTheDocument) {
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    // Reading the pipe could wait for a writer forever, and /dev/zero never reaches an end. Both
    // must be turned away before any attempt to read to the end.
    for (const std::string& path : {m_dir.string(), Path("pipe"), std::string("/dev/zero")}) {
        CHoraluxDoc doc = FilledDoc();
        const LoadResult result = LoadDocumentFile(path, doc);
        EXPECT_FALSE(result.ok) << path;
        EXPECT_EQ(result.message, "Fehler beim Öffnen des Dokuments.") << path;
        EXPECT_FALSE(result.touched) << path;
        EXPECT_TRUE(SameMembers(doc, FilledDoc())) << path;
    }
}

// An empty file counts as a successful open that read nothing: ok is true but touched is false.
// The members stay, yet the document takes the file's title and loses its modified flag.
TEST_F(DocumentFile, ZeroByteFileLoadsWithoutChangingMembers) {
    WriteBytes(Path("leer.hlx"), {});
    CHoraluxDoc doc = FilledDoc();
    const LoadResult result = LoadDocumentFile(Path("leer.hlx"), doc);
    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(result.touched) << "nothing was read";
    EXPECT_TRUE(SameMembers(doc, FilledDoc()));
    EXPECT_EQ(doc.m_strTitle, "leer.hlx");
    EXPECT_FALSE(doc.IsModified());
}

struct BadFileCase {
    const char* szFile;
    const char* szMessage;
};

// Needs no scratch folder, since the broken files are only read from the test data.
class BadFile : public testing::TestWithParam<BadFileCase> {};

// Once parsing has begun the old members cannot be kept, so a failure ends in the state of a new
// document. The path is emptied too, so the document no longer names the broken file.
TEST_P(BadFile, FailsWithItsMessageAndLeavesNewUntitledDocument) {
    CHoraluxDoc doc = FilledDoc();
    const LoadResult result = LoadDocumentFile(DataPath(GetParam().szFile), doc);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, GetParam().szMessage);
    EXPECT_TRUE(result.touched) << "the document was reset";
    EXPECT_TRUE(SameMembers(doc, NewDoc()));
    EXPECT_EQ(doc.m_strTitle, "Unbenannt");
    EXPECT_TRUE(doc.m_strPathName.empty());
    EXPECT_FALSE(doc.IsModified());
}

// Data that ends too early is reported as an unexpected format; the oversized 64-bit length gets
// the general open error instead.
INSTANTIATE_TEST_SUITE_P(
    Files, BadFile,
    testing::Values(BadFileCase{"broken/cut_in_bools.hlx", "Unerwartetes Dateiformat."},
                    BadFileCase{"broken/one_byte.hlx", "Unerwartetes Dateiformat."},
                    BadFileCase{"broken/len32_past_end.hlx", "Unerwartetes Dateiformat."},
                    BadFileCase{"broken/len64_too_big.hlx", "Fehler beim Öffnen des Dokuments."}));

// One error number with its text for opening and for saving. They differ where only a save has a
// specific reason: EROFS is a denied access when saving but a general failure when opening.
struct ErrnoCase {
    int nErrno;
    const char* szOpen;
    const char* szSave;
};

class SystemErrorText : public testing::TestWithParam<ErrnoCase> {};

// The messages are built from number and path alone, so /x/a.hlx need not exist.
TEST_P(SystemErrorText, NamesTheFile) {
    EXPECT_EQ(OpenErrorMessage(GetParam().nErrno, "/x/a.hlx"), GetParam().szOpen);
    EXPECT_EQ(SaveErrorMessage(GetParam().nErrno, "/x/a.hlx"), GetParam().szSave);
}

// kNotAFile and kDanglingLink are CAtomicFile's own codes and travel in the same int as the
// system's error numbers, so the message functions must know both kinds.
INSTANTIATE_TEST_SUITE_P(
    Rows, SystemErrorText,
    testing::Values(
        ErrnoCase{ENOENT, "/x/a.hlx wurde nicht gefunden.", "/x/a.hlx wurde nicht gefunden."},
        ErrnoCase{EACCES, "Zugriff auf /x/a.hlx wurde verweigert.", "Zugriff auf /x/a.hlx wurde verweigert."},
        ErrnoCase{EROFS, "Fehler beim Öffnen des Dokuments.", "Zugriff auf /x/a.hlx wurde verweigert."},
        ErrnoCase{ENOSPC, "Fehler beim Öffnen des Dokuments.",
                  "Beim Zugriff auf /x/a.hlx wurde ein voller Datenträger gemeldet."},
        ErrnoCase{EDQUOT, "Fehler beim Öffnen des Dokuments.",
                  "Beim Zugriff auf /x/a.hlx wurde ein voller Datenträger gemeldet."},
        ErrnoCase{EIO, "Fehler beim Öffnen des Dokuments.", "Fehler beim Speichern des Dokuments."},
        ErrnoCase{EISDIR, "Fehler beim Öffnen des Dokuments.", "/x/a.hlx ist ein Ordner."},
        ErrnoCase{ELOOP, "Die Verknüpfung /x/a.hlx führt im Kreis.",
                  "Die Verknüpfung /x/a.hlx führt im Kreis."},
        ErrnoCase{CAtomicFile::kNotAFile, "Fehler beim Öffnen des Dokuments.",
                  "/x/a.hlx ist keine gewöhnliche Datei."},
        ErrnoCase{CAtomicFile::kDanglingLink, "Fehler beim Öffnen des Dokuments.",
                  "Die Verknüpfung /x/a.hlx zeigt auf keine vorhandene Datei."}));

TEST(FolderErrorText, SaysWhatTheFolderIs) {
    EXPECT_EQ(FolderErrorMessage(ENOTDIR, "/x/a.hlx"), "/x/a.hlx ist kein Ordner.");
    EXPECT_EQ(FolderErrorMessage(ELOOP, "/x/kreis"), "Die Verknüpfung /x/kreis führt im Kreis.");
    EXPECT_EQ(FolderErrorMessage(ENOENT, "/x/fehlt"), "/x/fehlt wurde nicht gefunden.");
}

// A file no month comes near in size is refused before anything is read: a
// sparse terabyte must neither take minutes nor exhaust the memory. The
// limit itself is still read (and is no month).
TEST_F(DocumentFile, TooLargeFilesAreRefusedUnread) {
    // The sizes sit on both sides of the limit: exactly kMaxMonthFileSize is read, one byte more
    // is not. The last is 2 to the power 40 bytes; the cast comes before the shift because a
    // 32-bit int cannot be shifted that far.
    struct Case {
        const char* szName;
        off_t nSize;
        bool bRead;
    } cases[] = {
        {"grenze.hlx", off_t(kMaxMonthFileSize), true},
        {"knapp.hlx", off_t(kMaxMonthFileSize) + 1, false},
        {"terabyte.hlx", off_t(1) << 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        WriteBytes(Path(c.szName), {});
        // Growing a file this way stores no data, the gap reads as zeros. That lets a terabyte fit
        // on a small disk, where the file system supports sparse files.
        ASSERT_EQ(::truncate(Path(c.szName).c_str(), c.nSize), 0);
        CHoraluxDoc doc = FilledDoc();
        const LoadResult result = LoadDocumentFile(Path(c.szName), doc);
        if (c.bRead) {
            // ok is left unchecked here; what counts is that the contents were read and that size
            // was not the complaint.
            EXPECT_TRUE(result.touched) << "read and taken apart";
            EXPECT_EQ(result.message.find("zu groß"), std::string::npos);
        } else {
            EXPECT_FALSE(result.ok);
            EXPECT_EQ(result.message, "Die Datei " + Path(c.szName) + " ist zu groß für einen Monat.");
            EXPECT_FALSE(result.touched);
            EXPECT_TRUE(SameMembers(doc, FilledDoc())) << "the month on screen stays";
        }
        fs::remove(Path(c.szName));
    }
}

// A link that leads nowhere is the user's: a save refuses it with the reason
// and leaves it a link, instead of putting a file in its place.
TEST_F(DocumentFile, SaveRefusesBrokenLinksAndKeepsThem) {
    // Relative targets are resolved from the link's own folder. The three differ in what is wrong:
    // a missing file, a link to itself, which yields ELOOP, and a missing folder on the way.
    fs::create_symlink("fehlt.hlx", Path("lose.hlx"));
    fs::create_symlink("kreis.hlx", Path("kreis.hlx"));
    fs::create_symlink("ordner-fehlt/a.hlx", Path("tief.hlx"));
    const struct {
        std::string strPath;
        std::string strMessage;
    } cases[] = {
        {Path("lose.hlx"), "Die Verknüpfung " + Path("lose.hlx") + " zeigt auf keine vorhandene Datei."},
        {Path("tief.hlx"), "Die Verknüpfung " + Path("tief.hlx") + " zeigt auf keine vorhandene Datei."},
        {Path("kreis.hlx"), "Die Verknüpfung " + Path("kreis.hlx") + " führt im Kreis."},
    };
    const std::vector<std::string> before = Entries();
    for (const auto& c : cases) {
        CHoraluxDoc doc = FilledDoc();
        const SaveResult result = SaveDocumentFile(c.strPath, doc);
        EXPECT_FALSE(result.ok) << c.strPath;
        EXPECT_EQ(result.message, c.strMessage);
        EXPECT_TRUE(fs::is_symlink(c.strPath)) << c.strPath;
        EXPECT_TRUE(doc.IsModified()) << c.strPath;
    }
    EXPECT_EQ(Entries(), before) << "nothing made where the links point";
}

// Every name of a hard-linked month sees the save: the file itself takes the
// new contents; the copy of the old ones made beside it first is gone after.
TEST_F(DocumentFile, SaveIntoHardLinkedFileReachesEveryName) {
    WriteBytes(Path("a.hlx"), ReadBytes(DataPath("rich.hlx")));
    ASSERT_EQ(::chmod(Path("a.hlx").c_str(), 0640), 0);
    // A second name for the same inode. Renaming a new file over a.hlx would detach it and leave
    // b.hlx with the old month, so this save cannot work by replacement.
    ASSERT_EQ(::link(Path("a.hlx").c_str(), Path("b.hlx").c_str()), 0);
    struct stat before {};
    ASSERT_EQ(::stat(Path("a.hlx").c_str(), &before), 0);
    CHoraluxDoc doc = FilledDoc();
    ASSERT_TRUE(SaveDocumentFile(Path("a.hlx"), doc).ok);
    struct stat after {};
    ASSERT_EQ(::stat(Path("b.hlx").c_str(), &after), 0);
    // The same inode with still two names proves that the contents were written in place, and the
    // load through b.hlx below shows them complete.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadBytes(Path("b.hlx")), ReadBytes(Path("a.hlx")));
    CHoraluxDoc back = NewDoc();
    ASSERT_TRUE(LoadDocumentFile(Path("b.hlx"), back).ok);
    EXPECT_EQ(back.m_nHours, doc.m_nHours);
    EXPECT_EQ(back.m_strDayNote, doc.m_strDayNote);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a.hlx", "b.hlx"}));

    // A save that fails leaves the month as it was under both names.
    const std::vector<uint8_t> saved = ReadBytes(Path("a.hlx"));
    // The same limit technique as in FailedWriteLeavesOldFileUntouched, now for the in-place
    // route: 4000 characters of notes cannot fit into 100 bytes.
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    doc.m_strNotesPad = std::string(4000, 'x');
    const SaveResult failed = SaveDocumentFile(Path("a.hlx"), doc);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(ReadBytes(Path("b.hlx")), saved);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a.hlx", "b.hlx"}));
}

// Saved over another user's month (root may), the month stays theirs.
TEST_F(DocumentFile, SaveKeepsOwnerAndGroup) {
    WriteBytes(Path("a.hlx"), ReadBytes(DataPath("rich.hlx")));
    // The chown is tried only as root, and may fail even then, for instance in a container that
    // does not map this id. Either way the test is skipped.
    if (::geteuid() != 0 || ::chown(Path("a.hlx").c_str(), 65534, 65534) != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    CHoraluxDoc doc = FilledDoc();
    ASSERT_TRUE(SaveDocumentFile(Path("a.hlx"), doc).ok);
    struct stat st {};
    ASSERT_EQ(::stat(Path("a.hlx").c_str(), &st), 0);
    // A file newly created by root would belong to root, so these ids survive only if the save
    // carries them over.
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
}

} // namespace
