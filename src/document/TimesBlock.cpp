#include "document/TimesBlock.h"

#include "document/HlxArchive.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <cstring>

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

// Both directions walk the data in one order: the name, then each day's
// periods (begin, end) and its break, all figures in one run so that a load
// checks what is left once.
void ExchangeData(CHlxArchive& ar, SMonthTimes& times) {
    ar.Exchange(times.strEmployee);
    constexpr size_t kPerDay = 2 * std::tuple_size_v<decltype(SDayTimes::periods)> + 1;
    std::array<int32_t, kPerDay * std::tuple_size_v<decltype(SMonthTimes::days)>> figures{};
    int32_t* pFigure = figures.data();
    for (const SDayTimes& day : times.days) {
        for (const SWorkPeriod& p : day.periods) {
            *pFigure++ = p.nBegin;
            *pFigure++ = p.nEnd;
        }
        *pFigure++ = day.nBreak;
    }
    ar.Exchange(figures);
    pFigure = figures.data();
    for (SDayTimes& day : times.days) {
        for (SWorkPeriod& p : day.periods) {
            p.nBegin = *pFigure++;
            p.nEnd = *pFigure++;
        }
        day.nBreak = *pFigure++;
    }
}

bool InRange(int n, int nMax) {
    return n == SWorkPeriod::kEmpty || (n >= 0 && n <= nMax);
}

bool Plausible(const SMonthTimes& times) {
    return std::all_of(times.days.begin(), times.days.end(), [](const SDayTimes& d) {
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
    SMonthTimes copy = times;
    ExchangeData(dataAr, copy);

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

    CHlxArchive ar(rest.subspan(kHeaderSize, nLength));
    SMonthTimes loaded;
    ExchangeData(ar, loaded);
    if (!ar.Ok() || ar.Position() != nLength || !Plausible(loaded))
        return ELoad::Damaged;
    times = std::move(loaded);
    return ELoad::Loaded;
}

} // namespace TimesBlock
