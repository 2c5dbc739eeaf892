/*
 * Reads the version block stored in a named section of an ELF file and looks up values in it by
 * backslash paths. ReadVersionInfo has to succeed first: it finds the section through the ELF
 * section headers, keeps its bytes in m_versionInfo and takes the fixed numbers and the language
 * pair from them. QueryValue then walks the block as a tree from the root for each query, and
 * QueryString builds on it with the stored language and code page. Sizes and offsets come from the
 * file, so they are checked against the enclosing range before use.
 */
#include "shell/ModuleVersion.h"

#include "document/Cp1252.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <optional>

namespace {

// The version block is small; anything larger is not ours.
constexpr uint64_t kMaxBlockSize = 64 * 1024;
// The most path parts QueryValue follows; a longer path fails before the walk begins.
constexpr int kMaxDepth = 8;

// A file read at given places. Plain system calls: the stream library's first
// use would set up its locales at every start, for the splash's texts.
class CFileBytes {
  public:
    explicit CFileBytes(const std::string& path) : m_nFd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        // The size stays 0 unless this is a regular file, so for a directory or a pipe Read
        // refuses every non-empty range although IsOpen is true.
        struct stat st {};
        if (m_nFd >= 0 && ::fstat(m_nFd, &st) == 0 && S_ISREG(st.st_mode))
            m_nSize = static_cast<uint64_t>(st.st_size);
    }
    ~CFileBytes() {
        if (m_nFd >= 0)
            ::close(m_nFd);
    }
    // The object owns its descriptor; a copy would close the same number a second time.
    CFileBytes(const CFileBytes&) = delete;
    CFileBytes& operator=(const CFileBytes&) = delete;

    bool IsOpen() const { return m_nFd >= 0; }
    uint64_t Size() const { return m_nSize; }

    bool Read(uint64_t offset, void* pOut, uint64_t count) {
        // Subtracting instead of adding offset and count keeps huge values from wrapping past the
        // check.
        if (offset > m_nSize || count > m_nSize - offset)
            return false;
        auto* pBytes = static_cast<char*>(pOut);
        while (count > 0) {
            // pread may deliver fewer bytes than asked, so the loop goes on until count is used
            // up. A signal only repeats the call; a result of 0 means the file has become shorter
            // than its recorded size and fails the read.
            const ssize_t nRead = ::pread(m_nFd, pBytes, count, static_cast<off_t>(offset));
            if (nRead < 0 && errno == EINTR)
                continue;
            if (nRead <= 0)
                return false;
            pBytes += nRead;
            offset += static_cast<uint64_t>(nRead);
            count -= static_cast<uint64_t>(nRead);
        }
        return true;
    }

  private:
    int m_nFd;
    uint64_t m_nSize = 0;
};

// Builds a number from up to 8 bytes in either order: the bytes 12 34 (hex) give 0x3412
// little-endian and 0x1234 big-endian. Each byte is widened before the shift, since shifts of 32
// and more would be undefined on an int.
uint64_t Unpack(const uint8_t* p, int nBytes, bool bBigEndian) {
    uint64_t v = 0;
    for (int i = 0; i < nBytes; ++i) {
        const int nShift = bBigEndian ? 8 * (nBytes - 1 - i) : 8 * i;
        v |= static_cast<uint64_t>(p[i]) << nShift;
    }
    return v;
}

struct CSection {
    uint64_t nOffset = 0;
    uint64_t nSize = 0;
};

