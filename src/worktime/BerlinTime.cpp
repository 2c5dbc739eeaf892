#include "worktime/BerlinTime.h"

#include <array>
#include <chrono>

namespace BerlinTime {

namespace {

using namespace std::chrono;

constexpr int kMinutesPerDay = 24 * 60;

int64_t LastSundayUtc(int nYear, unsigned nMonth, int nMinuteUtc) {
    const sys_days last{year{nYear} / month{nMonth} / Sunday[std::chrono::last]};
    return int64_t(last.time_since_epoch().count()) * kMinutesPerDay + nMinuteUtc;
}

int64_t FirstSundayUtc(int nYear, unsigned nMonth, int nMinuteUtc) {
    const sys_days first{year{nYear} / month{nMonth} / Sunday[1]};
    return int64_t(first.time_since_epoch().count()) * kMinutesPerDay + nMinuteUtc;
}

int YearOfUtc(int64_t nUtcMinutes) {
    // Floor division: instants before 1970 are negative.
    int64_t nDays = nUtcMinutes / kMinutesPerDay;
    if (nUtcMinutes % kMinutesPerDay < 0)
        --nDays;
    const year_month_day ymd{sys_days{days{nDays}}};
    return int(ymd.year());
}

} // namespace

int64_t DaysFromCivil(int nYear, int nMonth, int nDay) {
    const sys_days d{year{nYear} / month{unsigned(nMonth)} / day{unsigned(nDay)}};
    return d.time_since_epoch().count();
}

SCivilDate CivilFromDays(int64_t nDays) {
    const year_month_day ymd{sys_days{days{nDays}}};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

bool IsValidDate(int nYear, int nMonth, int nDay) {
    if (nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > 31)
        return false;
    return (year{nYear} / month{unsigned(nMonth)} / day{unsigned(nDay)}).ok();
}

namespace {

STransitions ComputeTransitions(int nYear) {
    if (nYear < 1980)
        return {};
    const int64_t nBegin = nYear == 1980 ? FirstSundayUtc(nYear, 4, 60) : LastSundayUtc(nYear, 3, 60);
    const int64_t nEnd = nYear <= 1995 ? LastSundayUtc(nYear, 9, 60) : LastSundayUtc(nYear, 10, 60);
    return {nBegin, nEnd};
}

// Every clock time of every day a folder of months holds asks for its year's
// transitions several times: those of the years anyone keeps are worked out once.
constexpr int kFirstTabledYear = 1980;
constexpr int kLastTabledYear = 2199;

} // namespace

STransitions TransitionsOf(int nYear) {
    static const auto s_table = [] {
        std::array<STransitions, kLastTabledYear - kFirstTabledYear + 1> table{};
        for (size_t i = 0; i < table.size(); ++i)
            table[i] = ComputeTransitions(kFirstTabledYear + int(i));
        return table;
    }();
    if (nYear >= kFirstTabledYear && nYear <= kLastTabledYear)
        return s_table[size_t(nYear - kFirstTabledYear)];
    return ComputeTransitions(nYear);
}

int OffsetMinutes(int64_t nUtcMinutes) {
    const STransitions t = TransitionsOf(YearOfUtc(nUtcMinutes));
    return t.nBeginUtc <= nUtcMinutes && nUtcMinutes < t.nEndUtc ? 120 : 60;
}

std::optional<int64_t> LocalToUtc(int nYear, int nMonth, int nDay, int nMinute) {
    return CLocalDay(nYear, nMonth, nDay).ToUtc(nMinute);
}

CLocalDay::CLocalDay(int nYear, int nMonth, int nDay)
    : m_nLocalMidnight(DaysFromCivil(nYear, nMonth, nDay) * kMinutesPerDay), m_transitions(TransitionsOf(nYear)) {}

std::optional<int64_t> CLocalDay::ToUtc(int nMinute) const {
    const int64_t nLocal = m_nLocalMidnight + nMinute;
    // Every clock time of a folder of years comes through here. The changes
    // lie in spring and autumn, so a moment within a few days of its date's
    // year is summer time by that year's changes exactly when it is by its
    // own year's: the year of the date serves, without working out the
    // year of each instant.
    const bool bNearItsYear = nMinute >= -kMinutesPerDay && nMinute <= 4 * kMinutesPerDay;
    const auto offsetAt = [&](int64_t nUtc) {
        if (!bNearItsYear)
            return OffsetMinutes(nUtc);
        return m_transitions.nBeginUtc <= nUtc && nUtc < m_transitions.nEndUtc ? 120 : 60;
    };
    // Summer time first: of a doubled hour it is the earlier instant.
    for (const int nOffset : {120, 60}) {
        const int64_t nUtc = nLocal - nOffset;
        if (offsetAt(nUtc) == nOffset)
            return nUtc;
    }
    return std::nullopt;
}

} // namespace BerlinTime
