#include "document/DocumentFile.h"

#include "document/AtomicFile.h"
#include "document/DocumentArchive.h"
#include "document/FileName.h"
#include "document/HlxArchive.h"
#include "document/HoraluxDoc.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <new>
#include <span>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Writes to a file descriptor through a buffer, keeping the first errno. A
// month the loader would refuse as too large is never written: the write
// stops at the loader's limit.
class CFdSink : public CByteSink {
  public:
    explicit CFdSink(int fd) : m_fd(fd) { m_buffer.reserve(kBufferSize); }

    bool Write(const uint8_t* pData, size_t nSize) override {
        if (m_nErrno != 0)
            return false;
        m_nWritten += nSize;
        if (m_nWritten > kMaxMonthFileSize) {
            m_bTooLarge = true;
            m_nErrno = EFBIG;
            return false;
        }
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
    bool TooLarge() const { return m_bTooLarge; }

  private:
    static constexpr size_t kBufferSize = 64 * 1024;
    int m_fd;
    int m_nErrno = 0;
    uint64_t m_nWritten = 0;
    bool m_bTooLarge = false;
    std::vector<uint8_t> m_buffer;
};

std::string FileTitle(const std::string& path) {
    return FileName::Readable(fs::path(path).filename().string());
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

// Reads at most nLimit bytes; false with bTooLarge when the file has more
// (it may have grown since its size was asked). The bytes go straight into
// the buffer, with room for the file as it was asked and one byte more, so
// that a file that kept its size is read, and its end seen, by one call.
bool ReadAll(int fd, uint64_t nSize, uint64_t nLimit, CMonthFileBytes& bytes, int& nErrno, bool& bTooLarge) {
    constexpr size_t kGrowth = 64 * 1024;
    const size_t nRoom = static_cast<size_t>(nLimit) + 1; // one byte past the limit tells it was passed
    bytes.SetSize(0);
    bytes.Reserve(static_cast<size_t>(std::min(nSize, nLimit)) + 1);
    for (;;) {
        const size_t nHave = bytes.Size();
        if (nHave >= nRoom) {
            bTooLarge = true;
            return false;
        }
        if (nHave == bytes.Capacity())
            bytes.Reserve(std::min(nRoom, std::max(nHave * 2, nHave + kGrowth)));
        // A buffer kept from a larger file is read into no further than one byte past the limit.
        const size_t nAsk = std::min(bytes.Capacity(), nRoom) - nHave;
        const ssize_t n = ::read(fd, bytes.Data() + nHave, nAsk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            nErrno = errno;
            return false;
        }
        if (n == 0)
            return true;
        bytes.SetSize(nHave + static_cast<size_t>(n));
        // A plain file that gave exactly the size it was asked about, and not
        // the one byte more there was room for, has ended there: asking again
        // only to hear so was a second call for every month of a folder.
        if (bytes.Size() == nSize && static_cast<size_t>(n) < nAsk)
            return true;
    }
}

} // namespace

std::string FormatFileMessage(const std::string& text, const std::string& fileName) {
    const std::string shown = FileName::Readable(fileName);
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '1') {
            out += shown;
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
    case ELOOP:
        return FormatFileMessage(DocumentMessages::kLinkLoop, path);
    default:
        return DocumentMessages::kOpenFailed;
    }
}

