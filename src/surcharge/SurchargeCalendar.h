#pragma once

#include "holidays/States.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Which days around a month are Sundays and public holidays, and why: a day
// of the month is a holiday when its mark is ticked or when the chosen state
// keeps it; the days after the month (a night of 31 December runs into
// 1 January) know only the state's.
class CSurchargeCalendar {
  public:
    CSurchargeCalendar(int nYear, int nMonth, const std::array<bool, 31>& marks, std::optional<EState> state);
    // With the state's holidays already known (StateHolidayDays).
    CSurchargeCalendar(int nYear, int nMonth, const std::array<bool, 31>& marks, std::optional<EState> state,
                       std::vector<int64_t> stateHolidays);
    // With the state's holidays kept elsewhere, by reference until the calendar is gone.
    CSurchargeCalendar(int nYear, int nMonth, const std::array<bool, 31>& marks, std::optional<EState> state,
                       const std::vector<int64_t>* pStateHolidays);
    CSurchargeCalendar(const CSurchargeCalendar&) = delete;
    CSurchargeCalendar& operator=(const CSurchargeCalendar&) = delete;

    struct SDay {
        int nMonth = 1;
        int nDay = 1;
        int nWeekday = 0; // 0 Sunday
        bool bMarked = false;
        bool bStateHoliday = false;
        bool IsHoliday() const { return bMarked || bStateHoliday; }
    };
    // nDays: days since 1970-01-01.
    SDay Day(int64_t nDays) const;
    // The days from nFirst on, one after the other, as Day gives each.
    void Days(int64_t nFirst, std::span<SDay> days) const;
    std::optional<EState> State() const { return m_state; }

  private:
    int m_nYear;
    int m_nMonth;
    std::array<bool, 31> m_marks;
    std::optional<EState> m_state;
    std::vector<int64_t> m_ownHolidays;
    const std::vector<int64_t>* m_pStateHolidays = &m_ownHolidays; // days since 1970, ascending
};

// The state's holidays a month's calendar knows, as days since 1970, ascending:
// those of the month's year, and for December those of the next.
std::vector<int64_t> StateHolidayDays(int nYear, int nMonth, EState state);

// "Sonntag, Feiertag (Bayern)": why a day counts, or "Werktag".
std::string DayClassText(const CSurchargeCalendar::SDay& day, std::optional<EState> state);
