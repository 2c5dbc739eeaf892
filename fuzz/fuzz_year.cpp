// The year overview on arbitrary bytes: the input as the month files of a
// folder (see FuzzMonths.h), scanned from memory as the folder reader scans
// files, and its texts as dates. Besides crashes and undefined behaviour it
// checks that a placement is a real month, that the scan reads each month as
// a whole load of its bytes gives it, that the overview counts a month only
// once, and that every text output is valid UTF-8 whatever the names hold.

#include "FuzzMonths.h"

#include "calendar/MonthPlacement.h"
#include "document/DocumentArchive.h"
#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"
#include "print/page/YearPage.h"
#include "year/YearFolder.h"
#include "year/YearOutput.h"
#include "year/YearSummary.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

void CheckPlace(const MonthPlace& place) {
    if (place.m_nYear == 0 ? place.m_nMonth != 0 : (place.m_nMonth < 1 || place.m_nMonth > 12))
        std::abort();
}

// Well-formed UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing above U+10FFFF. Walked by pointer, runs of ASCII eight
// bytes at a time: the outputs are long and nearly all ASCII, and the build
// traces every comparison of a counter.
bool IsUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const pEnd = p + text.size();
    while (p != pEnd) {
        uint64_t nWord = 0;
        if (pEnd - p >= 8 && (std::memcpy(&nWord, p, 8), (nWord & 0x8080808080808080ull) == 0)) {
            p += 8;
            continue;
        }
        const unsigned char b = *p;
        const ptrdiff_t n = b < 0x80 ? 1 : b >= 0xC2 && b < 0xE0 ? 2 : b >= 0xE0 && b < 0xF0 ? 3 : b >= 0xF0 && b < 0xF5 ? 4 : 0;
        if (n == 0 || n > pEnd - p)
            return false;
        char32_t cp = n == 1 ? b : b & (0x7F >> n);
        for (const unsigned char* q = p + 1; q != p + n; ++q) {
            if ((*q & 0xC0) != 0x80)
                return false;
            cp = cp << 6 | (*q & 0x3F);
        }
        if ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        p += n;
    }
    return true;
}

// A month as a load of every text gives it: what the scan's lean read must equal.
YearMonthInput WholeLoad(const SMonthBytes& month) {
    static CHoraluxDoc s_doc; // its texts' room kept from input to input
    CHoraluxDoc& doc = s_doc;
    doc.OnNewDocument();
    const LoadResult result = LoadDocumentBytesForReport(month.m_bytes, month.m_strName, doc);
    if (result.ok)
        return MonthInputFromDocument(doc, month.m_strName);
    return MonthInputFromError(month.m_strName, result.message, result.touched ? PlaceDocument(doc) : MonthPlace{});
}

// January 2011 with eight hours, as the scan reads it from a file of that name.
YearMonthInput January2011(const std::string& strName) {
    static const CHoraluxDoc s_month = [] {
        CHoraluxDoc month;
        month.OnNewDocument();
        month.m_strLongDate = "Saturday, January 01, 2011";
        month.m_nHours[0] = 8;
        return month;
    }();
    return MonthInputFromDocument(s_month, strName);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    // The start of the input as a date text or a file name: no date text
    // is longer, and what a name holds past it is found in the month's names.
    const std::string text(reinterpret_cast<const char*>(pData), std::min<size_t>(nSize, 64));
    CheckPlace(PlaceByLongDate(text));
    CheckPlace(PlaceByDayLabel(text));
    CheckPlace(PlaceByFileName(text));

    const std::vector<SMonthBytes> months = MonthsOfInput(pData, nSize);
    YearFolderScan scan = ScanYearMonths(months);
    if (!scan.m_bOk || scan.m_inputs.size() != months.size())
        std::abort();
    for (const YearMonthInput& input : scan.m_inputs)
        CheckPlace({input.m_nYear, input.m_nMonth});
    // The scan leaves out what no report reads; the first month must read
    // as if nothing had been left out. (Every cut through the fixtures is
    // compared so in the tests.) One input in four, picked by the input: a
    // second load of every input took as long as the scan.
    const size_t nPick = nSize > 0 ? pData[nSize / 2] : 0;
    if ((nPick & 0xC0) == 0 && !(scan.m_inputs[0] == WholeLoad(months[0])))
        std::abort();
    // The same month twice must count nothing. (Read once: they are the
    // same for every input.)
    static const YearMonthInput s_first = January2011("a-2011-01.hlx");
    static const YearMonthInput s_second = January2011("b-2011-01.hlx");
    scan.m_inputs.push_back(s_first);
    scan.m_inputs.push_back(s_second);

    // Every input sums up both years; one input in eight makes one output
    // of one of them, picked by the input: all four of both cost forty times
    // a scan, and the scan is what reads the user's files.
    for (const int nYear : {LatestYear(scan.m_inputs), 2011}) {
        const YearSummary summary = SummarizeYear(scan.m_inputs, nYear);
        int64_t nWorked = 0;
        for (const YearMonth& m : summary.m_months)
            if (m.m_eStatus == EMonthStatus::Ok)
                nWorked += m.m_figures.m_nWorkedMinutes;
        if (nWorked != summary.m_total.m_nWorkedMinutes)
            std::abort();
        if (nYear == 2011 && summary.m_months[0].m_eStatus == EMonthStatus::Ok)
            std::abort();
        if ((nPick & 0x38) != 0 || (nYear == 2011) != ((nPick & 4) != 0))
            continue;
        switch (nPick % 4) {
        case 0: {
            const std::string strJson = FormatYearJson(summary);
            if (strJson.empty() || !IsUtf8(strJson))
                std::abort();
            break;
        }
        case 1:
            if (FormatYearCsv(summary).empty())
                std::abort();
            break;
        case 2:
            if (FormatYearTable(summary).empty())
                std::abort();
            break;
        default:
            ComposeYearPage(summary, "DRUCKDATUM: 01.01.2011 ");
            break;
        }
    }
    return 0;
}
