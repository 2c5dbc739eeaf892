/*
 * Supplies the two built-in rule tables, finds the wage in force for a month, decides whether a
 * rule counts on a given day, and checks edited tables. The tables are function-local statics,
 * built on the first call and handed out by reference, so callers copy them before changing
 * anything. The checks leave their input alone and return one entry per fault with its index and a
 * field key, which the rules window turns into a table cell. WageOfMonth relies on the month order
 * that CheckWages enforces.
 */
#include "surcharge/SurchargeRules.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

constexpr unsigned kSunday = 1u << 0;
constexpr unsigned kSaturday = 1u << 6;

// The braces fill SSurchargeRule by position, so this list must follow the order of its members.
// Swapping nBegin and nEnd there would still compile and turn every window around.
SSurchargeRule Rule(std::string_view strId, std::string_view strName, ESurchargeKind eKind, int nPercent,
                    unsigned nWeekdays, bool bHolidays, std::vector<SFixedDate> dates, int nBegin, int nEnd,
                    bool bNextMorning) {
    return {std::string(strId), std::string(strName), eKind, nPercent,    nWeekdays,
            bHolidays,          std::move(dates),     nBegin, nEnd,       bNextMorning};
}

constexpr ESurchargeKind kNightRule = ESurchargeKind::Night;
constexpr ESurchargeKind kDayRule = ESurchargeKind::Day;
constexpr int kHour = 60;

} // namespace

const std::vector<SSurchargeRule>& TaxFreeRules() {
    // 20 * kHour to 6 * kHour is 1200 to 360: the end lies before the begin, which marks a window
    // over midnight. A day rule from 0 to 24 * kHour is 0 to 1440, the whole day.
    static const std::vector<SSurchargeRule> kRules = {
        Rule("nacht", "Nachtarbeit 20–6 Uhr", kNightRule, 25, kAllWeekdays, true, {}, 20 * kHour, 6 * kHour, false),
        // No window of its own: only the hours after midnight of work begun before it.
        Rule("nacht_0_4", "Nachtarbeit 0–4 Uhr, vor 0 Uhr begonnen", kNightRule, 40, kAllWeekdays, true, {}, 0, 0,
             true),
        Rule("sonntag", "Sonntagsarbeit", kDayRule, 50, kSunday, false, {}, 0, 24 * kHour, true),
        Rule("feiertag", "Feiertagsarbeit", kDayRule, 125, 0, true, {}, 0, 24 * kHour, true),
        Rule("silvester_14", "31.12. ab 14 Uhr", kDayRule, 125, 0, false, {{31, 12}}, 14 * kHour, 24 * kHour, false),
        Rule("heiligabend_14", "24.12. ab 14 Uhr", kDayRule, 150, 0, false, {{24, 12}}, 14 * kHour, 24 * kHour, false),
        Rule("feiertag_150", "25.12., 26.12. und 1.5.", kDayRule, 150, 0, false, {{25, 12}, {26, 12}, {1, 5}}, 0, 24 * kHour, true),
    };
    return kRules;
}

const std::vector<SSurchargeRule>& ExampleContractRules() {
    // The ids "nacht", "sonntag" and "feiertag" also occur in TaxFreeRules with other rates, so an
    // id names a rule only within its own table.
    static const std::vector<SSurchargeRule> kRules = {
        Rule("nacht", "Nachtarbeit 21–6 Uhr", kNightRule, 20, kAllWeekdays, true, {}, 21 * kHour, 6 * kHour, false),
        Rule("samstag", "Samstag 13–21 Uhr", kDayRule, 20, kSaturday, false, {}, 13 * kHour, 21 * kHour, false),
        Rule("sonntag", "Sonntagsarbeit", kDayRule, 25, kSunday, false, {}, 0, 24 * kHour, false),
        Rule("feiertag", "Feiertagsarbeit", kDayRule, 135, 0, true, {}, 0, 24 * kHour, false),
        Rule("heiligabend", "24.12. ab 6 Uhr", kDayRule, 35, 0, false, {{24, 12}}, 6 * kHour, 24 * kHour, false),
        Rule("silvester", "31.12. ab 6 Uhr", kDayRule, 35, 0, false, {{31, 12}}, 6 * kHour, 24 * kHour, false),
    };
    return kRules;
}

// The last entry that is not later than the month wins, which is the newest one only because the
// entries ascend. With entries from 2025-01 and 2026-03, February 2026 gets the first. The result
// points into the caller's vector and is void once that changes.
const SWageEntry* WageOfMonth(const std::vector<SWageEntry>& wages, int nYear, int nMonth) {
    const SWageEntry* pFound = nullptr;
    for (const SWageEntry& wage : wages) {
        // Year * 12 + month puts neighbouring months one apart across the year's end: 2025-12 is
        // 24312, 2026-01 is 24313.
        if (wage.nYear * 12 + wage.nMonth <= nYear * 12 + nMonth)
            pFound = &wage;
    }
    return pFound;
}