// Finds a section of an ELF file (32 or 64 bit, either byte order) by name.
std::optional<CSection> FindElfSection(CFileBytes& file, const char* pszName) {
    uint8_t ident[64] = {};
    // 52 bytes is the whole 32-bit header, enough to tell the class; a 64-bit file is read again
    // below for its 64 bytes.
    if (!file.Read(0, ident, 52) || std::memcmp(ident,
                                                "\x7f"
                                                "ELF",
                                                4) != 0)
        return std::nullopt;
    const bool b64 = ident[4] == 2;
    if (ident[4] != 1 && !b64)
        return std::nullopt;
    if (ident[5] != 1 && ident[5] != 2)
        return std::nullopt;
    const bool bBig = ident[5] == 2;
    if (b64 && !file.Read(0, ident, 64))
        return std::nullopt;
    auto U = [&](const uint8_t* p, int n) { return Unpack(p, n, bBig); };

    const uint64_t shoff = b64 ? U(ident + 40, 8) : U(ident + 32, 4);
    const uint64_t shentsize = b64 ? U(ident + 58, 2) : U(ident + 46, 2);
    uint64_t shnum = b64 ? U(ident + 60, 2) : U(ident + 48, 2);
    uint64_t shstrndx = b64 ? U(ident + 62, 2) : U(ident + 50, 2);
    const uint64_t nMinEntry = b64 ? 64 : 40;
    // An entry size of at least nMinEntry also rules out the division by zero in readHeader, and
    // shoff below the file size keeps its subtraction from wrapping.
    if (shoff == 0 || shoff >= file.Size() || shentsize < nMinEntry)
        return std::nullopt;

    auto readHeader = [&](uint64_t index, CSection& sec, uint32_t& nNameOffset, uint32_t& nType,
                          uint64_t& nLink) {
        uint8_t sh[64] = {};
        // The division bounds index before it is multiplied, so the product cannot overflow; Read
        // then checks the exact end of the entry.
        if (index > (file.Size() - shoff) / shentsize || !file.Read(shoff + index * shentsize, sh, nMinEntry))
            return false;
        nNameOffset = static_cast<uint32_t>(U(sh, 4));
        nType = static_cast<uint32_t>(U(sh + 4, 4));
        sec.nOffset = b64 ? U(sh + 24, 8) : U(sh + 16, 4);
        sec.nSize = b64 ? U(sh + 32, 8) : U(sh + 20, 4);
        nLink = U(sh + (b64 ? 40 : 24), 4);
        return true;
    };

    CSection first;
    uint32_t nName = 0, nType = 0;
    uint64_t nLink = 0;
    // Extended numbering keeps the real counts in the first section header.
    if ((shnum == 0 || shstrndx == 0xFFFF) && readHeader(0, first, nName, nType, nLink)) {
        if (shnum == 0)
            shnum = first.nSize;
        if (shstrndx == 0xFFFF)
            shstrndx = nLink;
    }
    if (shstrndx >= shnum)
        return std::nullopt;

    CSection names;
    // The table's size is the file's own claim, so it is capped at 16 MiB before memory is
    // allocated for it.
    if (!readHeader(shstrndx, names, nName, nType, nLink) || names.nSize > 16 * 1024 * 1024)
        return std::nullopt;
    std::vector<char> nameTable(names.nSize);
    if (!file.Read(names.nOffset, nameTable.data(), names.nSize))
        return std::nullopt;

    const size_t nWanted = std::strlen(pszName);
    // Entry 0 is reserved in ELF and names no section.
    for (uint64_t i = 1; i < shnum; ++i) {
        CSection sec;
        if (!readHeader(i, sec, nName, nType, nLink))
            return std::nullopt;
        constexpr uint32_t kNoBits = 8;
        // A section of this type occupies no bytes in the file. The name needs nWanted + 1 bytes
        // up to the table's end, because the comparison includes the terminating zero; without
        // that, a longer name with the same beginning would match.
        if (nType == kNoBits || nName >= nameTable.size() || nameTable.size() - nName <= nWanted)
            continue;
        if (std::memcmp(nameTable.data() + nName, pszName, nWanted + 1) == 0)
            return sec;
    }
    return std::nullopt;
}

// A node of the version tree: a 16-bit total length, a 16-bit value length in
// bytes, a 16-bit type (0 binary, 1 text), a zero-terminated UTF-16LE key, then
// the value and the children, each starting on a 4-byte boundary of the block.
struct CNode {
    // All positions count from the start of the block, not of the node, so Align4 can be applied
    // to them directly.
    size_t nStart = 0;
    size_t nEnd = 0;
    std::u16string strKey;
    size_t nValue = 0;
    size_t nValueLength = 0;
    size_t nChildren = 0;
};

size_t Align4(size_t n) {
    return (n + 3) & ~size_t(3);
}

// Does no bounds check; the caller must make sure that two bytes remain at this place.
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// Parses the node at nStart, which must end by nLimit. For example, a root with a 15-character key
// has 6 header bytes and 32 key bytes, ending at 38; its value starts at 40, and with 52 value
// bytes its children start at 92.
std::optional<CNode> ParseNode(const std::vector<uint8_t>& block, size_t nStart, size_t nLimit) {
    if (nStart > nLimit || nLimit - nStart < 6)
        return std::nullopt;
    CNode node;
    node.nStart = nStart;
    const size_t nLength = Le16(block, nStart);
    node.nValueLength = Le16(block, nStart + 2);
    if (nLength < 6 || nLength > nLimit - nStart)
        return std::nullopt;
    node.nEnd = nStart + nLength;
    size_t at = nStart + 6;
    for (;;) {
        if (node.nEnd - at < 2)
            return std::nullopt;
        const char16_t c = Le16(block, at);
        at += 2;
        if (c == 0)
            break;
        node.strKey.push_back(c);
    }
    node.nValue = Align4(at);
    if (node.nValue > node.nEnd || node.nValueLength > node.nEnd - node.nValue)
        return std::nullopt;
    // Rounding up may put this past nEnd, which simply means there are no children.
    node.nChildren = Align4(node.nValue + node.nValueLength);
    return node;
}

