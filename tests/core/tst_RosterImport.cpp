/*
 * Feeds calendar texts written as string literals through the roster import and checks what comes
 * out at each stage: parsing, expansion into single events, the plan per month, and the change to
 * one document or to a folder of month files. A table of calendars covers the planning, and
 * further tests cover titles, refusals, endless rules, escapes and the way back from an export. A
 * calendar has to be parsed before its own span or its events can be asked for, and the same span
 * goes to the expansion and to the planning. Days count from 1 in events and plans, while the
 * document's arrays count from 0, so day 24 is index 23.
 */
#include "TestSupport.h"

#include "calc/Totals.h"
#include "calendar/MonthCalendar.h"
#include "document/DocumentFile.h"
#include "export/MonthIcs.h"
#include "ical/IcalCalendar.h"
#include "roster/RosterFolder.h"
#include "roster/RosterPlan.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// Lines joined with CRLF, as calendar programs write them.
std::string Ics(std::initializer_list<const char*> lines) {
    // The last line gets its CRLF too. An element that starts with a space is a folded line:
    // "SUMMARY:Frühdienst Stat" followed by " ion 3" reads as "Frühdienst Station 3", because the
    // reader drops the line break and that one space.
    std::string out;
    for (const char* line : lines)
        out += std::string(line) + "\r\n";
    return out;
}

// The VTIMEZONE calendar programs (Thunderbird, Google) write for Berlin.
#define BERLIN_ZONE                                                                                          \
    "BEGIN:VTIMEZONE", "TZID:Europe/Berlin", "BEGIN:DAYLIGHT", "TZOFFSETFROM:+0100", "TZOFFSETTO:+0200",     \
        "TZNAME:CEST", "DTSTART:19700329T020000", "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU", "END:DAYLIGHT", \
        "BEGIN:STANDARD", "TZOFFSETFROM:+0200", "TZOFFSETTO:+0100", "TZNAME:CET", "DTSTART:19701025T030000", \
        "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU", "END:STANDARD", "END:VTIMEZONE"

// Day -> "shift|begin-end[,begin-end]" of one month, as the import plans it.
std::map<int, std::string> Days(const std::string& ics, Ical::SMonth month) {
    // The checks in here are EXPECT, since ASSERT needs a function returning void. After a failed
    // parse the helper therefore runs on, and the caller's comparison reports a second failure.
    Ical::CCalendar calendar;
    EXPECT_TRUE(calendar.Parse(ics)) << calendar.Error();
    // Both ends of a span are included, so the same month twice asks for exactly that month. The
    // result is keyed by the day alone, which is unambiguous as long as one month is asked for.
    const Ical::SMonthSpan span{month, month};
    std::vector<Ical::SEvent> events;
    EXPECT_TRUE(calendar.Expand(span, events)) << calendar.Error();
    std::map<int, std::string> days;
    for (const SRosterMonth& m : PlanRoster(events, DefaultRosterMap(), span))
        for (const SRosterDay& d : m.days) {
            // The first complete period is set off with "|", later ones with ",":
            // "Tagschicht|08:00-12:00,16:00-20:00". A day without a complete period stays the bare
            // shift text, such as "Urlaub " with its trailing space. The test for "|" looks at the
            // whole string, so a shift text containing that character would get a comma before its
            // first period.
            std::string s = d.strShift;
            for (const SWorkPeriod& p : d.times.periods)
                if (p.IsComplete())
                    s += (s.find('|') == std::string::npos ? "|" : ",") + FormatClockTime(p.nBegin) + "-" +
                         FormatClockTime(p.nEnd);
            days[d.nDay] = s;
        }
    return days;
}

// One calendar text, the month to plan from it and the days that must result. The name becomes
// part of the test's name, so it may hold only letters and digits.
struct SRosterCase {
    const char* szName;
    std::string ics;
    Ical::SMonth month;
    // Compared as a whole map, so a day too many fails as well as a missing one. This is how the
    // cancelled event and the event of another month are shown to leave no trace.
    std::map<int, std::string> expected;
};

class RosterConventions : public testing::TestWithParam<SRosterCase> {};

