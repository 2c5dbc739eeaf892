#include "holidays/Holidays.h"

#include "calendar/DateText.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace {

using StateSet = uint32_t;

constexpr StateSet Bit(EState e) {
    return StateSet(1) << static_cast<int>(e);
}
template <class... T> constexpr StateSet Set(T... states) {
    return (Bit(states) | ...);
}

constexpr StateSet kAll = (StateSet(1) << kStateCount) - 1;
constexpr StateSet kEast = Set(EState::BB, EState::MV, EState::SN, EState::ST, EState::TH);
constexpr StateSet kNorth = Set(EState::HB, EState::HH, EState::NI, EState::SH);

enum class EKind {
    kFixed,         // nMonth, nDay
    kEaster,        // nOffset days from Easter Sunday
    kRepentanceDay, // the Wednesday before 23 November
};

struct SRule {
    EKind eKind;
    int nMonth;
    int nDay;
    int nOffset;
    std::string_view strName;
    StateSet states;
    int nFirstYear;
    int nLastYear;
};

constexpr int kAlways0 = kFirstHolidayYear;
constexpr int kAlways1 = kLastHolidayYear;

constexpr SRule Fixed(int nMonth, int nDay, std::string_view strName, StateSet states, int nFirst = kAlways0,
                      int nLast = kAlways1) {
    return {EKind::kFixed, nMonth, nDay, 0, strName, states, nFirst, nLast};
}
constexpr SRule Easter(int nOffset, std::string_view strName, StateSet states) {
    return {EKind::kEaster, 0, 0, nOffset, strName, states, kAlways0, kAlways1};
}

// Every holiday with the states and years in which it is a statewide public
// holiday. A holiday whose states change over the years has one line per
// span, never two lines for the same state and year.
constexpr SRule kRules[] = {
    Fixed(1, 1, "Neujahr", kAll),
    Fixed(1, 6, "Heilige Drei Könige", Set(EState::BW, EState::BY, EState::ST)),
    Fixed(3, 8, "Internationaler Frauentag", Set(EState::BE), 2019),
    Fixed(3, 8, "Internationaler Frauentag", Set(EState::MV), 2023),
    Easter(-2, "Karfreitag", kAll),
    Easter(0, "Ostersonntag", Set(EState::BB)),
    Easter(1, "Ostermontag", kAll),
    Fixed(5, 1, "Tag der Arbeit", kAll),
    Easter(39, "Christi Himmelfahrt", kAll),
    Easter(49, "Pfingstsonntag", Set(EState::BB)),
    Easter(50, "Pfingstmontag", kAll),
    // In Saxony and Thuringia only in some municipalities.
    Easter(60, "Fronleichnam", Set(EState::BW, EState::BY, EState::HE, EState::NW, EState::RP, EState::SL)),
    // In Bavaria only in the mainly Catholic municipalities.
    Fixed(8, 15, "Mariä Himmelfahrt", Set(EState::SL)),
    Fixed(9, 20, "Weltkindertag", Set(EState::TH), 2019),
    Fixed(10, 3, "Tag der Deutschen Einheit", kAll),
    Fixed(10, 31, "Reformationstag", kEast),
    // Everywhere once, for the 500th anniversary; the four northern states kept it.
    Fixed(10, 31, "Reformationstag", kNorth, 2017),
    Fixed(10, 31, "Reformationstag", kAll & ~kEast & ~kNorth, 2017, 2017),
    Fixed(11, 1, "Allerheiligen", Set(EState::BW, EState::BY, EState::NW, EState::RP, EState::SL)),
    {EKind::kRepentanceDay, 0, 0, 0, "Buß- und Bettag", Set(EState::SN), kAlways0, kAlways1},
    Fixed(12, 25, "1. Weihnachtstag", kAll),
    Fixed(12, 26, "2. Weihnachtstag", kAll),
};

// Holidays a state declared for one year only, for an anniversary.
struct SOnce {
    SDate date;
    std::string_view strName;
    StateSet states;
};
constexpr SOnce kOnce[] = {
    // The 75th and the 80th anniversary of the end of the war in Europe.
    {{2020, 5, 8}, "Tag der Befreiung", Set(EState::BE)},
    {{2025, 5, 8}, "Tag der Befreiung", Set(EState::BE)},
    // The 75th anniversary of the uprising of 17 June 1953.
    {{2028, 6, 17}, "Jahrestag des Volksaufstands vom 17. Juni 1953", Set(EState::BE)},
};

// By day numbers: Corpus Christi lies 60 days after Easter, and a folder of
// years asks for every year's holidays.
SDate AddDays(SDate date, int nDays) {
    using namespace std::chrono;
    const year_month_day ymd{sys_days{year{date.nYear} / month{unsigned(date.nMonth)} / day{unsigned(date.nDay)}} +
                             days{nDays}};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

SDate DateOf(const SRule& rule, int nYear) {
    switch (rule.eKind) {
    case EKind::kFixed:
        return {nYear, rule.nMonth, rule.nDay};
    case EKind::kEaster:
        return AddDays(EasterSunday(nYear), rule.nOffset);
    case EKind::kRepentanceDay:
        break;
    }
    // The Wednesday among 16 to 22 November.
    int nDay = 16;
    while (DayOfWeek(nYear, 11, nDay) != 3)
        ++nDay;
    return {nYear, 11, nDay};
}

} // namespace

// The anonymous Gregorian algorithm (Meeus, Jones, Butcher).
SDate EasterSunday(int nYear) {
    const int a = nYear % 19;
    const int b = nYear / 100;
    const int c = nYear % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int nMonth = (h + l - 7 * m + 114) / 31;
    const int nDay = (h + l - 7 * m + 114) % 31 + 1;
    return {nYear, nMonth, nDay};
}

namespace {

// nMonth 0: the whole year. Each holiday goes in after those of its date and
// before later ones, as a stable sort would place it: a month wants a few of
// the year's, neither the others nor a sort's buffer.
std::vector<SHoliday> HolidaysOf(int nYear, int nMonth, EState eState) {
    std::vector<SHoliday> holidays;
    if (nYear < kFirstHolidayYear || nYear > kLastHolidayYear)
        return holidays;
    if (nMonth == 0)
        holidays.reserve(std::size(kRules) + std::size(kOnce));
    const auto add = [&](const SHoliday& h) {
        if (nMonth != 0 && h.date.nMonth != nMonth)
            return;
        const auto at = std::upper_bound(holidays.begin(), holidays.end(), h,
                                         [](const SHoliday& a, const SHoliday& b) { return a.date < b.date; });
        holidays.insert(at, h);
    };
    for (const SRule& rule : kRules) {
        if ((rule.states & Bit(eState)) && nYear >= rule.nFirstYear && nYear <= rule.nLastYear)
            add({DateOf(rule, nYear), rule.strName});
    }
    for (const SOnce& once : kOnce) {
        if ((once.states & Bit(eState)) && once.date.nYear == nYear)
            add({once.date, once.strName});
    }
    return holidays;
}

} // namespace

std::vector<SHoliday> PublicHolidays(int nYear, EState eState) {
    return HolidaysOf(nYear, 0, eState);
}

std::vector<SHoliday> PublicHolidaysOfMonth(int nYear, int nMonth, EState eState) {
    return HolidaysOf(nYear, nMonth, eState);
}
