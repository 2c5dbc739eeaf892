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

constexpr size_t kHeaderSize = sizeof kMarker + 4 + 4;
constexpr int kMinutesPerDay = 24 * 60;

void PutLE32(std::vector<uint8_t>& out, uint32_t n) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(n >> (8 * i)));
}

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

bool InRange(int n, int nMax) {
    return n == SWorkPeriod::kEmpty || (n >= 0 && n <= nMax);
}

bool Plausible(const Days& days) {
    return std::all_of(days.begin(), days.end(), [](const SDayTimes& d) {
        return InRange(d.nBreak, kMinutesPerDay) &&
               std::all_of(d.periods.begin(), d.periods.end(), [](const SWorkPeriod& p) {
                   return InRange(p.nBegin, kMinutesPerDay - 1) && InRange(p.nEnd, kMinutesPerDay);
               });
    });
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

    // The name goes straight into its place, whose room a reused month keeps.
    CHlxArchive ar(rest.subspan(kHeaderSize, nLength));
    Days days;
    ExchangeData(ar, times.strEmployee, days);
    if (!ar.Ok() || ar.Position() != nLength || !Plausible(days)) {
        times.strEmployee.clear();
        return ELoad::Damaged;
    }
    times.days = days;
    return ELoad::Loaded;
}

} // namespace TimesBlock
