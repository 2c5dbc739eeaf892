// Arbitrary bytes as the surcharge rules file: refused with a message, or
// rules and wages that pass their own checks, write back to the same
// settings, and laid over a month of night, split and clock-change shifts
// never count a minute twice in a kind nor pay more tax-free than paid.

#include "surcharge/SurchargeFile.h"
#include "surcharge/SurchargeMonth.h"
#include "worktime/MonthRecord.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

SMonthRecord Month(int nYear, int nMonth) {
    SMonthTimes times;
    std::array<int32_t, 31> hours{};
    std::array<int32_t, 31> minutes{};
    for (int d = 0; d < 31; ++d) {
        SDayTimes& day = times.days[size_t(d)];
        switch (d % 5) {
        case 0: day.periods[0] = {22 * 60, 6 * 60}; break;
        case 1: day.periods[0] = {14 * 60, 22 * 60}; day.nBreak = 45; break;
        case 2: day.periods[0] = {18 * 60, 23 * 60}; day.periods[1] = {23 * 60 + 30, 3 * 60}; break;
        case 3: hours[size_t(d)] = 8; break; // no times
        default: day.periods[0] = {0, 1440}; day.nBreak = 60; break;
        }
    }
    return BuildMonthRecord(nYear, nMonth, times, hours, minutes, {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    const std::string_view bytes(reinterpret_cast<const char*>(pData), nSize);
    SSurchargeSettings settings;
    std::string strError;
    if (!ParseSurchargeSettings(bytes, settings, strError)) {
        if (strError.empty())
            std::abort();
        return 0;
    }
    if (!CheckRules(settings.rules).empty() || !CheckWages(settings.wages).empty())
        std::abort();
    SSurchargeSettings back;
    if (!ParseSurchargeSettings(SurchargeSettingsJson(settings), back, strError) || !(back == settings))
        std::abort();
    for (const auto& ym : {std::pair{2026, 3}, std::pair{2026, 10}, std::pair{2026, 12}}) {
        const SMonthRecord record = Month(ym.first, ym.second);
        SSurchargeInput input;
        input.pRecord = &record;
        input.state = EState::BY;
        input.holidayMarks[4] = true;
        const SMonthSurcharges month = ComputeMonthSurcharges(input, settings);
        for (const SDaySurcharge& day : month.days) {
            const SRecordDay& rd = record.days[size_t(day.nDay - 1)];
            const long double worked = rd.HasTimes() ? rd.ev.nWorked : rd.nFormMinutes;
            long double night = 0;
            long double dayRules = 0;
            for (size_t i = 0; i < month.rules.size(); ++i)
                (month.rules[i].eKind == ESurchargeKind::Night ? night : dayRules) += day.Minutes(i).Value();
            if (night > worked + 1e-6L || dayRules > worked + 1e-6L)
                std::abort();
        }
        for (const SRuleMonthSum& s : month.sums)
            if (s.nTaxFreeCents > s.nAmountCents || s.nSocialFreeCents > s.nTaxFreeCents || s.nTaxFreeCents < 0)
                std::abort();
    }
    return 0;
}
