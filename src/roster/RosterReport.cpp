/*
 * Formats the result of a folder import as German text for people or as one JSON object for
 * programs. Both forms go through the months in order, look up the planned day behind each written
 * day number, and then pass over the plans again for unmatched titles and notes. Each month's
 * pPlan is used without a null check, so the plan it points to must outlive the import data. The
 * dry-run flag changes the wording or a JSON field, not which days are listed.
 */
#include "roster/RosterReport.h"

#include "export/DocumentMonth.h"
#include "export/DocumentTimes.h"
#include "ical/IcalCalendar.h"

#include <cstdio>

namespace {

std::string DateText(const Ical::SMonth& month, int nDay) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", nDay, month.nMonth, month.nYear);
    return buf;
}

// Zero-padded with the year first, so 3 October 2026 gives "2026-10-03" and dates sort as text.
std::string IsoDate(const Ical::SMonth& month, int nDay) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", month.nYear, month.nMonth, nDay);
    return buf;
}

// The callers use the result without a null check, so month.written may name no day that is absent
// from the month's plan.
const SRosterDay* PlannedDay(const SFolderMonth& month, int nDay) {
    for (const SRosterDay& day : month.pPlan->days)
        if (day.nDay == nDay)
            return &day;
    return nullptr;
}

// Periods lacking a begin or an end are left out. An empty result makes the table drop the times
// column for that day.
std::string TimesText(const SDayTimes& times) {
    std::string out;
    for (const SWorkPeriod& p : times.periods)
        if (p.IsComplete())
            out += (out.empty() ? "" : ", ") + FormatClockTime(p.nBegin) + "–" + FormatClockTime(p.nEnd);
    return out;
}

// Gives both formats the same rule for what counts as unmatched. It goes over the planned days,
// not the written ones, so a title is listed even if its day was kept.
template <typename F> void EachUnmatched(const SFolderImport& import, F f) {
    for (const SFolderMonth& month : import.months)
        for (const SRosterDay& day : month.pPlan->days)
            if (!day.bMatched)
                f(month, day);
}

} // namespace

std::string FormatImportTable(const SFolderImport& import, bool bDryRun) {
    std::string out;
    for (const SFolderMonth& month : import.months) {
        // Chooses the German singular for exactly one day; 0 and 2 both take the plural.
        const bool bOne = month.written.size() == 1;
        out += month.strName + (month.bNew ? " (neu)" : "") + ": " + std::to_string(month.written.size()) +
               (bOne ? " Tag" : " Tage") +
               (bDryRun ? (bOne ? " würde eingetragen" : " würden eingetragen") : " eingetragen") + "\n";
        for (const int nDay : month.written) {
            const SRosterDay* pDay = PlannedDay(month, nDay);
            out += "  " + DateText(month.month, nDay) + "  " + pDay->strShift;
            const std::string strTimes = TimesText(pDay->times);
            if (!strTimes.empty())
                out += "  " + strTimes;
            out += "\n";
        }
        // The text in brackets is the document's own shift, not the planned one. It is empty for a
        // day held just by times or hours.
        for (const int nDay : month.kept)
            out += "  " + DateText(month.month, nDay) + "  belegt, nicht geändert (" +
                   std::string(ShiftText(month.doc.m_strShift[size_t(nDay - 1)])) + ")\n";
    }
    bool bFirst = true;
    EachUnmatched(import, [&](const SFolderMonth& month, const SRosterDay& day) {
        // The heading is written with the first unmatched title, so it does not appear when every
        // title was matched.
        if (bFirst)
            out += "Titel ohne Zuordnung (so eingetragen, wie sie lauten):\n";
        bFirst = false;
        out += "  " + DateText(month.month, day.nDay) + "  \"" + day.strTitle + "\" (" +
               Ical::EventName(day.nLine, day.strUid) + ")\n";
    });
    // Notes are printed without a date; PlanRoster has already put the event's name at their
    // start.
    for (const SFolderMonth& month : import.months)
        for (const SRosterDay& day : month.pPlan->days)
            for (const std::string& note : day.notes)
                out += note + "\n";
    // An empty result is said, so that a wrong file is not taken for an imported one.
    if (import.months.empty())
        out += "Der Kalender enthält keine Termine.\n";
    if (bDryRun)
        out += "Probelauf: nichts wurde geschrieben.\n";
    return out;
}

std::string FormatImportJson(const SFolderImport& import, bool bDryRun) {
    std::string out = "{\"dryRun\": " + std::string(bDryRun ? "true" : "false") + ", \"months\": [";
    for (size_t m = 0; m < import.months.size(); ++m) {
        const SFolderMonth& month = import.months[m];
        char szMonth[16];
        std::snprintf(szMonth, sizeof szMonth, "%04d-%02d", month.month.nYear, month.month.nMonth);
        // The std::string around the separator is needed, because two character pointers cannot be
        // joined with +. Free text such as the file name goes through JsonQuoted, while the month
        // is digits and a hyphen and is quoted directly.
        out += std::string(m ? ", " : "") + "{\"month\": \"" + szMonth +
               "\", \"file\": " + JsonQuoted(month.strName) +
               ", \"new\": " + (month.bNew ? "true" : "false") + ", \"filled\": [";
        for (size_t i = 0; i < month.written.size(); ++i) {
            const SRosterDay* pDay = PlannedDay(month, month.written[i]);
            out += std::string(i ? ", " : "") + "{\"date\": \"" + IsoDate(month.month, pDay->nDay) +
                   "\", \"shift\": " + JsonQuoted(pDay->strShift) + ", \"periods\": [";
            // A flag and not the index decides the comma: if just the second period is complete,
            // the index would put a comma before the first element.
            bool bAny = false;
            for (const SWorkPeriod& p : pDay->times.periods) {
                if (!p.IsComplete())
                    continue;
                out += std::string(bAny ? ", " : "") + "{\"begin\": \"" + FormatClockTime(p.nBegin) +
                       "\", \"end\": \"" + FormatClockTime(p.nEnd) + "\"}";
                bAny = true;
            }
            out += "]}";
        }
        // Kept days are given as bare dates, without the shift that holds them.
        out += "], \"kept\": [";
        for (size_t i = 0; i < month.kept.size(); ++i)
            out += std::string(i ? ", " : "") + "\"" + IsoDate(month.month, month.kept[i]) + "\"";
        out += "]}";
    }
    // Unmatched titles and notes stand beside the months in the object, not inside them, so each
    // title carries its full date.
    out += "], \"unmatched\": [";
    bool bFirst = true;
    EachUnmatched(import, [&](const SFolderMonth& month, const SRosterDay& day) {
        out += std::string(bFirst ? "" : ", ") + "{\"date\": \"" + IsoDate(month.month, day.nDay) +
               "\", \"title\": " + JsonQuoted(day.strTitle) + ", \"line\": " + std::to_string(day.nLine) +
               ", \"uid\": " + JsonQuoted(day.strUid) + "}";
        bFirst = false;
    });
    out += "], \"notes\": [";
    // The flag is shared with the titles above and may be false by now; without this reset the
    // notes could begin with a comma.
    bFirst = true;
    for (const SFolderMonth& month : import.months)
        for (const SRosterDay& day : month.pPlan->days)
            for (const std::string& note : day.notes) {
                out += std::string(bFirst ? "" : ", ") + JsonQuoted(note);
                bFirst = false;
            }
    out += "]}\n";
    return out;
}
