// File names are bytes: every byte string must survive the trip through the
// UTF-16 form Qt works with, and read as valid UTF-8 text in messages.

#include "document/Cp1252.h"
#include "document/FileName.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    const std::string bytes(reinterpret_cast<const char*>(pData), nSize);
    if (FileName::FromUtf16(FileName::ToUtf16(bytes)) != bytes)
        std::abort();
    const std::string readable = FileName::Readable(bytes);
    if (Utf16::ToUtf8(Utf16::FromUtf8(readable)) != readable)
        std::abort(); // not valid UTF-8
    return 0;
}
