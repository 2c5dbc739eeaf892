/*
 * Collects the monthly surcharges of a folder into twelve month rows and a total, then renders
 * them as a text table, CSV or a JSON block. SummarizeYearSurcharges must come first, because it
 * gives every row one minutes entry per rule, and the outputs pair entry and rule by index. All
 * three outputs keep two cases apart from a plain zero: a month that is not counted and a row
 * without a wage.
 */
#include "year/YearSurchargeOutput.h"

#include "csv/Csv.h"
#include "surcharge/SurchargeOutput.h"
#include "worktime/MonthRecord.h"

#include <nlohmann/json.hpp>

namespace {

// Called twice for each month found, once for its own row and once for the total, so the total
// sums the same numbers the rows show. The minutes list must be sized beforehand: the loop stops
// at the shorter list, and an empty one would take nothing.
void AddMonth(SYearSurchargeRow& row, const SMonthSurcharges& month) {
    row.bCounted = true;
    row.bHasTimes |= month.bHasTimes;
    for (size_t i = 0; i < row.minutes.size() && i < month.sums.size(); ++i)
        row.minutes[i] += month.sums[i].nMinutes;
    // Minutes count without a wage, money does not. If only some months have a wage, the total's
    // amounts cover just those months.
    if (month.wageCents) {
        row.bWage = true;
        row.nAmountCents += month.nAmountCents;
        row.nTaxFreeCents += month.nTaxFreeCents;
    }
}

std::string CentsCell(const SYearSurchargeRow& row, int64_t nCents) {
    return row.bWage ? EuroText(nCents) : std::string("–");
}

std::string RowName(const SYearSurchargeRow& row) {
    return row.nMonth == 0 ? std::string(kCsvTotalRow) : std::string(WorkMonthName(row.nMonth));
}

} // namespace

// The pointers refer into the year passed in, so it must outlive the returned list.
std::vector<const SYearSurchargeRow*> YearSurchargeRows(const SYearSurcharges& year) {
    std::vector<const SYearSurchargeRow*> rows;
    for (const SYearSurchargeRow& row : year.months)
        rows.push_back(&row);
    rows.push_back(&year.total);
    return rows;
}

SYearSurcharges SummarizeYearSurcharges(const SFolderSurcharges& folder,
                                        const std::vector<SSurchargeRule>& rules) {
    SYearSurcharges year;
    year.nYear = folder.m_summary.m_nYear;
    year.rules = rules;
    year.total.minutes.assign(rules.size(), 0);
    for (int m = 1; m <= 12; ++m) {
        SYearSurchargeRow& row = year.months[size_t(m - 1)];
        row.nMonth = m;
        row.minutes.assign(rules.size(), 0);
        // A month without surcharges keeps its number and zero minutes but stays uncounted. The
        // total's nMonth stays 0, which is how RowName and the JSON recognise it.
        if (const SMonthSurcharges* pMonth = SurchargesOfMonth(folder, m)) {
            AddMonth(row, *pMonth);
            AddMonth(year.total, *pMonth);
        }
    }
    return year;
}

std::string FormatYearSurchargeTable(const SYearSurcharges& year) {
    std::vector<std::vector<std::string>> cells;
    std::vector<std::string> head = {"Monat"};
    for (const SSurchargeRule& r : year.rules)
        head.push_back(r.strId);
    head.push_back("Betrag");
    head.push_back("steuerfrei");
    cells.push_back(head);
    for (const SYearSurchargeRow* pRow : YearSurchargeRows(year)) {
        std::vector<std::string> row = {RowName(*pRow)};
        for (const int64_t n : pRow->minutes)
            row.push_back(pRow->bCounted ? std::to_string(n) : "–");
        row.push_back(CentsCell(*pRow, pRow->nAmountCents));
        row.push_back(CentsCell(*pRow, pRow->nTaxFreeCents));
        cells.push_back(row);
    }
    std::vector<size_t> widths(head.size(), 0);
    // Counts characters, not bytes, by skipping UTF-8 continuation bytes: "März" has 5 bytes but
    // counts as 4, so umlauts and the dash do not shift the columns.
    const auto chars = [](const std::string& s) {
        size_t n = 0;
        for (unsigned char c : s)
            n += (c & 0xC0) != 0x80;
        return n;
    };
    for (const auto& row : cells)
        for (size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], chars(row[c]));
    std::string out = "Zuschläge " + std::to_string(year.nYear) + " (Minuten je Regel)\n";
    for (const auto& row : cells) {
        std::string line;
        for (size_t c = 0; c < row.size(); ++c) {
            // Cannot go below zero, since the width is the maximum over these same cells. Names
            // are padded on the right, numbers on the left: "120" in a column of width 6 gets the
            // two separating blanks and three more.
            const std::string pad(widths[c] - chars(row[c]), ' ');
            line += c == 0 ? row[c] + pad : "  " + pad + row[c];
        }
        out += line + "\n";
    }
    return out;
}

