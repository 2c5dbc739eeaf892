#include "surcharge/KnownShifts.h"

#include <algorithm>

namespace {

// Two places for each key: a folder's shifts and the classes of the days around them make a few hundred keys.
constexpr size_t kPlaces = 1024;

} // namespace

CKnownShifts::CKnownShifts(size_t nRules)
    : m_nValues(2 * nRules), m_shifts(kPlaces), m_values(kPlaces * 2 * nRules) {}

bool CKnownShifts::MakeKey(const SDayTimes& times, const std::array<uint32_t, 4>& classes, SKey& key) {
    key.times = {times.periods[0].nBegin, times.periods[0].nEnd, times.periods[1].nBegin, times.periods[1].nEnd,
                 times.nBreak};
    // Only the classes of the days its work may reach, from the day before:
    // a day shift is the same beside a Sunday as beside a Monday. A period
    // that ends at or before its begin runs into the next day; after it a
    // second period may run into the day after.
    const auto wraps = [](const SWorkPeriod& p) { return p.IsComplete() && p.nEnd <= p.nBegin; };
    const bool bSecond = times.periods[1].IsComplete();
    const size_t nReach = wraps(times.periods[0]) ? 1 + size_t(bSecond) : size_t(wraps(times.periods[1]));
    key.nClasses = 0;
    for (size_t i = 0; i < classes.size(); ++i) {
        const uint32_t nClass = i <= nReach + 1 ? classes[i] : UINT16_MAX;
        if (nClass > UINT16_MAX)
            return false;
        key.nClasses = key.nClasses << 16 | nClass;
    }
    return true;
}

size_t CKnownShifts::Place(const SKey& key) const {
    const uint64_t nTimes = uint64_t(uint32_t(key.times[0]) | uint32_t(key.times[1]) << 11) ^
                            uint64_t(uint32_t(key.times[2]) | uint32_t(key.times[3]) << 11) << 22 ^
                            uint64_t(uint32_t(key.times[4])) << 44;
    const uint64_t h = (nTimes * 0x9E3779B97F4A7C15ull ^ key.nClasses) * 0xC2B2AE3D27D4EB4Full;
    return size_t(h >> 40) % kPlaces & ~size_t(1);
}

const CKnownShifts::SShift* CKnownShifts::Find(const SKey& key) {
    const size_t nPlace = Place(key);
    for (size_t i = nPlace; i < nPlace + 2; ++i) {
        SShift& shift = m_shifts[i];
        if (shift.nUsedIn != 0 && shift.key == key) {
            shift.nUsedIn = m_nMonth;
            return &shift;
        }
    }
    return nullptr;
}

void CKnownShifts::Remember(const SShift& shift, const SDaySurcharge& counted) {
    // Of the key's two places the free one, else the one this month has not taken.
    size_t nPlace = Place(shift.key);
    if (m_shifts[nPlace].nUsedIn != 0 && m_shifts[nPlace + 1].nUsedIn != m_nMonth)
        ++nPlace;
    SShift& known = m_shifts[nPlace];
    if (known.nUsedIn == m_nMonth)
        return;
    known = shift;
    known.nUsedIn = m_nMonth;
    known.bCounts = counted.RuleCount() != 0;
    if (known.bCounts)
        std::copy(counted.values.begin(), counted.values.end(), m_values.begin() + int64_t(nPlace * m_nValues));
}

void CKnownShifts::Fill(const SShift& shift, int nDay, int nWeekday, SDaySurcharge& out) const {
    out.strClass.clear();
    out.bWithoutTimes = false;
    out.strError.clear();
    out.nDay = nDay;
    out.nWeekday = nWeekday;
    if (!shift.bCounts) {
        out.values.clear();
        out.nWorked = 1;
        out.nElapsed = 1;
        return;
    }
    out.nElapsed = shift.nElapsed;
    out.nWorked = shift.nWorked;
    const size_t nPlace = size_t(&shift - m_shifts.data());
    out.values.Assign(m_values.data() + nPlace * m_nValues, m_nValues);
}
