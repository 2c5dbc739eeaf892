#include "guard/FileStamp.h"

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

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
    std::string bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    char chunk[64 * 1024];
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
        bytes.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    // Stamps are only compared within one run, so the library's own hash
    // serves: nobody forges a month to collide with its earlier version.
    stamp.bKnown = true;
    stamp.nSize = bytes.size();
    stamp.nHash = std::hash<std::string_view>{}(bytes);
    return stamp;
}

bool ChangedSince(const CFileStamp& before, const CFileStamp& now) {
    return before.bKnown && now.bKnown && before != now;
}
