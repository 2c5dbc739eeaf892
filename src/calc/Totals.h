#pragma once

#include <array>
#include <cstdint>
#include <string>

class CHoraluxDoc;

// Result of adding up a month: the texts of the total field 1232, the balance
// field 1233 and the sign word that colours the balance.
struct STotals {
    std::string strTotalTime;
    std::string strBalance;
    std::string strBalanceSign; // "Plus" or "Minus"
};

// The month's worked time in minutes, 60 × the hours' sum + the minutes' sum,
// and its target in minutes; the balance is their difference.
int64_t WorkedMinutes(const std::array<int32_t, 31>& nHours, const std::array<int32_t, 31>& nMinutes);
int64_t TargetMinutes(int32_t nTargetHours, int32_t nTargetMinutes);

// Adds up the 31 day rows against the target. Every row counts, also rows the
// month lacks and whatever the day's holiday mark or shift. Sums are 64-bit so
// that no entry a file can hold overflows them.
STotals ComputeTotalsTexts(const std::array<int32_t, 31>& nHours, const std::array<int32_t, 31>& nMinutes,
                           int32_t nTargetHours, int32_t nTargetMinutes);

// Hands the results to the document after the view has shown them: the total
// and balance texts, the three special-hours texts the view carries, and the
// sign word (also into g_strBalanceSign). Always marks the document modified,
// whatever its origin.
void ApplyTotalsToDocument(CHoraluxDoc& doc, const STotals& totals, const std::string& strHidden1235,
                           const std::string& strHidden1236, const std::string& strHidden1255);
