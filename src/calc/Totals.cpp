/*
 * Adds up the day rows of a month, sets the sum against the target and words total and balance as
 * German texts. ComputeTotalsTexts changes no shared state and only returns the texts;
 * ApplyTotalsToDocument then stores them in the document and in the global sign word. The balance
 * is worked out in plain minutes through the two helpers, while the total text carries over from
 * its own sums.
 */
#include "calc/Totals.h"

#include "document/Globals.h"
#include "document/HoraluxDoc.h"

namespace {

std::string HoursMinutes(const char* prefix, int64_t nHours, int64_t nMinutes) {
    return std::string(prefix) + "Stunden: " + std::to_string(nHours) +
           "    Minuten: " + std::to_string(nMinutes) + " ";
}

} // namespace

int64_t WorkedMinutes(const std::array<int32_t, 31>& nHours, const std::array<int32_t, 31>& nMinutes) {
    int64_t nSumHours = 0;
    int64_t nSumMinutes = 0;
    for (int d = 0; d < 31; ++d) {
        nSumHours += nHours[d];
        nSumMinutes += nMinutes[d];
    }
    return 60 * nSumHours + nSumMinutes;
}

int64_t TargetMinutes(int32_t nTargetHours, int32_t nTargetMinutes) {
    // Widening comes before the multiplication, so 60 times a large hour count cannot overflow 32
    // bits.
    return 60 * int64_t(nTargetHours) + nTargetMinutes;
}

STotals ComputeTotalsTexts(const std::array<int32_t, 31>& nHours, const std::array<int32_t, 31>& nMinutes,
                           int32_t nTargetHours, int32_t nTargetMinutes) {
    int64_t nSumHours = 0;
    int64_t nSumMinutes = 0;
    for (int d = 0; d < 31; ++d) {
        nSumHours += nHours[d];
        nSumMinutes += nMinutes[d];
    }

    STotals totals;
    // Truncating division: a negative minute sum leaves a negative rest.
    const int64_t nCarry = nSumMinutes / 60;
    // Full hours in the minute sum move to the hours: 160 hours and 135 minutes give a carry of 2,
    // shown as 162 hours and 15 minutes.
    totals.strTotalTime = HoursMinutes("", nSumHours + nCarry, nSumMinutes - 60 * nCarry);

    const int64_t nWorked = WorkedMinutes(nHours, nMinutes);
    const int64_t nTarget = TargetMinutes(nTargetHours, nTargetMinutes);
    const int64_t nDiff = nWorked - nTarget;
    // Division truncates toward zero, so h and m never have opposite signs: a difference of -90
    // gives h = -1 and m = -30, and both keep their minus sign behind the word MINUS.
    const int64_t h = nDiff / 60;
    const int64_t m = nDiff - 60 * h;
    if (nWorked < nTarget) {
        totals.strBalance = HoursMinutes("MINUS ", h, m);
        totals.strBalanceSign = "Minus";
    } else if (nWorked > nTarget) {
        totals.strBalance = HoursMinutes("PLUS ", h, m);
        totals.strBalanceSign = "Plus";
    } else {
        totals.strBalance = "Stunden sind ausgeglichen.";
        totals.strBalanceSign = "Plus";
    }
    // Without target hours there is nothing to compare with, whatever the minutes say.
    if (nTargetHours == 0) {
        totals.strBalance = "Keine Sollstunden vorhanden!";
        totals.strBalanceSign = "Minus";
    }
    return totals;
}

void ApplyTotalsToDocument(CHoraluxDoc& doc, const STotals& totals, const std::string& strHidden1235,
                           const std::string& strHidden1236, const std::string& strHidden1255) {
    g_strBalanceSign = totals.strBalanceSign;
    doc.m_strTotalTime = totals.strTotalTime;
    doc.m_strBalance = totals.strBalance;
    doc.m_strHidden1235 = strHidden1235;
    doc.m_strHidden1236 = strHidden1236;
    doc.m_strHidden1255 = strHidden1255;
    doc.m_strBalanceSign = g_strBalanceSign;
    doc.SetModifiedFlag(true);
}
