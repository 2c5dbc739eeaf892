#include "document/HlxArchive.h"

#include "document/Cp1252.h"

#include <bit>
#include <cstring>

namespace {

// Limits the 64-bit form alone; a 32-bit length may be larger and is left to the check in
// TakeText.
constexpr uint64_t kMaxLength64 = 0x7FFFFFFF;

} // namespace

bool CMemorySink::Write(const uint8_t* pData, size_t nSize) {
    m_bytes.insert(m_bytes.end(), pData, pData + nSize);
    return true;
}

// The sink is not owned and must outlive the archive; having one is what makes the archive a
// storing one.
CHlxArchive::CHlxArchive(CByteSink& sink) : m_pSink(&sink) {}

// Keeps a view, not a copy, so the bytes must stay alive and unchanged while the archive reads.
CHlxArchive::CHlxArchive(std::span<const uint8_t> bytes) : m_in(bytes) {}

void CHlxArchive::Put(const uint8_t* pData, size_t nSize) {
    if (!Ok() || nSize == 0)
        return;
    if (!m_pSink->Write(pData, nSize)) {
        m_error = EArchiveError::WriteFailed;
        return;
    }
    m_nPos += nSize;
}

// Lowest byte first: 0x1234 in two bytes is written as 34 12. The buffer limits nBytes to 8.
void CHlxArchive::PutLE(uint64_t nValue, int nBytes) {
    uint8_t buf[8];
    for (int i = 0; i < nBytes; ++i)
        buf[i] = static_cast<uint8_t>(nValue >> (8 * i));
    Put(buf, static_cast<size_t>(nBytes));
}

bool CHlxArchive::GetLE(uint64_t& nValue, int nBytes) {
    if (!Ok())
        return false;
    if (m_in.size() - m_nPos < static_cast<size_t>(nBytes)) {
        m_error = EArchiveError::UnexpectedEnd;
        return false;
    }
    // Walked by pointer, highest byte first: a fuzzing build traces every
    // comparison of a counter, and this runs for every item of every month.
    const uint8_t* const pFirst = m_in.data() + m_nPos;
    nValue = 0;
    for (const uint8_t* p = pFirst + nBytes; p != pFirst;)
        nValue = nValue << 8 | *--p;
    m_nPos += static_cast<size_t>(nBytes);
    return true;
}

bool CHlxArchive::LoadWhole(int32_t* pValues, size_t n) {
    if (!Ok() || (m_in.size() - m_nPos) / 4 < n)
        return false;
    const uint8_t* p = m_in.data() + m_nPos;
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(pValues, p, 4 * n);
    else
        for (int32_t* pValue = pValues; pValue != pValues + n; ++pValue, p += 4)
            *pValue = static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                                           uint32_t(p[3]) << 24);
    m_nPos += 4 * n;
    return true;
}

bool CHlxArchive::LoadWhole(bool* pValues, size_t n) {
    if (!Ok() || m_in.size() - m_nPos < n)
        return false;
    const uint8_t* p = m_in.data() + m_nPos;
    for (bool* pValue = pValues; pValue != pValues + n; ++pValue, ++p)
        *pValue = *p != 0;
    m_nPos += n;
    return true;
}

void CHlxArchive::Exchange(int32_t& nValue) {
    if (IsStoring()) {
        PutLE(static_cast<uint32_t>(nValue), 4);
    } else {
        uint64_t v = 0;
        // A failed read leaves the old value in place; LoadReadableItems depends on this for the
        // items after the damage.
        if (GetLE(v, 4))
            nValue = static_cast<int32_t>(static_cast<uint32_t>(v));
    }
}

void CHlxArchive::Exchange(bool& bValue) {
    if (IsStoring()) {
        PutLE(bValue ? 1 : 0, 1);
    } else {
        uint64_t v = 0;
        // Any non-zero byte loads as true and is stored again as 1.
        if (GetLE(v, 1))
            bValue = v != 0;
    }
}

void CHlxArchive::Exchange(std::string& strValue) {
    ExchangeTexts({&strValue, 1}, true);
}

// One byte below 0xFF; else 0xFF and 16 bits below 0xFFFE (0xFFFE marks the
// wide form, 0xFFFF a longer length); else 0xFFFF and 32 bits; else 64 bits.
void CHlxArchive::PutLength(uint64_t nLength) {
    // Examples: 254 is written as FE, 255 as FF FF 00, and 65534 as FF FF FF FE FF 00 00.
    if (nLength < 0xFF) {
        PutLE(nLength, 1);
        return;
    }
    PutLE(0xFF, 1);
    if (nLength < 0xFFFE) {
        PutLE(nLength, 2);
        return;
    }
    PutLE(0xFFFF, 2);
    if (nLength < 0xFFFFFFFF) {
        PutLE(nLength, 4);
        return;
    }
    PutLE(0xFFFFFFFF, 4);
    PutLE(nLength, 8);
}