bool RuleAppliesTo(const SSurchargeRule& rule, int nWeekday, bool bHoliday, int nMonth, int nDay) {
    // Fixed dates shut out the other criteria: a rule with dates ignores its weekday bits and
    // bHolidays.
    if (!rule.dates.empty())
        return std::any_of(rule.dates.begin(), rule.dates.end(),
                           [&](const SFixedDate& d) { return d.nDay == nDay && d.nMonth == nMonth; });
    // nWeekday has to be 0 to 6. For Saturday, kSaturday (64) >> 6 leaves 1, so the rule applies.
    return (rule.bHolidays && bHoliday) || (rule.nWeekdays >> nWeekday & 1u) != 0;
}

namespace {

bool ValidId(const std::string& strId) {
    return !strId.empty() && strId.size() <= 32 && std::all_of(strId.begin(), strId.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

bool ValidFixedDate(const SFixedDate& d) {
    // A fixed date has no year, so February is given 29 days: 29.2. passes, 30.2. does not. The
    // month is tested first because it indexes this array.
    static constexpr int kDaysIn[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return d.nMonth >= 1 && d.nMonth <= 12 && d.nDay >= 1 && d.nDay <= kDaysIn[d.nMonth - 1];
}

} // namespace

// Goes on after a fault, so that one pass reports the faults of all entries. An empty table has
// none.
std::vector<SRuleFault> CheckRules(const std::vector<SSurchargeRule>& rules) {
    std::vector<SRuleFault> faults;
    std::set<std::string> ids;
    for (size_t i = 0; i < rules.size(); ++i) {
        const SSurchargeRule& r = rules[i];
        const auto fault = [&](const char* szField, std::string strMessage) {
            faults.push_back({i, szField, std::move(strMessage)});
        };
        // Only a well-formed id enters the set. Of two equal ids the later one is reported, and
        // two empty ids are each reported for their form, not as duplicates.
        if (!ValidId(r.strId))
            fault("id", "Die Kennung besteht aus 1 bis 32 Kleinbuchstaben, Ziffern oder \"_\".");
        else if (!ids.insert(r.strId).second)
            fault("id", "Die Kennung \"" + r.strId + "\" gibt es schon.");
        if (r.strName.empty() || r.strName.size() > 80)
            fault("name", "Der Name hat 1 bis 80 Zeichen.");
        if (r.nPercent < 1 || r.nPercent > 1000)
            fault("percent", "Der Satz ist eine ganze Zahl von 1 bis 1000 Prozent.");
        if (r.nWeekdays > kAllWeekdays)
            fault("days", "Unbekannter Wochentag.");
        if (r.dates.empty() && r.nWeekdays == 0 && !r.bHolidays)
            fault("days", "Die Regel gilt an keinem Tag.");
        if (!std::all_of(r.dates.begin(), r.dates.end(), ValidFixedDate))
            fault("dates", "Dieses Datum gibt es nicht.");
        // The begin stops at 1439 while the end may be 1440, which keeps a whole day (0 to 1440)
        // distinct from no window (0 to 0).
        if (r.nBegin < 0 || r.nBegin > 1439)
            fault("from", "Der Beginn liegt zwischen 00:00 und 23:59.");
        if (r.nEnd < 0 || r.nEnd > 1440)
            fault("to", "Das Ende liegt zwischen 00:00 und 24:00.");
        else if (!r.HasWindow() && !r.bNextMorning)
            fault("to", "Beginn und Ende sind gleich: die Regel deckt keine Minute.");
    }
    return faults;
}

std::vector<SRuleFault> CheckWages(const std::vector<SWageEntry>& wages) {
    std::vector<SRuleFault> faults;
    for (size_t i = 0; i < wages.size(); ++i) {
        const SWageEntry& w = wages[i];
        // An entry outside the range is not compared with its predecessor, so it gets one fault
        // for "from". The comparison uses <=, so a repeated month is refused as well.
        if (w.nYear < 1980 || w.nYear > 2100 || w.nMonth < 1 || w.nMonth > 12)
            faults.push_back({i, "from", "Der Monat liegt zwischen 1980-01 und 2100-12."});
        else if (i > 0 && w.nYear * 12 + w.nMonth <= wages[i - 1].nYear * 12 + wages[i - 1].nMonth)
            faults.push_back({i, "from", "Die Monate folgen aufsteigend aufeinander."});
        if (w.nCentsPerHour < 1 || w.nCentsPerHour > 100000)
            faults.push_back({i, "centsPerHour", "Der Stundenlohn liegt zwischen 0,01 und 1.000,00 Euro."});
    }
    return faults;
}