// Runs each calendar under three machine zones: one at UTC, one behind it and one ahead of it by a
// half hour step. Code that used the machine's local time would shift the clock times or even the
// day in at least one of them.
TEST_P(RosterConventions, GiveTheExpectedDays) {
    const SRosterCase& c = GetParam();
    // The machine's zone must not matter.
    for (const char* szZone : {"UTC", "America/New_York", "Asia/Kolkata"}) {
        // Names the zone in the message of a failure, which would otherwise look the same for all
        // three rounds.
        SCOPED_TRACE(szZone);
        ::setenv("TZ", szZone, 1);
        // Has to come after TZ is set, since parsing and expansion happen inside Days. The
        // variable belongs to the whole process, so it is removed after the loop for the tests
        // that follow.
        EXPECT_EQ(Days(c.ics, c.month), c.expected);
    }
    ::unsetenv("TZ");
}

// Expected values by hand. "utc": 04:00Z on 30 March is 06:00 in summer time, 21:00Z on 27 March
// is 22:00 in winter time. "vacation": DTEND of a date is exclusive, so the block runs to 3 August
// and July gets 28 to 31. "weekly": June's Mondays are 1, 8, 15, 22 and 29; EXDATE removes the
// 1st, RECURRENCE-ID moves the 15th to the 16th, and RDATE adds the 20th with the event's eight
// hours. "changes": 21:00Z on 25 October is 22:00, as winter time began that morning. A night
// belongs to the day it begins.
INSTANTIATE_TEST_SUITE_P(
    Files, RosterConventions,
    testing::Values(
        // A roster portal: TZID=Europe/Berlin with its VTIMEZONE, a folded
        // title, a second event the same day, words of the title matched.
        SRosterCase{"berlin",
                    Ics({"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Portal//DE", BERLIN_ZONE, "BEGIN:VEVENT",
                         "UID:p1", "DTSTART;TZID=Europe/Berlin:20260302T060000",
                         "DTEND;TZID=Europe/Berlin:20260302T143000", "SUMMARY:Frühdienst Stat", " ion 3",
                         "END:VEVENT", "BEGIN:VEVENT", "UID:p2", "DTSTART;TZID=Europe/Berlin:20260303T080000",
                         "DTEND;TZID=Europe/Berlin:20260303T120000", "SUMMARY:Dienst T", "END:VEVENT",
                         "BEGIN:VEVENT", "UID:p3", "DTSTART;TZID=Europe/Berlin:20260303T160000",
                         "DTEND;TZID=Europe/Berlin:20260303T200000", "SUMMARY:Tag", "END:VEVENT", "BEGIN:VEVENT",
                         "UID:p4", "DTSTART;TZID=Europe/Berlin:20260304T140000", "DURATION:PT8H",
                         "SUMMARY:SPÄT", "END:VEVENT", "END:VCALENDAR"}),
                    {2026, 3},
                    {{2, "Frühschicht|06:00-14:30"},
                     {3, "Tagschicht|08:00-12:00,16:00-20:00"},
                     {4, "Spätschicht|14:00-22:00"}}},
        // A staff app writing UTC: summer and winter offsets both apply.
        SRosterCase{"utc",
                    Ics({"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//App//EN", "BEGIN:VEVENT", "UID:u1",
                         "DTSTART:20260330T040000Z", "DTEND:20260330T120000Z", "SUMMARY:F", "END:VEVENT",
                         "BEGIN:VEVENT", "UID:u2", "DTSTART:20260327T210000Z", "DTEND:20260328T050000Z",
                         "SUMMARY:Nacht", "END:VEVENT", "END:VCALENDAR"}),
                    {2026, 3},
                    {{27, "Nachtschicht|22:00-06:00"}, {30, "Frühschicht|06:00-14:00"}}},
        // An all-day vacation block over the month's end, and a floating time.
        SRosterCase{"vacation",
                    Ics({"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Phone//DE", "BEGIN:VEVENT", "UID:v1",
                         "DTSTART;VALUE=DATE:20260728", "DTEND;VALUE=DATE:20260804", "SUMMARY:urlaub",
                         "END:VEVENT", "BEGIN:VEVENT", "UID:v2", "DTSTART:20260727T130000",
                         "DTEND:20260727T213000", "SUMMARY:Spätdienst", "END:VEVENT", "END:VCALENDAR"}),
                    {2026, 7},
                    {{27, "Spätschicht|13:00-21:30"},
                     {28, "Urlaub "},
                     {29, "Urlaub "},
                     {30, "Urlaub "},
                     {31, "Urlaub "}}},
        // A weekly rule with an exception, a moved occurrence, an extra date
        // and a rule without end; a cancelled event and one of another month.
        SRosterCase{"weekly",
                    Ics({"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Groupware//DE", BERLIN_ZONE,
                         "BEGIN:VEVENT", "UID:w1", "DTSTART;TZID=Europe/Berlin:20260105T060000",
                         "DTEND;TZID=Europe/Berlin:20260105T140000", "SUMMARY:Früh", "RRULE:FREQ=WEEKLY;BYDAY=MO",
                         "EXDATE;TZID=Europe/Berlin:20260601T060000",
                         "RDATE;TZID=Europe/Berlin:20260620T070000", "END:VEVENT", "BEGIN:VEVENT", "UID:w1",
                         "RECURRENCE-ID;TZID=Europe/Berlin:20260615T060000",
                         "DTSTART;TZID=Europe/Berlin:20260616T100000", "DTEND;TZID=Europe/Berlin:20260616T180000",
                         "SUMMARY:Früh (getauscht)", "END:VEVENT", "BEGIN:VEVENT", "UID:c1",
                         "DTSTART;TZID=Europe/Berlin:20260610T060000", "DTEND;TZID=Europe/Berlin:20260610T140000",
                         "SUMMARY:Spät", "STATUS:CANCELLED", "END:VEVENT", "BEGIN:VEVENT", "UID:o1",
                         "DTSTART;VALUE=DATE:20260701", "SUMMARY:Krank", "END:VEVENT", "END:VCALENDAR"}),
                    {2026, 6},
                    {{8, "Frühschicht|06:00-14:00"},
                     {16, "Frühschicht|10:00-18:00"},
                     {20, "Frühschicht|07:00-15:00"},
                     {22, "Frühschicht|06:00-14:00"},
                     {29, "Frühschicht|06:00-14:00"}}},
        // A night shift over the October change, and one over the March change.
        SRosterCase{"changes",
                    Ics({"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Portal//DE", BERLIN_ZONE,
                         "BEGIN:VEVENT", "UID:n1", "DTSTART;TZID=Europe/Berlin:20261024T220000",
                         "DTEND;TZID=Europe/Berlin:20261025T060000", "SUMMARY:N", "END:VEVENT", "BEGIN:VEVENT",
                         "UID:n2", "DTSTART:20261025T210000Z", "DTEND:20261026T050000Z", "SUMMARY:Nachtdienst",
                         "END:VEVENT", "END:VCALENDAR"}),
                    {2026, 10},
                    {{24, "Nachtschicht|22:00-06:00"}, {25, "Nachtschicht|22:00-06:00"}}}),
    [](const testing::TestParamInfo<SRosterCase>& info) { return std::string(info.param.szName); });

