/*
 * Turns calendar events into planned days, grouped by month, and writes such a plan into a
 * document. The first event to reach a day sets its title and shift; later ones can add a period
 * or a note. Applying a month skips days that hold an entry unless they are listed for
 * overwriting, derives the hours from the times, and then renews the totals. Because events are
 * taken in the order given, that order decides which one names the day.
 */
#include "roster/RosterPlan.h"

#include "calc/Totals.h"
#include "calendar/MonthCalendar.h"
#include "document/HoraluxDoc.h"
#include "export/DocumentMonth.h"

#include <algorithm>
#include <map>

namespace {

constexpr int kMinutesPerDay = 24 * 60;

std::string_view TrimmedTitle(std::string_view s) {
    const size_t nBegin = s.find_first_not_of(" \t");
    if (nBegin == std::string_view::npos)
        return {};
    return s.substr(nBegin, s.find_last_not_of(" \t") - nBegin + 1);
}

// A roster repeats a few titles all year: each is matched once.
using TitleMatches = std::map<std::string, const SRosterMapping*, std::less<>>;

// Returns the day's record, creating and naming it on first use. The reference stays valid while
// further days are added, because std::map does not move its elements.
SRosterDay& DayOf(std::map<int, std::map<int, SRosterDay>>& plan, int nMonthIndex, int nDay,
                  const Ical::SEvent& ev, const std::vector<SRosterMapping>& table, TitleMatches& matches,
                  bool& bNew) {
    auto& days = plan[nMonthIndex];
    const auto it = days.find(nDay);
    bNew = it == days.end();
    if (!bNew)
        return it->second;
    SRosterDay& day = days[nDay];
    day.nDay = nDay;
    day.strTitle = ev.strSummary;
    day.nLine = ev.nLine;
    day.strUid = ev.strUid;
    auto match = matches.find(ev.strSummary);
    // A title without a match is stored as nullptr too, so it is the missing key, not a null
    // value, that asks for a lookup. The pointers lead into table, which must not change during
    // planning.
    if (match == matches.end())
        match = matches.emplace(ev.strSummary, MatchRosterTitle(table, ev.strSummary)).first;
    if (const SRosterMapping* pMatch = match->second) {
        day.strShift = pMatch->strShift;
        day.bMatched = true;
    } else {
        // An unmatched title becomes the shift text itself, and bMatched stays false so that the
        // reports can list it.
        day.strShift = std::string(TrimmedTitle(ev.strSummary));
    }
    return day;
}

} // namespace

std::vector<SRosterMonth> PlanRoster(const std::vector<Ical::SEvent>& events,
                                     const std::vector<SRosterMapping>& table, const Ical::SMonthSpan& span) {
    const int nFrom = Ical::MonthIndex(span.from), nTo = Ical::MonthIndex(span.to);
    std::map<int, std::map<int, SRosterDay>> plan;
    TitleMatches matches;
    for (const Ical::SEvent& ev : events) {
        const int64_t nFirst = BerlinTime::DaysFromCivil(ev.date.nYear, ev.date.nMonth, ev.date.nDay);
        const int nDays = ev.bAllDay ? ev.nDays : 1;
        for (int i = 0; i < nDays; ++i) {
            // Each day is checked against the span by itself: a three-day event from 31 October
            // gives one day to October and two to November, and a span of November alone keeps the
            // last two.
            const BerlinTime::SCivilDate d = BerlinTime::CivilFromDays(nFirst + i);
            const int nMonth = Ical::MonthIndex({d.nYear, d.nMonth});
            if (nMonth < nFrom || nMonth > nTo)
                continue;
            bool bNew = false;
            SRosterDay& day = DayOf(plan, nMonth, d.nDay, ev, table, matches, bNew);
            // The day has its shift by now; all-day events and events without a duration add no
            // period.
            if (ev.bAllDay || ev.nEndMinute <= ev.nBeginMinute)
                continue;
            // Minutes run on past midnight: 22:00 to 06:00 arrives as 1320 to 1800, lasts 480 and
            // passes, and its end is stored as 1800 % 1440 = 360.
            if (ev.nEndMinute - ev.nBeginMinute > kMinutesPerDay) {
                day.notes.push_back(Ical::EventName(ev.nLine, ev.strUid) +
                                    " dauert länger als einen Tag; es wurde keine Arbeitszeit eingetragen.");
                continue;
            }
            // The record's clock: an end on the next day is written as its
            // clock time, or 24:00 at midnight.
            const int nEnd = ev.nEndMinute == kMinutesPerDay ? kMinutesPerDay : ev.nEndMinute % kMinutesPerDay;
            auto& periods = day.times.periods;
            // Periods fill in the order the events come. A third timed event leaves both periods
            // untouched and adds a note instead.
            const size_t nSlot = periods[0].IsEmpty() ? 0 : periods[1].IsEmpty() ? 1 : 2;
            if (nSlot == 2) {
                day.notes.push_back(Ical::EventName(ev.nLine, ev.strUid) +
                                    ": ein Tag hat höchstens zwei Zeiträume; dieser wurde nicht eingetragen.");
                continue;
            }
            periods[nSlot] = SWorkPeriod{ev.nBeginMinute, nEnd};
        }
    }
    std::vector<SRosterMonth> months;
    // The maps are ordered by key, which gives months and days in ascending order without a sort.
    for (auto& [nMonth, days] : plan) {
        SRosterMonth month{Ical::MonthOfIndex(nMonth), {}};
        for (auto& entry : days)
            month.days.push_back(std::move(entry.second));
        months.push_back(std::move(month));
    }
    return months;
}