// Ignores case for ASCII letters only, so the lower-case hex digits QueryString writes also match
// a key in upper case.
bool SameKey(const std::u16string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; };
        if (lower(a[i]) != lower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Empty parts are dropped, so a lone backslash yields no parts and QueryValue answers with the
// root's own value.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '\\') {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part.push_back(c);
        }
    }
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

} // namespace

bool CModuleVersion::ReadVersionInfo(const std::string& path) {
    *static_cast<CFixedVersionInfo*>(this) = CFixedVersionInfo();
    m_versionInfo.clear();
    m_nLanguage = 0;
    m_nCodePage = kDefaultCodePage;

    CFileBytes file(path);
    if (!file.IsOpen())
        return false;
    const auto section = FindElfSection(file, kSectionName);
    if (!section || section->nSize < 6 || section->nSize > kMaxBlockSize)
        return false;
    // The block must be in the member before the first QueryValue, which searches it there.
    m_versionInfo.resize(section->nSize);
    if (!file.Read(section->nOffset, m_versionInfo.data(), section->nSize)) {
        m_versionInfo.clear();
        return false;
    }

    std::vector<uint8_t> fixed;
    if (!QueryValue("\\", fixed) || fixed.size() < sizeof(uint32_t) * 13) {
        m_versionInfo.clear();
        return false;
    }
    uint32_t words[13];
    // These numbers are little-endian in the block whatever the byte order of the ELF file.
    for (int i = 0; i < 13; ++i)
        words[i] = static_cast<uint32_t>(Unpack(fixed.data() + 4 * i, 4, false));
    CFixedVersionInfo& info = *this;
    info = CFixedVersionInfo{words[0], words[1], words[2], words[3],  words[4],  words[5], words[6],
                             words[7], words[8], words[9], words[10], words[11], words[12]};

    std::vector<uint8_t> translation;
    // Language first, then code page, two bytes each; only the first pair is used. Without one,
    // the defaults set above stay.
    if (QueryValue("\\VarFileInfo\\Translation", translation) && translation.size() >= 4) {
        m_nLanguage = static_cast<uint16_t>(Unpack(translation.data(), 2, false));
        m_nCodePage = static_cast<uint16_t>(Unpack(translation.data() + 2, 2, false));
    }
    return dwSignature == kSignature;
}

// Goes down one level per path part, taking the first child with a matching key. On failure value
// is left untouched; an empty block fails at the root.
bool CModuleVersion::QueryValue(const std::string& path, std::vector<uint8_t>& value) const {
    auto node = ParseNode(m_versionInfo, 0, m_versionInfo.size());
    if (!node)
        return false;
    const auto parts = SplitPath(path);
    if (parts.size() > kMaxDepth)
        return false;
    for (const std::string& part : parts) {
        std::optional<CNode> found;
        size_t at = node->nChildren;
        while (at < node->nEnd) {
            // The parent's end is the limit, so a child cannot reach into its neighbours. A parsed
            // child is at least 8 bytes long, so the loop always advances.
            auto child = ParseNode(m_versionInfo, at, node->nEnd);
            if (!child)
                return false;
            if (SameKey(child->strKey, part)) {
                found = child;
                break;
            }
            at = Align4(child->nEnd);
        }
        if (!found)
            return false;
        node = found;
    }
    value.assign(m_versionInfo.begin() + static_cast<std::ptrdiff_t>(node->nValue),
                 m_versionInfo.begin() + static_cast<std::ptrdiff_t>(node->nValue + node->nValueLength));
    return true;
}

std::string CModuleVersion::QueryString(const std::string& name) const {
    char szPath[128];
    // Language 0x0409 and code page 0x04b0 give the table key 040904b0.
    std::snprintf(szPath, sizeof szPath, "\\StringFileInfo\\%04x%04x\\", m_nLanguage, m_nCodePage);
    std::vector<uint8_t> value;
    if (!QueryValue(szPath + name, value))
        return "";
    std::u16string text;
    // Stops at the first zero unit or the value's end, so a missing terminator does no harm and an
    // odd last byte is dropped.
    for (size_t i = 0; i + 1 < value.size(); i += 2) {
        const char16_t c = static_cast<char16_t>(value[i] | (value[i + 1] << 8));
        if (c == 0)
            break;
        text.push_back(c);
    }
    return Utf16::ToUtf8(text);
}
