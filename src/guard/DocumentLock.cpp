#include "guard/DocumentLock.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMagic = "horalux-lock 1";
// Far more than any lock text; a larger file is not one of ours.
constexpr size_t kMaxLockSize = 4096;

std::optional<std::string> ReadSmallFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0)
        return std::nullopt;
    std::string text;
    char buffer[1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || text.size() + static_cast<size_t>(n) > kMaxLockSize) {
            ::close(fd);
            if (n == 0)
                return text;
            return std::nullopt;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
}

std::string FirstLine(std::optional<std::string> text) {
    if (!text)
        return {};
    return text->substr(0, text->find('\n'));
}

std::string HostName() {
    char buffer[HOST_NAME_MAX + 1] = {};
    if (::gethostname(buffer, sizeof buffer - 1) != 0)
        return {};
    return buffer;
}

std::string BootId() {
    return FirstLine(ReadSmallFile("/proc/sys/kernel/random/boot_id"));
}

template <typename T> bool ParseNumber(std::string_view text, T& nValue) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), nValue);
    return ec == std::errc() && end == text.data() + text.size();
}

// The start of process nPid in clock ticks after boot (field 22 of its stat
// line), 0 where unknown. The command name in field 2 may hold blanks and
// parentheses, so counting starts after its last ')'.
uint64_t StartTicksOf(int64_t nPid) {
    const auto stat = ReadSmallFile("/proc/" + std::to_string(nPid) + "/stat");
    if (!stat)
        return 0;
    const size_t nClose = stat->rfind(')');
    if (nClose == std::string::npos)
        return 0;
    std::string_view rest = std::string_view(*stat).substr(nClose + 1);
    for (int nField = 2; !rest.empty();) {
        const size_t nStart = rest.find_first_not_of(' ');
        if (nStart == std::string_view::npos)
            break;
        rest.remove_prefix(nStart);
        const size_t nEnd = std::min(rest.find(' '), rest.size());
        if (++nField == 22) {
            uint64_t nTicks = 0;
            return ParseNumber(rest.substr(0, nEnd), nTicks) ? nTicks : 0;
        }
        rest.remove_prefix(nEnd);
    }
    return 0;
}

std::string OneLine(std::string text) {
    std::erase(text, '\n');
    return text;
}

std::optional<CLockOwner> ReadLock(const std::string& path) {
    const auto text = ReadSmallFile(path);
    return text ? ParseLockFile(*text) : std::nullopt;
}

// Writes the lock file in one step: the text goes into a file of our own that
// is then linked under the lock's name, which fails if the name is taken. A
// reader never sees a half-written lock. Where the file system has no links
// (FAT media) the file is created exclusively and written in place. Returns 0
// or the errno value; EEXIST when another lock is there.
int CreateLockFile(const std::string& lockPath, const std::string& text) {
    static std::atomic<unsigned> s_nCounter{0};
    const std::string tempPath =
        lockPath + "." + std::to_string(::getpid()) + "." + std::to_string(s_nCounter++) + ".tmp";
    auto writeAll = [&text](int fd) {
        size_t nDone = 0;
        while (nDone < text.size()) {
            const ssize_t n = ::write(fd, text.data() + nDone, text.size() - nDone);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return n < 0 ? errno : ENOSPC;
            nDone += static_cast<size_t>(n);
        }
        return 0;
    };
    auto createAndWrite = [&writeAll](const std::string& path) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            return errno;
        int nErr = writeAll(fd);
        if (::close(fd) != 0 && nErr == 0)
            nErr = errno;
        if (nErr != 0)
            ::unlink(path.c_str());
        return nErr;
    };

    if (const int nErr = createAndWrite(tempPath); nErr != 0)
        return nErr;
    const int nLink = ::link(tempPath.c_str(), lockPath.c_str()) == 0 ? 0 : errno;
    ::unlink(tempPath.c_str());
    if (nLink == EPERM || nLink == ENOTSUP || nLink == ENOSYS || nLink == EMLINK)
        return createAndWrite(lockPath);
    return nLink;
}

