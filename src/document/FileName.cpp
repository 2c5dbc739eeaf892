/*
 * Converts file names between raw bytes, readable UTF-8 and UTF-16. DecodeUtf8 judges one sequence
 * at a time; the other functions walk a name by the length it returns, and each decides for itself
 * what a zero means. Text for display passes through Readable and then Visible and may not lead
 * back to the name, while ToUtf16 and FromUtf16 form a round trip that keeps every byte. Nothing
 * is remembered between calls.
 */
#include "document/FileName.h"

#include "document/Cp1252.h"

#include <cstdint>
#include <cstdio>

namespace {

// Bytes below 0x80 decode as ASCII, so the escapes ToUtf16 makes run from 0xDC80 to 0xDCFF.
constexpr char16_t kEscapeBase = 0xDC00;

// Length of the well-formed UTF-8 sequence at s[i] and its code point, or 0
// when there is none (stray or missing continuation bytes, overlong forms,
// surrogates, values past U+10FFFF).
size_t DecodeUtf8(std::string_view s, size_t i, char32_t& cp) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t b0 = byte(i);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    size_t n = 0;
    char32_t min = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    // Must come before the loop, which reads ahead without a check of its own. In "M\xe4rz" the E4
    // asks for three bytes and they exist, but the r (0x72) then fails the continuation test.
    if (i + n > s.size())
        return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Catches what has the right shape but a wrong value: E0 80 80 gives 0, below its minimum of
    // 0x800, and F4 90 80 80 gives 0x110000.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

} // namespace

namespace FileName {

bool IsUtf8(std::string_view bytes) {
    char32_t cp = 0;
    for (size_t i = 0; i < bytes.size();) {
        const size_t n = DecodeUtf8(bytes, i, cp);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

std::string Readable(std::string_view bytes) {
    return IsUtf8(bytes) ? std::string(bytes) : Cp1252::ToUtf8(bytes);
}

std::string Visible(std::string_view bytes) {
    const std::string readable = Readable(bytes);
    std::string out;
    out.reserve(readable.size());
    for (size_t i = 0; i < readable.size();) {
        char32_t cp = 0;
        const size_t n = DecodeUtf8(readable, i, cp);
        if (n == 0) { // Readable gives UTF-8; kept as it is should that ever fail
            out += readable[i++];
            continue;
        }
        const bool bControl = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || (cp >= 0x202A && cp <= 0x202E) ||
                              (cp >= 0x2066 && cp <= 0x2069);
        if (bControl) {
            char buf[8];
            std::snprintf(buf, sizeof buf, cp <= 0xFF ? "\\x%02X" : "\\u%04X", static_cast<unsigned>(cp));
            out += buf;
        } else {
            out.append(readable, i, n);
        }
        i += n;
    }
    return out;
}

std::u16string ToUtf16(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const size_t n = DecodeUtf8(bytes, i, cp);
        if (n == 0) {
            out += static_cast<char16_t>(kEscapeBase + static_cast<uint8_t>(bytes[i]));
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600 after the subtraction, which splits into 0xD83D and 0xDE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += n;
    }
    return out;
}

std::string FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // Pairs are tested before escapes because a low half can lie in the escape range: D83D
        // DC80 is U+1F480, not a kept byte 0x80. Escapes from ToUtf16 are low halves and never
        // follow an unpaired high one, so they cannot be mistaken for a pair.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            Utf8::Append(out, 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else if (c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF) {
            out += static_cast<char>(c - kEscapeBase);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            Utf8::Append(out, 0xFFFD);
        } else {
            Utf8::Append(out, c);
        }
    }
    return out;
}

size_t Utf8SequenceLength(std::string_view bytes, size_t i) {
    char32_t cp = 0;
    return DecodeUtf8(bytes, i, cp);
}

} // namespace FileName
