#pragma once

#include <cstdint>
#include <optional>

// German civil time by its own rules, so that a record made on a machine set
// to another zone counts the same hours. Times are minutes since 1970-01-01
// 00:00 UTC.
//
// Summer time runs from 01:00 UTC on the last Sunday of March to 01:00 UTC on
// the last Sunday of October since 1996, and to the last Sunday of September
// from 1981 to 1995; 1980 began on the first Sunday of April. Before 1980 the
// record knows no summer time: the summers of the war and post-war years are
// too far back for a month anyone still keeps.
namespace BerlinTime {

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int nYear, int nMonth, int nDay);
struct SCivilDate {
    int nYear = 1970;
    int nMonth = 1;
    int nDay = 1;
};
SCivilDate CivilFromDays(int64_t nDays);
// Whether the date exists (month 1..12, day within the month).
bool IsValidDate(int nYear, int nMonth, int nDay);

// 60 or 120: the offset of German time from UTC at that instant.
int OffsetMinutes(int64_t nUtcMinutes);

// The instant at local minute nMinute (0..1440, beyond 1439 meaning the next
// day) of the given date; the first occurrence when the clock shows it twice,
// nothing when it never shows it (the hour skipped in spring).
std::optional<int64_t> LocalToUtc(int nYear, int nMonth, int nDay, int nMinute);

// The UTC instants at which summer time begins and ends in that year; both
// zero for a year without it.
struct STransitions {
    int64_t nBeginUtc = 0;
    int64_t nEndUtc = 0;
};
STransitions TransitionsOf(int nYear);

// LocalToUtc for the clock times of one date, its midnight and its year's
// changes worked out once: a folder of years converts them by the ten
// thousand, a day at a time.
class CLocalDay {
  public:
    CLocalDay(int nYear, int nMonth, int nDay);
    std::optional<int64_t> ToUtc(int nMinute) const;
    const STransitions& Transitions() const { return m_transitions; }

  private:
    int64_t m_nLocalMidnight;
    STransitions m_transitions;
};

} // namespace BerlinTime
