#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Marks a month as open in one running program, so that a second program
// opening the same file can tell the user before both save over each other.
//
// The mark is a small text file beside the document, ".~lock.<name>#", naming
// the program's process, host and start. A mark whose process is gone (same
// host, and the process number is free, belongs to another process by now, or
// the machine was restarted) is taken over: a crash never locks a month for ever.
// Whatever cannot be judged so is left alone and counts: nobody can switch the
// lock off by planting a folder, an unreadable file or garbage at its name.

// Who holds a lock.
struct CLockOwner {
    int64_t nPid = 0;
    std::string strHost;
    int64_t nStarted = 0;     // the program's start, seconds since 1970; shown to the user
    std::string strBoot;      // the kernel's boot id, empty where unknown
    uint64_t nStartTicks = 0; // the process's start in clock ticks after boot, 0 where unknown

    // This process, started at nStarted.
    static CLockOwner ThisProcess(int64_t nStarted);

    bool operator==(const CLockOwner&) const = default;
};

std::string LockPathFor(const std::string& documentPath);

// The lock file's text, and back. A text that is not a lock gives nothing.
std::string FormatLockFile(const CLockOwner& owner);
std::optional<CLockOwner> ParseLockFile(std::string_view text);

// False only when the owner is surely gone; an owner on another host counts as alive.
bool IsOwnerAlive(const CLockOwner& owner);

// Whether a lock's texts may be shown: a host name of 1 to 255 printable
// characters and a start within a year of nNow (seconds since 1970). A lock
// file is written by anyone who can write the folder.
bool IsPlausibleOwner(const CLockOwner& owner, int64_t nNow);

enum class ELock {
    Taken,       // the lock is ours now
    HeldByOther, // a living program holds it
    Unchecked,   // something is at the lock's name that cannot be read, judged or
                 // removed (not a file, no permission, no lock text, implausible
                 // texts): it counts as held, by nobody who can be named
    Unavailable, // no lock file can be written there (read-only media, no permission)
};

// One held lock; released when destroyed.
class CDocumentLock {
  public:
    CDocumentLock() = default;
    ~CDocumentLock();
    CDocumentLock(CDocumentLock&& other) noexcept;
    CDocumentLock& operator=(CDocumentLock&& other) noexcept;
    CDocumentLock(const CDocumentLock&) = delete;
    CDocumentLock& operator=(const CDocumentLock&) = delete;

    // Tries to lock documentPath for self. With HeldByOther, pHolder (if
    // given) receives who holds it, with plausible texts only.
    ELock Acquire(const std::string& documentPath, const CLockOwner& self, CLockOwner* pHolder = nullptr);

    // Removes the lock file if it still names this holder.
    void Release();

    bool IsHeld() const { return !m_strLockPath.empty(); }
    const std::string& LockPath() const { return m_strLockPath; }

  private:
    std::string m_strLockPath;
    CLockOwner m_owner;
};
