// Loads arbitrary bytes as a document. Besides crashes, leaks and undefined
// behaviour it checks that whatever loads stores canonically: the stored bytes
// load back into the same members, so storing again would give the same bytes;
// and that a failed load leaves a new document. (Texts are fuzzed through a
// store in fuzz_text.)

#include "document/DocumentArchive.h"
#include "document/HoraluxDoc.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Every stored member; storing is a function of these alone.
bool SameStoredMembers(const CHoraluxDoc& a, const CHoraluxDoc& b) {
    return a.m_strSavedMarker == b.m_strSavedMarker && a.m_strLongDate == b.m_strLongDate &&
           a.m_strDayLabel == b.m_strDayLabel && a.m_strDayNote == b.m_strDayNote &&
           a.m_nHours == b.m_nHours && a.m_nMinutes == b.m_nMinutes && a.m_bHoliday == b.m_bHoliday &&
           a.m_strShift == b.m_strShift && a.m_nTargetHours == b.m_nTargetHours &&
           a.m_nTargetMinutes == b.m_nTargetMinutes && a.m_strTotalTime == b.m_strTotalTime &&
           a.m_strBalance == b.m_strBalance && a.m_strHidden1235 == b.m_strHidden1235 &&
           a.m_strHidden1236 == b.m_strHidden1236 && a.m_strHidden1255 == b.m_strHidden1255 &&
           a.m_strVacation == b.m_strVacation && a.m_strBalanceSign == b.m_strBalanceSign &&
           a.m_nNightMinutes == b.m_nNightMinutes && a.m_strNotesPad == b.m_strNotesPad &&
           a.m_times == b.m_times;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    // Kept between inputs: a load must replace every member whatever they held.
    static CHoraluxDoc s_doc, s_again;
    static const CHoraluxDoc s_new = [] {
        CHoraluxDoc doc;
        doc.OnNewDocument();
        return doc;
    }();

    if (LoadDocument(std::span(pData, nSize), s_doc) != EArchiveError::None) {
        if (!SameStoredMembers(s_doc, s_new))
            std::abort(); // a failed load must leave a new document
        return 0;
    }
    // Storing sets the marker to "OK"; the loaded copy must match that.
    const std::vector<uint8_t> once = StoreDocumentToBytes(s_doc);
    if (LoadDocument(once, s_again) != EArchiveError::None || !SameStoredMembers(s_again, s_doc) ||
        s_again.m_bTimesDamaged)
        std::abort();
    // Times that could not be read are gone, not half kept.
    if (s_doc.m_bTimesDamaged && !s_doc.m_times.IsEmpty())
        std::abort();
    return 0;
}