// Clock times alone give eight hours from 22:00 to 06:00; the hour from 02:00 to 03:00 runs twice
// that night. The test follows one event into the document, where the hours are stored apart from
// the times.
TEST(RosterImport, NightOverTheOctoberChangeCountsNineHours) {
    // There is no VTIMEZONE here, yet Europe/Berlin must be understood. A zone name that is not
    // known needs its description in the calendar, as the refusal of Mars/Olympus below shows.
    const std::string ics = Ics({"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//P//DE", "BEGIN:VEVENT", "UID:n1",
                                 "DTSTART;TZID=Europe/Berlin:20261024T220000",
                                 "DTEND;TZID=Europe/Berlin:20261025T060000", "SUMMARY:Nacht", "END:VEVENT",
                                 "END:VCALENDAR"});
    Ical::CCalendar calendar;
    ASSERT_TRUE(calendar.Parse(ics));
    std::vector<Ical::SEvent> events;
    const Ical::SMonthSpan span{{2026, 10}, {2026, 10}};
    ASSERT_TRUE(calendar.Expand(span, events));
    // The document must be set up for the same month as the plan before the plan is applied to it.
    CHoraluxDoc doc = NewDoc();
    NewRosterMonth(doc, {2026, 10});
    const std::vector<SRosterMonth> plan = PlanRoster(events, DefaultRosterMap(), span);
    // Stops the test here if the plan is empty, because plan[0] is read next.
    ASSERT_EQ(plan.size(), 1u);
    // The return value lists the days that were filled, counted from 1; the checks below read the
    // same day at index 23.
    EXPECT_EQ(ApplyRosterMonth(doc, plan[0]), std::vector<int>{24});
    // Nine hours elapsed (the clock goes back at 03:00), the suggested 30 minutes off.
    EXPECT_EQ(doc.m_nHours[23] * 60 + doc.m_nMinutes[23], 9 * 60 - 30);
    // The 30 minutes are taken off the hours, 540 - 30 = 510 or 8:30, but are not entered as the
    // day's break. The field keeps its mark for "no break given", so a suggestion stays
    // distinguishable from an entry.
    EXPECT_EQ(doc.m_times.days[23].nBreak, SDayTimes::kNoBreak);
    // Applying a month must also renew the stored total, which is a text of its own and does not
    // follow the hours by itself.
    EXPECT_EQ(doc.m_strTotalTime, ComputeTotalsTexts(doc.m_nHours, doc.m_nMinutes, 0, 0).strTotalTime);
}

