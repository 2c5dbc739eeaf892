#include "document/DocumentFile.h"

#include "document/HlxArchive.h"
#include "document/HoraluxDoc.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Writes to a file descriptor through a buffer, keeping the first errno.
class CFdSink : public CByteSink {
  public:
    explicit CFdSink(int fd) : m_fd(fd) { m_buffer.reserve(kBufferSize); }

    bool Write(const uint8_t* pData, size_t nSize) override {
        if (m_nErrno != 0)
            return false;
        m_buffer.insert(m_buffer.end(), pData, pData + nSize);
        return m_buffer.size() < kBufferSize || Flush();
    }

    bool Flush() override {
        size_t nDone = 0;
        while (nDone < m_buffer.size() && m_nErrno == 0) {
            const ssize_t n = ::write(m_fd, m_buffer.data() + nDone, m_buffer.size() - nDone);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                m_nErrno = n < 0 ? errno : ENOSPC;
            else
                nDone += static_cast<size_t>(n);
        }
        m_buffer.clear();
        return m_nErrno == 0;
    }

    int Errno() const { return m_nErrno; }

  private:
    static constexpr size_t kBufferSize = 64 * 1024;
    int m_fd;
    int m_nErrno = 0;
    std::vector<uint8_t> m_buffer;
};

std::string FileTitle(const std::string& path) {
    return fs::path(path).filename().string();
}

std::string AbsolutePath(const std::string& path) {
    std::error_code ec;
    const fs::path abs = fs::absolute(path, ec);
    return ec ? path : abs.string();
}

void TakePath(CHoraluxDoc& doc, const std::string& path) {
    doc.m_strPathName = AbsolutePath(path);
    doc.m_strTitle = FileTitle(path);
    doc.SetModifiedFlag(false);
}

bool ReadAll(int fd, std::vector<uint8_t>& bytes, int& nErrno) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        bytes.reserve(static_cast<size_t>(st.st_size));
    uint8_t chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            nErrno = errno;
            return false;
        }
        if (n == 0)
            return true;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
}

// A name next to the target that no one else uses.
int CreateTempFile(const fs::path& target, std::string& tempPath, int& nErrno) {
    static std::atomic<unsigned> s_nCounter{0};
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Built by appending: GCC 12 warns falsely about "." + std::string at -O2.
        std::string name(1, '.');
        name.append(target.filename().string())
            .append(".")
            .append(std::to_string(::getpid()))
            .append(".")
            .append(std::to_string(s_nCounter++))
            .append(".tmp");
        tempPath = (dir / name).string();
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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

} // namespace

std::string FormatFileMessage(const std::string& text, const std::string& fileName) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '1') {
            out += fileName;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string OpenErrorMessage(int nErrno, const std::string& path) {
    switch (nErrno) {
    case ENOENT:
    case ENOTDIR:
        return FormatFileMessage(DocumentMessages::kNotFound, path);
    case EACCES:
    case EPERM:
        return FormatFileMessage(DocumentMessages::kAccessDenied, path);
    default:
        return DocumentMessages::kOpenFailed;
    }
}

std::string SaveErrorMessage(int nErrno, const std::string& path) {
    switch (nErrno) {
    case ENOSPC:
    case EDQUOT:
        return FormatFileMessage(DocumentMessages::kDiskFull, path);
    case EACCES:
    case EPERM:
    case EROFS:
        return FormatFileMessage(DocumentMessages::kAccessDenied, path);
    case ENOENT:
    case ENOTDIR:
        return FormatFileMessage(DocumentMessages::kNotFound, path);
    default:
        return DocumentMessages::kSaveFailed;
    }
}

LoadResult LoadDocumentFile(const std::string& path, CHoraluxDoc& doc) {
    // Non-blocking, so that a named pipe cannot hang the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {false, OpenErrorMessage(errno, path)};
    // Only plain files hold documents; a folder, a pipe or a device (which
    // might never end) is refused before anything is read.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {false, DocumentMessages::kOpenFailed};
    }
    std::vector<uint8_t> bytes;
    int nErrno = 0;
    const bool bRead = ReadAll(fd, bytes, nErrno);
    ::close(fd);
    if (!bRead) {
        // Nothing was loaded: keep the document.
        return {false, OpenErrorMessage(nErrno, path)};
    }
    if (bytes.empty()) {
        TakePath(doc, path);
        return {true, {}};
    }
    switch (LoadDocument(bytes, doc)) {
    case EArchiveError::None:
        TakePath(doc, path);
        return {true, {}};
    case EArchiveError::BadLength:
        return {false, DocumentMessages::kOpenFailed};
    default:
        return {false, DocumentMessages::kUnexpectedFormat};
    }
}

SaveResult SaveDocumentFile(const std::string& path, CHoraluxDoc& doc) {
    doc.m_strSavedMarker = "OK";

    // Saving through a link replaces the file it points to, not the link.
    fs::path target = path;
    std::error_code ec;
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::canonical(target, ec);
        if (!ec)
            target = resolved;
    }

    struct stat st {};
    const bool bExists = ::stat(target.c_str(), &st) == 0;
    if (bExists && S_ISDIR(st.st_mode))
        return {false, SaveErrorMessage(EISDIR, path)};
    // The rename would replace a write-protected file; refuse as writing into it would.
    if (bExists && ::access(target.c_str(), W_OK) != 0)
        return {false, SaveErrorMessage(errno, path)};

    std::string tempPath;
    int nErrno = 0;
    const int fd = CreateTempFile(target, tempPath, nErrno);
    if (fd < 0)
        return {false, SaveErrorMessage(nErrno, path)};
    if (bExists)
        (void)::fchmod(fd, st.st_mode & 07777);

    CFdSink sink(fd);
    const EArchiveError err = StoreDocument(doc, sink);
    if (err != EArchiveError::None)
        nErrno = sink.Errno() != 0 ? sink.Errno() : EIO;
    if (nErrno == 0 && ::fsync(fd) != 0)
        nErrno = errno;
    if (::close(fd) != 0 && nErrno == 0)
        nErrno = errno;
    if (nErrno == 0 && ::rename(tempPath.c_str(), target.c_str()) != 0)
        nErrno = errno;
    if (nErrno != 0) {
        ::unlink(tempPath.c_str());
        return {false, SaveErrorMessage(nErrno, path)};
    }

    // Make the rename itself durable; the file is already complete either way.
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        (void)::fsync(dirFd);
        ::close(dirFd);
    }

    TakePath(doc, path);
    return {true, {}};
}
