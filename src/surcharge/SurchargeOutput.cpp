/*
 * Writes counted months as JSON, as a text table for reading and as CSV, without counting anything
 * itself. The three formatters walk the months' days and rule sums in the same way and differ in
 * what they show: table and JSON carry the explanatory notes, the CSV does not. Rules are matched
 * by position, so a month's sums and its days' minutes must be in the order of its rules. A month
 * without a wage shows minutes but no amounts, and a refused day shows its error in place of
 * minutes.
 */
#include "surcharge/SurchargeOutput.h"

#include "csv/Csv.h"
#include "worktime/MonthRecord.h"
#include "worktime/WorkTimes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

using OrderedJson = nlohmann::ordered_json;

namespace {

// Width in characters: umlauts, "–" and "€" are several bytes.
size_t Chars(const std::string& s) {
    // Counts the bytes that begin a UTF-8 character; continuation bytes have the form 10xxxxxx.
    // "€" is three bytes and counts as one.
    size_t nChars = 0;
    for (unsigned char c : s)
        nChars += (c & 0xC0) != 0x80;
    return nChars;
}

std::string PadTo(std::string s, size_t nWidth, bool bRight = false) {
    const size_t nChars = Chars(s);
    // Text that already fills the width is returned whole, not cut, so an overlong cell pushes the
    // rest of its line to the right. With bRight the spaces go in front, which lines numbers up at
    // their last digit.
    if (nChars < nWidth)
        s.insert(bRight ? 0 : s.size(), nWidth - nChars, ' ');
    return s;
}

std::string MonthKey(int nYear, int nMonth) {
    // The first seven characters of the ISO date are year and month, as in "2024-03".
    return IsoDate(nYear, nMonth, 1).substr(0, 7);
}

std::string MonthKey(const SMonthSurcharges& m) {
    return MonthKey(m.nYear, m.nMonth);
}

OrderedJson DayMinutesJson(const CExactMinutes& minutes) {
    const int64_t nHundredths = minutes.Rounded(100, 1);
    // Whole minutes are written as an integer, others with up to two decimals: 11200 hundredths
    // give 112, and 10667 give 106.67.
    if (nHundredths % 100 == 0)
        return nHundredths / 100;
    return double(nHundredths) / 100.0;
}

OrderedJson CentsOrNull(const SMonthSurcharges& m, int64_t nCents) {
    // Null tells a month without a wage from one whose amount is 0.
    return m.wageCents ? OrderedJson(nCents) : OrderedJson(nullptr);
}

std::string DayMinutesList(const SMonthSurcharges& m, const SDaySurcharge& day) {
    std::string text;
    for (size_t i = 0; i < m.rules.size(); ++i) {
        // Rules that did not apply are left out, so the separator depends on the text so far and
        // not on the index.
        if (day.Minutes(i).IsZero())
            continue;
        text += (text.empty() ? "" : ", ") + m.rules[i].strId + " " + MinutesText(day.Minutes(i), ',');
    }
    return text;
}

std::string RuleLabel(const SSurchargeRule& r) {
    return r.strName + " (" + r.strId + ")";
}

} // namespace

std::string SurchargeMonthTitle(const SMonthSurcharges& month) {
    return std::string(WorkMonthName(month.nMonth)) + " " + std::to_string(month.nYear);
}

std::string PercentText(int nPercent) {
    return std::to_string(nPercent) + " %";
}

// At most three notes, in a fixed order, each tied to something that occurred in the month. Table
// and JSON both take them from here, so their wording stays the same.
std::vector<std::string> SurchargeNotes(const SMonthSurcharges& month) {
    std::vector<std::string> notes;
    if (month.bWithoutTimes)
        notes.push_back(
            "Tage \"" + std::string(kWithoutTimesText) +
            "\": die Stunden des Formulars, nur in Regeln für den ganzen Tag gezählt (geschätzt).");
    if (month.bBreakProRata)
        notes.push_back(std::string(kBreakProRataText) +
                        ": die Pause ist von jeder Regel im Verhältnis ihrer "
                        "Minuten abgezogen.");
    if (!month.errors.empty())
        notes.push_back("Tage, deren Zeiten nicht gelten, zählen nicht.");
    return notes;
}