// A title matches regardless of case, umlauts included, and of spaces around it. Failing a match
// of the whole, one of its words is enough, with punctuation such as ":", "/", "-" and brackets
// separating words.
TEST(RosterImport, TitlesMatchWholeOrByAWord) {
    const std::vector<SRosterMapping> table = DefaultRosterMap();
    const std::pair<const char*, const char*> cases[] = {
        {"Frühdienst", "Frühschicht"}, {"  früh ", "Frühschicht"},   {"FRÜH", "Frühschicht"},
        {"Dienst: S", "Spätschicht"},  {"U", "Urlaub "},            {"Urlaub (genehmigt)", "Urlaub "},
        {"x", "Frei"},                 {"Krank/AU", "Krank"},       {"Nacht-Station", "Nachtschicht"},
    };
    for (const auto& [szTitle, szShift] : cases) {
        const SRosterMapping* p = MatchRosterTitle(table, szTitle);
        // An ASSERT, because the next line dereferences the pointer.
        ASSERT_NE(p, nullptr) << szTitle;
        EXPECT_EQ(p->strShift, szShift) << szTitle;
    }
    // None of these may match. "Frühstück" and "Spätis" begin with a known title but are different
    // words, so a search for a mere beginning or substring would wrongly turn them into shifts.
    for (const char* szTitle : {"Fortbildung", "Frühstück", "", "Spätis", "=F1+1"})
        EXPECT_EQ(MatchRosterTitle(table, szTitle), nullptr) << szTitle;

    std::vector<SRosterMapping> own;
    std::string strError;
    // The comment line and the empty line are skipped, and CRLF and LF may be mixed. Spaces around
    // the title go, but the shift is kept exactly as written after the "=": " FD = Frühschicht"
    // gives "FD" and " Frühschicht". Trimming it would break "Urlaub ", whose trailing space is
    // part of the name.
    ASSERT_TRUE(ParseRosterMap("# eigene\r\n FD = Frühschicht\nUL=Urlaub \n\n", own, strError));
    EXPECT_EQ(own, (std::vector<SRosterMapping>{{"FD", " Frühschicht"}, {"UL", "Urlaub "}}));
    // One bad line refuses the whole table. Lines count from 1, hence "Zeile 2".
    EXPECT_FALSE(ParseRosterMap("FD=Früh\nkein Gleichheitszeichen\n", own, strError));
    EXPECT_EQ(strError, "Zeile 2 der Zuordnung ist nicht \"Titel=Schicht\".");
}

