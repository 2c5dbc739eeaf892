/*
 * Converts text between Windows-1252, UTF-8 and UTF-16, one code point at a time. Both readers of
 * UTF-8 share NextCodePoint and differ in how they take malformed input: the 8-bit direction gives
 * up on the whole text, the UTF-16 direction puts in a replacement character and goes on. Both
 * writers of UTF-8 end in Utf8::Append, which checks nothing, so they hand it only valid code
 * points.
 */
#include "document/Cp1252.h"

#include <array>
#include <cstdint>

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals
// Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t kReplacement = 0xFFFD;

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
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace Utf8

namespace Cp1252 {

std::string ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        // Texts are mostly ASCII, which stays as it is: copy such runs whole.
        size_t nAscii = i;
        while (nAscii < bytes.size() && static_cast<uint8_t>(bytes[nAscii]) < 0x80)
            ++nAscii;
        out.append(bytes.data() + i, nAscii - i);
        if (nAscii == bytes.size())
            break;
        const auto b = static_cast<uint8_t>(bytes[nAscii]);
        // The ASCII run ended here, so b is at least 0x80 and the index stays within 0 to 31.
        Utf8::Append(out, b < 0xA0 ? kHighControls[b - 0x80] : char32_t(b));
        i = nAscii + 1;
    }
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

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
            // extra step of i below keeps the low half from being read again as a lone one.
            const char32_t cp = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
            Utf8::Append(out, cp);
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            Utf8::Append(out, kReplacement);
        } else {
            Utf8::Append(out, u);
        }
    }
    return out;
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
