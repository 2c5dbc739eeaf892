// Arbitrary bytes after a valid month: the working-times block, however
// damaged, never stops the month from loading, is either read whole or not at
// all, stores canonically, and every day it yields evaluates without harm.

#include "document/DocumentArchive.h"
#include "document/HoraluxDoc.h"
#include "worktime/WorkTimes.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    static const std::vector<uint8_t> s_month = [] {
        CHoraluxDoc doc;
        doc.OnNewDocument();
        doc.m_strNotesPad = "Notizen";
        return StoreDocumentToBytes(doc);
    }();
    std::vector<uint8_t> bytes = s_month;
    bytes.insert(bytes.end(), pData, pData + nSize);

    CHoraluxDoc doc;
    if (LoadDocument(bytes, doc) != EArchiveError::None || doc.m_strNotesPad != "Notizen")
        std::abort();
    if (doc.m_bTimesDamaged && !doc.m_times.IsEmpty())
        std::abort();

    const std::vector<uint8_t> once = StoreDocumentToBytes(doc);
    CHoraluxDoc again;
    if (LoadDocument(once, again) != EArchiveError::None || again.m_times != doc.m_times ||
        again.m_bTimesDamaged || StoreDocumentToBytes(again) != once)
        std::abort();
    // Without times the month is stored exactly as the bytes before the block.
    if (doc.m_times.IsEmpty() && once != s_month)
        std::abort();

    // Months of both summer-time regimes and a leap February.
    for (const auto& [nYear, nMonth] : {std::pair{2026, 3}, std::pair{1990, 9}, std::pair{2024, 2}}) {
        for (int d = 0; d < SMonthTimes::kDays; ++d) {
            const SDayEvaluation ev = EvaluateDay(nYear, nMonth, d + 1, doc.m_times.days[d]);
            if (ev.bOk ? (ev.nWorked < 0 || ev.nElapsed < 0 || ev.nWorked > ev.nElapsed)
                       : ev.strError.empty())
                std::abort();
        }
    }
    return 0;
}
