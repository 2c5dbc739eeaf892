#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What a contract pays extra for work at certain hours. A rule covers a clock
// window on the days it names; a window whose end is at or before its begin
// runs over midnight and belongs to the day it begins on. Night rules and day
// rules are counted apart: a minute gets the highest night rule and the
// highest day rule that cover it, and the two add up.

enum class ESurchargeKind { Night, Day };

// A day of every year: 24.12.
struct SFixedDate {
    int nDay = 1;
    int nMonth = 1;
    bool operator==(const SFixedDate&) const = default;
};

struct SSurchargeRule {
    std::string strId;   // [a-z0-9_], unique in its table
    std::string strName; // German, for people
    ESurchargeKind eKind = ESurchargeKind::Night;
    int nPercent = 0; // 1..1000
    // The days it applies to: bit d for weekday d (0 Sunday ... 6 Saturday),
    // and public holidays. Fixed dates, when there are any, are its only days.
    unsigned nWeekdays = 0;
    bool bHolidays = false;
    std::vector<SFixedDate> dates;
    // Minutes after midnight; nEnd may be 1440. Equal values: no window of
    // its own, only the continuation below.
    int nBegin = 0;
    int nEnd = 0;
    // Also 0:00 to 4:00 of the following day, for work begun before midnight.
    bool bNextMorning = false;
    bool operator==(const SSurchargeRule&) const = default;

    bool HasWindow() const { return nBegin != nEnd; }
    bool CoversWholeDay() const { return nBegin == 0 && nEnd == 1440; }
};

inline constexpr unsigned kAllWeekdays = 0x7F;
inline constexpr int kContinuationEnd = 4 * 60;

// An hourly base wage from a month on, until the next entry.
struct SWageEntry {
    int nYear = 0;
    int nMonth = 0;
    int64_t nCentsPerHour = 0;
    bool operator==(const SWageEntry&) const = default;
};

// A rule table as the months counted under it carry it: shared, so that a
// month is copied without copying every rule's texts. Read like the table.
class CRuleTable {
  public:
    CRuleTable() = default;
    // Not explicit: a table stands for its rules wherever a month is given them.
    CRuleTable(std::vector<SSurchargeRule> rules)
        : m_pRules(std::make_shared<const std::vector<SSurchargeRule>>(std::move(rules))) {}
    const std::vector<SSurchargeRule>& Rules() const { return m_pRules ? *m_pRules : Empty(); }
    operator const std::vector<SSurchargeRule>&() const { return Rules(); }
    size_t size() const { return Rules().size(); }
    bool empty() const { return Rules().empty(); }
    const SSurchargeRule& operator[](size_t i) const { return Rules()[i]; }
    auto begin() const { return Rules().begin(); }
    auto end() const { return Rules().end(); }

  private:
    static const std::vector<SSurchargeRule>& Empty() {
        static const std::vector<SSurchargeRule> s_empty;
        return s_empty;
    }
    std::shared_ptr<const std::vector<SSurchargeRule>> m_pRules;
};

struct SSurchargeSettings {
    std::vector<SSurchargeRule> rules;
    std::vector<SWageEntry> wages; // ascending by month
    bool operator==(const SSurchargeSettings&) const = default;
};

// The tax-free maximum rates of income tax law (section 3b EStG). The rates
// tax law allows whatever the contract pays, and the default rules.
const std::vector<SSurchargeRule>& TaxFreeRules();
inline constexpr std::string_view kTaxFreePresetName = "Steuerfreie Höchstsätze (§ 3b EStG)";
// An example of what a collective agreement may pay, to be edited: no one's
// actual contract.
const std::vector<SSurchargeRule>& ExampleContractRules();
inline constexpr std::string_view kExamplePresetName = "Beispiel Tarifvertrag (zum Anpassen)";

// Tax law counts the base wage up to 50 euros an hour; social insurance keeps
// surcharges free on a base wage up to 25 euros an hour.
inline constexpr int64_t kTaxFreeWageCapCents = 5000;
inline constexpr int64_t kSocialFreeWageCapCents = 2500;

// The base wage in force in a month; nullptr when none is.
const SWageEntry* WageOfMonth(const std::vector<SWageEntry>& wages, int nYear, int nMonth);

// Whether a rule applies to a day (its weekday, whether it is a public
// holiday, its date).
bool RuleAppliesTo(const SSurchargeRule& rule, int nWeekday, bool bHoliday, int nMonth, int nDay);

// The first fault of a rule table, German, naming the entry and the field;
// empty when the table can be used.
struct SRuleFault {
    size_t nEntry = 0; // 0-based
    std::string strField;
    std::string strMessage;
};
std::vector<SRuleFault> CheckRules(const std::vector<SSurchargeRule>& rules);
std::vector<SRuleFault> CheckWages(const std::vector<SWageEntry>& wages);
