#include "guard/FileStamp.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// FNV-1a: enough to tell two versions of a file apart, nobody forges them.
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