// Takes away a lock judged stale, unless another program replaced it in the
// meantime. One program at a time does so: the one that creates the takeover
// mark beside the lock. Under the mark the lock is read once more and removed
// only if it still is the one judged; a fresh lock is only ever written where
// no lock is, so none can appear between that reading and the removal. (A
// lock moved aside to be looked at, as before, could be a fresh one, and two
// programs then took it.) The others wait for the mark to go and try again.
// False when the stale lock cannot be removed (a shared folder where only its
// owner may) or no mark can be made.
bool RemoveStale(const std::string& lockPath, const std::optional<CLockOwner>& judged) {
    const std::string mark = lockPath + ".takeover";
    const int fd = ::open(mark.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno != EEXIST)
            return false;
        // A takeover takes moments; a mark older than that was left by a
        // program that died in it.
        for (int nWait = 0; nWait < 400; ++nWait) {
            struct stat st {};
            if (::lstat(mark.c_str(), &st) != 0)
                return true;
            if (std::time(nullptr) - st.st_mtime > 10) {
                ::unlink(mark.c_str());
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    ::close(fd);
    bool bRemoved = true;
    if (ReadLock(lockPath) == judged && ::unlink(lockPath.c_str()) != 0)
        bRemoved = errno == ENOENT;
    ::unlink(mark.c_str());
    return bRemoved;
}

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

CLockOwner CLockOwner::ThisProcess(int64_t nStarted) {
    CLockOwner owner;
    owner.nPid = ::getpid();
    owner.strHost = HostName();
    owner.nStarted = nStarted;
    owner.strBoot = BootId();
    owner.nStartTicks = StartTicksOf(owner.nPid);
    return owner;
}

std::string LockPathFor(const std::string& documentPath) {
    // Beside the file itself, so that every link to it meets the same lock.
    std::error_code ec;
    fs::path path = fs::canonical(documentPath, ec);
    if (ec)
        path = fs::absolute(documentPath, ec);
    if (ec)
        path = documentPath;
    return (path.parent_path() / (".~lock." + path.filename().string() + "#")).string();
}

std::string FormatLockFile(const CLockOwner& owner) {
    std::string text(kMagic);
    text += "\npid=" + std::to_string(owner.nPid);
    text += "\nhost=" + OneLine(owner.strHost);
    text += "\nstarted=" + std::to_string(owner.nStarted);
    text += "\nboot=" + OneLine(owner.strBoot);
    text += "\nticks=" + std::to_string(owner.nStartTicks);
    text += '\n';
    return text;
}

std::optional<CLockOwner> ParseLockFile(std::string_view text) {
    if (!text.starts_with(kMagic) || (text.size() > kMagic.size() && text[kMagic.size()] != '\n'))
        return std::nullopt;
    text.remove_prefix(std::min(text.size(), kMagic.size() + 1));
    CLockOwner owner;
    while (!text.empty()) {
        const size_t nEnd = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, nEnd);
        text.remove_prefix(std::min(text.size(), nEnd + 1));
        const size_t nEq = line.find('=');
        if (nEq == std::string_view::npos)
            continue;
        const std::string_view key = line.substr(0, nEq);
        const std::string_view value = line.substr(nEq + 1);
        bool bOk = true;
        if (key == "pid")
            bOk = ParseNumber(value, owner.nPid);
        else if (key == "host")
            owner.strHost = value;
        else if (key == "started")
            bOk = ParseNumber(value, owner.nStarted);
        else if (key == "boot")
            owner.strBoot = value;
        else if (key == "ticks")
            bOk = ParseNumber(value, owner.nStartTicks);
        if (!bOk)
            return std::nullopt;
    }
    // The start is what the user is told; a lock without it is not ours.
    if (owner.nPid <= 0 || owner.strHost.empty() || owner.nStarted <= 0)
        return std::nullopt;
    return owner;
}

bool IsPlausibleOwner(const CLockOwner& owner, int64_t nNow) {
    constexpr int64_t kYear = 366 * 24 * 3600;
    if (owner.nStarted < nNow - kYear || owner.nStarted > nNow + kYear)
        return false;
    const std::string& host = owner.strHost;
    if (host.empty() || host.size() > 255)
        return false;
    for (size_t i = 0; i < host.size(); ++i) {
        const auto c = static_cast<unsigned char>(host[i]);
        // C0, DEL, and C1 as UTF-8 writes it (C2 80 to C2 9F).
        if (c < 0x20 || c == 0x7F ||
            (c == 0xC2 && i + 1 < host.size() && static_cast<unsigned char>(host[i + 1]) < 0xA0 &&
             static_cast<unsigned char>(host[i + 1]) >= 0x80))
            return false;
    }
    return true;
}

bool IsOwnerAlive(const CLockOwner& owner) {
    // Another machine's processes cannot be seen from here.
    if (owner.strHost != HostName())
        return true;
    if (owner.nPid <= 0 || owner.nPid > INT_MAX)
        return false;
    if (!owner.strBoot.empty()) {
        const std::string boot = BootId();
        if (!boot.empty() && boot != owner.strBoot)
            return false;
    }
    if (::kill(static_cast<pid_t>(owner.nPid), 0) != 0 && errno == ESRCH)
        return false;
    // The number may have gone to another process since.
    if (owner.nStartTicks != 0) {
        const uint64_t nTicks = StartTicksOf(owner.nPid);
        if (nTicks != 0 && nTicks != owner.nStartTicks)
            return false;
    }
    return true;
}

CDocumentLock::~CDocumentLock() {
    Release();
}

CDocumentLock::CDocumentLock(CDocumentLock&& other) noexcept
    : m_strLockPath(std::move(other.m_strLockPath)), m_owner(std::move(other.m_owner)) {
    other.m_strLockPath.clear();
}

CDocumentLock& CDocumentLock::operator=(CDocumentLock&& other) noexcept {
    if (this != &other) {
        Release();
        m_strLockPath = std::move(other.m_strLockPath);
        m_owner = std::move(other.m_owner);
        other.m_strLockPath.clear();
    }
    return *this;
}

ELock CDocumentLock::Acquire(const std::string& documentPath, const CLockOwner& self, CLockOwner* pHolder) {
    Release();
    const std::string lockPath = LockPathFor(documentPath);
    const std::string text = FormatLockFile(self);
    // A few rounds: a stale lock taken away may be taken by a third program
    // meanwhile, and one waiting for another's takeover tries again.
    for (int nRound = 0; nRound < 5; ++nRound) {
        const int nErr = CreateLockFile(lockPath, text);
        if (nErr == 0 || (nErr == EEXIST && IsRegularFile(lockPath) && ReadLock(lockPath) == self)) {
            m_strLockPath = lockPath;
            m_owner = self;
            return ELock::Taken;
        }
        // No lock can be written here; one already there still counts.
        struct stat st {};
        if (nErr != EEXIST && ::lstat(lockPath.c_str(), &st) != 0)
            return ELock::Unavailable;
        // A folder, a link or a pipe at the name is nothing of ours to move.
        if (!IsRegularFile(lockPath))
            return ELock::Unchecked;
        std::optional<CLockOwner> holder = ReadLock(lockPath);
        if (!holder) {
            // Where locks are written in place, one may be caught half-written.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            holder = ReadLock(lockPath);
        }
        if (!holder)
            return ELock::Unchecked;
        if (IsOwnerAlive(*holder)) {
            if (!IsPlausibleOwner(*holder, static_cast<int64_t>(std::time(nullptr))))
                return ELock::Unchecked;
            if (pHolder)
                *pHolder = *holder;
            return ELock::HeldByOther;
        }
        if (!RemoveStale(lockPath, holder))
            return ELock::Unchecked;
    }
    return ELock::Unavailable;
}

void CDocumentLock::Release() {
    if (m_strLockPath.empty())
        return;
    // Only our own: another program may have taken it over after a stale judgement.
    if (ReadLock(m_strLockPath) == m_owner)
        ::unlink(m_strLockPath.c_str());
    m_strLockPath.clear();
}
