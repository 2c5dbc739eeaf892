#pragma once

#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>

// Writes a file so that readers only ever see the old contents or the complete
// new ones: the bytes go to a temporary file beside the target, which is
// flushed to disk and renamed over it. Until Commit() succeeds the target is
// untouched; a CAtomicFile that is not committed removes its temporary file.
//
// A link to a file is kept: the file it points to is replaced. A link that
// points nowhere or in a circle is refused: replacing it by a plain file would
// cut the link the user made. An existing target's permissions are carried
// over, and its owner and group where this user may set them; a new file gets
// the umask's. A target that exists and is not a file (a folder, a pipe, a
// device, a link to one of them) is refused and left alone: a rename would put
// a file in its place.
//
// A file with further hard links would lose them to the rename; its new
// contents are written into the file itself instead, after its old contents
// were copied beside it (see kBackupSuffix), so that a crash midway leaves
// both. The copy goes once the file is complete.
//
// Temporary files of earlier writes of the same target whose process has
// ended (a crash, a kill) are removed when the next write opens.
class CAtomicFile {
  public:
    explicit CAtomicFile(std::string targetPath);
    // A file in a folder already opened (nDirFd, not taken over), named
    // without any folder: nothing at the name is followed. A link there is
    // replaced by the file, never written through; for private state, whose
    // folder a link must not redirect.
    CAtomicFile(int nDirFd, std::string name);
    ~CAtomicFile();
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;

    // Gives the file exactly these permission bits, whatever the file it
    // replaces had and whatever the umask; for private files. Before Open().
    void SetPermissions(unsigned nMode) { m_nMode = static_cast<int>(nMode & 07777); }

    // Creates the temporary file. False (with Errno()) when the target cannot
    // be replaced: not a file, a broken link, or a write-protected file.
    bool Open();

    // Appends to the temporary file; the first failure sticks.
    bool Write(const void* pData, size_t nSize);
    bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }

    // Flushes, closes and renames over the target. False (with Errno()) when
    // anything failed before or now; the temporary file is then gone.
    bool Commit();

    // For writers that produce the file themselves (a PDF printer): the
    // temporary file's path, valid between Open() and Commit(). Call
    // ReleaseFd() first so that they do not share the descriptor.
    const std::string& TempPath() const { return m_tempPath; }
    int Fd() const { return m_fd; }
    void ReleaseFd();

    // Marks the write as failed (errno value), e.g. when an outside writer
    // reported an error; Commit() then removes the temporary file.
    void Fail(int nErrno);

    int Errno() const { return m_nErrno; }
    // The failure in the system's words ("No space left on device"); a target
    // that is not a file is named as such.
    std::string ErrorText() const;
    const std::string& TargetPath() const { return m_target; }

    // Errno() of a target that exists and is not a file (folders give EISDIR,
    // links in a circle ELOOP).
    static constexpr int kNotAFile = EINVAL;
    // Errno() of a link whose file does not exist.
    static constexpr int kDanglingLink = ENOLINK;
    // The old contents of a hard-linked file while its new ones are written:
    // "<name>~" beside it (or "<name>~2", ... when that name is taken).
    static constexpr std::string_view kBackupSuffix = "~";

  private:
    bool Refuse(int nErrno);
    bool WriteIntoLinkedFile();
    void Discard();

    std::string m_requested;
    std::string m_target;     // path, or the name in m_nDirFd
    std::string m_targetName; // the name in m_nDirFd
    std::string m_tempPath;   // for outside writers
    std::string m_tempName;   // in m_nDirFd
    int m_nDirFd = -1;
    bool m_bOwnDirFd = false;
    bool m_bNoFollow = false;
    bool m_bInPlace = false; // a hard-linked file: written into, not replaced
    int m_fd = -1;
    int m_nErrno = 0;
    int m_nMode = -1;
    bool m_bOpen = false;
};

// Whole contents in one call. Returns 0 or the errno value of the failure.
int WriteFileAtomically(const std::string& path, std::string_view bytes);

// Removes the temporary files that writes killed midway left in the folder
// (of any target, whose writing process is gone), as every write into it does
// first: for a start, which writes nothing yet.
void RemoveStaleTempFilesIn(const std::string& strFolder);
