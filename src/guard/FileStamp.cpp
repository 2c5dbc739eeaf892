#include "guard/FileStamp.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Beyond any month; such a file is not read at all (it may be a sparse
// terabyte): its size and time tell it apart from the month it replaced.
constexpr uint64_t kMaxHashedSize = 64ull * 1024 * 1024;

// FNV-1a, fed piece by piece, so that the file is never held whole.
constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

} // namespace

CFileStamp StampFile(const std::string& path) {
    CFileStamp stamp;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return stamp;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return stamp;
    }
    if (static_cast<uint64_t>(st.st_size) > kMaxHashedSize) {
        ::close(fd);
        stamp.bKnown = true;
        stamp.nSize = static_cast<uint64_t>(st.st_size);
        stamp.nHash = static_cast<uint64_t>(st.st_mtim.tv_sec) * 1000000000ull +
                      static_cast<uint64_t>(st.st_mtim.tv_nsec);
        return stamp;
    }
    // Stamps are only compared within one run: nobody forges a month to
    // collide with its earlier version, so a fast hash serves.
    uint64_t nHash = kFnvOffset;
    uint64_t nSize = 0;
    unsigned char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return stamp;
        }
        if (n == 0)
            break;
        for (ssize_t i = 0; i < n; ++i)
            nHash = (nHash ^ chunk[i]) * kFnvPrime;
        nSize += static_cast<uint64_t>(n);
        // Grown past any month while being read: stop, it differs anyway.
        if (nSize > kMaxHashedSize)
            break;
    }
    ::close(fd);
    stamp.bKnown = true;
    stamp.nSize = nSize;
    stamp.nHash = nHash;
    return stamp;
}

bool ChangedSince(const CFileStamp& before, const CFileStamp& now) {
    return before.bKnown && now.bKnown && before != now;
}
