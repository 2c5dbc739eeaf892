#include "year/YearOutput.h"

#include "csv/Csv.h"
#include "document/FileName.h"
#include "year/YearColumns.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

// ---- text table ----------------------------------------------------------

// Characters, not bytes: umlauts take one column.
size_t DisplayWidth(std::string_view s) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "Übertrag" has 9 bytes
    // but a width of 8.
    size_t n = 0;
    for (const char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

void AppendPadded(std::string& out, std::string_view text, size_t nWidth, bool bRight) {
    // The comparison comes before the subtraction because size_t would wrap around for a text
    // wider than the column; such a text is written whole, without padding.
    const size_t nPad = nWidth > DisplayWidth(text) ? nWidth - DisplayWidth(text) : 0;
    if (bRight)
        out.append(nPad, ' ');
    out += text;
    if (!bRight)
        out.append(nPad, ' ');
}

// File names and the messages naming them may hold anything a file name can:
// shown with their control characters as escapes, they can neither drive a
// terminal nor forge a row.
std::string JoinFiles(const std::vector<std::string>& strFiles) {
    // An empty result so far marks the first name, which therefore gets no comma before it.
    std::string out;
    for (const std::string& f : strFiles)
        out += (out.empty() ? "" : ", ") + FileName::Visible(f);
    return out;
}

// The label and the status come first, then the number cells, matching the headings both callers
// build. FormatYearTable relies on this order when it aligns by index.
std::vector<std::string> CellTexts(const YearRow& row) {
    std::vector<std::string> cells{row.m_strLabel, row.m_strStatus};
    for (const YearCell& cell : row.m_cells)
        cells.push_back(cell.m_strText);
    return cells;
}

// ---- JSON ----------------------------------------------------------------

void AppendNumber(std::string& out, int64_t n) {
    char buf[24];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
}

// The remainder as a JSON number; what is not a finite number ("inf" from an
// absurd account) has none and is null.
void AppendJsonRemaining(std::string& out, const std::optional<std::string>& strRemaining) {
    if (!strRemaining || strRemaining->find_first_not_of("-0123456789.") != std::string::npos)
        out += "null";
    else
        out += *strRemaining;
}

// bArbzgChecked: the findings' count is a number; without the check it is
// null. Each key after a ", ", the first one too unless !bLeadingComma.
void AppendJsonFigures(std::string& out, const YearFigures& f, bool bArbzgChecked, bool bLeadingComma) {
    // The keys, quoted once: they are the same for every month of every year.
    static const std::vector<std::string> s_keys = [] {
        std::vector<std::string> keys;
        for (const YearColumn& column : YearColumns())
            keys.push_back(", " + JsonString(column.m_szJsonKey) + ": ");
        return keys;
    }();
    for (size_t i = 0; i < YearColumns().size(); ++i) {
        const YearColumn& column = YearColumns()[i];
        out.append(s_keys[i], i == 0 && !bLeadingComma ? 2 : 0);
        if (column.m_eKind == EYearValueKind::Decimal)
            AppendJsonRemaining(out, f.m_strVacationRemaining);
        else if (column.m_eColumn == EYearColumn::Balance && f.m_bNoTarget)
            out += "null"; // no target hours, nothing to compare with
        else if (column.m_eColumn == EYearColumn::ArbzgFindings && (!bArbzgChecked || f.m_bArbzgNotCounted))
            out += "null";
        else
            AppendNumber(out, YearColumnValue(f, column.m_eColumn));
    }
}

// JsonString appended to out.
void AppendJsonString(std::string& out, std::string_view s) {
    out += '"';
    for (size_t i = 0; i < s.size();) {
        // Printable ASCII other than the quote and the backslash stays as it
        // is, and makes up most of any text: it is copied a run at a time.
        size_t nPlain = i;
        while (nPlain < s.size() && s[nPlain] >= 0x20 && s[nPlain] < 0x7F && s[nPlain] != '"' && s[nPlain] != '\\')
            ++nPlain;
        if (nPlain > i) {
            out.append(s.substr(i, nPlain - i));
            i = nPlain;
            continue;
        }
        const char c = s[i];
        const size_t n = FileName::Utf8SequenceLength(s, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        const char32_t cp = n == 2   ? char32_t(((static_cast<unsigned char>(c) & 0x1F) << 6) |
                                              (static_cast<unsigned char>(s[i + 1]) & 0x3F))
                            : n == 3 ? char32_t(((static_cast<unsigned char>(c) & 0x0F) << 12) |
                                                ((static_cast<unsigned char>(s[i + 1]) & 0x3F) << 6) |
                                                (static_cast<unsigned char>(s[i + 2]) & 0x3F))
                                     : char32_t(0);
        // Valid JSON as it stands, but a terminal would act on them.
        if (c == 0x7F || (cp >= 0x80 && cp <= 0x9F) || (cp >= 0x202A && cp <= 0x202E) ||
            (cp >= 0x2066 && cp <= 0x2069)) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c == 0x7F ? 0x7Fu : static_cast<unsigned>(cp));
            out += buf;
        } else if (n > 1) {
            out.append(s.substr(i, n));
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
            out += buf;
        } else {
            out += c;
        }
        i += n;
    }
    out += '"';
}

} // namespace

// A JSON string; bytes that are no UTF-8 (a file name may hold any) become U+FFFD.
std::string JsonString(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    AppendJsonString(out, s);
    return out;
}

