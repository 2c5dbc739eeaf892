#include "surcharge/KnownShifts.h"

#include <algorithm>

namespace {

// Two places for each key: a folder's shifts and the classes of the days around them make a few hundred keys.
constexpr size_t kPlaces = 1024;

} // namespace

CKnownShifts::CKnownShifts(size_t nRules)
    : m_nValues(2 * nRules), m_keys(kPlaces), m_usedIn(kPlaces, 0),
      m_pShifts(std::make_unique_for_overwrite<SShift[]>(kPlaces)),
      m_pValues(std::make_unique_for_overwrite<int64_t[]>(kPlaces * 2 * nRules)) {}

bool CKnownShifts::MakeKey(const SDayTimes& times, const std::array<uint32_t, 4>& classes, SKey& key) {
    key.nTimes = 0;
    for (const int n : {times.periods[0].nBegin, times.periods[0].nEnd, times.periods[1].nBegin, times.periods[1].nEnd,
                        times.nBreak}) {
        if (n < -1 || n > 4094)
            return false;
        key.nTimes = key.nTimes << 12 | uint64_t(n + 1);
    }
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

size_t CKnownShifts::Place(const SKey& key) {
    const uint64_t h = (key.nTimes * 0x9E3779B97F4A7C15ull ^ key.nClasses) * 0xC2B2AE3D27D4EB4Full;
    return size_t(h >> 40) % kPlaces & ~size_t(1);
}

const CKnownShifts::SShift* CKnownShifts::Find(const SKey& key) {
    const size_t nPlace = Place(key);
    for (size_t i = nPlace; i < nPlace + 2; ++i)
        if (m_usedIn[i] != 0 && m_keys[i] == key) {
            m_usedIn[i] = m_nMonth;
            return &m_pShifts[i];
        }
    return nullptr;
}

void CKnownShifts::Remember(const SKey& key, const SShift& shift, const SDaySurcharge& counted) {
    // Of the key's two places the free one, else the one this month has not found.
    size_t nPlace = Place(key);
    if (m_usedIn[nPlace] != 0 && m_usedIn[nPlace + 1] != m_nMonth)
        ++nPlace;
    if (m_usedIn[nPlace] == m_nMonth)
        return;
    m_keys[nPlace] = key;
    m_usedIn[nPlace] = m_nMonth;
    SShift& known = m_pShifts[nPlace];
    known = shift;
    known.bCounts = counted.RuleCount() != 0;
    if (known.bCounts)
        std::copy(counted.values.begin(), counted.values.end(), m_pValues.get() + nPlace * m_nValues);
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
    out.values.Assign(m_pValues.get() + size_t(&shift - m_pShifts.get()) * m_nValues, m_nValues);
}
