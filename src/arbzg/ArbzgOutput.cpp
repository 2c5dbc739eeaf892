/*
 * Builds the JSON text by string concatenation, one object per finding on its own line in the
 * order given, with dates, rules and texts passed through JsonString.
 */
#include "arbzg/ArbzgOutput.h"

#include "year/YearOutput.h"

#include <cstdio>
#include <string_view>

std::string FormatArbzgJson(const std::vector<SArbzgFinding>& findings, int nMonths) {
    std::string out = "{\"findings\": [";
    for (size_t i = 0; i < findings.size(); ++i) {
        const SArbzgFinding& f = findings[i];
        out += (i ? ",\n  " : "\n  ");
        out += "{\"date\": " + JsonString(FindingIsoDate(f)) + ", \"rule\": " + JsonString(f.strRule) +
               ", \"text\": " + JsonString(f.Text()) + "}";
    }
    // Without findings the array closes on its opening line, as [].
    out += findings.empty() ? "]" : "\n]";
    return out + ", \"months\": " + std::to_string(nMonths) + "}\n";
}
