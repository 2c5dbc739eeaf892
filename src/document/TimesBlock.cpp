#include "document/TimesBlock.h"

#include "document/HlxArchive.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>

namespace TimesBlock {

namespace {

// 8 marker bytes, 4 for the version and 4 for the length make 16.
constexpr size_t kHeaderSize = sizeof kMarker + 4 + 4;
constexpr int kMinutesPerDay = 24 * 60;

void PutLE32(std::vector<uint8_t>& out, uint32_t n) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(n >> (8 * i)));
}

// The bytes are put together by value, so neither the machine's byte order nor the alignment of p
// matters.
uint32_t GetLE32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

using Days = decltype(SMonthTimes::days);

// A day's figures lie in the data as they lie in memory: its periods (begin,
// end), then its break; the whole month's are copied at once.
static_assert(std::is_standard_layout_v<SDayTimes>);
static_assert(sizeof(SWorkPeriod) == 2 * sizeof(int32_t) && offsetof(SWorkPeriod, nEnd) == sizeof(int32_t));
static_assert(sizeof(SDayTimes) == 5 * sizeof(int32_t) && offsetof(SDayTimes, nBreak) == 4 * sizeof(int32_t));
static_assert(sizeof(Days) == std::tuple_size_v<Days> * sizeof(SDayTimes));

// Both directions walk the data in one order: the name, then each day's
// periods (begin, end) and its break, all figures in one run so that a load
// checks what is left once.
void ExchangeData(CHlxArchive& ar, std::string& strEmployee, Days& days) {
    using Figures = std::array<int32_t, sizeof(Days) / sizeof(int32_t)>;
    ar.Exchange(strEmployee);
    Figures figures = ar.IsStoring() ? std::bit_cast<Figures>(days) : Figures{};
    ar.Exchange(figures);
    if (ar.IsLoading())
        days = std::bit_cast<Days>(figures);
}

// Empty, or from 0 to nMax: one comparison, -1 becoming 0 and every other
// negative figure a large one.
bool InRange(int n, int nMax) {
    return static_cast<uint32_t>(n) + 1u <= static_cast<uint32_t>(nMax) + 1u;
}

// Every figure is looked at, without stopping at the first wrong one: a
// month's times are plausible nearly always, and a loop without branches is
// the faster way to find that.
bool Plausible(const Days& days) {
    bool bOk = true;
    for (const SDayTimes& d : days) {
        bOk &= InRange(d.nBreak, kMinutesPerDay);
        for (const SWorkPeriod& p : d.periods) {
            bOk &= InRange(p.nBegin, kMinutesPerDay - 1);
            bOk &= InRange(p.nEnd, kMinutesPerDay);
        }
    }
    return bOk;
}

} // namespace

void Store(const SMonthTimes& times, CHlxArchive& ar) {
    if (times.IsEmpty())
        return;
    CMemorySink data;
    CHlxArchive dataAr(data);
    std::string strEmployee = times.strEmployee;
    Days days = times.days;
    ExchangeData(dataAr, strEmployee, days);

    std::vector<uint8_t> header(std::begin(kMarker), std::end(kMarker));
    PutLE32(header, static_cast<uint32_t>(kVersion));
    PutLE32(header, static_cast<uint32_t>(data.Bytes().size()));
    ar.PutBytes(header);
    ar.PutBytes(data.Bytes());
}

ELoad Load(std::span<const uint8_t> rest, SMonthTimes& times) {
    const size_t nMarker = std::min(rest.size(), sizeof kMarker);
    // Foreign bytes after the last item stay ignored, as they always were; a
    // marker cut short is a block cut short.
    if (nMarker == 0 || std::memcmp(rest.data(), kMarker, nMarker) != 0)
        return ELoad::Absent;
    if (rest.size() < kHeaderSize)
        return ELoad::Damaged;
    const uint32_t nVersion = GetLE32(rest.data() + sizeof kMarker);
    const uint32_t nLength = GetLE32(rest.data() + sizeof kMarker + 4);
    if (nVersion != static_cast<uint32_t>(kVersion) || nLength > rest.size() - kHeaderSize)
        return ELoad::Damaged;

    // Read straight into place, where a reused month keeps the name's room.
    CHlxArchive ar(rest.subspan(kHeaderSize, nLength));
    ExchangeData(ar, times.strEmployee, times.days);
    if (!ar.Ok() || ar.Position() != nLength || !Plausible(times.days)) {
        times.strEmployee.clear();
        times.days.fill(SDayTimes{});
        return ELoad::Damaged;
    }
    return ELoad::Loaded;
}

} // namespace TimesBlock
