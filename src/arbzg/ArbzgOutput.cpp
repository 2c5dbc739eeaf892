#include "arbzg/ArbzgOutput.h"

#include "csv/Csv.h"
#include "year/YearOutput.h"

#include <cstdio>
#include <string_view>

std::string FormatArbzgJson(const std::vector<SArbzgFinding>& findings, int nMonths,
                            const std::vector<SArbzgNotChecked>& notChecked) {
    std::string out = "{\"findings\": [";
    for (size_t i = 0; i < findings.size(); ++i) {
        const SArbzgFinding& f = findings[i];
        out += (i ? ",\n  " : "\n  ");
        out += "{\"date\": " + JsonString(FindingIsoDate(f)) + ", \"rule\": " + JsonString(f.strRule) +
               ", \"text\": " + JsonString(f.Text()) + "}";
    }
    out += findings.empty() ? "]" : "\n]";
    out += ", \"months\": " + std::to_string(nMonths) + ", \"notChecked\": [";
    for (size_t i = 0; i < notChecked.size(); ++i)
        out += (i ? ",\n  " : "\n  ") + std::string("{\"file\": ") + JsonString(notChecked[i].m_strFile) +
               ", \"reason\": " + JsonString(notChecked[i].m_strReason) + "}";
    out += notChecked.empty() ? "]" : "\n]";
    return out + "}\n";
}

std::string FormatArbzgCsv(const std::vector<SArbzgFinding>& findings,
                           const std::vector<SArbzgNotChecked>& notChecked) {
    std::string out(kCsvByteOrderMark);
    out += CsvRow({"Datum", "Regel", "Hinweis"});
    for (const SArbzgFinding& f : findings) {
        const std::string strText = f.Text();
        const size_t nColon = strText.find(": ");
        out += CsvRow({WorkDayText(f.nYear, f.nMonth, f.nDay), std::string(f.strRule),
                       CsvText(nColon == std::string::npos ? strText : strText.substr(nColon + 2))});
    }
    if (!notChecked.empty()) {
        out += CsvRow({"Datei", "Nicht geprüft"});
        for (const SArbzgNotChecked& file : notChecked)
            out += CsvRow({CsvText(file.m_strFile), CsvText(file.m_strReason)});
    }
    return out;
}
