/*
 * Builds a month's working-time record from clock times, form hours and shift texts, and supplies
 * the German names and text forms used to show it. BuildMonthRecord walks the days in date order,
 * because each day's evaluation is checked against the day stored just before it. Accepted days
 * add to the worked sum, refused ones add a message, and days with form hours but no times are
 * tallied apart for UntimedDaysText to report.
 */
#include "worktime/MonthRecord.h"

#include "worktime/BerlinTime.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr std::array<std::string_view, 7> kWeekdays{"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                                    "Donnerstag", "Freitag", "Samstag"};
constexpr std::array<std::string_view, 7> kWeekdaysShort{"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
constexpr std::array<std::string_view, 12> kMonths{"Januar",    "Februar", "März",     "April",
                                                   "Mai",       "Juni",    "Juli",     "August",
                                                   "September", "Oktober", "November", "Dezember"};

std::string Trimmed(const std::string& s) {
    const size_t nFirst = s.find_first_not_of(" \t");
    if (nFirst == std::string::npos)
        return {};
    // The last search cannot fail here, since a character other than blank or tab was already
    // found.
    return s.substr(nFirst, s.find_last_not_of(" \t") - nFirst + 1);
}

} // namespace

// Out-of-range numbers give an empty view; other results point into static text, so they never
// dangle.
std::string_view WorkWeekdayName(int nDayOfWeek) {
    return nDayOfWeek >= 0 && nDayOfWeek < 7 ? kWeekdays[size_t(nDayOfWeek)] : std::string_view();
}

std::string_view WorkWeekdayShort(int nDayOfWeek) {
    return nDayOfWeek >= 0 && nDayOfWeek < 7 ? kWeekdaysShort[size_t(nDayOfWeek)] : std::string_view();
}

std::string_view WorkMonthName(int nMonth) {
    return nMonth >= 1 && nMonth <= 12 ? kMonths[size_t(nMonth - 1)] : std::string_view();
}

std::string IsoDate(int nYear, int nMonth, int nDay) {
    char buf[16];
    // The remainders bound each number's width, so the text fits the buffer whatever the
    // arguments.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", nYear % 10000, nMonth % 100, nDay % 100);
    return buf;
}

std::string DurationText(int64_t nMinutes) {
    const bool bNegative = nMinutes < 0;
    // Negating in unsigned arithmetic stays defined even for the smallest int64_t; -65 becomes 65
    // and prints as "-1:05".
    const uint64_t n = bNegative ? 0 - uint64_t(nMinutes) : uint64_t(nMinutes);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%llu:%02llu", bNegative ? "-" : "",
                  static_cast<unsigned long long>(n / 60), static_cast<unsigned long long>(n % 60));
    return buf;
}

std::string UntimedDaysText(const SMonthRecord& record) {
    if (record.nUntimedDays == 0)
        return {};
    return "Nicht in der Summe: " +
           (record.nUntimedDays == 1 ? std::string("1 Tag ") : std::to_string(record.nUntimedDays) + " Tage ") +
           kUntimedDay + " mit " + DurationText(record.nUntimedMinutes) + " Stunden laut Formular.";
}

SMonthRecord BuildMonthRecord(int nYear, int nMonth, const SMonthTimes& times,
                              const std::array<int32_t, SMonthTimes::kDays>& hours,
                              const std::array<int32_t, SMonthTimes::kDays>& minutes,
                              const std::array<std::string, SMonthTimes::kDays>& shifts) {
    SMonthRecord record;
    record.strEmployee = times.strEmployee;
    // Without a valid month the record keeps year 0 and carries the employee alone, with no days
    // and no errors.
    if (!BerlinTime::IsValidDate(nYear, nMonth, 1))
        return record;
    record.nYear = nYear;
    record.nMonth = nMonth;
    record.days.reserve(SMonthTimes::kDays);
    // Stops at the first date that does not exist, so days.size() ends as the month's length,
    // which the closing loop starts from.
    for (int nDay = 1; nDay <= SMonthTimes::kDays && BerlinTime::IsValidDate(nYear, nMonth, nDay); ++nDay) {
        const size_t i = size_t(nDay - 1);
        SRecordDay day;
        day.nDay = nDay;
        // 1970-01-01 was a Thursday.
        const int64_t nDays = BerlinTime::DaysFromCivil(nYear, nMonth, nDay);
        // The second remainder keeps dates before 1970 in 0..6: day -5 gives -1, then 6, a
        // Saturday.
        day.nWeekday = int(((nDays + 4) % 7 + 7) % 7);
        day.times = times.days[i];
        // Widened before adding, so large form values cannot overflow; 7 hours and 30 minutes give
        // 450.
        day.nFormMinutes = 60 * int64_t(hours[i]) + minutes[i];
        day.strShift = Trimmed(shifts[i]);
        if (!day.HasTimes() && day.nFormMinutes != 0) {
            ++record.nUntimedDays;
            record.nUntimedMinutes += day.nFormMinutes;
        }
        if (day.HasTimes()) {
            day.ev = EvaluateDay(nYear, nMonth, nDay, day.times);
            // Hours of a night that runs into the next day's work would count twice.
            if (!record.days.empty() &&
                OverlapsDayBefore(record.days.back().times, record.days.back().ev, day.times, day.ev)) {
                // Clearing the evaluation drops bOk, so the day lands in errors and not in the
                // sum.
                day.ev = SDayEvaluation{};
                day.ev.strError = DayBeforeOverlapError(nYear, nMonth, nDay);
            }
            if (day.ev.bOk) {
                record.nWorked += day.ev.nWorked;
                day.bMatchesForm = day.ev.nWorked == day.nFormMinutes;
            } else {
                record.errors.push_back(day.ev.strError);
            }
        }
        // Refused days are stored too, which keeps day n at index n - 1.
        record.days.push_back(std::move(day));
    }
    // Times kept on a day the month does not have (31 April) count nowhere, so they are named.
    for (int nDay = int(record.days.size()) + 1; nDay <= SMonthTimes::kDays; ++nDay)
        if (times.days[size_t(nDay - 1)].HasTimes())
            record.errors.push_back(EvaluateDay(nYear, nMonth, nDay, times.days[size_t(nDay - 1)]).strError);
    return record;
}