std::string FormatYearSurchargeCsv(const SYearSurcharges& year) {
    std::vector<std::string> head = {"Monat"};
    for (const SSurchargeRule& r : year.rules)
        head.push_back(CsvText(r.strName + " (Minuten)"));
    head.push_back("Betrag (€)");
    head.push_back("steuerfrei (€)");
    std::string out = CsvRow(head);
    for (const SYearSurchargeRow* pRow : YearSurchargeRows(year)) {
        std::vector<std::string> row = {RowName(*pRow)};
        // Uncounted minutes and missing amounts become empty cells here, not the dash of the text
        // table.
        for (const int64_t n : pRow->minutes)
            row.push_back(pRow->bCounted ? std::to_string(n) : "");
        row.push_back(pRow->bWage ? PlainEuros(pRow->nAmountCents) : "");
        row.push_back(pRow->bWage ? PlainEuros(pRow->nTaxFreeCents) : "");
        out += CsvRow(row);
    }
    return out;
}

std::string AddYearSurchargeJson(const std::string& strYearJson, const SYearSurcharges& year) {
    using OrderedJson = nlohmann::ordered_json;
    OrderedJson rules = OrderedJson::array();
    for (const SSurchargeRule& r : year.rules)
        rules.push_back({{"id", r.strId},
                         {"name", r.strName},
                         {"percent", r.nPercent},
                         {"kind", r.eKind == ESurchargeKind::Night ? "night" : "day"}});
    // Minutes are keyed by rule id, so if two rules shared an id the later one's minutes would
    // remain. The total carries neither "month" nor "counted".
    const auto rowJson = [&](const SYearSurchargeRow& row) {
        OrderedJson minutes = OrderedJson::object();
        for (size_t i = 0; i < year.rules.size(); ++i)
            minutes[year.rules[i].strId] = row.minutes[i];
        OrderedJson out = OrderedJson::object();
        if (row.nMonth != 0) {
            out["month"] = row.nMonth;
            out["counted"] = row.bCounted;
        }
        out["minutes"] = minutes;
        out["amountCents"] = row.bWage ? OrderedJson(row.nAmountCents) : OrderedJson(nullptr);
        out["taxFreeCents"] = row.bWage ? OrderedJson(row.nTaxFreeCents) : OrderedJson(nullptr);
        return out;
    };
    OrderedJson months = OrderedJson::array();
    for (const SYearSurchargeRow& row : year.months)
        months.push_back(rowJson(row));
    const OrderedJson block = {{"rules", rules}, {"months", months}, {"total", rowJson(year.total)}};
    // The overview's object ends in "}" and a line break: the block goes in as its last key.
    const size_t nClose = strYearJson.rfind('}');
    // Without a closing brace there is no object to extend, and the text goes back unchanged.
    if (nClose == std::string::npos)
        return strYearJson;
    // Cuts from the last brace on and writes a new ending: {"year": 2011} becomes {"year": 2011,
    // "zuschlaege": {…}}. The leading comma needs an object that already has a key. Invalid UTF-8
    // in a rule's id or name is replaced in the dump instead of throwing.
    return strYearJson.substr(0, nClose) +
           ", \"zuschlaege\": " + block.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
           "}\n";
}
