#include "document/Cp1252.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals
// Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t kReplacement = 0xFFFD;

// Writes the UTF-8 bytes of cp (at most U+10FFFF) at p; returns the place after them.
char* PutUtf8(char* p, char32_t cp) {
    if (cp < 0x80) {
        *p++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *p++ = static_cast<char>(0xC0 | (cp >> 6));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *p++ = static_cast<char>(0xE0 | (cp >> 12));
        *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *p++ = static_cast<char>(0xF0 | (cp >> 18));
        *p++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return p;
}

// Each byte's UTF-8 form, padded to three bytes.
struct SUtf8Bytes {
    char bytes[3] = {};
    uint8_t nLength = 0;
};

constexpr std::array<SUtf8Bytes, 256> kUtf8 = [] {
    std::array<SUtf8Bytes, 256> table{};
    for (unsigned b = 0; b < 256; ++b) {
        const char32_t cp = b < 0x80 || b >= 0xA0 ? char32_t(b) : kHighControls[b - 0x80];
        SUtf8Bytes& enc = table[b];
        if (cp < 0x80) {
            enc.bytes[0] = static_cast<char>(cp);
            enc.nLength = 1;
        } else if (cp < 0x800) {
            enc.bytes[0] = static_cast<char>(0xC0 | (cp >> 6));
            enc.bytes[1] = static_cast<char>(0x80 | (cp & 0x3F));
            enc.nLength = 2;
        } else {
            enc.bytes[0] = static_cast<char>(0xE0 | (cp >> 12));
            enc.bytes[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            enc.bytes[2] = static_cast<char>(0x80 | (cp & 0x3F));
            enc.nLength = 3;
        }
    }
    return table;
}();

// Decodes one code point at pos and advances pos. Malformed input (overlong
// forms, surrogates, truncated sequences, values past U+10FFFF) yields nothing
// and skips one byte.
std::optional<char32_t> NextCodePoint(std::string_view s, size_t& pos) {
    // The caller must ensure pos < s.size(). Each path advances pos by at least one, which is what
    // ends the callers' loops.
    const auto b0 = static_cast<uint8_t>(s[pos]);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int nTrail = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        nTrail = 1;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        nTrail = 2;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        nTrail = 3;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        ++pos;
        return std::nullopt;
    }
    // pos + nTrail is the index of the last byte needed. Skipping only the lead byte lets the next
    // call look at what follows: a text ending in E2 82 yields nothing twice, once for each byte.
    if (pos + nTrail >= s.size()) {
        ++pos;
        return std::nullopt;
    }
    for (int i = 1; i <= nTrail; ++i) {
        const auto b = static_cast<uint8_t>(s[pos + i]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return std::nullopt;
        }
        // Each trail byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro sign.
        cp = (cp << 6) | (b & 0x3F);
    }
    // The minimum catches overlong forms: C0 80 decodes to 0, below 0x80. The upper bound is
    // needed because lead bytes up to F7 pass the test above.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return std::nullopt;
    }
    pos += nTrail + 1;
    return cp;
}

std::optional<uint8_t> ByteOf(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<uint8_t>(cp);
    // The index is the byte's distance from 0x80, so U+20AC at index 0 becomes 0x80. U+0081 is
    // found as itself, but U+0080 is not in the table and has no byte.
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp)
            return static_cast<uint8_t>(0x80 + i);
    return std::nullopt;
}

} // namespace

namespace Utf8 {

void Append(std::string& out, char32_t cp) {
    char bytes[4];
    out.append(bytes, PutUtf8(bytes, cp));
}

std::string Mended(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t nKept = 0; // the start of the well-formed run not yet copied
    for (size_t pos = 0; pos < text.size();) {
        const size_t nAt = pos;
        if (NextCodePoint(text, pos))
            continue;
        out.append(text.substr(nKept, nAt - nKept));
        Append(out, kReplacement);
        nKept = pos;
    }
    out.append(text.substr(nKept));
    return out;
}

} // namespace Utf8

