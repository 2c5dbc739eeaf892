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

enum class ELock {
    Taken,       // the lock is ours now
    HeldByOther, // a living program holds it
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
    // given) receives who holds it.
    ELock Acquire(const std::string& documentPath, const CLockOwner& self, CLockOwner* pHolder = nullptr);

    // Removes the lock file if it still names this holder.
    void Release();

    bool IsHeld() const { return !m_strLockPath.empty(); }
    const std::string& LockPath() const { return m_strLockPath; }

  private:
    std::string m_strLockPath;
    CLockOwner m_owner;
};
