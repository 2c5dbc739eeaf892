#include "export/MonthExports.h"

#include "document/HoraluxDoc.h"
#include "export/MonthCsv.h"

namespace {

// doc: a month to load into, fresh or not.
SMonthExport ExportInto(CHoraluxDoc& doc, const SMonthBytes& month, EMonthExport eKind, const CDateTime& stampUtc) {
    SMonthExport out;
    doc.OnNewDocument();
    out.load = LoadDocumentBytes(month.m_bytes, month.m_strName, doc);
    if (!out.load.ok)
        return out;
    if (eKind == EMonthExport::Csv)
        out.strCsv = MonthToCsv(doc);
    else
        out.ics = MonthToIcs(doc, stampUtc);
    return out;
}

} // namespace

SMonthExport ExportMonth(const SMonthBytes& month, EMonthExport eKind, const CDateTime& stampUtc) {
    CHoraluxDoc doc;
    return ExportInto(doc, month, eKind, stampUtc);
}

std::vector<SMonthExport> ExportMonths(const std::vector<SMonthBytes>& months, EMonthExport eKind,
                                       const CDateTime& stampUtc, CHoraluxDoc& doc) {
    std::vector<SMonthExport> exports;
    exports.reserve(months.size());
    // One month loaded into after the other, as the year overview does: a
    // month's texts keep their room for the next.
    for (const SMonthBytes& month : months)
        exports.push_back(ExportInto(doc, month, eKind, stampUtc));
    return exports;
}