bool CHlxArchive::GetLength(uint64_t& nLength, bool& bWide) {
    bWide = false;
    // Nearly every text of a month is shorter than 255 bytes.
    if (Ok() && m_nPos != m_in.size() && m_in.data()[m_nPos] != 0xFF) {
        nLength = m_in.data()[m_nPos++];
        return true;
    }
    uint64_t v = 0;
    for (;;) {
        if (!GetLE(v, 1))
            return false;
        if (v < 0xFF) {
            nLength = v;
            return true;
        }
        if (!GetLE(v, 2))
            return false;
        // Wide text: the count of 16-bit characters follows with its own prefix,
        // in which 0xFFFE is an ordinary count.
        if (v != 0xFFFE || bWide)
            break;
        bWide = true;
    }
    if (v < 0xFFFF) {
        nLength = v;
        return true;
    }
    if (!GetLE(v, 4))
        return false;
    if (v < 0xFFFFFFFF) {
        nLength = v;
        return true;
    }
    if (!GetLE(v, 8))
        return false;
    if (v > kMaxLength64) {
        m_error = EArchiveError::BadLength;
        return false;
    }
    nLength = v;
    return true;
}

void CHlxArchive::StoreText(const std::string& str) {
    // Here the length counts code page bytes, not UTF-8 bytes: "März" is stored as 04 4D E4 72 7A.
    if (const auto narrow = Cp1252::FromUtf8(str)) {
        PutLength(narrow->size());
        Put(reinterpret_cast<const uint8_t*>(narrow->data()), narrow->size());
        return;
    }
    // The code page cannot hold this text: write it wide instead of losing
    // characters.
    const std::u16string wide = Utf16::FromUtf8(str);
    // The mark is the 0xFF prefix followed by 0xFFFE in little-endian. The length after it counts
    // 16-bit units, so a lone Greek capital omega becomes FF FE FF 01 A9 03.
    const uint8_t mark[3] = {0xFF, 0xFE, 0xFF};
    Put(mark, sizeof mark);
    PutLength(wide.size());
    std::vector<uint8_t> bytes;
    bytes.reserve(wide.size() * 2);
    for (char16_t c : wide) {
        bytes.push_back(static_cast<uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<uint8_t>(c >> 8));
    }
    Put(bytes.data(), bytes.size());
}

bool CHlxArchive::TakeText(std::span<const uint8_t>& text, bool& bWide) {
    uint64_t nLength = 0;
    if (!GetLength(nLength, bWide))
        return false;
    // Check against what is left before allocating anything for the text.
    const uint64_t nLeft = m_in.size() - m_nPos;
    if (nLength > nLeft || (bWide && nLength > nLeft / 2)) {
        m_error = EArchiveError::UnexpectedEnd;
        return false;
    }
    const size_t nBytes = static_cast<size_t>(nLength) << (bWide ? 1 : 0);
    text = std::span<const uint8_t>(m_in.data() + m_nPos, nBytes);
    m_nPos += nBytes;
    return true;
}

void CHlxArchive::LoadText(std::string& str, bool bRead) {
    std::span<const uint8_t> text;
    bool bWide = false;
    if (!TakeText(text, bWide))
        return;
    // Every text converts, so passing over it fails exactly where reading it would.
    if (!bRead)
        str.clear();
    else if (bWide)
        Utf16::AssignUtf8FromLE(str, text);
    else
        Cp1252::AssignUtf8(str, std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
}

void CHlxArchive::ExchangeTexts(std::span<std::string> texts, bool bRead) {
    if (IsStoring()) {
        for (const std::string& str : texts)
            StoreText(str);
        return;
    }
    if (!Ok())
        return;
    // A month's texts lie one after the other, nearly all shorter than 255
    // bytes with their length in one byte before them: those are taken here
    // in one walk over the bytes, every other form and every text that runs
    // past the end by LoadText. The walk goes by pointer, not by counter: a
    // fuzzing build traces every comparison of a counter.
    const uint8_t* const pIn = m_in.data();
    const uint8_t* const pEnd = pIn + m_in.size();
    const uint8_t* p = pIn + m_nPos;
    for (std::string& str : texts) {
        if (p == pEnd || *p == 0xFF || size_t(pEnd - p) <= *p) {
            m_nPos = size_t(p - pIn);
            LoadText(str, bRead);
            if (!Ok())
                return;
            p = pIn + m_nPos;
            continue;
        }
        const size_t nLength = *p++;
        if (bRead && nLength != 0)
            Cp1252::AssignUtf8(str, std::string_view(reinterpret_cast<const char*>(p), nLength));
        else
            str.clear();
        p += nLength;
    }
    m_nPos = size_t(p - pIn);
}
