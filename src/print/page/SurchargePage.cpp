/*
 * Lays out one month's surcharges as text and lines on a single page, from the heading to the
 * closing disclaimer. Heights are negative and fall as the page fills: nY holds the next baseline
 * and moves down by kDayRow from row to row. The rule columns of the day table are chosen first,
 * then follow the day rows, the sums, the wage and the notes. Minutes and amounts arrive finished
 * in the month; only texts and positions are made here.
 */
#include "print/page/SurchargePage.h"

#include "surcharge/SurchargeOutput.h"
#include "worktime/MonthRecord.h"
#include "worktime/WorkTimes.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kPageLeft = 100;
constexpr int kPageRight = 2000;
constexpr int kDayRow = 52;
constexpr int kFirstDayY = -420;
constexpr int kRuleColumnsLeft = 980;
constexpr size_t kMaxRuleColumns = 8;
constexpr size_t kMaxNameChars = 46;

// A column of the sums table by its heading and right end. The order has to match the cells built
// for each rule, and rate and minutes must stay the first two, since a month without a wage prints
// just those.
struct SSumColumn {
    const char* szHead;
    int nX;
};
constexpr std::array<SSumColumn, 6> kSumColumns{{
    {"Satz", 900},
    {"Minuten", 1080},
    {"Betrag", 1310},
    {"steuerfrei", 1530},
    {"SV-frei", 1750},
    {"steuerpflichtig", 2000},
}};

// Cuts a UTF-8 text to nChars characters and adds an ellipsis. Bytes of the form 10xxxxxx continue
// a character and are not counted, so the cut falls before the first byte of the next character
// and cannot split an umlaut. A text of exactly nChars characters comes back unchanged.
std::string Shortened(const std::string& s, size_t nChars) {
    size_t nSeen = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && nSeen++ == nChars)
            return s.substr(0, i) + "…";
    }
    return s;
}

void Text(CPrintPage& page, EPrintAlign eAlign, int nX, int nY, std::string strText) {
    page.SetAlign(eAlign);
    page.TextOut(nX, nY, std::move(strText));
}

} // namespace

