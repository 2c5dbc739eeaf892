#pragma once

#include "surcharge/DaySurcharge.h"
#include "worktime/WorkTimes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// A time sheet repeats a few shifts. Where the clock keeps one offset from
// the day before a day to the day after the next, a day's figures depend only
// on its times and on the classes of the days its work touches: its elapsed
// minutes, break and first begin and last end (from its midnight), and what
// it counts in each rule. Each such day is remembered and serves the next day
// of the same shift among days of the same classes, in every month of a folder.
class CKnownShifts {
  public:
    struct SKey {
        uint64_t nTimes = 0;   // both periods' begin and end and the break as entered, 12 bits each
        uint64_t nClasses = 0; // the classes of the day before to the day after the next, 16 bits each
        bool operator==(const SKey&) const = default;
    };
    struct SShift {
        int nElapsed = 0;
        int nBreak = 0;
        int nWorked = 0;
        int64_t nFirstBegin = 0; // after the day's midnight, in real minutes
        int64_t nLastEnd = 0;
        bool bCounts = false; // some rule has a minute; else no values are kept
    };

    explicit CKnownShifts(size_t nRules);

    // Begins a month: a shift one of its days found is not replaced before the month is counted.
    void NextMonth() { ++m_nMonth; }
    // False for times no shift is kept for.
    static bool MakeKey(const SDayTimes& times, const std::array<uint32_t, 4>& classes, SKey& key);
    // The shift remembered under key, or null; marked as found by this month.
    const SShift* Find(const SKey& key);
    // Remembers a counted day, unless both places of its key are taken by this month.
    void Remember(const SKey& key, const SShift& shift, const SDaySurcharge& counted);
    // Fills out as CDaySurchargeCounter::Count fills it for such a day.
    void Fill(const SShift& shift, int nDay, int nWeekday, SDaySurcharge& out) const;

  private:
    static size_t Place(const SKey& key);

    size_t m_nValues; // per shift: two per rule
    uint32_t m_nMonth = 1;
    // The keys apart from their figures: a lookup reads only them.
    std::vector<SKey> m_keys;
    std::vector<uint32_t> m_usedIn; // the month that last found or remembered it, or 0: free
    std::unique_ptr<SShift[]> m_pShifts;
    std::unique_ptr<int64_t[]> m_pValues; // written before read, like the shifts
};
