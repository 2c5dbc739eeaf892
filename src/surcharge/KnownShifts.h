#pragma once

#include "surcharge/DaySurcharge.h"
#include "worktime/WorkTimes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// A time sheet repeats a few shifts. Where the clock keeps one offset from
// the day before a day to the day after the next, a day's figures depend only
// on its times and on the classes of those four days: its elapsed minutes,
// break and first begin and last end (from its midnight), and what it counts
// in each rule. Each such day is remembered and serves the next day of the
// same shift among days of the same classes, in every month of a folder.
class CKnownShifts {
  public:
    struct SKey {
        std::array<int32_t, 5> times{}; // both periods' begin and end, the break as entered
        uint64_t nClasses = 0;          // the four days' classes, 16 bits each
        bool operator==(const SKey&) const = default;
    };
    struct SShift {
        SKey key;
        uint32_t nUsedIn = 0; // the month that last took it, or 0: free
        int nElapsed = 0;
        int nBreak = 0;
        int nWorked = 0;
        int64_t nFirstBegin = 0; // after the day's midnight, in real minutes
        int64_t nLastEnd = 0;
        bool bCounts = false; // some rule has a minute; else the values are not kept
    };

    explicit CKnownShifts(size_t nRules);

    // Begins a month: a shift one of its days took is not replaced before the month is counted.
    void NextMonth() { ++m_nMonth; }
    static bool MakeKey(const SDayTimes& times, const std::array<uint32_t, 4>& classes, SKey& key);
    // The shift remembered under key, or null; marked as taken by this month.
    const SShift* Find(const SKey& key);
    // Remembers a counted day, unless its place is taken by this month.
    void Remember(const SShift& shift, const SDaySurcharge& counted);
    // Fills out as CDaySurchargeCounter::Count fills it for such a day.
    void Fill(const SShift& shift, int nDay, int nWeekday, SDaySurcharge& out) const;

  private:
    size_t Place(const SKey& key) const;

    size_t m_nValues; // per shift: two per rule
    uint32_t m_nMonth = 1;
    std::vector<SShift> m_shifts;
    std::vector<int64_t> m_values;
};