std::string FormatSurchargesJson(const std::vector<SSurchargeRule>& rules,
                                 const std::vector<SMonthSurcharges>& months) {
    // The ordered JSON type writes keys in the order they are set, so the order of the statements
    // below is the order in the output.
    OrderedJson top = OrderedJson::object();
    OrderedJson jsonRules = OrderedJson::array();
    for (const SSurchargeRule& r : rules)
        jsonRules.push_back({{"id", r.strId},
                             {"name", r.strName},
                             {"percent", r.nPercent},
                             {"kind", r.eKind == ESurchargeKind::Night ? "night" : "day"}});
    top["rules"] = jsonRules;
    OrderedJson jsonMonths = OrderedJson::array();
    for (const SMonthSurcharges& m : months) {
        OrderedJson month = OrderedJson::object();
        month["month"] = MonthKey(m);
        month["file"] = m.strFile;
        OrderedJson days = OrderedJson::array();
        OrderedJson errors = OrderedJson::array();
        for (const SDaySurcharge& d : m.days) {
            const std::string strDate = IsoDate(m.nYear, m.nMonth, d.nDay);
            // Refused days go to the month's errors and not to its days, so a reader adding up the
            // days does not meet them.
            if (!d.strError.empty()) {
                errors.push_back({{"date", strDate}, {"message", d.strError}});
                continue;
            }
            // A day names just the rules that gave it minutes, whereas the month's object further
            // down has an entry for each rule, 0 included.
            OrderedJson minutes = OrderedJson::object();
            for (size_t i = 0; i < m.rules.size(); ++i)
                if (!d.Minutes(i).IsZero())
                    minutes[m.rules[i].strId] = DayMinutesJson(d.Minutes(i));
            days.push_back({{"date", strDate},
                            {"class", d.strClass},
                            {"withoutTimes", d.bWithoutTimes},
                            {"minutes", minutes}});
        }
        month["days"] = days;
        OrderedJson minutes = OrderedJson::object();
        // Null as a whole without a wage, not an object of zeros; the loop then adds nothing to
        // it.
        OrderedJson amounts = m.wageCents ? OrderedJson::object() : OrderedJson(nullptr);
        for (size_t i = 0; i < m.rules.size(); ++i) {
            minutes[m.rules[i].strId] = m.sums[i].nMinutes;
            if (m.wageCents)
                amounts[m.rules[i].strId] = m.sums[i].nAmountCents;
        }
        month["minutes"] = minutes;
        month["amountCents"] = amounts;
        month["taxFreeCents"] = CentsOrNull(m, m.nTaxFreeCents);
        month["svFreeCents"] = CentsOrNull(m, m.nSocialFreeCents);
        month["taxableCents"] = CentsOrNull(m, m.nTaxableCents);
        month["wageCents"] = m.wageCents ? OrderedJson(*m.wageCents) : OrderedJson(nullptr);
        month["errors"] = errors;
        month["notes"] = SurchargeNotes(m);
        jsonMonths.push_back(month);
    }
    top["months"] = jsonMonths;
    // Umlauts stay readable, as ASCII escaping is off. Invalid UTF-8, which a file name may
    // contain, is replaced; the default handler would throw and no output would come out at all.
    return top.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string FormatSurchargesTable(const std::vector<SMonthSurcharges>& months) {
    std::string out;
    for (const SMonthSurcharges& m : months) {
        // A blank line between months, but none before the first.
        if (!out.empty())
            out += "\n";
        out +=
            "Zuschläge " + SurchargeMonthTitle(m) + (m.strFile.empty() ? "" : " (" + m.strFile + ")") + "\n";
        out += m.wageCents ? "Stundenlohn " + EuroText(*m.wageCents) + " (gültig ab " +
                                 MonthKey(m.wage.nYear, m.wage.nMonth) + ")\n"
                           : "Kein Stundenlohn eingetragen: nur Minuten.\n";
        // The widths 12, 4 and 30 are repeated in the rows below and must be changed together.
        out += "\n" + PadTo("Datum", 12) + PadTo("Tag", 4) + PadTo("Tagesart", 30) + "Minuten je Regel\n";
        for (const SDaySurcharge& d : m.days) {
            out += PadTo(WorkDayText(m.nYear, m.nMonth, d.nDay), 12) +
                   PadTo(std::string(WorkWeekdayShort(d.nWeekday)), 4) + PadTo(d.strClass, 30);
            // The message takes the place of the minutes, so a refused day keeps its line in the
            // list.
            if (!d.strError.empty())
                out += d.strError + "\n";
            else
                out += DayMinutesList(m, d) +
                       (d.bWithoutTimes ? " (" + std::string(kWithoutTimesText) + ")" : "") + "\n";
        }
        if (m.days.empty())
            out += "(keine Zuschlagsminuten)\n";
        // Room for the heading "Regel" and a space; a longer label widens the column. It is
        // measured in characters, as PadTo pads.
        size_t nNameWidth = 6;
        for (const SSurchargeRule& r : m.rules)
            nNameWidth = std::max(nNameWidth, Chars(RuleLabel(r)) + 1);
        out += "\n" + PadTo("Regel", nNameWidth) + PadTo("Satz", 6, true) + PadTo("Minuten", 9, true);
        if (m.wageCents)
            out += PadTo("Betrag", 13, true) + PadTo("steuerfrei", 13, true) + PadTo("SV-frei", 13, true) +
                   PadTo("steuerpflichtig", 16, true);
        out += "\n";
        for (size_t i = 0; i < m.rules.size(); ++i) {
            // Needs one sum per rule, which the calculator provides even for an empty month.
            const SRuleMonthSum& s = m.sums[i];
            out += PadTo(RuleLabel(m.rules[i]), nNameWidth) +
                   PadTo(PercentText(m.rules[i].nPercent), 6, true) +
                   PadTo(std::to_string(s.nMinutes), 9, true);
            if (m.wageCents)
                out += PadTo(EuroText(s.nAmountCents), 13, true) +
                       PadTo(EuroText(s.nTaxFreeCents), 13, true) +
                       PadTo(EuroText(s.nSocialFreeCents), 13, true) +
                       PadTo(EuroText(s.nTaxableCents), 16, true);
            out += "\n";
        }
        // The 15 are the percent and minutes columns, 6 + 9, which stay empty here so that the
        // totals stand under their amounts.
        if (m.wageCents)
            out += PadTo("Summe", nNameWidth + 15) + PadTo(EuroText(m.nAmountCents), 13, true) +
                   PadTo(EuroText(m.nTaxFreeCents), 13, true) +
                   PadTo(EuroText(m.nSocialFreeCents), 13, true) +
                   PadTo(EuroText(m.nTaxableCents), 16, true) + "\n";
        for (const std::string& note : SurchargeNotes(m))
            out += note + "\n";
    }
    return out;
}

// Without thousands dots or a currency sign, unlike EuroText, so that a cell holds just a number:
// 123456 cents give "1234,56". The sign is written separately, so -5 cents give "-0,05".
std::string PlainEuros(int64_t nCents) {
    const int64_t nAbs = nCents < 0 ? -nCents : nCents;
    const std::string cents = std::to_string(nAbs % 100);
    return (nCents < 0 ? "-" : "") + std::to_string(nAbs / 100) + "," + (cents.size() < 2 ? "0" : "") + cents;
}

std::string FormatSurchargesCsv(const std::vector<SSurchargeRule>& rules,
                                const std::vector<SMonthSurcharges>& months) {
    // The byte order mark has to be the very first thing in the output, and is written once, not
    // per month.
    std::string out(kCsvByteOrderMark);
    std::vector<std::string> head = {"Monat", "Datum", "Tag", "Tagesart", "Hinweis"};
    // The columns come from the rules passed in, while the cells are filled by position from each
    // month. The months must therefore have been counted with the same rules in the same order.
    for (const SSurchargeRule& r : rules)
        head.push_back(CsvText(r.strName + " (" + PercentText(r.nPercent) + ")"));
    out += CsvRow(head);
    for (const SMonthSurcharges& m : months) {
        const std::string strMonth = MonthKey(m);
        for (const SDaySurcharge& d : m.days) {
            std::vector<std::string> row = {strMonth, WorkDayText(m.nYear, m.nMonth, d.nDay),
                                            std::string(WorkWeekdayShort(d.nWeekday)), CsvText(d.strClass),
                                            CsvText(!d.strError.empty() ? d.strError
                                                    : d.bWithoutTimes   ? kWithoutTimesText
                                                                        : "")};
            // A day with fewer rule entries than columns, such as a refused one, gets empty cells,
            // which keeps its row as long as the heading.
            for (size_t i = 0; i < rules.size(); ++i)
                row.push_back(i < d.RuleCount() ? MinutesText(d.Minutes(i), ',') : std::string());
            out += CsvRow(row);
        }
        const auto sumRow = [&](const char* szWhat, auto value) {
            // Five leading cells, as in the heading: the total marker stands in the date column
            // and the kind of sum in the note column.
            std::vector<std::string> row = {strMonth, kCsvTotalRow, "", "", szWhat};
            for (size_t i = 0; i < rules.size() && i < m.sums.size(); ++i)
                row.push_back(value(m.sums[i]));
            out += CsvRow(row);
        };
        const auto euros = PlainEuros;
        sumRow("Minuten", [](const SRuleMonthSum& s) { return std::to_string(s.nMinutes); });
        // Without a wage the minutes row is the month's last; rows of zero euros would look like a
        // result.
        if (!m.wageCents)
            continue;
        sumRow("Betrag (€)", [&](const SRuleMonthSum& s) { return euros(s.nAmountCents); });
        sumRow("steuerfrei (€)", [&](const SRuleMonthSum& s) { return euros(s.nTaxFreeCents); });
        sumRow("SV-frei (€)", [&](const SRuleMonthSum& s) { return euros(s.nSocialFreeCents); });
        sumRow("steuerpflichtig (€)", [&](const SRuleMonthSum& s) { return euros(s.nTaxableCents); });
    }
    return out;
}