// Each refusal names what is wrong, and where, in German; nothing is read.
TEST(RosterImport, BadFilesAreRefusedNamingTheEvent) {
    std::string many = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    for (int i = 0; i < 100000; ++i)
        many += "BEGIN:VEVENT\r\nUID:e" + std::to_string(i) + "\r\nDTSTART:20260101T080000Z\r\nEND:VEVENT\r\n";
    many += "END:VCALENDAR\r\n";
    // Pairs of a calendar and its exact message. Line numbers count from 1 and, for an event, name
    // its BEGIN:VEVENT. On 29 March 2026 the clock jumps from 02:00 to 03:00, so 02:30 does not
    // exist. In the name with control characters, ESC and "[" each become "?" and the rest is put
    // in capitals: "2Jx" shows as "2JX". The last text is one byte over the limit and holds just
    // spaces; the message about its size shows that this is checked before the content.
    const std::pair<std::string, std::string> cases[] = {
        {"Dies ist kein Kalender.", "Die Datei ist kein Kalender (iCalendar): sie beginnt nicht mit BEGIN:VCALENDAR."},
        {"", "Die Datei ist kein Kalender (iCalendar): sie ist leer."},
        {Ics({"BEGIN:VCALENDAR", "VERSION:2.0", "BEGIN:VEVENT", "UID:ohne", "SUMMARY:Früh", "END:VEVENT",
              "END:VCALENDAR"}),
         "Termin in Zeile 3 (UID ohne) hat keinen Beginn (DTSTART)."},
        {Ics({"BEGIN:VCALENDAR", "BEGIN:VEVENT", "UID:s1", "DTSTART;TZID=Europe/Berlin:20260329T023000",
              "SUMMARY:Nacht", "END:VEVENT", "END:VCALENDAR"}),
         "Termin in Zeile 2 (UID s1): 02:30 gibt es am 29.03.2026 nicht (Umstellung auf Sommerzeit)."},
        {Ics({"BEGIN:VCALENDAR", "BEGIN:VEVENT", "UID:z1", "DTSTART;TZID=Mars/Olympus:20260301T060000",
              "END:VEVENT", "END:VCALENDAR"}),
         "Termin in Zeile 2 (UID z1): die Zeitzone \"Mars/Olympus\" ist im Kalender nicht beschrieben."},
        {Ics({"BEGIN:VCALENDAR", "BEGIN:VEVENT", "UID:r1", "DTSTART:20260301T060000Z", "DTEND:20260301T050000Z",
              "END:VEVENT", "END:VCALENDAR"}),
         "Termin in Zeile 2 (UID r1) endet vor seinem Beginn."},
        // An END that closes nothing, or not what was begun last.
        {Ics({"BEGIN:VCALENDAR", "END:VEVENT", "BEGIN:VEVENT", "UID:a", "DTSTART:20260301T060000Z", "END:VEVENT",
              "END:VCALENDAR"}),
         "Der Kalender ist beschädigt: Zeile 2 schließt mit END:VEVENT, offen ist aber BEGIN:VCALENDAR aus Zeile 1. "
         "Er wurde nicht gelesen."},
        {Ics({"BEGIN:VCALENDAR", "BEGIN:VEVENT", "UID:a", "DTSTART:20260301T060000Z", "END:VALARM", "END:VEVENT",
              "END:VCALENDAR"}),
         "Der Kalender ist beschädigt: Zeile 5 schließt mit END:VALARM, offen ist aber BEGIN:VEVENT aus Zeile 2. "
         "Er wurde nicht gelesen."},
        {Ics({"BEGIN:VCALENDAR", "BEGIN:VEVENT", "UID:a", "DTSTART:20260301T060000Z", "END:VEVENT",
              "END:VCALENDAR", "END:VEVENT"}),
         "Der Kalender ist beschädigt: Zeile 7 schließt mit END:VEVENT etwas, das nicht begonnen wurde. Er wurde "
         "nicht gelesen."},
        // The name as the message shows it: no control character reaches a terminal.
        {Ics({"BEGIN:VCALENDAR", "END:\x1b[2Jx", "END:VCALENDAR"}),
         "Der Kalender ist beschädigt: Zeile 2 schließt mit END:??2JX, offen ist aber BEGIN:VCALENDAR aus Zeile 1. "
         "Er wurde nicht gelesen."},
        {many, "Der Kalender enthält mehr als 10000 Termine (der nächste in Zeile 40003); so viele gehören zu "
               "keinem Dienstplan. Er wurde nicht gelesen."},
        {std::string(Ical::kMaxCalendarBytes + 1, ' '),
         "Die Kalenderdatei ist größer als 8 MB; so groß ist kein Dienstplan. Sie wurde nicht gelesen."},
    };
    for (const auto& [ics, message] : cases) {
        Ical::CCalendar calendar;
        EXPECT_FALSE(calendar.Parse(ics)) << message;
        EXPECT_EQ(calendar.Error(), message);
        Ical::SMonthSpan span;
        // A refused calendar has no span either, so a caller cannot go on with events read before
        // the error.
        EXPECT_FALSE(calendar.OwnSpan(span));
    }
}