// nDay must lie in 1 to CHoraluxDoc::kDays; it is used as an index without a check.
bool DayHoldsEntry(const CHoraluxDoc& doc, int nDay) {
    const size_t i = size_t(nDay - 1);
    return !ShiftText(doc.m_strShift[i]).empty() || doc.m_times.days[i].HasTimes() || doc.m_nHours[i] != 0 ||
           doc.m_nMinutes[i] != 0;
}

std::vector<int> ApplyRosterMonth(CHoraluxDoc& doc, const SRosterMonth& plan, const std::vector<int>& overwrite) {
    std::vector<int> written;
    bool bHours = false;
    for (const SRosterDay& day : plan.days) {
        // This check has to come before DayHoldsEntry and the array accesses below, which rely on
        // the range.
        if (day.nDay < 1 || day.nDay > CHoraluxDoc::kDays)
            continue;
        const size_t i = size_t(day.nDay - 1);
        if (DayHoldsEntry(doc, day.nDay) &&
            std::find(overwrite.begin(), overwrite.end(), day.nDay) == overwrite.end())
            continue;
        doc.m_strShift[i] = day.strShift;
        doc.m_times.days[i] = day.times;
        if (day.times.HasTimes()) {
            const SDayEvaluation ev = EvaluateDay(plan.month.nYear, plan.month.nMonth, day.nDay, day.times);
            // The times are stored even when they cannot be evaluated; the hours change just on
            // success, 465 worked minutes becoming 7 and 45.
            if (ev.bOk) {
                doc.m_nHours[i] = ev.nWorked / 60;
                doc.m_nMinutes[i] = ev.nWorked % 60;
                bHours = true;
            }
        }
        written.push_back(day.nDay);
    }
    // A plan that gave no hours, such as one of all-day events, leaves the total texts as they
    // stand.
    if (bHours) {
        const STotals totals =
            ComputeTotalsTexts(doc.m_nHours, doc.m_nMinutes, doc.m_nTargetHours, doc.m_nTargetMinutes);
        doc.m_strTotalTime = totals.strTotalTime;
        doc.m_strBalance = totals.strBalance;
        doc.m_strBalanceSign = totals.strBalanceSign;
    }
    // A month in which no day was written is not marked as modified.
    if (!written.empty())
        doc.SetModifiedFlag(true);
    return written;
}

void NewRosterMonth(CHoraluxDoc& doc, const Ical::SMonth& month) {
    // The new sheet comes first, so that nothing it sets replaces the date and labels filled in
    // below.
    doc.OnNewDocument();
    const CDateTime first{month.nYear, month.nMonth, 1};
    doc.m_strLongDate = LongDateText(first);
    DayLabels labels;
    BuildDayLabels(first, DateWeekdayText(first), labels);
    doc.m_strDayLabel = labels;
}