CPrintPage ComposeSurchargePage(const SMonthSurcharges& month, const std::string& strPrintDate) {
    CPrintPage page;
    page.m_strDocName = "Zuschlagsübersicht";
    page.m_font.nHeight = 30;
    Text(page, EPrintAlign::Left, 50, -50, strPrintDate);
    page.SetTextHeight(60);
    Text(page, EPrintAlign::Centre, page.Width() / 2, -160, "ZUSCHLAGSÜBERSICHT");
    page.SetTextHeight(45);
    Text(page, EPrintAlign::Centre, page.Width() / 2, -235, SurchargeMonthTitle(month));
    page.SetTextHeight(0);
    if (!month.strFile.empty())
        Text(page, EPrintAlign::Centre, page.Width() / 2, -290, month.strFile);

    // The rules that have minutes this month get a column, at most as many as fit.
    std::vector<size_t> columns;
    // A rule whose whole minutes are 0 still gets a column when its exact sum is not zero. The
    // indexes kept here are valid for month.rules, month.sums and the minutes of a day alike.
    for (size_t i = 0; i < month.rules.size() && columns.size() < kMaxRuleColumns; ++i)
        if (month.sums[i].nMinutes != 0 || !month.sums[i].exact.IsZero())
            columns.push_back(i);
    // Three rules give 1020 / 3 = 340 and right ends at 1320, 1660 and 2000; eight give 127 and a
    // last end at 1996. The test for an empty list avoids a division by zero.
    const int nColumnWidth = columns.empty() ? 0 : (kPageRight - kRuleColumnsLeft) / int(columns.size());
    const auto columnX = [&](size_t c) { return kRuleColumnsLeft + nColumnWidth * int(c + 1); };

    int nY = kFirstDayY - kDayRow;
    Text(page, EPrintAlign::Left, kPageLeft, kFirstDayY, "Datum");
    Text(page, EPrintAlign::Left, 300, kFirstDayY, "Tag");
    Text(page, EPrintAlign::Left, 380, kFirstDayY, "Tagesart");
    for (size_t c = 0; c < columns.size(); ++c)
        Text(page, EPrintAlign::Right, columnX(c), kFirstDayY, month.rules[columns[c]].strId);
    page.Line(kPageLeft, kFirstDayY - 18, kPageRight, kFirstDayY - 18, 4);
    for (const SDaySurcharge& d : month.days) {
        Text(page, EPrintAlign::Left, kPageLeft, nY, WorkDayText(month.nYear, month.nMonth, d.nDay));
        Text(page, EPrintAlign::Left, 300, nY, std::string(WorkWeekdayShort(d.nWeekday)));
        // An error text takes the place of the day class, and the minutes of that day are left
        // out.
        if (!d.strError.empty()) {
            Text(page, EPrintAlign::Left, 380, nY, d.strError);
        } else {
            Text(page, EPrintAlign::Left, 380, nY,
                 Shortened(d.strClass, 30) + (d.bWithoutTimes ? " – " + std::string(kWithoutTimesText) : ""));
            for (size_t c = 0; c < columns.size(); ++c)
                if (!d.Minutes(columns[c]).IsZero())
                    Text(page, EPrintAlign::Right, columnX(c), nY, MinutesText(d.Minutes(columns[c]), ','));
        }
        page.Line(kPageLeft, nY - 18, kPageRight, nY - 18);
        nY -= kDayRow;
    }
    if (month.days.empty()) {
        Text(page, EPrintAlign::Left, kPageLeft, nY, "Keine Zuschlagsminuten in diesem Monat.");
        nY -= kDayRow;
    }

    // The month's sums.
    nY -= 40;
    page.SetTextHeight(34);
    Text(page, EPrintAlign::Left, kPageLeft, nY, "Summen des Monats");
    page.SetTextHeight(0);
    nY -= kDayRow;
    Text(page, EPrintAlign::Left, kPageLeft, nY, "Regel");
    const size_t nSumColumns = month.wageCents ? kSumColumns.size() : 2;
    for (size_t c = 0; c < nSumColumns; ++c)
        Text(page, EPrintAlign::Right, kSumColumns[c].nX, nY, kSumColumns[c].szHead);
    page.Line(kPageLeft, nY - 18, kPageRight, nY - 18, 4);
    nY -= kDayRow;
    // Each rule is listed here, even one without minutes or one that found no room in the day
    // table.
    for (size_t i = 0; i < month.rules.size(); ++i) {
        const SRuleMonthSum& s = month.sums[i];
        Text(page, EPrintAlign::Left, kPageLeft, nY, Shortened(month.rules[i].strName, kMaxNameChars));
        const std::array<std::string, 6> cells = {
            PercentText(month.rules[i].nPercent), std::to_string(s.nMinutes), EuroText(s.nAmountCents),
            EuroText(s.nTaxFreeCents),           EuroText(s.nSocialFreeCents), EuroText(s.nTaxableCents)};
        for (size_t c = 0; c < nSumColumns; ++c)
            Text(page, EPrintAlign::Right, kSumColumns[c].nX, nY, cells[c]);
        nY -= kDayRow;
    }
    if (month.wageCents) {
        // nY already stands one row too low, so kDayRow is added back to draw over the last rule's
        // lower edge.
        page.Line(kPageLeft, nY + kDayRow - 18, kPageRight, nY + kDayRow - 18, 4);
        Text(page, EPrintAlign::Left, kPageLeft, nY, "Summe");
        const std::array<int64_t, 4> totals = {month.nAmountCents, month.nTaxFreeCents, month.nSocialFreeCents,
                                               month.nTaxableCents};
        // Skips rate and minutes: totals[0], the amount, belongs under kSumColumns[2].
        for (size_t c = 0; c < totals.size(); ++c)
            Text(page, EPrintAlign::Right, kSumColumns[c + 2].nX, nY, EuroText(totals[c]));
        nY -= kDayRow;
    }
    nY -= 20;
    Text(page, EPrintAlign::Left, kPageLeft, nY,
         month.wageCents ? "Stundenlohn: " + EuroText(*month.wageCents) + " (gültig ab " +
                               IsoDate(month.wage.nYear, month.wage.nMonth, 1).substr(0, 7) + ")"
                         : "Kein Stundenlohn eingetragen: nur Minuten.");
    nY -= kDayRow;
    for (const std::string& note : SurchargeNotes(month)) {
        Text(page, EPrintAlign::Left, kPageLeft, nY, note);
        nY -= kDayRow;
    }
    // With negative heights the smaller value is the lower one: the line sits at -2860, or after
    // the notes when they reach further down.
    Text(page, EPrintAlign::Left, kPageLeft, std::min(nY, -2860), kSurchargeDisclaimer);
    return page;
}
