#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Windows-1252, the 8-bit code page of the file format. The five bytes that the
// code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// control characters of the same number, so every byte value survives a load
// and a store unchanged.
namespace Cp1252 {

// Every byte sequence converts; the result is valid UTF-8.
std::string ToUtf8(std::string_view bytes);
// The same into `out`, whose buffer is reused when it is large enough.
void AssignUtf8(std::string& out, std::string_view bytes);

// The 8-bit form of a UTF-8 text, or nothing when the text holds a character
// the code page cannot represent (or is not valid UTF-8).
std::optional<std::string> FromUtf8(std::string_view utf8);

} // namespace Cp1252

namespace Utf8 {

// Appends the UTF-8 bytes of the code point cp (at most U+10FFFF).
void Append(std::string& out, char32_t cp);

// The text with every byte that is not part of a well-formed character
// replaced by U+FFFD: what Utf16::ToUtf8(Utf16::FromUtf8(text)) gives, in one
// pass that copies the well-formed runs as they are.
std::string Mended(std::string_view text);

} // namespace Utf8

// UTF-16 conversions for the format's wide text form.
namespace Utf16 {

// A lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
// The same of the code units in little-endian byte pairs (a last odd byte is
// left out), into `out`, whose buffer is reused when it is large enough.
void AssignUtf8FromLE(std::string& out, std::span<const uint8_t> bytes);

// A byte that is not part of valid UTF-8 becomes U+FFFD.
std::u16string FromUtf8(std::string_view utf8);

} // namespace Utf16
