#include "arbzg/ArbzgOutput.h"

#include <cstdio>
#include <string_view>

namespace {

std::string JsonString(std::string_view s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
            out += buf;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace

std::string FormatArbzgJson(const std::vector<SArbzgFinding>& findings, int nMonths) {
    std::string out = "{\"findings\": [";
    for (size_t i = 0; i < findings.size(); ++i) {
        const SArbzgFinding& f = findings[i];
        out += (i ? ",\n  " : "\n  ");
        out += "{\"date\": " + JsonString(FindingIsoDate(f)) + ", \"rule\": " + JsonString(f.strRule) +
               ", \"text\": " + JsonString(f.strText) + "}";
    }
    out += findings.empty() ? "]" : "\n]";
    return out + ", \"months\": " + std::to_string(nMonths) + "}\n";
}
