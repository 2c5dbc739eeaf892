#include "surcharge/SurchargeMonth.h"

#include "document/HoraluxDoc.h"
#include "surcharge/SurchargeDay.h"
#include "worktime/BerlinTime.h"
#include "worktime/MonthRecord.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int64_t kPercentMinutesPerHour = 100 * 60;

} // namespace

SMonthSurcharges ComputeMonthSurcharges(const SSurchargeInput& input, const SSurchargeSettings& settings) {
    if (!input.pRecord) {
        SMonthSurcharges out;
        out.rules = settings.rules;
        out.sums.resize(out.rules.size());
        return out;
    }
    return CSurchargeCalculator(settings, input.state).Month(*input.pRecord, input.holidayMarks);
}

CSurchargeCalculator::CSurchargeCalculator(const SSurchargeSettings& settings, std::optional<EState> state)
    : m_settings(settings), m_state(state), m_pCounter(std::make_unique<CDaySurchargeCounter>(settings.rules)) {}

CSurchargeCalculator::~CSurchargeCalculator() = default;

SMonthSurcharges CSurchargeCalculator::Month(const SMonthRecord& record, const std::array<bool, 31>& holidayMarks) {
    const SSurchargeSettings& settings = m_settings;
    SMonthSurcharges out;
    out.rules = settings.rules;
    out.sums.resize(out.rules.size());
    if (record.nYear == 0)
        return out;
    out.nYear = record.nYear;
    out.nMonth = record.nMonth;
    std::vector<int64_t> stateHolidays;
    if (m_state) {
        const int nKey = record.nYear * 2 + (record.nMonth == 12 ? 1 : 0);
        auto it = std::find_if(m_holidays.begin(), m_holidays.end(), [nKey](const auto& h) { return h.first == nKey; });
        if (it == m_holidays.end())
            it = m_holidays.insert(m_holidays.end(), {nKey, StateHolidayDays(record.nYear, record.nMonth, *m_state)});
        stateHolidays = it->second;
    }
    const CSurchargeCalendar calendar(record.nYear, record.nMonth, holidayMarks, m_state, std::move(stateHolidays));
    CDaySurchargeCounter& counter = *m_pCounter;
    counter.SetMonth(calendar, record.nYear, record.nMonth);
    const int64_t nFirstDay = BerlinTime::DaysFromCivil(record.nYear, record.nMonth, 1);
    out.days.reserve(record.days.size());
    for (const SRecordDay& rd : record.days) {
        out.bHasTimes |= rd.HasTimes();
        SDaySurcharge day = counter.Count(rd);
        if (!day.strError.empty() || day.HasMinutes())
            day.strClass = DayClassText(calendar.Day(nFirstDay + rd.nDay - 1), m_state);
        if (!day.strError.empty()) {
            out.errors.push_back(day.strError);
            out.days.push_back(std::move(day));
            continue;
        }
        if (!day.HasMinutes())
            continue;
        out.bWithoutTimes |= day.bWithoutTimes;
        out.bBreakProRata |= !day.bWithoutTimes && rd.ev.nBreak > 0;
        for (size_t i = 0; i < out.sums.size(); ++i) {
            if (day.present[i] == 0)
                continue;
            out.sums[i].exact.Add(day.present[i] * day.nWorked, day.nElapsed);
            out.sums[i].capped.Add(day.presentCapped[i] * day.nWorked, day.nElapsed);
        }
        out.days.push_back(std::move(day));
    }
    if (const SWageEntry* pWage = WageOfMonth(settings.wages, record.nYear, record.nMonth)) {
        out.wageCents = pWage->nCentsPerHour;
        out.wage = *pWage;
    }
    for (size_t i = 0; i < out.sums.size(); ++i) {
        SRuleMonthSum& sum = out.sums[i];
        sum.nMinutes = sum.exact.Rounded();
        if (!out.wageCents)
            continue;
        const int64_t nWage = *out.wageCents;
        sum.nAmountCents = sum.exact.Rounded(out.rules[i].nPercent * nWage, kPercentMinutesPerHour);
        sum.nTaxFreeCents = sum.capped.Rounded(std::min(nWage, kTaxFreeWageCapCents), kPercentMinutesPerHour);
        sum.nSocialFreeCents =
            sum.capped.Rounded(std::min(nWage, kSocialFreeWageCapCents), kPercentMinutesPerHour);
        sum.nTaxableCents = sum.nAmountCents - sum.nTaxFreeCents;
        out.nAmountCents += sum.nAmountCents;
        out.nTaxFreeCents += sum.nTaxFreeCents;
        out.nSocialFreeCents += sum.nSocialFreeCents;
        out.nTaxableCents += sum.nTaxableCents;
    }
    return out;
}

std::string MinutesText(const CExactMinutes& minutes, char cDecimal) {
    const int64_t nHundredths = minutes.Rounded(100, 1);
    const int64_t nAbs = nHundredths < 0 ? -nHundredths : nHundredths;
    std::string text = (nHundredths < 0 ? "-" : "") + std::to_string(nAbs / 100);
    const int64_t nFraction = nAbs % 100;
    if (nFraction != 0) {
        char buf[4];
        std::snprintf(buf, sizeof buf, "%02d", int(nFraction));
        text += cDecimal;
        text += buf[1] == '0' ? std::string(1, buf[0]) : std::string(buf);
    }
    return text;
}

SMonthSurcharges DocumentSurcharges(const CHoraluxDoc& doc, int nYear, int nMonth, std::optional<EState> state,
                                    const SSurchargeSettings& settings) {
    return CSurchargeCalculator(settings, state).Document(doc, nYear, nMonth);
}

SMonthSurcharges CSurchargeCalculator::Document(const CHoraluxDoc& doc, int nYear, int nMonth) {
    // No surcharge looks at a shift's name: the record is made without copying them.
    static const std::array<std::string, SMonthTimes::kDays> kNoShifts{};
    const SMonthRecord record = BuildMonthRecord(nYear, nMonth, doc.m_times, doc.m_nHours, doc.m_nMinutes, kNoShifts);
    return Month(record, doc.m_bHoliday);
}

std::string EuroText(int64_t nCents) {
    const uint64_t n = nCents < 0 ? 0 - uint64_t(nCents) : uint64_t(nCents);
    std::string whole = std::to_string(n / 100);
    for (size_t i = whole.size(); i > 3; i -= 3)
        whole.insert(i - 3, ".");
    char cents[4];
    std::snprintf(cents, sizeof cents, "%02u", unsigned(n % 100));
    return (nCents < 0 ? "-" : "") + whole + "," + cents + " €";
}
