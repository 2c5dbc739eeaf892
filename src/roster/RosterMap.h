#pragma once

#include <string>
#include <string_view>
#include <vector>

// Which shift text an event of a roster calendar stands for: a table from
// event titles to shift texts, matched without regard to case against the
// whole title or one of its words ("Frühdienst Station 3", "Dienst F").
struct SRosterMapping {
    std::string strTitle;
    std::string strShift; // as the shift box keeps it ("Urlaub " with its blank)
    bool operator==(const SRosterMapping&) const = default;
};

std::vector<SRosterMapping> DefaultRosterMap();

// The shift for a title: the entry matching the whole title first, else the
// first word of the title that matches an entry; nullptr when none does.
const SRosterMapping* MatchRosterTitle(const std::vector<SRosterMapping>& table, std::string_view strTitle);

// A table as a text file: one "Titel=Schicht" a line; the title is taken
// without the blanks around it, the shift exactly as written after "=".
// Empty lines and lines starting with "#" are skipped. False with a German
// message naming the line for a line without "=" or with an empty title.
bool ParseRosterMap(std::string_view text, std::vector<SRosterMapping>& table, std::string& strError);
std::string FormatRosterMap(const std::vector<SRosterMapping>& table);

// German letters folded as well as ASCII: "FRÜH" and "früh" match.
std::string FoldCase(std::string_view text);
