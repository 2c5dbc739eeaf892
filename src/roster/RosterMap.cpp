/*
 * Finds the shift text that an event title stands for, and turns the title table into text and
 * back. Titles on both sides are trimmed and case-folded before they are compared, so a table
 * keeps its own spelling. A match is returned as a pointer into the caller's vector, which must
 * stay alive and unchanged while the pointer is used.
 */
#include "roster/RosterMap.h"

#include "ical/IcalScan.h"

#include <array>

namespace {

struct SDefault {
    const char* szShift;
    std::array<const char*, 3> titles;
};

const SDefault kDefaults[] = {
    {"Frühschicht", {"Frühdienst", "Früh", "F"}},  {"Spätschicht", {"Spätdienst", "Spät", "S"}},
    {"Nachtschicht", {"Nachtdienst", "Nacht", "N"}}, {"Tagschicht", {"Tagdienst", "Tag", "T"}},
    {"Urlaub ", {"Urlaub", "U", nullptr}},          {"Krank", {"Krank", "K", nullptr}},
    {"Frei", {"Frei", "X", nullptr}},
};

std::string_view Trimmed(std::string_view s) {
    const size_t nBegin = s.find_first_not_of(" \t");
    if (nBegin == std::string_view::npos)
        return {};
    return s.substr(nBegin, s.find_last_not_of(" \t") - nBegin + 1);
}

// Bytes from 0x80 up count as letters, so the two bytes of "ü" do not split "früh" into separate
// words.
bool IsWordByte(unsigned char c) {
    return c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// strFolded must already be trimmed and folded, since just the table's side is prepared here. Of
// duplicate titles the first entry wins.
const SRosterMapping* FindFolded(const std::vector<SRosterMapping>& table, const std::string& strFolded) {
    for (const SRosterMapping& entry : table)
        if (FoldCase(Trimmed(entry.strTitle)) == strFolded)
            return &entry;
    return nullptr;
}

} // namespace

std::vector<SRosterMapping> DefaultRosterMap() {
    std::vector<SRosterMapping> table;
    for (const SDefault& d : kDefaults)
        for (const char* szTitle : d.titles)
            if (szTitle)
                table.push_back({szTitle, d.szShift});
    return table;
}

std::string FoldCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Ä Ö Ü are C3 84, C3 96, C3 9C; their small forms 0x20 further.
        if (c == 0xC3 && i + 1 < text.size()) {
            // "Ü" (C3 9C) becomes "ü" (C3 BC). 0x97 is left out because it is the sign "×", which
            // would turn into "÷"; "ß" (C3 9F) lies above the range and stays as it is.
            const unsigned char n = static_cast<unsigned char>(text[i + 1]);
            out += char(c);
            out += char(n >= 0x80 && n <= 0x9E && n != 0x97 ? n + 0x20 : n);
            ++i;
        } else {
            out += char(c >= 'A' && c <= 'Z' ? c + 0x20 : c);
        }
    }
    return out;
}

const SRosterMapping* MatchRosterTitle(const std::vector<SRosterMapping>& table, std::string_view strTitle) {
    const std::string strFolded = FoldCase(Trimmed(strTitle));
    // A blank title must stop here, or it would match a table entry whose title is empty.
    if (strFolded.empty())
        return nullptr;
    if (const SRosterMapping* pWhole = FindFolded(table, strFolded))
        return pWhole;
    // "Dienst F" folds to "dienst f"; with the default table neither the whole title nor "dienst"
    // matches, then "f" gives "Frühschicht". Words are looked up one at a time, so a table title
    // of several words can match just as a whole title.
    for (size_t i = 0; i < strFolded.size();) {
        while (i < strFolded.size() && !IsWordByte(static_cast<unsigned char>(strFolded[i])))
            ++i;
        size_t nEnd = i;
        while (nEnd < strFolded.size() && IsWordByte(static_cast<unsigned char>(strFolded[nEnd])))
            ++nEnd;
        if (nEnd > i)
            if (const SRosterMapping* pWord = FindFolded(table, strFolded.substr(i, nEnd - i)))
                return pWord;
        i = nEnd;
    }
    return nullptr;
}

bool ParseRosterMap(std::string_view text, std::vector<SRosterMapping>& table, std::string& strError) {
    std::vector<SRosterMapping> parsed;
    bool bOk = true;
    Ical::ForEachTextLine(text, [&](std::string_view line, int nLine) {
        if (Trimmed(line).empty() || Trimmed(line)[0] == '#')
            return true;
        // The first "=" divides the line, so a shift text may itself contain "=".
        const size_t nEq = line.find('=');
        if (nEq == std::string_view::npos || Trimmed(line.substr(0, nEq)).empty()) {
            strError = "Zeile " + std::to_string(nLine) + " der Zuordnung ist nicht \"Titel=Schicht\".";
            bOk = false;
            return false;
        }
        parsed.push_back({std::string(Trimmed(line.substr(0, nEq))), std::string(line.substr(nEq + 1))});
        return true;
    });
    if (!bOk)
        return false;
    // The caller's table is replaced after the last line has passed, so a failed parse leaves it
    // as it was.
    table = std::move(parsed);
    return true;
}

std::string FormatRosterMap(const std::vector<SRosterMapping>& table) {
    std::string out;
    for (const SRosterMapping& entry : table)
        out += entry.strTitle + "=" + entry.strShift + "\n";
    return out;
}
