#include "document/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Temporary files are named ".<target name>.<pid>.<counter>.tmp".
std::string TempPrefix(const std::string& name) {
    // Built by appending: GCC 12 warns falsely about "." + std::string at -O2.
    std::string prefix(1, '.');
    prefix.append(name).append(".");
    return prefix;
}
constexpr std::string_view kTempSuffix = ".tmp";

bool AllDigits(std::string_view s) {
    return !s.empty() && s.size() < 11 && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process that wrote a temporary file of any target
// (".<target name>.<pid>.<counter>.tmp"), or 0 when the name is not one of ours.
pid_t WriterOf(std::string_view name) {
    if (!name.starts_with('.') || !name.ends_with(kTempSuffix))
        return 0;
    std::string_view rest = name.substr(1, name.size() - 1 - kTempSuffix.size());
    const size_t nCounterDot = rest.rfind('.');
    if (nCounterDot == std::string_view::npos || !AllDigits(rest.substr(nCounterDot + 1)))
        return 0;
    rest = rest.substr(0, nCounterDot);
    const size_t nPidDot = rest.rfind('.');
    if (nPidDot == std::string_view::npos || nPidDot == 0 || !AllDigits(rest.substr(nPidDot + 1)))
        return 0;
    const long long nPid = std::stoll(std::string(rest.substr(nPidDot + 1)));
    return nPid > 0 && nPid <= INT32_MAX ? static_cast<pid_t>(nPid) : 0;
}

// Removes what writes killed midway left in the folder, of any month: a
// killed save would otherwise leave a month's size behind for good. A file
// whose process still runs (this one, or another program saving) stays.
void RemoveStaleTempFiles(int nDirFd) {
    const int fd = ::fcntl(nDirFd, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        return;
    DIR* pDir = ::fdopendir(fd);
    if (!pDir) {
        ::close(fd);
        return;
    }
    ::rewinddir(pDir);
    while (const dirent* pEntry = ::readdir(pDir)) {
        const std::string_view name = pEntry->d_name;
        const pid_t pid = WriterOf(name);
        if (pid == 0 || pid == ::getpid())
            continue;
        if (::kill(pid, 0) == 0 || errno != ESRCH)
            continue;
        struct stat st {};
        if (::fstatat(nDirFd, pEntry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(nDirFd, pEntry->d_name, 0);
    }
    ::closedir(pDir);
}

// A name in the folder that no one else uses.
int CreateTempFile(int nDirFd, const std::string& targetName, std::string& tempName, int& nErrno,
                   mode_t nMode) {
    static std::atomic<unsigned> s_nCounter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = TempPrefix(targetName);
        tempName.append(std::to_string(::getpid()))
            .append(".")
            .append(std::to_string(s_nCounter++))
            .append(kTempSuffix);
        const int fd =
            ::openat(nDirFd, tempName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, nMode);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST) {
            nErrno = errno;
            return -1;
        }
    }
    nErrno = EEXIST;
    return -1;
}

// Copies the whole of one file over another from their starts; 0 or errno.
int CopyContents(int fromFd, int toFd) {
    char buffer[64 * 1024];
    off_t nOffset = 0;
    for (;;) {
        const ssize_t nRead = ::pread(fromFd, buffer, sizeof buffer, nOffset);
        if (nRead < 0 && errno == EINTR)
            continue;
        if (nRead < 0)
            return errno;
        if (nRead == 0)
            break;
        for (ssize_t nDone = 0; nDone < nRead;) {
            const ssize_t n = ::pwrite(toFd, buffer + nDone, size_t(nRead - nDone), nOffset + nDone);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return n < 0 ? errno : ENOSPC;
            nDone += n;
        }
        nOffset += nRead;
    }
    if (::ftruncate(toFd, nOffset) != 0)
        return errno;
    return ::fsync(toFd) == 0 ? 0 : errno;
}

// "<name>~", else "<name>~2" ... up to "<name>~99": created, never one taken.
int CreateBackupFile(int nDirFd, const std::string& targetName, mode_t nMode, std::string& backupName) {
    for (int n = 1; n < 100; ++n) {
        backupName = targetName + std::string(CAtomicFile::kBackupSuffix) + (n > 1 ? std::to_string(n) : "");
        const int fd =
            ::openat(nDirFd, backupName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, nMode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

CAtomicFile::CAtomicFile(std::string targetPath) : m_requested(std::move(targetPath)) {}

CAtomicFile::CAtomicFile(int nDirFd, std::string name)
    : m_requested(name), m_target(name), m_targetName(std::move(name)), m_nDirFd(nDirFd), m_bNoFollow(true) {}

CAtomicFile::~CAtomicFile() {
    if (m_bOpen)
        Discard();
    if (m_bOwnDirFd && m_nDirFd >= 0)
        ::close(m_nDirFd);
}

bool CAtomicFile::Refuse(int nErrno) {
    m_nErrno = nErrno;
    return false;
}

bool CAtomicFile::Open() {
    std::string folder;
    if (!m_bNoFollow) {
        // Saving through a link replaces the file it points to, not the link.
        fs::path target = m_requested;
        struct stat lst {};
        if (::lstat(m_requested.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
            char* pReal = ::realpath(m_requested.c_str(), nullptr);
            if (!pReal)
                return Refuse(errno == ENOENT ? kDanglingLink : errno);
            target = pReal;
            std::free(pReal);
        }
        m_target = target.string();
        m_targetName = target.filename().string();
        folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
        m_nDirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_nDirFd < 0)
            return Refuse(errno);
        m_bOwnDirFd = true;
    } else {
        folder = "/proc/self/fd/" + std::to_string(m_nDirFd);
    }

    struct stat st {};
    bool bExists = ::fstatat(m_nDirFd, m_targetName.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    // A link where no link is followed is simply replaced.
    if (bExists && S_ISLNK(st.st_mode) && m_bNoFollow)
        bExists = false;
    if (bExists && S_ISDIR(st.st_mode))
        return Refuse(EISDIR);
    // A pipe or a device would be replaced by a plain file; that is never what was meant.
    if (bExists && !S_ISREG(st.st_mode))
        return Refuse(kNotAFile);
    // The rename would replace a write-protected file; refuse as writing into it would.
    if (bExists && ::faccessat(m_nDirFd, m_targetName.c_str(), W_OK, 0) != 0)
        return Refuse(errno);
    m_bInPlace = bExists && st.st_nlink > 1 && !m_bNoFollow;

    RemoveStaleTempFiles(m_nDirFd);
    // A private file is never wider than asked for, not even for a moment.
    m_fd =
        CreateTempFile(m_nDirFd, m_targetName, m_tempName, m_nErrno, m_nMode >= 0 ? mode_t(m_nMode) : 0666);
    if (m_fd < 0)
        return false;
    m_tempPath = folder + "/" + m_tempName;
    // Owner first: a change of owner clears the set-id bits the mode restores.
    if (bExists && m_nMode < 0 && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
        ::fchown(m_fd, st.st_uid, st.st_gid) != 0)
        (void)::fchown(m_fd, uid_t(-1), st.st_gid);
    if (m_nMode >= 0)
        (void)::fchmod(m_fd, mode_t(m_nMode));
    else if (bExists)
        (void)::fchmod(m_fd, st.st_mode & 07777);
    m_bOpen = true;
    return true;
}

bool CAtomicFile::Write(const void* pData, size_t nSize) {
    if (m_nErrno != 0 || m_fd < 0)
        return false;
    const auto* p = static_cast<const char*>(pData);
    size_t nDone = 0;
    while (nDone < nSize) {
        const ssize_t n = ::write(m_fd, p + nDone, nSize - nDone);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_nErrno = n < 0 ? errno : ENOSPC;
            return false;
        }
        nDone += static_cast<size_t>(n);
    }
    return true;
}

void CAtomicFile::ReleaseFd() {
    if (m_fd >= 0 && ::close(m_fd) != 0 && m_nErrno == 0)
        m_nErrno = errno;
    m_fd = -1;
}

void CAtomicFile::Fail(int nErrno) {
    if (m_nErrno == 0)
        m_nErrno = nErrno != 0 ? nErrno : EIO;
}

bool CAtomicFile::WriteIntoLinkedFile() {
    const int targetFd = ::openat(m_nDirFd, m_targetName.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (targetFd < 0) {
        m_nErrno = errno;
        return false;
    }
    struct stat st {};
    const int tempFd = ::openat(m_nDirFd, m_tempName.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    std::string backupName;
    const int backupFd = ::fstat(targetFd, &st) == 0 && tempFd >= 0
                             ? CreateBackupFile(m_nDirFd, m_targetName, st.st_mode & 0777, backupName)
                             : -1;
    if (tempFd < 0 || backupFd < 0) {
        m_nErrno = errno;
    } else if (const int nErr = CopyContents(targetFd, backupFd); nErr != 0) {
        // The file itself is untouched yet.
        m_nErrno = nErr;
        ::unlinkat(m_nDirFd, backupName.c_str(), 0);
    } else if (const int nWrite = CopyContents(tempFd, targetFd); nWrite != 0) {
        m_nErrno = nWrite;
        // Put the old month back; failing that, its copy stays beside it.
        if (CopyContents(backupFd, targetFd) == 0)
            ::unlinkat(m_nDirFd, backupName.c_str(), 0);
    } else {
        ::unlinkat(m_nDirFd, backupName.c_str(), 0);
    }
    for (const int fd : {targetFd, tempFd, backupFd})
        if (fd >= 0)
            ::close(fd);
    return m_nErrno == 0;
}

bool CAtomicFile::Commit() {
    if (!m_bOpen) {
        Fail(EBADF);
        return false;
    }
    if (m_fd >= 0) {
        if (m_nErrno == 0 && ::fsync(m_fd) != 0)
            m_nErrno = errno;
        ReleaseFd();
    } else if (m_nErrno == 0) {
        const int fd = ::openat(m_nDirFd, m_tempName.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        m_nErrno = fd < 0 ? errno : ::fsync(fd) == 0 ? 0 : errno;
        if (fd >= 0)
            ::close(fd);
    }
    if (m_nErrno == 0) {
        if (m_bInPlace)
            WriteIntoLinkedFile();
        else if (::renameat(m_nDirFd, m_tempName.c_str(), m_nDirFd, m_targetName.c_str()) != 0)
            m_nErrno = errno;
    }
    if (m_nErrno != 0 || m_bInPlace) {
        Discard();
        return m_nErrno == 0;
    }
    m_bOpen = false;
    // Make the rename itself durable; the file is already complete either way.
    (void)::fsync(m_nDirFd);
    return true;
}

std::string CAtomicFile::ErrorText() const {
    switch (m_nErrno) {
    case 0:
        return {};
    case kNotAFile:
        return "keine gewöhnliche Datei";
    case kDanglingLink:
        return "eine Verknüpfung auf eine Datei, die es nicht gibt";
    case ELOOP:
        return "eine Verknüpfung, die im Kreis führt";
    default:
        return std::strerror(m_nErrno);
    }
}

void CAtomicFile::Discard() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_tempName.empty())
        ::unlinkat(m_nDirFd, m_tempName.c_str(), 0);
    m_bOpen = false;
}

void RemoveStaleTempFilesIn(const std::string& strFolder) {
    const int nDirFd = ::open(strFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (nDirFd < 0)
        return;
    RemoveStaleTempFiles(nDirFd);
    ::close(nDirFd);
}

int WriteFileAtomically(const std::string& path, std::string_view bytes) {
    CAtomicFile file(path);
    if (!file.Open())
        return file.Errno();
    file.Write(bytes);
    return file.Commit() ? 0 : file.Errno();
}
