#include "guard/FileStamp.h"

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Beyond any month; such a file is not read at all (it may be a sparse
// terabyte): its size and time tell it apart from the month it replaced.
constexpr uint64_t kMaxHashedSize = 64ull * 1024 * 1024;

// The pieces' hashes are chained as FNV-1a chains bytes, so that the file is
// never held whole.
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
    // collide with its earlier version, so the library's fast hash serves,
    // one full piece at a time (the pieces do not depend on how reads split).
    uint64_t nHash = kFnvOffset;
    uint64_t nSize = 0;
    char piece[64 * 1024];
    for (bool bEnd = false; !bEnd;) {
        size_t nFill = 0;
        while (nFill < sizeof piece) {
            const ssize_t n = ::read(fd, piece + nFill, sizeof piece - nFill);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                ::close(fd);
                return stamp;
            }
            if (n == 0) {
                bEnd = true;
                break;
            }
            nFill += static_cast<size_t>(n);
        }
        nHash = (nHash ^ std::hash<std::string_view>{}(std::string_view(piece, nFill))) * kFnvPrime;
        nSize += nFill;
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
