#include "csv/Csv.h"

#include <cstring>

namespace {

// Eight bytes at a time: a loop over single bytes costs several checks per
// byte in the sanitized builds the fuzzers run.
constexpr uint64_t kEveryByte = 0x0101010101010101u;
constexpr uint64_t kHighBits = 0x8080808080808080u;

// Not zero when a byte of w is c ("has a zero byte" on w with c cleared).
constexpr uint64_t HasByte(uint64_t w, unsigned char c) {
    const uint64_t x = w ^ (kEveryByte * c);
    return (x - kEveryByte) & ~x & kHighBits;
}

// The characters that put a field in quotes wherever they stand.
constexpr uint64_t HasQuotedByte(uint64_t w) {
    return HasByte(w, '"') | HasByte(w, ';') | HasByte(w, '\r') | HasByte(w, '\n');
}

bool NeedsQuotes(std::string_view s) {
    if (s.empty())
        return false;
    if (s.front() == ' ' || s.back() == ' ' || s.front() == '\t' || s.back() == '\t')
        return true;
    const char* p = s.data();
    size_t n = s.size();
    uint64_t nFound = 0;
    for (; n >= 8; p += 8, n -= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        nFound |= HasQuotedByte(w);
    }
    uint64_t w = kEveryByte * ' '; // the rest, filled up with blanks
    std::memcpy(&w, p, n);
    return (nFound | HasQuotedByte(w)) != 0;
}

// The field onto out: the text as it is, or quoted with its quotes doubled,
// copied a run at a time between them.
void AppendCsvField(std::string& out, std::string_view strText) {
    if (!NeedsQuotes(strText)) {
        out += strText;
        return;
    }
    out += '"';
    for (size_t nQuote; (nQuote = strText.find('"')) != std::string_view::npos;) {
        out += strText.substr(0, nQuote + 1);
        out += '"';
        strText.remove_prefix(nQuote + 1);
    }
    out += strText;
    out += '"';
}

} // namespace

std::string CsvField(std::string_view strText) {
    std::string out;
    AppendCsvField(out, strText);
    return out;
}

std::string CsvText(std::string_view strText) {
    if (!strText.empty() && std::string_view("=+-@\t\r").find(strText.front()) != std::string_view::npos)
        return "'" + std::string(strText);
    return std::string(strText);
}

namespace {

template <typename Fields>
void AppendRow(std::string& out, const Fields& fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += kCsvSeparator;
        AppendCsvField(out, fields[i]);
    }
    out += kCsvLineEnd;
}

} // namespace

std::string CsvRow(const std::vector<std::string>& fields) {
    std::string out;
    AppendRow(out, fields);
    return out;
}

void AppendCsvRow(std::string& out, std::span<const std::string_view> fields) {
    AppendRow(out, fields);
}

std::string FormatHoursMinutes(int64_t nMinutes) {
    // Unsigned, so that the most negative value has a magnitude too.
    const uint64_t nMagnitude =
        nMinutes < 0 ? 0 - static_cast<uint64_t>(nMinutes) : static_cast<uint64_t>(nMinutes);
    const uint64_t nRest = nMagnitude % 60;
    std::string out = nMinutes < 0 ? "-" : "";
    out += std::to_string(nMagnitude / 60);
    out += ':';
    out += char('0' + nRest / 10);
    out += char('0' + nRest % 10);
    return out;
}

std::string GermanDecimal(std::string_view strPointDecimal) {
    std::string out(strPointDecimal);
    for (char& c : out)
        if (c == '.')
            c = ',';
    return out;
}
