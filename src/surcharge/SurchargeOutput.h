#pragma once

#include "surcharge/SurchargeMonth.h"

#include <cstdint>
#include <string>
#include <vector>

// The surcharges of one or more months as the tool writes them. Every month
// is computed with the same rules.

// {"rules": [{"id", "name", "percent", "kind"}], "months": [{"month", "file",
//  "days": [{"date", "class", "withoutTimes", "minutes": {id: minutes with up
//  to two decimals}}], "minutes": {id: whole minutes}, "amountCents": {id:
//  cents} or null, "taxFreeCents", "svFreeCents", "taxableCents" (null without
//  a wage), "wageCents", "errors": [{"date", "message"}], "notes": [the
//  notes of SurchargeNotes, "Pause anteilig abgezogen: …"]}]}, ending with a line break.
std::string FormatSurchargesJson(const std::vector<SSurchargeRule>& rules,
                                 const std::vector<SMonthSurcharges>& months);

// German, for people: per month the days with their class and minutes, the
// sums per rule with rate, amount, tax-free, free of social insurance and
// taxable, the wage used, and the notes on estimates and the break.
std::string FormatSurchargesTable(const std::vector<SMonthSurcharges>& months);

// Cents as a spreadsheet reads euros: "-0,50", "1234,05".
std::string PlainEuros(int64_t nCents);

// For spreadsheets (csv/Csv.h): a row per day with its minutes per rule, then
// per month the rows of its sums.
std::string FormatSurchargesCsv(const std::vector<SSurchargeRule>& rules,
                                const std::vector<SMonthSurcharges>& months);

// "März 2026"
std::string SurchargeMonthTitle(const SMonthSurcharges& month);
// "25 %"
std::string PercentText(int nPercent);
// The notes under a month's figures: days without times, the break, refused days.
std::vector<std::string> SurchargeNotes(const SMonthSurcharges& month);
