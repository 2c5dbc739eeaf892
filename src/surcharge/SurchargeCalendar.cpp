/*
 * Tells for a day number whether it is a Sunday, a ticked day of the calendar's month or a holiday
 * of the chosen state, and puts the reasons into words. The constructors differ in where the
 * state's holiday list comes from; lookups go through one pointer, to the calendar's own list or
 * to one kept by the caller. Day answers for a single day, Days fills a run of them with the same
 * results for less work per day.
 */
#include "surcharge/SurchargeCalendar.h"

#include "holidays/Holidays.h"
#include "worktime/BerlinTime.h"

#include <algorithm>

CSurchargeCalendar::CSurchargeCalendar(int nYear, int nMonth, const std::array<bool, 31>& marks,
                                       std::optional<EState> state)
    : CSurchargeCalendar(nYear, nMonth, marks, state,
                         state ? StateHolidayDays(nYear, nMonth, *state) : std::vector<int64_t>{}) {}

CSurchargeCalendar::CSurchargeCalendar(int nYear, int nMonth, const std::array<bool, 31>& marks,
                                       std::optional<EState> state, std::vector<int64_t> stateHolidays)
    : m_nYear(nYear), m_nMonth(nMonth), m_marks(marks), m_state(state),
      m_ownHolidays(state ? std::move(stateHolidays) : std::vector<int64_t>{}) {}

// Without a state, or with a null list, the pointer keeps its default, the calendar's own empty
// list, so lookups need no null check.
CSurchargeCalendar::CSurchargeCalendar(int nYear, int nMonth, const std::array<bool, 31>& marks,
                                       std::optional<EState> state, const std::vector<int64_t>* pStateHolidays)
    : m_nYear(nYear), m_nMonth(nMonth), m_marks(marks), m_state(state) {
    if (state && pStateHolidays)
        m_pStateHolidays = pStateHolidays;
}

std::vector<int64_t> StateHolidayDays(int nYear, int nMonth, EState state) {
    std::vector<int64_t> days;
    // A month's last night ends in the next year at most, and only December's nights reach into it.
    for (int y = nYear; y <= nYear + (nMonth == 12 ? 1 : 0); ++y)
        for (const SHoliday& h : PublicHolidays(y, state))
            days.push_back(BerlinTime::DaysFromCivil(h.date.nYear, h.date.nMonth, h.date.nDay));
    return days;
}

CSurchargeCalendar::SDay CSurchargeCalendar::Day(int64_t nDays) const {
    const BerlinTime::SCivilDate date = BerlinTime::CivilFromDays(nDays);
    SDay day;
    day.nMonth = date.nMonth;
    day.nDay = date.nDay;
    // The second modulo keeps days before 1970 in range: for -5, (-5 + 4) % 7 is -1, and adding 7
    // gives 6, a Saturday.
    day.nWeekday = int(((nDays + 4) % 7 + 7) % 7); // 1970-01-01 was a Thursday
    if (date.nYear == m_nYear && date.nMonth == m_nMonth)
        day.bMarked = m_marks[size_t(date.nDay - 1)];
    day.bStateHoliday = std::binary_search(m_pStateHolidays->begin(), m_pStateHolidays->end(), nDays);
    return day;
}

void CSurchargeCalendar::Days(int64_t nFirst, std::span<SDay> days) const {
    if (days.empty())
        return;
    BerlinTime::SCivilDate date = BerlinTime::CivilFromDays(nFirst);
    int nWeekday = int(((nFirst + 4) % 7 + 7) % 7); // 1970-01-01 was a Thursday
    // Which of the days are the state's holidays, marked in one pass over them.
    const std::vector<int64_t>& holidays = *m_pStateHolidays;
    // One bit for each of the first 64 days. The range test below also keeps the shift under 64,
    // beyond which it would be undefined; later days fall back to the binary search.
    constexpr size_t kMarked = 64;
    uint64_t nStateHolidays = 0;
    for (const int64_t nHoliday : holidays)
        if (nHoliday >= nFirst && nHoliday - nFirst < int64_t(kMarked))
            nStateHolidays |= uint64_t(1) << (nHoliday - nFirst);
    for (size_t i = 0; i < days.size(); ++i) {
        SDay& day = days[i];
        day = SDay{};
        day.nMonth = date.nMonth;
        day.nDay = date.nDay;
        day.nWeekday = nWeekday;
        if (date.nYear == m_nYear && date.nMonth == m_nMonth)
            day.bMarked = m_marks[size_t(date.nDay - 1)];
        day.bStateHoliday = i < kMarked ? (nStateHolidays >> i & 1) != 0
                                        : std::binary_search(holidays.begin(), holidays.end(), nFirst + int64_t(i));
        nWeekday = nWeekday == 6 ? 0 : nWeekday + 1;
        // The date is checked only from the 28th on, as each month has 28 days. After 28 February
        // comes the 29th in 2024, but 1 March in 2023.
        if (date.nDay < 28 || BerlinTime::IsValidDate(date.nYear, date.nMonth, date.nDay + 1))
            ++date.nDay;
        else
            date = date.nMonth == 12 ? BerlinTime::SCivilDate{date.nYear + 1, 1, 1}
                                     : BerlinTime::SCivilDate{date.nYear, date.nMonth + 1, 1};
    }
}

std::string DayClassText(const CSurchargeCalendar::SDay& day, std::optional<EState> state) {
    std::string text;
    const auto add = [&text](std::string_view part) {
        if (!text.empty())
            text += ", ";
        text += part;
    };
    if (day.nWeekday == 0)
        add("Sonntag");
    if (day.bStateHoliday && state)
        add("Feiertag (" + std::string(StateInfo(*state).strName) + ")");
    if (day.bMarked)
        add("Feiertag (markiert)");
    // Added by date alone, whether or not a rule names these days.
    if (day.nMonth == 12 && (day.nDay == 24 || day.nDay == 31))
        add(day.nDay == 24 ? "24.12. ab 14 Uhr" : "31.12. ab 14 Uhr");
    return text.empty() ? "Werktag" : text;
}