namespace Cp1252 {

namespace {

constexpr uint64_t kHighBits = 0x8080808080808080ull;

uint64_t LoadWord(const char* p) {
    uint64_t nWord = 0;
    std::memcpy(&nWord, p, sizeof nWord);
    return nWord;
}

// UTF-8 bytes of a word of code-page bytes with high bytes in it. Bytes from
// 0xA0 take two; those from 0x80 to 0x9F (rare: the typographic marks) are
// looked up, since most of them take three.
size_t Utf8SizeOfWord(const char* p, uint64_t nWord) {
    const uint64_t nC1 = (nWord & 0xE0E0E0E0E0E0E0E0ull) ^ kHighBits; // a zero byte: 0x80 to 0x9F
    const uint64_t nNonZero = (((nC1 & ~kHighBits) + ~kHighBits) | nC1) & kHighBits;
    if (nNonZero == kHighBits)
        // One per high byte, summed by the multiplication into the top byte
        // (std::popcount is a library call without a target's own instruction).
        return 8 + size_t((((nWord & kHighBits) >> 7) * 0x0101010101010101ull) >> 56);
    size_t nSize = 0;
    for (int i = 0; i < 8; ++i)
        nSize += kUtf8[static_cast<uint8_t>(p[i])].nLength;
    return nSize;
}

} // namespace

void AssignUtf8(std::string& out, std::string_view bytes) {
    // Month files are read by the hundred for the year overview, and nearly
    // all their texts are plain ASCII, copied as they are. The look for a
    // high byte goes a block at a time, in a loop the compiler makes many
    // bytes wide; from the block that holds one the text is measured, eight
    // bytes at a time, and then written once into the string's own buffer
    // (whose capacity a reused document keeps), ASCII eight bytes at a time.
    // The loops walk pointers, not counters: a fuzzing build traces every
    // comparison of a counter, and this runs for every text of every month.
    constexpr size_t kBlock = 64;
    const char* const pIn = bytes.data();
    const char* const pEnd = pIn + bytes.size();
    const char* pAscii = pIn; // all before it is ASCII
    for (;;) {
        const char* const pBlockEnd = size_t(pEnd - pAscii) > kBlock ? pAscii + kBlock : pEnd;
        unsigned char nBits = 0;
        for (const char* q = pAscii; q != pBlockEnd; ++q)
            nBits |= static_cast<unsigned char>(*q);
        if (nBits >= 0x80)
            break;
        pAscii = pBlockEnd;
        if (pAscii == pEnd) {
            // Appended to the emptied string: an assignment first asks whether
            // the text lies inside the string itself.
            out.clear();
            out.append(pIn, bytes.size());
            return;
        }
    }

    constexpr bool kWords = std::endian::native == std::endian::little;
    const size_t nRest = size_t(pEnd - pAscii);
    const char* const pWordsEnd = kWords ? pAscii + (nRest & ~size_t(7)) : pAscii;
    size_t nSize = size_t(pAscii - pIn);
    const char* p = pAscii;
    for (; p != pWordsEnd; p += 8) {
        const uint64_t nWord = LoadWord(p);
        nSize += (nWord & kHighBits) == 0 ? 8 : Utf8SizeOfWord(p, nWord);
    }
    for (; p != pEnd; ++p)
        nSize += kUtf8[static_cast<uint8_t>(*p)].nLength;

    // Room past the end for the whole words and three-byte forms written
    // before it is known how many of their bytes count.
    out.resize(nSize + 8);
    char* pOut = out.data();
    std::memcpy(pOut, pIn, size_t(pAscii - pIn));
    pOut += pAscii - pIn;
    p = pAscii;
    if (kWords && nRest >= 8)
        for (const char* const pLastWord = pEnd - 8; p <= pLastWord;) {
            const uint64_t nWord = LoadWord(p);
            std::memcpy(pOut, &nWord, sizeof nWord);
            const uint64_t nHigh = nWord & kHighBits;
            if (nHigh == 0) {
                pOut += 8;
                p += 8;
                continue;
            }
            // The ASCII before the first high byte is in place already.
            const size_t nAscii = size_t(std::countr_zero(nHigh)) / 8;
            pOut += nAscii;
            p += nAscii;
            const SUtf8Bytes& enc = kUtf8[static_cast<uint8_t>(*p++)];
            std::memcpy(pOut, enc.bytes, 3);
            pOut += enc.nLength;
        }
    for (; p != pEnd; ++p) {
        const SUtf8Bytes& enc = kUtf8[static_cast<uint8_t>(*p)];
        std::memcpy(pOut, enc.bytes, 3);
        pOut += enc.nLength;
    }
    out.resize(nSize);
}

std::string ToUtf8(std::string_view bytes) {
    std::string out;
    AssignUtf8(out, bytes);
    return out;
}

std::optional<std::string> FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        const auto cp = NextCodePoint(utf8, pos);
        // One bad character drops the whole result, so no shortened text is returned; an empty
        // input gives an empty string, not nothing.
        if (!cp)
            return std::nullopt;
        const auto b = ByteOf(*cp);
        if (!b)
            return std::nullopt;
        out.push_back(static_cast<char>(*b));
    }
    return out;
}

} // namespace Cp1252

namespace Utf16 {

namespace {

// The UTF-8 form of nUnits UTF-16 code units, unit(p) giving the one at p and
// next(p) the place after it, written once into out's own buffer (whose
// capacity a reused document keeps). A lone surrogate becomes U+FFFD.
template <typename Unit, typename Next, typename Place>
void AssignUtf8Of(std::string& out, Place pFirst, Place pEnd, size_t nUnits, Unit unit, Next next) {
    // A unit takes at most three bytes, a surrogate pair four for its two.
    out.resize(3 * nUnits);
    char* const pStart = out.data();
    char* pOut = pStart;
    for (Place p = pFirst; p != pEnd;) {
        const char16_t u = unit(p);
        p = next(p);
        if (u < 0xD800 || u > 0xDFFF) {
            pOut = PutUtf8(pOut, u);
            continue;
        }
        const char16_t low = p != pEnd ? unit(p) : char16_t(0);
        if (u <= 0xDBFF && low >= 0xDC00 && low <= 0xDFFF) {
            pOut = PutUtf8(pOut, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(low) - 0xDC00));
            p = next(p);
        } else {
            pOut = PutUtf8(pOut, kReplacement);
        }
    }
    out.resize(size_t(pOut - pStart));
}

} // namespace

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    AssignUtf8Of(
        out, text.data(), text.data() + text.size(), text.size(), [](const char16_t* p) { return *p; },
        [](const char16_t* p) { return p + 1; });
    return out;
}

void AssignUtf8FromLE(std::string& out, std::span<const uint8_t> bytes) {
    const uint8_t* const pFirst = bytes.data();
    AssignUtf8Of(
        out, pFirst, pFirst + (bytes.size() & ~size_t(1)), bytes.size() / 2,
        [](const uint8_t* p) { return static_cast<char16_t>(p[0] | p[1] << 8); },
        [](const uint8_t* p) { return p + 2; });
}

std::u16string FromUtf8(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: a valid sequence gives no more units than it has bytes, and a
    // malformed byte gives one.
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = NextCodePoint(utf8, pos).value_or(kReplacement);
        if (cp >= 0x10000) {
            // The reverse of the joining above: 0x1F600 less 0x10000 is 0xF600, which splits into
            // 0x3D and 0x200, hence D83D DE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            // The decoder rejects surrogates, so no lone half can be written here.
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

} // namespace Utf16
