#pragma once

#include "worktime/WorkTimes.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A month's working-time record as the tool, the print-out and the exports
// read it: every day the month has, its times evaluated, beside the hours the
// form holds for it.
struct SRecordDay {
    int nDay = 0;     // 1..31
    int nWeekday = 0; // 0 Sunday ... 6 Saturday
    SDayTimes times;
    SDayEvaluation ev;
    int64_t nFormMinutes = 0; // the form's hours and minutes of the day
    // The day has times, they evaluate, and the form shows what they give.
    bool bMatchesForm = false;
    std::string strShift; // without surrounding blanks
    bool HasTimes() const { return times.HasTimes(); }
};

struct SMonthRecord {
    int nYear = 0; // 0: the sheet has no month
    int nMonth = 0;
    std::string strEmployee;
    std::vector<SRecordDay> days;    // every day of the month, in order
    int64_t nWorked = 0;             // the sum over the days that evaluate
    std::vector<std::string> errors; // the refused days' messages, in day order
    // Days with hours on the form but no times: not in nWorked, so the
    // record says so beside its sum.
    int nUntimedDays = 0;
    int64_t nUntimedMinutes = 0;
    bool Ok() const { return errors.empty(); }
};

// Marks a day with hours on the form and no times, in every listing of the record.
inline constexpr char kUntimedDay[] = "ohne Uhrzeiten";
// "Nicht in der Summe: 2 Tage ohne Uhrzeiten mit 16:00 Stunden laut Formular."; empty without such days.
std::string UntimedDaysText(const SMonthRecord& record);

SMonthRecord BuildMonthRecord(int nYear, int nMonth, const SMonthTimes& times,
                              const std::array<int32_t, SMonthTimes::kDays>& hours,
                              const std::array<int32_t, SMonthTimes::kDays>& minutes,
                              const std::array<std::string, SMonthTimes::kDays>& shifts);

std::string_view WorkWeekdayName(int nDayOfWeek);  // 0 Sunday: "Sonntag"
std::string_view WorkWeekdayShort(int nDayOfWeek); // "So"
std::string_view WorkMonthName(int nMonth);        // 1: "Januar"
// "2026-03-01"
std::string IsoDate(int nYear, int nMonth, int nDay);
// "8:05"; negative values keep their sign.
std::string DurationText(int64_t nMinutes);
