#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// Root passes every permission check, so a folder without write permission
// would not stop it. For the lifetime of this object the calling thread gives
// up that override (it keeps the right to take it back), and a read-only
// folder is read-only to the test as it is to a user.
class CWithoutFileOverride {
  public:
    CWithoutFileOverride() {
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &=
            ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        m_bChanged = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~CWithoutFileOverride() {
        if (m_bChanged)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    CWithoutFileOverride(const CWithoutFileOverride&) = delete;
    CWithoutFileOverride& operator=(const CWithoutFileOverride&) = delete;

    // True where permissions now hold for this thread: a user, or root without its override.
    bool PermissionsHold() const { return ::geteuid() != 0 || m_bChanged; }

  private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
    bool m_bChanged = false;
};
