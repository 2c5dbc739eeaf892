// The rules rosters are made of, expanded without libical's iterator: every
// day or every n-th day, every week or every n-th week on some weekdays, until
// a time or for a count. libical's iterator runs each step through ICU's
// calendar arithmetic, which costs a year of shifts more than reading the whole
// file; everything else (months, positions, set positions) is still its work.
// tst_IcalRules compares both on many rules.
#include "ical/IcalItem.h"

namespace Ical {

namespace {

constexpr short kEnd = ICAL_RECURRENCE_ARRAY_MAX;

bool IsUnused(const short* pValues) {
    return pValues[0] == kEnd;
}

// 1 Sunday ... 7 Saturday, as libical counts weekdays.
int WeekdayOf(int64_t nDay) {
    return int(((nDay + 4) % 7 + 7) % 7) + 1;
}

int64_t WallSeconds(const icaltimetype& t) {
    return DayOf(t) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

} // namespace

bool PlainRuleStarts(const icalrecurrencetype& rule, const icaltimetype& start, const SZone& zone, int64_t nFromDay,
                     int64_t nToDay, std::vector<icaltimetype>& starts) {
    starts.clear();
    if ((rule.freq != ICAL_DAILY_RECURRENCE && rule.freq != ICAL_WEEKLY_RECURRENCE) || rule.interval < 1 ||
        (rule.rscale && *rule.rscale) || !IsUnused(rule.by_second) || !IsUnused(rule.by_minute) ||
        !IsUnused(rule.by_hour) || !IsUnused(rule.by_month_day) || !IsUnused(rule.by_year_day) ||
        !IsUnused(rule.by_week_no) || !IsUnused(rule.by_month) || !IsUnused(rule.by_set_pos))
        return false;
    const int64_t nStartDay = DayOf(start);
    // The weekdays of a week, counted from the week's first day.
    bool bOn[8] = {};
    int nPerWeek = 0;
    if (rule.freq == ICAL_DAILY_RECURRENCE) {
        if (!IsUnused(rule.by_day))
            return false;
    } else if (IsUnused(rule.by_day)) {
        bOn[WeekdayOf(nStartDay)] = true;
        nPerWeek = 1;
    } else {
        for (int i = 0; i < ICAL_BY_DAY_SIZE && rule.by_day[i] != kEnd; ++i) {
            if (icalrecurrencetype_day_position(rule.by_day[i]) != 0)
                return false;
            const int nWeekday = int(icalrecurrencetype_day_day_of_week(rule.by_day[i]));
            if (nWeekday < 1 || nWeekday > 7)
                return false;
            nPerWeek += bOn[nWeekday] ? 0 : 1;
            bOn[nWeekday] = true;
        }
        // A start off the rule counts differently in different readers: libical decides.
        if (!bOn[WeekdayOf(nStartDay)])
            return false;
    }
    const bool bUntil = !icaltime_is_null_time(rule.until);
    std::optional<int64_t> untilUtc;
    if (bUntil && !rule.until.is_date && icaltime_is_utc(rule.until) && zone.eKind != SZone::EKind::Utc) {
        SZone utc;
        utc.eKind = SZone::EKind::Utc;
        untilUtc = UtcMinute(rule.until, utc);
    }
    const auto beyondUntil = [&](const icaltimetype& t) {
        if (!bUntil)
            return false;
        // A date as UNTIL of timed occurrences counts as its midnight, as libical reads it.
        if (rule.until.is_date)
            return t.is_date ? DayOf(t) > DayOf(rule.until) : WallSeconds(t) > DayOf(rule.until) * 86400;
        if (untilUtc) {
            const std::optional<int64_t> at = UtcMinute(t, zone);
            return at && *at > *untilUtc;
        }
        return WallSeconds(t) > WallSeconds(rule.until);
    };
    const auto emit = [&](int64_t nDay) {
        icaltimetype t = start;
        const BerlinTime::SCivilDate d = BerlinTime::CivilFromDays(nDay);
        t.year = d.nYear;
        t.month = d.nMonth;
        t.day = d.nDay;
        if (beyondUntil(t))
            return false;
        starts.push_back(t);
        return true;
    };
    const int64_t nFirst = nFromDay - 2, nLast = nToDay + 1;
    if (rule.freq == ICAL_DAILY_RECURRENCE) {
        int64_t k = nFirst > nStartDay ? (nFirst - nStartDay) / rule.interval : 0;
        for (;; ++k) {
            const int64_t nDay = nStartDay + k * rule.interval;
            if (nDay > nLast || (rule.count > 0 && k >= rule.count))
                break;
            if (nDay >= nFirst && !emit(nDay))
                break;
        }
        return true;
    }
    // Every n-th week counts weeks from Monday; how libical counts them from
    // another WKST is its own, so such rules stay with it.
    const int nWeekStart = int(ICAL_MONDAY_WEEKDAY);
    if (rule.interval > 1 && rule.week_start != ICAL_MONDAY_WEEKDAY && rule.week_start != ICAL_NO_WEEKDAY)
        return false;
    const int64_t nWeek0 = nStartDay - (WeekdayOf(nStartDay) - nWeekStart + 7) % 7;
    // Occurrences of the first week before the start do not count.
    int nBefore = 0;
    for (int64_t nDay = nWeek0; nDay < nStartDay; ++nDay)
        nBefore += bOn[WeekdayOf(nDay)] ? 1 : 0;
    const int64_t nPeriod = 7 * int64_t(rule.interval);
    int64_t p = nFirst > nWeek0 ? (nFirst - nWeek0) / nPeriod : 0;
    for (;; ++p) {
        const int64_t nWeek = nWeek0 + p * nPeriod;
        if (nWeek > nLast)
            break;
        int nIndex = 0;
        for (int j = 0; j < 7; ++j) {
            const int64_t nDay = nWeek + j;
            if (!bOn[WeekdayOf(nDay)])
                continue;
            const int64_t nOrdinal = p * nPerWeek + nIndex++ - nBefore;
            if (nDay < nStartDay)
                continue;
            if (nDay > nLast || (rule.count > 0 && nOrdinal >= rule.count))
                return true;
            if (nDay >= nFirst && !emit(nDay))
                return true;
        }
    }
    return true;
}

} // namespace Ical
