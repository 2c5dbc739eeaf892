// Exports arbitrary months: the input as month files in memory (see
// FuzzMonths.h), each exported as to-csv or to-ics exports its file, or,
// when none is a month, as the texts of a sheet (long date, shift, note). Besides crashes and
// undefined behaviour it checks that a month exports exactly when it loads,
// and the calendar file's line rules: CRLF ends, no physical line over 75
// octets, no bare line feed or carriage return.

#include "FuzzMonths.h"

#include "document/DocumentArchive.h"
#include "document/HoraluxDoc.h"
#include "export/MonthCsv.h"
#include "export/MonthExports.h"
#include "export/MonthIcs.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

const CDateTime kStamp{2026, 1, 2, 3, 4, 5};

void CheckIcs(const SIcsResult& ics) {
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
    const std::vector<SMonthBytes> months = MonthsOfInput(pData, nSize);
    // The table or the calendar, picked by the input: both of every month
    // took as long as four loads.
    const bool bCsv = nSize == 0 || (pData[nSize / 2] & 1) != 0;
    const std::vector<SMonthExport> exports = ExportMonths(months, bCsv ? EMonthExport::Csv : EMonthExport::Ics, kStamp);
    if (exports.size() != months.size())
        std::abort();
    bool bAnyLoaded = false;
    for (size_t i = 0; i < months.size(); ++i) {
        const SMonthExport& out = exports[i];
        bAnyLoaded = bAnyLoaded || out.load.ok;
        if (out.strCsv.empty() != !(out.load.ok && bCsv) || ((!out.load.ok || bCsv) && out.ics.bOk))
            std::abort();
        // The first month loads for its export exactly as a document loads.
        if (i == 0) {
            static CHoraluxDoc s_doc; // its texts' room kept from input to input
            s_doc.OnNewDocument();
            if (out.load.ok != (months[0].m_bytes.empty() || LoadDocument(months[0].m_bytes, s_doc) == EArchiveError::None))
                std::abort();
        }
        CheckIcs(out.ics);
    }

    // An input that is no month: its bytes as the texts a user typed, one
    // day's note, a label, the shifts cut from it.
    if (bAnyLoaded)
        return 0;
    const std::string text(reinterpret_cast<const char*>(pData), nSize);
    CHoraluxDoc sheet;
    sheet.OnNewDocument();
    sheet.m_strLongDate = nSize % 2 ? "Monday, March 01, 2010" : text;
    sheet.m_strDayLabel[0] = text;
    sheet.m_strDayNote[nSize % CHoraluxDoc::kDays] = text;
    for (int d = 0; d < CHoraluxDoc::kDays; ++d) {
        sheet.m_strShift[d] = text.substr(0, size_t(d) * 3);
        sheet.m_nHours[d] = nSize > size_t(d) ? int8_t(pData[d]) : 0;
    }
    if (bCsv)
        (void)MonthToCsv(sheet);
    else
        CheckIcs(MonthToIcs(sheet, kStamp));
    return 0;
}