// Neither rule has a COUNT or an UNTIL, so the span asked for is what bounds the expansion.
TEST(RosterImport, RecurrencesWithoutEndStayWithinTheMonthsAskedFor) {
    const std::string ics = Ics({"BEGIN:VCALENDAR", "BEGIN:VEVENT", "UID:ewig", "DTSTART:19900101T070000Z",
                                 "DTEND:19900101T150000Z", "SUMMARY:Früh", "RRULE:FREQ=DAILY", "END:VEVENT",
                                 "BEGIN:VEVENT", "UID:min", "DTSTART:20260101T000000Z", "SUMMARY:Tick",
                                 "RRULE:FREQ=MINUTELY", "END:VEVENT", "END:VCALENDAR"});
    Ical::CCalendar calendar;
    ASSERT_TRUE(calendar.Parse(ics)) << calendar.Error();
    Ical::SMonthSpan own;
    ASSERT_TRUE(calendar.OwnSpan(own));
    // The span begins with the earliest event. With rules that do not end, it still closes: at
    // December 2026, the end of the year in which the later event begins.
    EXPECT_EQ(own.from, (Ical::SMonth{1990, 1}));
    EXPECT_EQ(own.to, (Ical::SMonth{2026, 12}));
    std::vector<Ical::SEvent> events;
    // A minute's rule fills a month with far more than any roster holds.
    EXPECT_FALSE(calendar.Expand({{2026, 2}, {2026, 2}}, events));
    EXPECT_EQ(calendar.Error(), "In den gewählten Monaten liegen mehr als 10000 Termine (zuletzt Termin in Zeile 9 "
                                "(UID min)).");
    // A refused expansion hands out nothing, not even the events gathered up to the limit.
    EXPECT_TRUE(events.empty());

    const std::string daily = Ics({"BEGIN:VCALENDAR", "BEGIN:VEVENT", "UID:ewig", "DTSTART:19900101T070000Z",
                                   "DTEND:19900101T150000Z", "SUMMARY:Früh", "RRULE:FREQ=DAILY", "END:VEVENT",
                                   "END:VCALENDAR"});
    // The same object is used again: a new Parse must replace the earlier events and the error.
    // Were the minute's rule still there, this expansion would be refused too.
    ASSERT_TRUE(calendar.Parse(daily));
    ASSERT_TRUE(calendar.Expand({{2026, 2}, {2026, 2}}, events)) << calendar.Error();
    // One event for each day of February 2026, though the rule has been running since 1990: the 36
    // years before do not count towards the limit.
    ASSERT_EQ(events.size(), 28u);
    EXPECT_EQ(events.front().date.nDay, 1);
    // 07:00Z in February is 08:00 in Berlin, so the minute is already one of local time, counted
    // from midnight.
    EXPECT_EQ(events.front().nBeginMinute, 8 * 60);
}

// A title that matches no entry of the table becomes the shift text itself. The calendar's escapes
// are undone once: "\," to a comma, "\;" to a semicolon, "\n" to a line break and a double
// backslash to one. Otherwise the text stays as it is, the leading "=" and the ESC character
// included.
TEST(RosterImport, EscapedAndHostileTitlesStayText) {
    const std::string ics = Ics({"BEGIN:VCALENDAR", "BEGIN:VEVENT", "UID:t1", "DTSTART;VALUE=DATE:20260301",
                                 "SUMMARY:=SUMME(A1)\\, \\;B\\nC\\\\", "END:VEVENT", "BEGIN:VEVENT", "UID:t2",
                                 "DTSTART;VALUE=DATE:20260302", "SUMMARY:\x1b[31mrot", "END:VEVENT", "END:VCALENDAR"});
    const std::map<int, std::string> days = Days(ics, {2026, 3});
    EXPECT_EQ(days.at(1), "=SUMME(A1), ;B\nC\\");
    EXPECT_EQ(days.at(2), "\x1b[31mrot");
}

