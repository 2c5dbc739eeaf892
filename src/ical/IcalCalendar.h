#pragma once

#include "worktime/BerlinTime.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Calendar files (iCalendar, RFC 5545) read through libical, with the times
// in German local time by the record's own rules (BerlinTime), whatever the
// machine's zone. Every refusal is German and names the event by its line and
// UID; a refused file yields no event at all.
namespace Ical {

// No roster comes near these; a larger file, or more events, is refused
// before libical parses it, so that a huge file cannot exhaust time or memory.
inline constexpr size_t kMaxCalendarBytes = 8u * 1024 * 1024;
inline constexpr size_t kMaxEvents = 10000;

// A month, and a run of whole months: nFrom to nTo inclusive.
struct SMonth {
    int nYear = 0;
    int nMonth = 0;
    auto operator<=>(const SMonth&) const = default;
};
struct SMonthSpan {
    SMonth from;
    SMonth to;
};
int MonthIndex(const SMonth& month); // year * 12 + month - 1
SMonth MonthOfIndex(int nIndex);

// One occurrence of an event. A timed one begins on nBeginMinute of its date
// (German time) and ends nEndMinute after that date's midnight (1440 and more:
// a later day). An all-day one covers nDays dates from its date.
struct SEvent {
    int nLine = 0; // of its BEGIN:VEVENT in the file
    std::string strUid;
    std::string strSummary; // as written, escapes resolved
    std::string strDescription;
    bool bAllDay = false;
    BerlinTime::SCivilDate date;
    int nDays = 1;
    int nBeginMinute = 0;
    int nEndMinute = 0;
    int64_t nBeginUtc = 0; // minutes since 1970, for ordering
};

// "Termin in Zeile 12 (UID abc@example)": how messages name an event.
std::string EventName(int nLine, std::string_view strUid);

class CCalendar {
  public:
    CCalendar();
    ~CCalendar();
    CCalendar(CCalendar&&) noexcept;
    CCalendar& operator=(CCalendar&&) noexcept;

    // Parses a whole calendar file. False with Error() for a file that is too
    // large, no calendar, holds too many events, or an event without a
    // usable start, end, zone or rule.
    bool Parse(std::string_view bytes);
    const std::string& Error() const { return m_strError; }

    // The months the calendar's own events take: from the first start to the
    // last start of a single event or of a recurrence with an end. Recurrences
    // without end run on to the last of these months, or a year from their
    // start when nothing else bounds them. Nothing for a calendar without events.
    bool OwnSpan(SMonthSpan& span) const;

    // Every occurrence beginning (German date) within the months, in order of
    // begin; cancelled events and excluded dates are left out. False with
    // Error() when an occurrence falls on a clock time the German clock skips,
    // or when the recurrences would give more than kMaxEvents occurrences.
    bool Expand(const SMonthSpan& span, std::vector<SEvent>& events);

    struct SImpl;

  private:
    std::unique_ptr<SImpl> m_pImpl;
    std::string m_strError;
};

// A calendar file read whole, at most kMaxCalendarBytes; false with a German
// message naming the file (too large, a folder, not a plain file, unreadable).
bool ReadCalendarFile(const std::string& path, std::string& bytes, std::string& strError);

} // namespace Ical
