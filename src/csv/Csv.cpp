#include "csv/Csv.h"

#include <charconv>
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
    const char* p = s.data();
    size_t n = s.size();
    if (n == 0)
        return false;
    if (p[0] == ' ' || p[n - 1] == ' ' || p[0] == '\t' || p[n - 1] == '\t')
        return true;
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

char* Copy(char* pOut, std::string_view s) {
    if (!s.empty())
        std::memcpy(pOut, s.data(), s.size());
    return pOut + s.size();
}

// The field at pOut, which has room for twice its length and two: the text
// as it is, or quoted with its quotes doubled, copied a run at a time
// between them. Returns the end.
char* WriteCsvField(char* pOut, std::string_view strText) {
    if (!NeedsQuotes(strText))
        return Copy(pOut, strText);
    *pOut++ = '"';
    for (size_t nQuote; (nQuote = strText.find('"')) != std::string_view::npos;) {
        pOut = Copy(pOut, strText.substr(0, nQuote + 1));
        *pOut++ = '"';
        strText.remove_prefix(nQuote + 1);
    }
    pOut = Copy(pOut, strText);
    *pOut++ = '"';
    return pOut;
}

// The fields onto out, written in room made for the row at once: appending
// each piece to the string cost more than writing it.
template <typename Fields>
void AppendRow(std::string& out, const Fields& fields, uint32_t nPlain) {
    size_t nMost = fields.size() + kCsvLineEnd.size();
    for (const std::string_view field : fields)
        nMost += 2 * field.size() + 2;
    const size_t nStart = out.size();
    out.resize(nStart + nMost);
    char* const pStart = out.data() + nStart;
    char* p = pStart;
    bool bFirst = true;
    for (const std::string_view field : fields) {
        if (!bFirst)
            *p++ = kCsvSeparator;
        bFirst = false;
        p = (nPlain & 1) != 0 ? Copy(p, field) : WriteCsvField(p, field);
        nPlain >>= 1;
    }
    p = Copy(p, kCsvLineEnd);
    out.resize(nStart + size_t(p - pStart));
}

} // namespace

std::string CsvField(std::string_view strText) {
    std::string out(2 * strText.size() + 2, '\0');
    out.resize(size_t(WriteCsvField(out.data(), strText) - out.data()));
    return out;
}

namespace {

bool NeedsTextMark(std::string_view strText) {
    return !strText.empty() && std::string_view("=+-@\t\r").find(strText.front()) != std::string_view::npos;
}

} // namespace

std::string CsvText(std::string_view strText) {
    std::string out;
    out.reserve(strText.size() + 1);
    if (NeedsTextMark(strText))
        out += '\'';
    out += strText;
    return out;
}

std::string_view CsvTextIn(std::string_view strText, std::string& strRoom) {
    if (!NeedsTextMark(strText))
        return strText;
    strRoom.assign(1, '\'');
    strRoom.append(strText);
    return strRoom;
}

std::string CsvRow(const std::vector<std::string>& fields) {
    std::string out;
    AppendRow(out, fields, 0);
    return out;
}

void AppendCsvRow(std::string& out, std::span<const std::string_view> fields, uint32_t nPlain) {
    AppendRow(out, fields, nPlain);
}

std::string FormatHoursMinutes(int64_t nMinutes) {
    // Unsigned, so that the most negative value has a magnitude too.
    const uint64_t nMagnitude =
        nMinutes < 0 ? 0 - static_cast<uint64_t>(nMinutes) : static_cast<uint64_t>(nMinutes);
    const uint64_t nRest = nMagnitude % 60;
    // Written in place: the longest text has 22 characters.
    char sz[32];
    char* p = sz;
    if (nMinutes < 0)
        *p++ = '-';
    p = std::to_chars(p, sz + sizeof sz, nMagnitude / 60).ptr;
    *p++ = ':';
    *p++ = char('0' + nRest / 10);
    *p++ = char('0' + nRest % 10);
    return std::string(sz, p);
}

std::string GermanDecimal(std::string_view strPointDecimal) {
    std::string out(strPointDecimal);
    for (char& c : out)
        if (c == '.')
            c = ',';
    return out;
}