std::string SaveErrorMessage(int nErrno, const std::string& path) {
    switch (nErrno) {
    case EISDIR:
        return FormatFileMessage(DocumentMessages::kIsAFolder, path);
    case CAtomicFile::kNotAFile:
        return FormatFileMessage(DocumentMessages::kNotAFile, path);
    case ELOOP:
        return FormatFileMessage(DocumentMessages::kLinkLoop, path);
    case CAtomicFile::kDanglingLink:
        return FormatFileMessage(DocumentMessages::kDanglingLink, path);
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

std::string FolderErrorMessage(int nErrno, const std::string& path) {
    switch (nErrno) {
    case ENOTDIR:
        return FormatFileMessage(DocumentMessages::kNotAFolder, path);
    case ELOOP:
        return FormatFileMessage(DocumentMessages::kLinkLoop, path);
    default:
        return OpenErrorMessage(nErrno, path);
    }
}

namespace {

// Reads an opened file whole into bytes and closes it; false with the
// message of the failed open.
bool ReadOpenFile(int fd, const std::string& path, CMonthFileBytes& bytes, std::string& strMessage) {
    if (fd < 0) {
        strMessage = OpenErrorMessage(errno, path);
        return false;
    }
    // Only plain files hold documents; a folder, a pipe or a device (which
    // might never end) is refused before anything is read.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        strMessage = DocumentMessages::kOpenFailed;
        return false;
    }
    const uint64_t nSize = static_cast<uint64_t>(st.st_size);
    if (nSize > kMaxMonthFileSize) {
        ::close(fd);
        strMessage = FormatFileMessage(DocumentMessages::kTooLarge, path);
        return false;
    }
    int nErrno = 0;
    bool bTooLarge = false;
    bool bRead = false;
    try {
        bRead = ReadAll(fd, nSize, kMaxMonthFileSize, bytes, nErrno, bTooLarge);
    } catch (const std::bad_alloc&) {
        nErrno = ENOMEM;
    }
    ::close(fd);
    if (bTooLarge)
        strMessage = FormatFileMessage(DocumentMessages::kTooLarge, path);
    else if (!bRead)
        strMessage = OpenErrorMessage(nErrno, path);
    return bRead;
}

LoadResult LoadBytes(std::span<const uint8_t> bytes, const std::string& path, CHoraluxDoc& doc, bool bKeepReadable,
                     ELoadNotes eNotes = ELoadNotes::Read, CHlxArchive::PlacesMonth pfnPlaces = nullptr) {
    // A document opened from its file is that file's, whatever it was before.
    // A report only reads the month and names the file itself: working out
    // the absolute path and title of every month of a folder cost as much as
    // reading its texts.
    const auto takePath = [&] {
        if (!bKeepReadable)
            TakePath(doc, path);
        doc.m_bRestored = false;
    };
    if (bytes.empty()) {
        takePath();
        return {true, {}, false};
    }
    EArchiveError eError = EArchiveError::None;
    try {
        eError = bKeepReadable ? LoadReadableItems(bytes, doc, eNotes, pfnPlaces) : LoadDocument(bytes, doc);
    } catch (const std::bad_alloc&) {
        // Bounded above, yet the memory may still be short: the open fails, the program stays.
        return {false, DocumentMessages::kOpenFailed};
    }
    switch (eError) {
    case EArchiveError::None:
        takePath();
        if (doc.m_bTimesDamaged)
            return {true, FormatFileMessage(DocumentMessages::kTimesDamaged, path), true};
        return {true, {}, true};
    case EArchiveError::BadLength:
        return {false, DocumentMessages::kOpenFailed, true};
    default:
        return {false, DocumentMessages::kUnexpectedFormat, true};
    }
}

LoadResult LoadOpenFile(int fd, const std::string& path, CHoraluxDoc& doc) {
    CMonthFileBytes bytes;
    std::string strMessage;
    if (!ReadOpenFile(fd, path, bytes, strMessage))
        // Nothing was loaded: keep the document.
        return {false, strMessage};
    return LoadBytes(bytes.Bytes(), path, doc, false);
}

} // namespace

void CMonthFileBytes::Reserve(size_t nCapacity) {
    if (nCapacity <= m_nCapacity)
        return;
    auto pBytes = std::make_unique_for_overwrite<uint8_t[]>(nCapacity);
    if (m_nSize != 0)
        std::memcpy(pBytes.get(), m_pBytes.get(), m_nSize);
    m_pBytes = std::move(pBytes);
    m_nCapacity = nCapacity;
}

bool ReadDocumentFileBytes(const std::string& path, CMonthFileBytes& bytes, std::string& strMessage) {
    // Non-blocking, so that a named pipe cannot hang the open.
    return ReadOpenFile(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK), path, bytes, strMessage);
}

bool ReadDocumentFileBytesAt(int nDirFd, const std::string& name, const std::string& shownPath,
                             CMonthFileBytes& bytes, std::string& strMessage) {
    return ReadOpenFile(::openat(nDirFd, name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK), shownPath, bytes,
                        strMessage);
}

LoadResult LoadDocumentFile(const std::string& path, CHoraluxDoc& doc) {
    return LoadOpenFile(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK), path, doc);
}

LoadResult LoadDocumentBytes(std::span<const uint8_t> bytes, const std::string& strName, CHoraluxDoc& doc) {
    return LoadBytes(bytes, strName, doc, false);
}

LoadResult LoadDocumentBytesForReport(std::span<const uint8_t> bytes, const std::string& strName, CHoraluxDoc& doc,
                                      ELoadNotes eNotes, CHlxArchive::PlacesMonth pfnPlaces) {
    return LoadBytes(bytes, strName, doc, true, eNotes, pfnPlaces);
}

LoadResult LoadDocumentFileForReport(const std::string& path, CHoraluxDoc& doc, ELoadNotes eNotes) {
    CMonthFileBytes bytes;
    std::string strMessage;
    if (!ReadDocumentFileBytes(path, bytes, strMessage))
        return {false, strMessage};
    return LoadBytes(bytes.Bytes(), path, doc, true, eNotes);
}

LoadResult LoadDocumentFileAt(int nDirFd, const std::string& name, const std::string& shownPath,
                              CHoraluxDoc& doc) {
    return LoadOpenFile(::openat(nDirFd, name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW),
                        shownPath, doc);
}

SaveResult SaveDocumentFile(const std::string& path, CHoraluxDoc& doc) {
    doc.m_strSavedMarker = "OK";

    CAtomicFile file(path);
    if (!file.Open())
        return {false, SaveErrorMessage(file.Errno(), path)};
    CFdSink sink(file.Fd());
    if (StoreDocument(doc, sink) != EArchiveError::None)
        file.Fail(sink.Errno());
    if (!file.Commit())
        return {false, sink.TooLarge() ? FormatFileMessage(DocumentMessages::kTooLarge, path)
                                       : SaveErrorMessage(file.Errno(), path)};

    TakePath(doc, path);
    // The file now holds what the document holds: nothing damaged is left.
    doc.m_bTimesDamaged = false;
    return {true, {}};
}
