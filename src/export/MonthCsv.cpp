#include "export/MonthCsv.h"

#include "calc/Totals.h"
#include "calendar/MonthCalendar.h"
#include "csv/Csv.h"
#include "document/HoraluxDoc.h"
#include "export/DocumentMonth.h"

#include <vector>

namespace {

// A line break inside a cell is a plain line feed, as spreadsheets write it.
std::string NoteCell(const std::string& strNote) {
    std::string out;
    for (size_t i = 0; i < strNote.size(); ++i) {
        if (strNote[i] == '\r') {
            out += '\n';
            if (i + 1 < strNote.size() && strNote[i + 1] == '\n')
                ++i;
        } else {
            out += strNote[i];
        }
    }
    return out;
}

} // namespace

std::string MonthToCsv(const CHoraluxDoc& doc) {
    std::string out(kCsvByteOrderMark);
    out += CsvRow({"Datum", "Wochentag", "Stunden", "Minuten", "Dauer", "Feiertag", "Schicht", "Notiz"});

    const int nRows = ShownDayRows(doc.m_strLongDate);
    for (int d = 0; d < nRows; ++d) {
        const SLabelParts label = SplitDayLabel(doc.m_strDayLabel[d]);
        const int64_t nMinutes = 60 * int64_t(doc.m_nHours[d]) + doc.m_nMinutes[d];
        out += CsvRow({CsvText(label.strDate), CsvText(label.strWeekday), std::to_string(doc.m_nHours[d]),
                       std::to_string(doc.m_nMinutes[d]), FormatHoursMinutes(nMinutes),
                       doc.m_bHoliday[d] ? "ja" : "", CsvText(ShiftText(doc.m_strShift[d])),
                       // Defused as typed: a note may begin with the carriage return.
                       NoteCell(CsvText(doc.m_strDayNote[d]))});
    }

    // All 31 rows count, as in the form, also those a short month hides.
    const int64_t nWorked = WorkedMinutes(doc.m_nHours, doc.m_nMinutes);
    const int64_t nTarget = TargetMinutes(doc.m_nTargetHours, doc.m_nTargetMinutes);
    const int64_t nDiff = nWorked - nTarget;
    // The hours and minutes as the total and balance fields show them: minutes
    // carry into hours by truncating division, both parts keep the sign.
    auto hours = [](int64_t n) { return std::to_string(n / 60); };
    auto minutes = [](int64_t n) { return std::to_string(n - 60 * (n / 60)); };
    int64_t nSumHours = 0, nSumMinutes = 0;
    for (int d = 0; d < CHoraluxDoc::kDays; ++d) {
        nSumHours += doc.m_nHours[d];
        nSumMinutes += doc.m_nMinutes[d];
    }
    out += CsvRow({kCsvTotalRow, "", std::to_string(nSumHours + nSumMinutes / 60), minutes(nSumMinutes),
                   FormatHoursMinutes(nWorked), "", "", ""});
    out += CsvRow({"Sollzeit", "", std::to_string(doc.m_nTargetHours), std::to_string(doc.m_nTargetMinutes),
                   FormatHoursMinutes(nTarget), "", "", ""});
    if (doc.m_nTargetHours == 0) {
        // The form compares nothing without target hours and says so.
        const STotals totals =
            ComputeTotalsTexts(doc.m_nHours, doc.m_nMinutes, doc.m_nTargetHours, doc.m_nTargetMinutes);
        out += CsvRow({"Plus/Minus", "", "", "", "", "", "", totals.strBalance});
    } else {
        out +=
            CsvRow({"Plus/Minus", "", hours(nDiff), minutes(nDiff), FormatHoursMinutes(nDiff), "", "", ""});
    }
    return out;
}
