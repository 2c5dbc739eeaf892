#pragma once

#include <string>
#include <string_view>

// A file name on Linux is bytes, not text: a folder from an older system may
// hold "M\xe4rz.hlx" in Latin-1. The program's texts are UTF-8; these turn one
// into the other without losing a file that exists.
namespace FileName {

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or
// values past U+10FFFF).
bool IsUtf8(std::string_view bytes);

// Length of the well-formed UTF-8 sequence at bytes[i], or 0 when there is none.
size_t Utf8SequenceLength(std::string_view bytes, size_t i);

// For messages and titles: the name itself when it is UTF-8, otherwise read as
// Windows-1252 (which covers Latin-1), so that "M\xe4rz.hlx" reads "März.hlx".
std::string Readable(std::string_view bytes);

// For a terminal: Readable, with control characters (C0, DEL, C1) and the
// bidirectional overrides as visible escapes ("\x1B", "\u202E"), so that a
// name can neither drive the terminal nor break a line of a table.
std::string Visible(std::string_view bytes);

// A UTF-16 form that keeps every byte: valid UTF-8 is decoded, any other byte b
// becomes the lone surrogate U+DC00 + b. FromUtf16 gives the same bytes back.
std::u16string ToUtf16(std::string_view bytes);
// Lone surrogates U+DC80 to U+DCFF become their byte again; every other
// character is written as UTF-8 (any other lone surrogate as U+FFFD).
std::string FromUtf16(std::u16string_view text);

} // namespace FileName
