/*
 * Reads a calendar file into memory in one pass and turns failures into German messages. The file
 * is opened first and then checked through its descriptor, so the checks concern the very file
 * that is read. bOk carries the outcome: once it is false, the read loop ends or never starts, and
 * the caller gets empty bytes.
 */
#include "ical/IcalCalendar.h"

#include "document/DocumentFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Ical {

namespace {

std::string TooLargeMessage(const std::string& path) {
    return FormatFileMessage("Die Kalenderdatei %1 ist größer als " + std::to_string(kMaxCalendarBytes / (1024 * 1024)) +
                                 " MB; so groß ist kein Dienstplan. Sie wurde nicht gelesen.",
                             path);
}

} // namespace

bool ReadCalendarFile(const std::string& path, std::string& bytes, std::string& strError) {
    bytes.clear();
    // Not blocking on a pipe or a device at the name: they are refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        strError = OpenErrorMessage(errno, path);
        return false;
    }
    struct stat st {};
    bool bOk = ::fstat(fd, &st) == 0;
    if (!bOk) {
        strError = OpenErrorMessage(errno, path);
    } else if (S_ISDIR(st.st_mode)) {
        strError = FormatFileMessage(DocumentMessages::kIsAFolder, path);
        bOk = false;
    } else if (!S_ISREG(st.st_mode)) {
        strError = FormatFileMessage(DocumentMessages::kNotAFile, path);
        bOk = false;
    } else if (uint64_t(st.st_size) > kMaxCalendarBytes) {
        // Refused by its reported size, before a byte is read.
        strError = TooLargeMessage(path);
        bOk = false;
    }
    // The size may change while it is read: never more than the bound and a byte.
    char buf[65536];
    while (bOk) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal interrupted the call before any data came, so it is repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            strError = OpenErrorMessage(errno, path);
            bOk = false;
        } else if (n == 0) {
            break;
        } else if (bytes.size() + size_t(n) > kMaxCalendarBytes) {
            // Refused before the append, so bytes never grows past the limit; exactly 8388608
            // bytes still pass.
            strError = TooLargeMessage(path);
            bOk = false;
        } else {
            bytes.append(buf, size_t(n));
        }
    }
    ::close(fd);
    if (!bOk)
        bytes.clear();
    return bOk;
}

} // namespace Ical
