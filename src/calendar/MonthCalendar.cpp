/*
 * Turns a picked date into 31 day labels and derives weekend marks and missing days from texts
 * rather than from the date itself. DateWeekdayText supplies the English weekday BuildDayLabels
 * looks for; the German weekday it writes into the labels is what ApplyWeekendRule searches. The
 * global state is shared, and the rules only add flags, so ClearCalendarState has to run first,
 * then ApplyWeekendRule, then ApplyMonthRowRule, which takes back marks on days the month lacks.
 * ApplyMonthRowRule reads g_strLongDate, which must be set by then. MonthEndOf and ShownDayRows
 * answer the same question without touching that state.
 */
#include "calendar/MonthCalendar.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include "document/Globals.h"

namespace {

struct CWeekdayName {
    std::string_view m_strEnglish;
    std::string_view m_strGerman;
};

// Monday first: the cycle in which the days of a month are counted on.
constexpr std::array<CWeekdayName, 7> kWeekdayNames = {{{"Monday", "Montag"},
                                                        {"Tuesday", "Dienstag"},
                                                        {"Wednesday", "Mittwoch"},
                                                        {"Thursday", "Donnerstag"},
                                                        {"Friday", "Freitag"},
                                                        {"Saturday", "Samstag"},
                                                        {"Sunday", "Sonntag"}}};

bool Contains(const std::string& strText, std::string_view strWord) {
    return strText.find(strWord) != std::string::npos;
}

std::string Suffix(std::string_view strGerman) {
    std::string s = "  (";
    s += strGerman;
    s += ')';
    return s;
}

} // namespace

std::string DateWeekdayText(const CDateTime& date) {
    return FormatDate(date, "%d.%m.%Y   (%A)");
}

std::string LongDateText(const CDateTime& date) {
    return FormatDate(date, "%#x");
}

bool BuildDayLabels(const CDateTime& date, const std::string& strDateWeekday, DayLabels& labels) {
    labels[0] = FormatDate(date, " %d.%m.%Y");
    int nFirstWeekday = -1;
    for (int w = 0; w < 7; ++w) {
        // Label 1 gets its weekday from the text passed in, even if the date falls on another day.
        if (Contains(strDateWeekday, kWeekdayNames[w].m_strEnglish)) {
            labels[0] += Suffix(kWeekdayNames[w].m_strGerman);
            nFirstWeekday = w;
        }
    }

    // Only the first of a month starts a time sheet.
    if (labels[0].rfind(" 01.", 0) != 0) {
        // The message names no weekday and the other labels are emptied, so ApplyWeekendRule finds
        // nothing to mark after a refused date.
        labels[0] = "Falsches Datum!";
        for (int d = 1; d < 31; ++d)
            labels[d].clear();
        return false;
    }
    if (nFirstWeekday < 0)
        return true;

    const std::string strMonthYear = FormatDate(date, ".%m.%Y");
    for (int k = 2; k <= 31; ++k) {
        char day[4];
        std::snprintf(day, sizeof day, "%02d", k);
        // Monday is index 0, so for a month starting on Monday k = 2 gives 1, Dienstag, and k = 8
        // gives 7 % 7 = 0, Montag again. Days the month lacks get a label too, such as 31.04.
        labels[k - 1] = day + strMonthYear + Suffix(kWeekdayNames[(nFirstWeekday + k - 1) % 7].m_strGerman);
    }
    return true;
}

void ClearCalendarState() {
    g_strHasDay30.clear();
    g_strHasDay31.clear();
    for (auto& s : g_strWeekend)
        s.clear();
}

void ApplyWeekendRule(const DayLabels& labels) {
    for (int d = 0; d < 31; ++d) {
        if (Contains(labels[d], "Sonntag"))
            g_strWeekend[d] = "OK";
        if (Contains(labels[d], "Samstag"))
            g_strWeekend[d] = "OK";
    }
}

namespace {

enum class ELength { k31, k30, kFebruary };

// The length of every month whose English name the text holds, in calendar
// order (a text may name more than one; each applies in turn).
std::vector<ELength> LengthsNamedIn(const std::string& strLongDate) {
    static constexpr std::array<ELength, 12> kLengths = {
        ELength::k31, ELength::kFebruary, ELength::k31, ELength::k30, ELength::k31, ELength::k30,
        ELength::k31, ELength::k31,       ELength::k30, ELength::k31, ELength::k30, ELength::k31};
    std::vector<ELength> lengths;
    for (int m = 1; m <= 12; ++m)
        if (Contains(strLongDate, EnglishMonthName(m)))
            lengths.push_back(kLengths[m - 1]);
    return lengths;
}

} // namespace

CMonthEnd MonthEndOf(const std::string& strLongDate) {
    CMonthEnd end;
    for (const ELength length : LengthsNamedIn(strLongDate)) {
        // February passes both tests and lacks both days; a month of 30 days sets only this flag.
        if (length != ELength::k31)
            end.m_strHasDay31 = "NEIN";
        if (length == ELength::kFebruary)
            end.m_strHasDay30 = "NEIN";
    }
    return end;
}

int ShownDayRows(const std::string& strLongDate) {
    // The rows the form shows for the month, as the row rule leaves them.
    const CMonthEnd end = MonthEndOf(strLongDate);
    // Day 31 is tested first because February sets both flags: March gives 31, April 30 and
    // February 29.
    if (end.m_strHasDay31 != "NEIN")
        return 31;
    return end.m_strHasDay30 != "NEIN" ? 30 : 29;
}

std::vector<CRowVisibility> ApplyMonthRowRule() {
    std::vector<CRowVisibility> rows;
    for (const ELength length : LengthsNamedIn(g_strLongDate)) {
        const bool bShow30 = length != ELength::kFebruary;
        // A month of 31 days gets entries as well, all with m_bShow true, so that rows hidden for
        // an earlier month come back.
        const bool bShow31 = length == ELength::k31;
        for (int id : kRow31Controls)
            rows.push_back({id, bShow31});
        for (int id : kRow30Controls)
            rows.push_back({id, bShow30});
        if (length == ELength::k30) {
            // Index 30 is day 31. Its label exists even in a short month, so ApplyWeekendRule may
            // have marked it as a weekend day.
            g_strWeekend[30].clear();
            g_strHasDay31 = "NEIN";
        } else if (length == ELength::kFebruary) {
            g_strWeekend[29].clear();
            g_strWeekend[30].clear();
            g_strHasDay30 = "NEIN";
            g_strHasDay31 = "NEIN";
        }
    }
    return rows;
}
