#include "document/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path FolderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// Temporary files are named ".<target name>.<pid>.<counter>.tmp".
std::string TempPrefix(const fs::path& target) {
    // Built by appending: GCC 12 warns falsely about "." + std::string at -O2.
    std::string prefix(1, '.');
    prefix.append(target.filename().string()).append(".");
    return prefix;
}
constexpr std::string_view kTempSuffix = ".tmp";

bool AllDigits(std::string_view s) {
    return !s.empty() && s.size() < 11 && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process that wrote a temporary file of this target, or 0 when the name
// is not one of ours.
pid_t WriterOf(std::string_view name, std::string_view prefix) {
    if (name.size() <= prefix.size() + kTempSuffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(kTempSuffix))
        return 0;
    const std::string_view middle =
        name.substr(prefix.size(), name.size() - prefix.size() - kTempSuffix.size());
    const size_t nDot = middle.find('.');
    if (nDot == std::string_view::npos || !AllDigits(middle.substr(0, nDot)) ||
        !AllDigits(middle.substr(nDot + 1)))
        return 0;
    const long long nPid = std::stoll(std::string(middle.substr(0, nDot)));
    return nPid > 0 && nPid <= INT32_MAX ? static_cast<pid_t>(nPid) : 0;
}

// Removes what a write killed midway left beside the target. A file whose
// process still runs (this one, or another program saving the same month) stays.
void RemoveStaleTempFiles(const fs::path& target) {
    const std::string prefix = TempPrefix(target);
    std::error_code ec;
    for (fs::directory_iterator it(FolderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const pid_t pid = WriterOf(name, prefix);
        if (pid == 0 || pid == ::getpid())
            continue;
        if (::kill(pid, 0) == 0 || errno != ESRCH)
            continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(it->path().c_str());
    }
}

// A name next to the target that no one else uses.
int CreateTempFile(const fs::path& target, std::string& tempPath, int& nErrno, mode_t nMode) {
    static std::atomic<unsigned> s_nCounter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = TempPrefix(target);
        name.append(std::to_string(::getpid()))
            .append(".")
            .append(std::to_string(s_nCounter++))
            .append(kTempSuffix);
        tempPath = (FolderOf(target) / name).string();
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, nMode);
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

int FsyncPath(const std::string& path, int nFlags) {
    const int fd = ::open(path.c_str(), nFlags | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int nErr = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return nErr;
}

} // namespace

CAtomicFile::CAtomicFile(std::string targetPath) : m_requested(std::move(targetPath)) {}

CAtomicFile::~CAtomicFile() {
    if (m_bOpen)
        Discard();
}

bool CAtomicFile::Open() {
    // Saving through a link replaces the file it points to, not the link.
    fs::path target = m_requested;
    std::error_code ec;
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::canonical(target, ec);
        if (!ec)
            target = resolved;
    }
    m_target = target.string();

    struct stat st {};
    const bool bExists = ::stat(m_target.c_str(), &st) == 0;
    if (bExists && S_ISDIR(st.st_mode)) {
        m_nErrno = EISDIR;
        return false;
    }
    // A pipe or a device (also behind a link that could not be resolved to a
    // file) would be replaced by a plain file; that is never what was meant.
    if (bExists && !S_ISREG(st.st_mode)) {
        m_nErrno = kNotAFile;
        m_bNotAFile = true;
        return false;
    }
    // The rename would replace a write-protected file; refuse as writing into it would.
    if (bExists && ::access(m_target.c_str(), W_OK) != 0) {
        m_nErrno = errno;
        return false;
    }

    RemoveStaleTempFiles(target);
    // A private file is never wider than asked for, not even for a moment.
    m_fd = CreateTempFile(target, m_tempPath, m_nErrno, m_nMode >= 0 ? mode_t(m_nMode) : 0666);
    if (m_fd < 0)
        return false;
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
        m_nErrno = FsyncPath(m_tempPath, O_RDONLY);
    }
    if (m_nErrno == 0 && ::rename(m_tempPath.c_str(), m_target.c_str()) != 0)
        m_nErrno = errno;
    if (m_nErrno != 0) {
        Discard();
        return false;
    }
    m_bOpen = false;
    // Make the rename itself durable; the file is already complete either way.
    (void)FsyncPath(FolderOf(m_target).string(), O_RDONLY | O_DIRECTORY);
    return true;
}

std::string CAtomicFile::ErrorText() const {
    if (m_bNotAFile)
        return "keine gewöhnliche Datei";
    return m_nErrno != 0 ? std::strerror(m_nErrno) : std::string();
}

void CAtomicFile::Discard() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    ::unlink(m_tempPath.c_str());
    m_bOpen = false;
}

int WriteFileAtomically(const std::string& path, std::string_view bytes) {
    CAtomicFile file(path);
    if (!file.Open())
        return file.Errno();
    file.Write(bytes);
    return file.Commit() ? 0 : file.Errno();
}
