/*
 * Turns the outcome of a check into text, either one JSON object for programs or rows for a
 * spreadsheet. Both forms take the findings and the two file lists in the order given and build a
 * single string. The JSON carries its keys even when a list is empty, while the CSV writes the
 * section of a file list only when that list has entries.
 */
#include "arbzg/ArbzgOutput.h"

#include "csv/Csv.h"
#include "document/FileName.h"
#include "worktime/WorkTimes.h"
#include "year/YearOutput.h"

#include <cstdio>
#include <string_view>

namespace {

// [{"file": …, "<key>": …}, …]
std::string JsonFiles(const std::vector<SArbzgNotChecked>& files, const char* szKey) {
    std::string out = "[";
    // The first entry gets only a line break before it, later ones a comma as well, so no comma
    // trails. szKey goes in unescaped and must be plain text.
    for (size_t i = 0; i < files.size(); ++i)
        out += (i ? ",\n  " : "\n  ") + std::string("{\"file\": ") + JsonString(files[i].m_strFile) + ", \"" +
               szKey + "\": " + JsonString(files[i].m_strReason) + "}";
    return out + (files.empty() ? "]" : "\n]");
}

} // namespace

std::string FormatArbzgJson(const std::vector<SArbzgFinding>& findings, int nMonths,
                            const std::vector<SArbzgNotChecked>& notChecked,
                            const std::vector<SArbzgNotChecked>& refusedDays) {
    std::string out = "{\"findings\": [";
    for (size_t i = 0; i < findings.size(); ++i) {
        const SArbzgFinding& f = findings[i];
        out += (i ? ",\n  " : "\n  ");
        out += "{\"date\": " + JsonString(FindingIsoDate(f)) + ", \"rule\": " + JsonString(f.strRule) +
               ", \"text\": " + JsonString(f.Text()) + "}";
    }
    out += findings.empty() ? "]" : "\n]";
    out += ", \"months\": " + std::to_string(nMonths) + ", \"notChecked\": " + JsonFiles(notChecked, "reason");
    return out + ", \"refusedDays\": " + JsonFiles(refusedDays, "message") + "}\n";
}

std::string FormatArbzgCsv(const std::vector<SArbzgFinding>& findings,
                           const std::vector<SArbzgNotChecked>& notChecked,
                           const std::vector<SArbzgNotChecked>& refusedDays) {
    std::string out(kCsvByteOrderMark);
    out += CsvRow({"Datum", "Regel", "Hinweis"});
    for (const SArbzgFinding& f : findings) {
        const std::string strText = f.Text();
        // The text is cut after its first ": ", so "a: b: c" leaves "b: c"; a text without one is
        // kept whole.
        const size_t nColon = strText.find(": ");
        out += CsvRow({WorkDayText(f.nYear, f.nMonth, f.nDay), std::string(f.strRule),
                       CsvText(nColon == std::string::npos ? strText : strText.substr(nColon + 2))});
    }
    // Each list below brings its own header row, as its two columns do not match the three of the
    // findings.
    if (!notChecked.empty()) {
        out += CsvRow({"Datei", "Nicht geprüft"});
        for (const SArbzgNotChecked& file : notChecked)
            out += CsvRow({CsvText(FileName::Visible(file.m_strFile)), CsvText(file.m_strReason)});
    }
    if (!refusedDays.empty()) {
        out += CsvRow({"Datei", "Zeiten ungültig"});
        for (const SArbzgNotChecked& day : refusedDays)
            out += CsvRow({CsvText(FileName::Visible(day.m_strFile)), CsvText(day.m_strReason)});
    }
    return out;
}
