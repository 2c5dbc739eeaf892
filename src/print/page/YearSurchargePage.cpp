/*
 * Draws the year's surcharges as a table with one row for each entry of YearSurchargeRows(). The
 * two money columns keep a fixed width at the right, and the rules share the space between them
 * and the month names. A value that does not exist prints as a dash, which tells it from a real
 * zero.
 */
#include "print/page/YearSurchargePage.h"

#include "print/page/SurchargePage.h"
#include "surcharge/SurchargeOutput.h"
#include "worktime/MonthRecord.h"

#include <algorithm>

namespace {

constexpr int kYearLeft = 100;
constexpr int kYearRight = 2870;
constexpr int kYearRow = 90;
constexpr int kYearFirstRow = -420;
constexpr int kMoneyWidth = 300;

} // namespace

CPrintPage ComposeYearSurchargePage(const SYearSurcharges& year, const std::string& strPrintDate) {
    CPrintPage page;
    page.m_strDocName = "Zuschläge " + std::to_string(year.nYear);
    page.m_eOrientation = EPrintOrientation::Landscape;
    page.m_font.nHeight = 32;
    page.SetAlign(EPrintAlign::Left);
    page.TextOut(50, -50, strPrintDate);
    page.SetAlign(EPrintAlign::Centre);
    page.SetTextHeight(60);
    page.TextOut(page.Width() / 2, -170, "ZUSCHLÄGE " + std::to_string(year.nYear));
    page.SetTextHeight(0);
    page.TextOut(page.Width() / 2, -250, "Minuten je Regel; Beträge mit dem Stundenlohn des Monats");

    // Rules after the tenth get no column. Ten share 2270 - 450 = 1820 units, 182 each, with right
    // ends from 632 to 2270.
    const size_t nRules = std::min<size_t>(year.rules.size(), 10);
    const int nRulesRight = kYearRight - 2 * kMoneyWidth;
    const int nRuleWidth = nRules ? (nRulesRight - 450) / int(nRules) : 0;
    const auto ruleX = [&](size_t i) { return 450 + nRuleWidth * int(i + 1); };
    page.SetAlign(EPrintAlign::Left);
    page.TextOut(kYearLeft, kYearFirstRow, "Monat");
    page.SetAlign(EPrintAlign::Right);
    for (size_t i = 0; i < nRules; ++i)
        page.TextOut(ruleX(i), kYearFirstRow, year.rules[i].strId);
    page.TextOut(kYearRight - kMoneyWidth, kYearFirstRow, "Betrag");
    page.TextOut(kYearRight, kYearFirstRow, "steuerfrei");
    page.Line(kYearLeft, kYearFirstRow - 25, kYearRight, kYearFirstRow - 25, 4);
    int nY = kYearFirstRow - kYearRow;
    for (const SYearSurchargeRow* pRow : YearSurchargeRows(year)) {
        // The sum row is recognised by its address, so the rows must be pointers into year and not
        // to copies.
        if (pRow == &year.total)
            page.Line(kYearLeft, nY + kYearRow - 25, kYearRight, nY + kYearRow - 25, 4);
        page.SetAlign(EPrintAlign::Left);
        page.TextOut(kYearLeft, nY, pRow->nMonth ? std::string(WorkMonthName(pRow->nMonth)) : "Summe");
        page.SetAlign(EPrintAlign::Right);
        // minutes runs parallel to year.rules. It depends on bCounted and the money on bWage, so a
        // row can show minutes and still have dashes for the amounts.
        for (size_t i = 0; i < nRules; ++i)
            page.TextOut(ruleX(i), nY, pRow->bCounted ? std::to_string(pRow->minutes[i]) : "–");
        page.TextOut(kYearRight - kMoneyWidth, nY, pRow->bWage ? EuroText(pRow->nAmountCents) : "–");
        page.TextOut(kYearRight, nY, pRow->bWage ? EuroText(pRow->nTaxFreeCents) : "–");
        nY -= kYearRow;
    }
    page.SetAlign(EPrintAlign::Left);
    // Twelve months and the sum end at -510 - 12 * 90 = -1590, well above this fixed height.
    page.TextOut(kYearLeft, -2000, kSurchargeDisclaimer);
    return page;
}
