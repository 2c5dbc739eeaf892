#include "export/MonthExports.h"

#include "document/HoraluxDoc.h"
#include "export/MonthCsv.h"

SMonthExport ExportMonth(const SMonthBytes& month, EMonthExport eKind, const CDateTime& stampUtc) {
    SMonthExport out;
    CHoraluxDoc doc;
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

std::vector<SMonthExport> ExportMonths(const std::vector<SMonthBytes>& months, EMonthExport eKind,
                                       const CDateTime& stampUtc) {
    std::vector<SMonthExport> exports;
    exports.reserve(months.size());
    for (const SMonthBytes& month : months)
        exports.push_back(ExportMonth(month, eKind, stampUtc));
    return exports;
}