// The month's own export, read back by the import, gives its shifts and times.
TEST(RosterImport, ExportReadBackGivesTheSameDays) {
    CHoraluxDoc doc = NewDoc();
    NewRosterMonth(doc, {2026, 10});
    // The days cover shifts without times, a night whose end lies before its begin, a day of two
    // periods, and a text outside the table whose semicolon must be escaped on the way out and
    // restored on the way in.
    doc.m_strShift[0] = "Frühschicht";
    doc.m_strShift[1] = "Urlaub ";
    doc.m_strShift[23] = "Nachtschicht";
    doc.m_times.days[23].periods[0] = {22 * 60, 6 * 60};
    doc.m_strShift[4] = "Tagschicht";
    doc.m_times.days[4].periods = {SWorkPeriod{8 * 60, 12 * 60}, SWorkPeriod{16 * 60, 20 * 60}};
    doc.m_strShift[6] = "Seminar; Raum 3";
    const SIcsResult ics = MonthToIcs(doc, {2026, 12, 1, 8, 0, 0});
    ASSERT_TRUE(ics.bOk) << ics.strError;
    // The two periods of day 5 come back as one day. Days left empty must not appear at all.
    EXPECT_EQ(Days(ics.strText, {2026, 10}), (std::map<int, std::string>{{1, "Frühschicht"},
                                                                          {2, "Urlaub "},
                                                                          {5, "Tagschicht|08:00-12:00,16:00-20:00"},
                                                                          {7, "Seminar; Raum 3"},
                                                                          {24, "Nachtschicht|22:00-06:00"}}));
}

class RosterFolder : public ScratchFolderTest {};

