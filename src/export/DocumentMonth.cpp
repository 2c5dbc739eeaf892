/*
 * Finds the month a sheet stands for and cuts its label and shift texts into the parts that the
 * exports print. The long date decides the month and the label of day 1 stands in for it. Labels
 * come in two forms, told apart by an opening bracket, and a part that cannot be found stays
 * empty.
 */
#include "export/DocumentMonth.h"

#include "document/HoraluxDoc.h"

const char* const kNoMonthMessage = "Für diesen Monat wurde noch kein Datum gewählt.\n"
                                    "Wählen Sie zuerst mit \"Datum wählen...\" den ersten Tag des Monats.";

MonthPlace DocumentMonth(const CHoraluxDoc& doc) {
    const MonthPlace byLongDate = PlaceByLongDate(doc.m_strLongDate);
    return byLongDate.m_nYear != 0 ? byLongDate : PlaceByDayLabel(doc.m_strDayLabel[0]);
}

SLabelParts SplitDayLabel(const std::string& strLabel) {
    SLabelParts parts;
    const size_t nFirst = strLabel.find_first_not_of(' ');
    if (nFirst == std::string::npos)
        return parts;
    const size_t nOpen = strLabel.find('(', nFirst);
    if (nOpen == std::string::npos) {
        // Forms of other programs write "02.03.2010   Dienstag": the date,
        // blanks, the weekday.
        const size_t nEnd = strLabel.find(' ', nFirst);
        parts.strDate = strLabel.substr(nFirst, nEnd == std::string::npos ? std::string::npos : nEnd - nFirst);
        const size_t nDay = nEnd == std::string::npos ? std::string::npos : strLabel.find_first_not_of(' ', nEnd);
        // A label with blanks but no text after its date has no weekday; the test also keeps the
        // length below from being reckoned from npos.
        if (nDay != std::string::npos)
            parts.strWeekday = strLabel.substr(nDay, strLabel.find_last_not_of(' ') - nDay + 1);
        return parts;
    }
    parts.strDate = strLabel.substr(nFirst, nOpen == std::string::npos ? std::string::npos : nOpen - nFirst);
    while (!parts.strDate.empty() && parts.strDate.back() == ' ')
        parts.strDate.pop_back();
    const size_t nClose = nOpen == std::string::npos ? std::string::npos : strLabel.find(')', nOpen);
    if (nClose != std::string::npos)
        parts.strWeekday = strLabel.substr(nOpen + 1, nClose - nOpen - 1);
    return parts;
}

std::string_view ShiftText(const std::string& strShift) {
    const std::string_view shift = strShift;
    const size_t nFirst = shift.find_first_not_of(" \t");
    if (nFirst == std::string_view::npos)
        return {};
    // The early return above leaves at least one character that is no blank, so the last one is
    // found too: " F1 " gives 2 - 1 + 1 = 2 characters.
    return shift.substr(nFirst, shift.find_last_not_of(" \t") - nFirst + 1);
}
