#pragma once

#include <memory>
#include <string>
#include <string_view>

// A calendar file written through libical: events with dates or with German
// local times (Europe/Berlin, described by a VTIMEZONE of the record's own
// rules). Texts are escaped and lines folded by libical; control characters
// a TEXT value may not hold (C0 but the tab, and DEL) are dropped first.
namespace Ical {

// The last year libical writes: it takes every later time for none.
inline constexpr int kLastWritableYear = 3000;

struct SStamp {
    int nYear, nMonth, nDay, nHour, nMinute, nSecond; // UTC
    bool operator==(const SStamp&) const = default;
};
struct SLocalTime {
    int nYear, nMonth, nDay, nMinute; // nMinute of that day, German time
};

class CCalendarWriter {
  public:
    explicit CCalendarWriter(std::string_view strProdId);
    ~CCalendarWriter();
    CCalendarWriter(const CCalendarWriter&) = delete;
    CCalendarWriter& operator=(const CCalendarWriter&) = delete;

    // German time as the calendar is to apply it in nYear. The file holds
    // its zones before every event.
    void AddGermanZone(int nYear);
    // dtend is exclusive.
    void AddAllDay(std::string_view strUid, const SStamp& stamp, const SLocalTime& first, const SLocalTime& after,
                   std::string_view strSummary, std::string_view strDescription);
    void AddTimed(std::string_view strUid, const SStamp& stamp, const SLocalTime& begin, const SLocalTime& end,
                  std::string_view strSummary, std::string_view strDescription);
    // The file, CRLF line ends.
    std::string Text() const;

  private:
    struct SImpl;
    std::unique_ptr<SImpl> m_pImpl;
};

} // namespace Ical
