// The year overview on arbitrary bytes: a month file as a document, its name
// and its texts as dates. Besides crashes and undefined behaviour it checks
// that a placement is a real month, that the overview counts a month only
// once, and that every text output is valid UTF-8 whatever the file names hold.

#include "document/Cp1252.h"
#include "document/DocumentArchive.h"
#include "document/HoraluxDoc.h"
#include "print/page/YearPage.h"
#include "calendar/MonthPlacement.h"
#include "year/YearOutput.h"
#include "year/YearSummary.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void CheckPlace(const MonthPlace& place) {
    if (place.m_nYear == 0 ? place.m_nMonth != 0 : (place.m_nMonth < 1 || place.m_nMonth > 12))
        std::abort();
}

bool IsUtf8(const std::string& text) {
    return Utf16::ToUtf8(Utf16::FromUtf8(text)) == text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    const std::string text(reinterpret_cast<const char*>(pData), nSize);
    CheckPlace(PlaceByLongDate(text));
    CheckPlace(PlaceByDayLabel(text));
    CheckPlace(PlaceByFileName(text));

    std::vector<YearMonthInput> inputs;
    CHoraluxDoc doc;
    doc.OnNewDocument();
    const std::string strName = text.substr(0, 40);
    if (LoadDocument(std::span(pData, nSize), doc) == EArchiveError::None)
        inputs.push_back(MonthInputFromDocument(doc, strName));
    inputs.push_back(MonthInputFromError(strName, "Unerwartetes Dateiformat."));
    // The same month twice must count nothing.
    CHoraluxDoc month;
    month.OnNewDocument();
    month.m_strLongDate = "Saturday, January 01, 2011";
    month.m_nHours[0] = 8;
    inputs.push_back(MonthInputFromDocument(month, "a.hlx"));
    inputs.push_back(MonthInputFromDocument(month, "b.hlx"));
    for (const YearMonthInput& input : inputs)
        CheckPlace({input.m_nYear, input.m_nMonth});

    for (const int nYear : {LatestYear(inputs), 2011}) {
        const YearSummary summary = SummarizeYear(inputs, nYear);
        int64_t nWorked = 0;
        for (const YearMonth& m : summary.m_months)
            if (m.m_eStatus == EMonthStatus::Ok)
                nWorked += m.m_figures.m_nWorkedMinutes;
        if (nWorked != summary.m_total.m_nWorkedMinutes)
            std::abort();
        if (nYear == 2011 && summary.m_months[0].m_eStatus == EMonthStatus::Ok)
            std::abort();
        for (const std::string& out :
             {FormatYearJson(summary), FormatYearCsv(summary), FormatYearTable(summary)})
            if (out.empty())
                std::abort();
        if (!IsUtf8(FormatYearJson(summary)))
            std::abort();
        ComposeYearPage(summary, "DRUCKDATUM: 01.01.2011 ");
    }
    return 0;
}
