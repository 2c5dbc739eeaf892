// Loads arbitrary bytes as a document. Besides crashes, leaks and undefined
// behaviour it checks that whatever loads stores canonically: storing,
// loading and storing again gives the same bytes. The input is also tried as
// a text, which must survive a store and a load whenever it is valid UTF-8.

#include "document/Cp1252.h"
#include "document/HlxArchive.h"
#include "document/HoraluxDoc.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    CHoraluxDoc doc;
    doc.OnNewDocument();
    if (LoadDocument(std::span(pData, nSize), doc) == EArchiveError::None) {
        const std::vector<uint8_t> once = StoreDocumentToBytes(doc);
        CHoraluxDoc again;
        again.OnNewDocument();
        if (LoadDocument(once, again) != EArchiveError::None)
            std::abort();
        if (StoreDocumentToBytes(again) != once)
            std::abort();
    } else if (!doc.m_strSavedMarker.empty() || doc.m_nTargetHours != 0 || !doc.m_strNotesPad.empty()) {
        std::abort(); // a failed load must leave a new document
    }

    const std::string text(reinterpret_cast<const char*>(pData), nSize);
    CHoraluxDoc withText;
    withText.OnNewDocument();
    withText.m_strDayNote[7] = text;
    CHoraluxDoc loaded;
    loaded.OnNewDocument();
    if (LoadDocument(StoreDocumentToBytes(withText), loaded) != EArchiveError::None)
        std::abort();
    const bool bValidUtf8 = Utf16::ToUtf8(Utf16::FromUtf8(text)) == text;
    if (bValidUtf8 && loaded.m_strDayNote[7] != text)
        std::abort();
    return 0;
}
