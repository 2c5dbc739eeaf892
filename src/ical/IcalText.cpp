#include "ical/IcalText.h"

#include "document/Cp1252.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace Ical {

namespace {

// What a TEXT value holds as it is: the tab, the line feed, and every byte
// from the blank on but DEL.
constexpr std::array<bool, 256> kKept = [] {
    std::array<bool, 256> table{};
    for (int c = 0x20; c < 0x100; ++c)
        table[size_t(c)] = c != 0x7F;
    table['\t'] = table['\n'] = true;
    return table;
}();

// Eight bytes at a time: a loop over single bytes costs several checks per
// byte in the sanitized builds the fuzzers run.
constexpr uint64_t kEveryByte = 0x0101010101010101u;
constexpr uint64_t kHighBits = 0x8080808080808080u;

// Not zero when w holds a control: a byte below the blank (the "has a byte
// below n" test) or DEL (a zero byte once DEL is cleared).
constexpr uint64_t Controls(uint64_t w) {
    const uint64_t nDel = w ^ (kEveryByte * 0x7F);
    return (((w - kEveryByte * 0x20) & ~w) | ((nDel - kEveryByte) & ~nDel)) & kHighBits;
}

// What a text holds besides printable ASCII: most hold nothing else and need
// neither the copying loop nor the mending.
struct SBeyondAscii {
    bool bControls = false;
    bool bHigh = false; // bytes of 0x80 and above
};

SBeyondAscii BeyondAscii(std::string_view strText) {
    const char* p = strText.data();
    size_t n = strText.size();
    uint64_t nControls = 0, nHigh = 0;
    for (; n >= 8; p += 8, n -= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        nControls |= Controls(w);
        nHigh |= w & kHighBits;
    }
    uint64_t w = kEveryByte * ' '; // the rest, filled up with blanks
    std::memcpy(&w, p, n);
    return {(nControls | Controls(w)) != 0, ((nHigh | w) & kHighBits) != 0};
}

// The first byte from p on that a TEXT value does not hold as it is, or
// pEnd. A word's lowest flagged byte is a control; those above it may be
// flagged by the borrow, so each is looked up.
const char* NextDropped(const char* p, const char* pEnd) {
    for (; pEnd - p >= 8; p += 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        for (uint64_t nFlags = Controls(w); nFlags != 0; nFlags &= nFlags - 1) {
            const char* pAt = p + std::countr_zero(nFlags) / 8;
            if (!kKept[static_cast<unsigned char>(*pAt)])
                return pAt;
        }
    }
    while (p != pEnd && kKept[static_cast<unsigned char>(*p)])
        ++p;
    return p;
}

} // namespace

void AssignCalendarText(std::string& out, std::string_view strText) {
    const SBeyondAscii beyond = BeyondAscii(strText);
    if (!beyond.bControls) {
        out.assign(strText);
    } else {
        // Runs of kept characters are copied at once, not a character at a time.
        out.clear();
        const char* p = strText.data();
        const char* const pEnd = p + strText.size();
        while (p != pEnd) {
            const char* pRun = NextDropped(p, pEnd);
            out.append(p, size_t(pRun - p));
            if (pRun == pEnd)
                break;
            if (*pRun == '\r') {
                out += '\n';
                if (pRun + 1 != pEnd && pRun[1] == '\n')
                    ++pRun;
            }
            p = pRun + 1;
        }
    }
    // libical folds only between whole characters: a byte that is no UTF-8
    // would keep a line from being folded at all. Such bytes become U+FFFD.
    // ASCII is UTF-8 throughout.
    if (beyond.bHigh)
        out = Utf8::Mended(out);
}

std::string CalendarText(std::string_view strText) {
    std::string out;
    AssignCalendarText(out, strText);
    return out;
}

} // namespace Ical
