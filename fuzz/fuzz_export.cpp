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

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const CDateTime kStamp{2026, 1, 2, 3, 4, 5};

void CheckIcs(const SIcsResult& ics) {
    if (!ics.bOk)
        return;
    // With memchr, not a loop over every character: each comparison of such a
    // loop is traced, and the calendars are long. The first CR of a line must
    // be its end, followed by LF, and no LF may come before it.
    const std::string& s = ics.strText;
    size_t nStart = 0;
    while (nStart < s.size()) {
        const auto* pCr = static_cast<const char*>(std::memchr(s.data() + nStart, '\r', s.size() - nStart));
        if (pCr == nullptr)
            std::abort();
        const size_t nEnd = size_t(pCr - s.data());
        if (nEnd + 1 >= s.size() || s[nEnd + 1] != '\n' || nEnd - nStart > 75 ||
            std::memchr(s.data() + nStart, '\n', nEnd - nStart) != nullptr)
            std::abort();
        nStart = nEnd + 2;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    const std::vector<SMonthBytes> months = MonthsOfInput(pData, nSize);
    // The table or the calendar, picked by the input: both of every month
    // took as long as four loads.
    const uint8_t nPick = nSize == 0 ? 1 : pData[nSize / 2];
    const bool bCsv = (nPick & 1) != 0;
    // Loaded into from input to input, as a folder's months are one after
    // the other: what one input left must not reach the next one's exports.
    static CHoraluxDoc s_doc;
    const std::vector<SMonthExport> exports =
        ExportMonths(months, bCsv ? EMonthExport::Csv : EMonthExport::Ics, kStamp, s_doc);
    if (exports.size() != months.size())
        std::abort();
    bool bAnyLoaded = false;
    for (size_t i = 0; i < months.size(); ++i) {
        const SMonthExport& out = exports[i];
        bAnyLoaded = bAnyLoaded || out.load.ok;
        if (out.strCsv.empty() != !(out.load.ok && bCsv) || ((!out.load.ok || bCsv) && out.ics.bOk))
            std::abort();
        // The first month loads for its export exactly as a document loads;
        // compared for one input in four, picked by the input: the second
        // load took a tenth of the whole target.
        if (i == 0 && (nPick & 6) == 0) {
            static CHoraluxDoc s_again; // its texts' room kept from input to input
            s_again.OnNewDocument();
            if (out.load.ok != (months[0].m_bytes.empty() || LoadDocument(months[0].m_bytes, s_again) == EArchiveError::None))
                std::abort();
        }
        CheckIcs(out.ics);
    }

    // An input that is no month: its bytes as the texts a user typed, one
    // day's note, a label, the shifts cut from it, day d's the first 3 × d
    // bytes (from none to 90, across a calendar line's fold). Shifts on the
    // first two days, the last (whose event ends in the next month) and on
    // one day in eight picked by the input's size: every day's shift made the
    // calendar of nearly every input 31 events long, which took about as long
    // as exporting the input's own months. Texts of up to 1,024 bytes, longer
    // than many calendar lines.
    if (bAnyLoaded)
        return 0;
    const std::string text(reinterpret_cast<const char*>(pData), std::min<size_t>(nSize, 1024));
    static CHoraluxDoc s_sheet; // its texts' room kept from input to input
    CHoraluxDoc& sheet = s_sheet;
    sheet.OnNewDocument();
    sheet.m_strLongDate = nSize % 2 ? "Monday, March 01, 2010" : text;
    sheet.m_strDayLabel[0] = text;
    sheet.m_strDayNote[nSize % CHoraluxDoc::kDays] = text;
    for (size_t d = 0; d < size_t(CHoraluxDoc::kDays); ++d) {
        if (d < 2 || d + 1 == size_t(CHoraluxDoc::kDays) || d % 8 == nSize / 2 % 8)
            sheet.m_strShift[d] = text.substr(0, d * 3);
        sheet.m_nHours[d] = nSize > d ? int8_t(pData[d]) : 0;
    }
    if (bCsv)
        (void)MonthToCsv(sheet);
    else
        CheckIcs(MonthToIcs(sheet, kStamp));
    return 0;
}
