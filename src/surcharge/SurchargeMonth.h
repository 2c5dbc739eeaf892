#pragma once

#include "holidays/States.h"
#include "surcharge/DaySurcharge.h"
#include "surcharge/ExactMinutes.h"
#include "surcharge/SurchargeCalendar.h"
#include "surcharge/SurchargeRules.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct SMonthRecord;

struct SRuleMonthSum {
    CExactMinutes exact;
    CExactMinutes capped;
    int64_t nMinutes = 0; // rounded once from the exact sum
    // With a wage only.
    int64_t nAmountCents = 0;
    int64_t nTaxFreeCents = 0;
    int64_t nSocialFreeCents = 0;
    int64_t nTaxableCents = 0;
};

struct SMonthSurcharges {
    int nYear = 0;
    int nMonth = 0;
    std::string strFile; // the month's file, for the reports of a folder
    CRuleTable rules;
    // Days with a surcharge minute, days without times that count, refused days.
    std::vector<SDaySurcharge> days;
    std::vector<SRuleMonthSum> sums; // per rule
    std::optional<int64_t> wageCents;
    SWageEntry wage; // the entry in force, when wageCents is set
    int64_t nAmountCents = 0;
    int64_t nTaxFreeCents = 0;
    int64_t nSocialFreeCents = 0;
    int64_t nTaxableCents = 0;
    bool bBreakProRata = false; // some day's break was taken from its surcharge minutes
    bool bWithoutTimes = false; // some day counted without times
    bool bHasTimes = false;     // some day of the month has working times
    std::vector<std::string> errors;
};

struct SSurchargeInput {
    const SMonthRecord* pRecord = nullptr;
    std::array<bool, 31> holidayMarks{};
    std::optional<EState> state;
};

SMonthSurcharges ComputeMonthSurcharges(const SSurchargeInput& input, const SSurchargeSettings& settings);

class CHoraluxDoc;
class CDaySurchargeCounter;
class CKnownShifts;
struct SSurchargeDayInput;

// The surcharges of many months under the same rules and state, as a folder's
// months are counted: the rules are laid out once, each year's holidays are
// worked out once, and what a kind of day's rules give at each hour serves
// every month. settings must outlive it.
class CSurchargeCalculator {
  public:
    CSurchargeCalculator(const SSurchargeSettings& settings, std::optional<EState> state);
    ~CSurchargeCalculator();
    CSurchargeCalculator(const CSurchargeCalculator&) = delete;
    CSurchargeCalculator& operator=(const CSurchargeCalculator&) = delete;

    SMonthSurcharges Month(const SMonthRecord& record, const std::array<bool, 31>& holidayMarks);
    // As DocumentSurcharges.
    SMonthSurcharges Document(const CHoraluxDoc& doc, int nYear, int nMonth);

  private:
    // The month's calendar and its days' classes, before its days are read.
    void PrepareMonth(int nYear, int nMonth, const std::array<bool, 31>& holidayMarks);
    // The month last prepared.
    SMonthSurcharges Days(int nYear, int nMonth, std::span<const SSurchargeDayInput> days);
    const std::string& ClassText(const CSurchargeCalendar::SDay& day);
    int Suggested(int nElapsed, int nGap); // SuggestedBreak, remembered

    const SSurchargeSettings& m_settings;
    CRuleTable m_rules; // the settings' rules, shared by every month
    std::optional<EState> m_state;
    std::unique_ptr<CDaySurchargeCounter> m_pCounter;
    std::unique_ptr<CKnownShifts> m_pKnown;
    std::optional<CSurchargeCalendar> m_calendar; // of the month being counted
    // The state's holidays per year (and whether for December, which knows the next year's too).
    std::vector<std::pair<int, std::vector<int64_t>>> m_holidays;
    std::array<std::optional<std::string>, 32> m_classTexts; // by the kind of day, see ClassText
    void SumRules(const std::vector<SDaySurcharge>& days, std::vector<SRuleMonthSum>& sums);
    // Reused: per rule the sum and magnitude of its minutes, then of its percent-minutes.
    std::vector<Wide> m_wideSums;
    std::unique_ptr<std::array<SSurchargeDayInput, 31>> m_pDays; // reused for each month's days
    SDaySurcharge m_day; // reused: the day being counted
    struct SKnownBreak {
        int nElapsed = -1;
        int nGap = -1;
        int nBreak = 0;
    };
    std::array<SKnownBreak, 64> m_breaks{};
};

// The surcharges of a stored month placed in (nYear, nMonth): its times, its
// form hours and its holiday marks.
SMonthSurcharges DocumentSurcharges(const CHoraluxDoc& doc, int nYear, int nMonth, std::optional<EState> state,
                                    const SSurchargeSettings& settings);

// Minutes with up to two decimals, German or with a point: "112,5", "106,67".
std::string MinutesText(const CExactMinutes& minutes, char cDecimal);

// "Pause anteilig abgezogen"
inline constexpr const char* kBreakProRataText = "Pause anteilig abgezogen";
inline constexpr const char* kWithoutTimesText = "ohne Uhrzeiten";

// "1.234,56 €"; negative amounts keep their sign.
std::string EuroText(int64_t nCents);