// A month that is filled keeps every byte but those of the days filled: the
// file equals the month saved with just those days changed.
TEST_F(RosterFolder, FilledMonthKeepsEverythingElse) {
    // Days 3, 4 and 6 each hold one kind of entry: a shift, hours, a period. Any one of them must
    // be enough to keep the day from being filled. The other fields are there to show up in the
    // comparison of bytes if the import loses them.
    CHoraluxDoc doc = NewDoc();
    NewRosterMonth(doc, {2026, 11});
    doc.m_strNotesPad = "Notizblock\r\nzweite Zeile";
    doc.m_strHidden1235 = "12,5";
    doc.m_strVacation[0] = "01.11.-03.11.";
    doc.m_strDayNote[9] = "Zahnarzt";
    doc.m_strShift[2] = "Krank";
    doc.m_nHours[3] = 4;
    doc.m_times.days[5].periods[0] = {9 * 60, 13 * 60};
    doc.m_times.strEmployee = "Jana Beispiel";
    doc.m_nTargetHours = 160;
    ASSERT_TRUE(SaveDocumentFile(Path("Dienst 11_2026.hlx"), doc).ok);
    const std::vector<uint8_t> before = ReadBytes(Path("Dienst 11_2026.hlx"));

    // 05:00Z to 13:00Z is 06:00 to 14:00 in November, and COUNT=6 covers days 2 to 7. The second
    // event lies in December, a month for which the folder has no file yet.
    const std::string ics = Ics({"BEGIN:VCALENDAR", "BEGIN:VEVENT", "UID:a", "DTSTART:20261102T050000Z",
                                 "DTEND:20261102T130000Z", "SUMMARY:Früh", "RRULE:FREQ=DAILY;COUNT=6", "END:VEVENT",
                                 "BEGIN:VEVENT", "UID:b", "DTSTART;VALUE=DATE:20261201", "SUMMARY:K", "END:VEVENT",
                                 "END:VCALENDAR"});
    Ical::CCalendar calendar;
    ASSERT_TRUE(calendar.Parse(ics));
    Ical::SMonthSpan span;
    ASSERT_TRUE(calendar.OwnSpan(span));
    std::vector<Ical::SEvent> events;
    ASSERT_TRUE(calendar.Expand(span, events));
    const std::vector<SRosterMonth> plan = PlanRoster(events, DefaultRosterMap(), span);
    SFolderImport import = PlanFolderImport(m_dir.string(), plan);
    ASSERT_TRUE(import.bOk) << import.strError;
    ASSERT_EQ(import.months.size(), 2u);
    // Of the days 2 to 7, those without an entry are written and the three occupied ones are
    // reported as kept.
    EXPECT_EQ(import.months[0].written, (std::vector<int>{2, 5, 7}));
    EXPECT_EQ(import.months[0].kept, (std::vector<int>{3, 4, 6}));
    EXPECT_TRUE(import.months[1].bNew);
    // The new file follows the pattern of the one already in the folder.
    EXPECT_EQ(import.months[1].strName, "Dienst 12_2026.hlx");
    // Planning writes nothing.
    EXPECT_EQ(ReadBytes(Path("Dienst 11_2026.hlx")), before);
    EXPECT_EQ(Entries(), std::vector<std::string>{"Dienst 11_2026.hlx"});

    ASSERT_TRUE(WriteFolderImport(m_dir.string(), import, 1'700'000'000)) << import.strError;
    // The expected file is built by hand from the document as it was saved, not from the import's
    // result.
    CHoraluxDoc expected = doc;
    for (const int nDay : {2, 5, 7}) {
        expected.m_strShift[size_t(nDay - 1)] = "Frühschicht";
        expected.m_times.days[size_t(nDay - 1)].periods[0] = {6 * 60, 14 * 60};
        // Eight hours from 06:00 to 14:00 less the suggested 30 minutes.
        expected.m_nHours[size_t(nDay - 1)] = 7;
        expected.m_nMinutes[size_t(nDay - 1)] = 30;
    }
    // The totals take in the kept day 4 as well: three times 7:30 and 4:00 make 26:30, set against
    // the target of 160 hours. Day 6 has times but no hours, so it adds nothing.
    const STotals totals = ComputeTotalsTexts(expected.m_nHours, expected.m_nMinutes, 160, 0);
    expected.m_strTotalTime = totals.strTotalTime;
    expected.m_strBalance = totals.strBalance;
    expected.m_strBalanceSign = totals.strBalanceSign;
    // Saved after the import has been planned and written, so this extra file cannot influence
    // either. The comparison relies on equal documents being saved as equal bytes.
    ASSERT_TRUE(SaveDocumentFile(Path("expected.hlx"), expected).ok);
    EXPECT_EQ(ReadBytes(Path("Dienst 11_2026.hlx")), ReadBytes(Path("expected.hlx")));

    // The new month is the one the program makes for 1 December 2026.
    CHoraluxDoc december = NewDoc();
    ASSERT_TRUE(LoadDocumentFile(Path("Dienst 12_2026.hlx"), december).ok);
    EXPECT_EQ(december.m_strLongDate, LongDateText({2026, 12, 1}));
    EXPECT_EQ(december.m_strDayLabel[0], " 01.12.2026  (Dienstag)");
    EXPECT_EQ(december.m_strShift[0], "Krank");
}

// Month and year are replaced within the pattern found, with the month in two digits, also across
// the turn of the year: "Schicht 10.2026" leads to "Schicht 01.2027". An empty folder, or one
// whose names contain no month, gives the plain form "2026-03.hlx".
TEST_F(RosterFolder, NamesNewMonthsAfterTheFolder) {
    EXPECT_EQ(NewMonthName({"2026-10.hlx"}, {2026, 11}), "2026-11.hlx");
    EXPECT_EQ(NewMonthName({"Schicht 09.2026.hlx", "Schicht 10.2026.hlx"}, {2027, 1}), "Schicht 01.2027.hlx");
    EXPECT_EQ(NewMonthName({"2026-10.hlx", "Okt 2026.hlx"}, {2026, 11}), "2026-11.hlx");
    EXPECT_EQ(NewMonthName({"2026-10.hlx", "2026_09.hlx"}, {2026, 11}), "2026-11.hlx");
    EXPECT_EQ(NewMonthName({}, {2026, 3}), "2026-03.hlx");
    EXPECT_EQ(NewMonthName({"notizen.hlx"}, {2026, 3}), "2026-03.hlx");
}

} // namespace
