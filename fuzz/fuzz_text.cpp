// Any text a user can type survives a store and a load: the input is put into
// a day note, stored, and loaded back. Valid UTF-8 must come back
// unchanged (through the 8-bit or the wide form); anything else must still
// store and load without harm. Texts past a few KiB take the same paths (the
// 3-byte length prefix reaches 65533), so scripts/fuzz.sh keeps them short.

#include "document/DocumentArchive.h"
#include "document/FileName.h"
#include "document/HoraluxDoc.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    static CHoraluxDoc s_doc = [] {
        CHoraluxDoc doc;
        doc.OnNewDocument();
        return doc;
    }();
    static CHoraluxDoc s_loaded;

    const std::string text(reinterpret_cast<const char*>(pData), nSize);
    s_doc.m_strDayNote[7] = text;
    const std::vector<uint8_t> bytes = StoreDocumentToBytes(s_doc);
    if (LoadDocument(bytes, s_loaded) != EArchiveError::None)
        std::abort();
    if (FileName::IsUtf8(text) && s_loaded.m_strDayNote[7] != text)
        std::abort();
    return 0;
}