std::string FormatYearTable(const YearSummary& summary) {
    // The cells by reference into the heading and the rows, row after row.
    const std::vector<YearRow> yearRows = YearRows(summary);
    const size_t nColumns = 2 + YearColumns().size();
    std::vector<std::string_view> cells{kYearMonthHeader, kYearStatusHeader};
    cells.reserve(nColumns * (yearRows.size() + 1));
    for (const YearColumn& column : YearColumns())
        cells.push_back(column.m_szHeader);
    for (const YearRow& row : yearRows) {
        cells.push_back(row.m_strLabel);
        cells.push_back(row.m_strStatus);
        for (const YearCell& cell : row.m_cells)
            cells.push_back(cell.m_strText);
    }

    std::vector<size_t> widths(nColumns, 0);
    for (size_t i = 0; i < cells.size(); ++i)
        widths[i % nColumns] = std::max(widths[i % nColumns], DisplayWidth(cells[i]));

    std::string out = "Jahresübersicht " + std::to_string(summary.m_nYear) + "\n\n";
    for (size_t nRow = 0; nRow < cells.size(); nRow += nColumns) {
        const size_t nStart = out.size();
        for (size_t i = 0; i < nColumns; ++i) {
            if (i > 0)
                out += "  ";
            AppendPadded(out, cells[nRow + i], widths[i], i >= 2);
        }
        // No blanks at the end of a line.
        const size_t nLast = out.find_last_not_of(' ');
        out.resize(nLast == std::string::npos || nLast < nStart ? nStart : nLast + 1);
        out += '\n';
    }

    std::string notes;
    for (const YearMonth& month : summary.m_months) {
        if (month.m_eStatus == EMonthStatus::Missing)
            continue;
        if (month.m_strMessage.empty())
            continue;
        notes += "  " + std::string(GermanMonthName(month.m_nMonth)) + ": " + JoinFiles(month.m_strFiles) +
                 ": " + FileName::Visible(month.m_strMessage) + "\n";
    }
    for (const YearUnassigned& file : summary.m_unassigned)
        notes +=
            "  " + FileName::Visible(file.m_strFile) + ": " + FileName::Visible(file.m_strMessage) + "\n";
    if (!notes.empty())
        out += "\nHinweise:\n" + notes;
    return out;
}

std::string FormatYearJson(const YearSummary& summary) {
    // Written in place, piece by piece: a year of twelve months is a few
    // thousand bytes, and a string made for each piece cost more than the rest.
    std::string out;
    out.reserve(8192);
    out += "{\n  \"year\": ";
    AppendNumber(out, summary.m_nYear);
    out += ",\n  \"carriedMinutes\": ";
    AppendNumber(out, summary.m_nCarriedMinutes);
    out += ",\n  \"months\": [\n";
    for (const YearMonth& month : summary.m_months) {
        out += "    {\"month\": ";
        AppendNumber(out, month.m_nMonth);
        out += ", \"status\": ";
        AppendJsonString(out, StatusKey(month.m_eStatus));
        out += ", \"files\": [";
        for (size_t i = 0; i < month.m_strFiles.size(); ++i) {
            if (i)
                out += ", ";
            AppendJsonString(out, month.m_strFiles[i]);
        }
        out += "], \"message\": ";
        AppendJsonString(out, month.m_strMessage);
        AppendJsonFigures(out, month.m_figures, summary.m_bArbzgChecked, true);
        out += ", \"storedTotalDiffers\": ";
        out += month.m_figures.m_bStoredTotalDiffers ? "true" : "false";
        out += month.m_nMonth < 12 ? "},\n" : "}\n";
    }
    // The same keys as a month's numbers, without the leading ", ".
    out += "  ],\n  \"total\": {";
    AppendJsonFigures(out, summary.m_total, summary.m_bArbzgChecked, false);
    out += "},\n  \"unassigned\": [";
    for (size_t i = 0; i < summary.m_unassigned.size(); ++i) {
        const YearUnassigned& file = summary.m_unassigned[i];
        out += i ? ",\n    " : "\n    ";
        out += "{\"file\": ";
        AppendJsonString(out, file.m_strFile);
        out += ", \"message\": ";
        AppendJsonString(out, file.m_strMessage);
        out += '}';
    }
    out += summary.m_unassigned.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

std::string FormatYearCsv(const YearSummary& summary) {
    std::vector<std::string> head{kYearMonthHeader, kYearStatusHeader};
    for (const YearColumn& column : YearColumns())
        head.push_back(column.m_szHeader);
    head.push_back(kYearFilesHeader);
    head.push_back(kYearMessageHeader);

    // The byte order mark has to be the very first bytes, where spreadsheet programs look for it
    // to recognise UTF-8.
    std::string out(kCsvByteOrderMark);
    out += CsvRow(head);
    for (const YearRow& row : YearRows(summary)) {
        std::vector<std::string> fields = CellTexts(row);
        // Only month rows have a number from 1 to 12 to index with. The carry-over, total and
        // closing rows get two empty fields instead, so that every row has as many fields as the
        // heading.
        const YearMonth* pMonth = row.m_eKind == EYearRowKind::Month ? &summary.m_months[row.m_nMonth - 1] : nullptr;
        fields.push_back(pMonth ? CsvText(JoinFiles(pMonth->m_strFiles)) : "");
        fields.push_back(pMonth ? CsvText(FileName::Visible(pMonth->m_strMessage)) : "");
        out += CsvRow(fields);
    }
    // The files without a month, as the table and the JSON list them.
    for (const YearUnassigned& file : summary.m_unassigned) {
        std::vector<std::string> fields{kYearUnassignedRow, ""};
        // Adds one empty field for each number column, so the file name and message land under the
        // last two headings.
        fields.resize(fields.size() + YearColumns().size());
        fields.push_back(CsvText(FileName::Visible(file.m_strFile)));
        fields.push_back(CsvText(FileName::Visible(file.m_strMessage)));
        out += CsvRow(fields);
    }
    return out;
}
