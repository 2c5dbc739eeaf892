// Reads arbitrary bytes as the lock file of a month open elsewhere. Besides
// crashes and undefined behaviour it checks that whatever reads as a lock is
// written back to a text that reads as the same holder.

#include "guard/DocumentLock.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    const std::string_view text(reinterpret_cast<const char*>(pData), nSize);
    const auto holder = ParseLockFile(text);
    if (holder && ParseLockFile(FormatLockFile(*holder)) != holder)
        std::abort();
    return 0;
}
