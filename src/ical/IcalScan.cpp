/*
 * Looks over the text of a calendar file line by line before it is parsed, and either refuses it
 * with a German message or notes where its events begin. ScanCalendarText drives the pass:
 * ForEachTextLine cuts and numbers the lines, and a callback checks each one and can stop the
 * walk. BEGIN and END lines go through CheckNesting, which keeps a stack of open components, each
 * with its name and line. The first refusal ends the scan, and its result then carries the message
 * but no event lines.
 */
#include "ical/IcalScan.h"

#include <algorithm>
#include <cctype>

namespace Ical {

namespace {

bool StartsWithNoCase(std::string_view line, std::string_view prefix) {
    // The size test must come first: std::equal runs over the whole prefix and would read past the
    // end of a shorter line. The casts keep bytes of 0x80 and above from reaching toupper as
    // negative values.
    return line.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), line.begin(), [](char a, char b) {
               return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
           });
}

// A component's name as a message may show it: letters, digits and '-' in
// capitals, anything else as '?', at most 40 characters.
std::string ShownName(std::string_view name) {
    // Only blanks and tabs around the name are cut, so "vevent " gives "VEVENT", and a name of
    // nothing but blanks gives an empty string.
    const size_t nBegin = name.find_first_not_of(" \t");
    if (nBegin == std::string_view::npos)
        return {};
    name = name.substr(nBegin, name.find_last_not_of(" \t") - nBegin + 1);
    std::string shown;
    for (const char c : name.substr(0, 40))
        shown += std::isalnum(static_cast<unsigned char>(c)) || c == '-'
                     ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                     : '?';
    return shown;
}

// One component begun and not yet closed; the line number lets a message point back to its BEGIN.
struct SOpen {
    std::string strName; // as ShownName gives it
    int nLine = 0;
};

// Every END must close the component begun last: libical itself closes
// whatever is open, loses the events after a stray END and only says so in
// English on standard error.
bool CheckNesting(std::string_view line, int nLine, std::vector<SOpen>& open, std::string& strError) {
    // Continuation lines of a folded property start with a blank or tab, so neither prefix can
    // match text inside them.
    if (StartsWithNoCase(line, "BEGIN:")) {
        open.push_back({ShownName(line.substr(6)), nLine});
        return true;
    }
    if (!StartsWithNoCase(line, "END:"))
        return true;
    const std::string strName = ShownName(line.substr(4));
    if (open.empty()) {
        strError = "Der Kalender ist beschädigt: Zeile " + std::to_string(nLine) + " schließt mit END:" + strName +
                   " etwas, das nicht begonnen wurde. Er wurde nicht gelesen.";
        return false;
    }
    // Both names went through ShownName, so "BEGIN:vevent" is closed by "END:VEVENT". Names that
    // differ only after the 40th character count as the same.
    if (open.back().strName != strName) {
        strError = "Der Kalender ist beschädigt: Zeile " + std::to_string(nLine) + " schließt mit END:" + strName +
                   ", offen ist aber BEGIN:" + open.back().strName + " aus Zeile " +
                   std::to_string(open.back().nLine) + ". Er wurde nicht gelesen.";
        return false;
    }
    open.pop_back();
    return true;
}

} // namespace

void ForEachTextLine(std::string_view text, const std::function<bool(std::string_view line, int nLine)>& fn) {
    int nLine = 0;
    for (size_t nStart = 0; nStart < text.size();) {
        size_t nEnd = text.find('\n', nStart);
        if (nEnd == std::string_view::npos)
            nEnd = text.size();
        std::string_view line = text.substr(nStart, nEnd - nStart);
        // Steps over the LF. Without one nEnd is the size, so nStart lands past it and the loop
        // ends. A final LF adds no empty line: "a\n" is one line, "a\n\nb" is three.
        nStart = nEnd + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!fn(line, ++nLine))
            return;
    }
}

SScan ScanCalendarText(std::string_view bytes, size_t nMaxEvents) {
    SScan scan;
    // A UTF-8 byte order mark would otherwise stand before BEGIN:VCALENDAR and make the prefix
    // test fail.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    bool bFirst = true;
    bool bRefused = false;
    std::vector<SOpen> open;
    ForEachTextLine(bytes, [&](std::string_view line, int nLine) {
        if (line.find('\0') != std::string_view::npos) {
            scan.strError = "Die Datei ist kein Kalender: Zeile " + std::to_string(nLine) + " enthält ein Nullbyte.";
            bRefused = true;
            return false;
        }
        if (bFirst) {
            // Blank lines ahead of the calendar are skipped but still counted, so later line
            // numbers match the file.
            if (line.find_first_not_of(" \t") == std::string_view::npos)
                return true;
            if (!StartsWithNoCase(line, "BEGIN:VCALENDAR")) {
                scan.strError = "Die Datei ist kein Kalender (iCalendar): sie beginnt nicht mit BEGIN:VCALENDAR.";
                bRefused = true;
                return false;
            }
            bFirst = false;
            // The opening line returns before CheckNesting is reached, so it is put on the stack
            // here for END:VCALENDAR to close.
            open.push_back({"VCALENDAR", nLine});
            return true;
        }
        if (!CheckNesting(line, nLine, open, scan.strError)) {
            bRefused = true;
            return false;
        }
        if (StartsWithNoCase(line, "BEGIN:VEVENT")) {
            // Tested before the line is added: with nMaxEvents 2 the third BEGIN:VEVENT is
            // refused, and its line is the one named.
            if (scan.eventLines.size() == nMaxEvents) {
                scan.strError = "Der Kalender enthält mehr als " + std::to_string(nMaxEvents) +
                                " Termine (der nächste in Zeile " + std::to_string(nLine) +
                                "); so viele gehören zu keinem Dienstplan. Er wurde nicht gelesen.";
                bRefused = true;
                return false;
            }
            scan.eventLines.push_back(nLine);
        }
        return true;
    });
    if (bRefused) {
        // Events found before the refused line are dropped, so a refusal leaves no partial list.
        scan.eventLines.clear();
        return scan;
    }
    // Still set after the whole walk only if no line held more than blanks and tabs.
    if (bFirst) {
        scan.strError = "Die Datei ist kein Kalender (iCalendar): sie ist leer.";
        return scan;
    }
    scan.bOk = true;
    return scan;
}

} // namespace Ical
