// Exports arbitrary months: bytes loaded as a document when they are one, and
// always as the texts of a sheet (long date, shift, note). Besides crashes and
// undefined behaviour it checks the calendar file's line rules: CRLF ends, no
// physical line over 75 octets, no bare line feed or carriage return.

#include "document/DocumentArchive.h"
#include "document/HoraluxDoc.h"
#include "export/MonthCsv.h"
#include "export/MonthIcs.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void CheckIcs(const CHoraluxDoc& doc) {
    const SIcsResult ics = MonthToIcs(doc, CDateTime{2026, 1, 2, 3, 4, 5});
    if (!ics.bOk)
        return;
    const std::string& s = ics.strText;
    size_t nStart = 0;
    while (nStart < s.size()) {
        const size_t nEnd = s.find("\r\n", nStart);
        if (nEnd == std::string::npos || nEnd - nStart > 75)
            std::abort();
        for (size_t i = nStart; i < nEnd; ++i)
            if (s[i] == '\r' || s[i] == '\n')
                std::abort();
        nStart = nEnd + 2;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    CHoraluxDoc doc;
    doc.OnNewDocument();
    if (LoadDocument(std::span(pData, nSize), doc) == EArchiveError::None) {
        (void)MonthToCsv(doc);
        CheckIcs(doc);
    }

    const std::string text(reinterpret_cast<const char*>(pData), nSize);
    CHoraluxDoc sheet;
    sheet.OnNewDocument();
    sheet.m_strLongDate = nSize % 2 ? "Monday, March 01, 2010" : text;
    sheet.m_strDayLabel[0] = text;
    for (int d = 0; d < CHoraluxDoc::kDays; ++d) {
        sheet.m_strShift[d] = text.substr(0, size_t(d) * 3);
        sheet.m_strDayNote[d] = text;
        sheet.m_nHours[d] = nSize > size_t(d) ? int8_t(pData[d]) : 0;
    }
    (void)MonthToCsv(sheet);
    CheckIcs(sheet);
    return 0;
}
