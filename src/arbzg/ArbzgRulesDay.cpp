// The rules of one day at a time: its length, its break, the rest before it.

#include "arbzg/ArbzgRules.h"
#include "arbzg/ArbzgText.h"

#include "worktime/WorkTimes.h"

#include <algorithm>

namespace ArbzgDetail {

namespace {

constexpr int kMaxUnbrokenMinutes = 6 * 60;

} // namespace

// A day of exactly the limit passes. Days without clock times are tested too, since only the
// worked minutes count here.
void FindLongDays(const SContext& context, const SRule& rule, CFindings& findings) {
    const int nLimit = rule.Limit(context);
    for (const SRun& run : context.runs)
        for (size_t i = 0; i < run.Size(); ++i)
            if (run.Day(i).nWorked > nLimit) {
                SArbzgFinding& f = findings.Add(run.DayNumber(i), rule.szName);
                f.nMinutes = run.Day(i).nWorked;
                f.nLimit = nLimit;
            }
}

std::string LongDayText(const SArbzgFinding& f) {
    return Text(f, Duration(f.nMinutes), " Stunden gearbeitet, erlaubt sind höchstens ", LimitHours(f.nLimit));
}

void FindShortBreaks(const SContext& context, const SRule& rule, CFindings& findings) {
    for (const SRun& run : context.runs)
        for (size_t i = 0; i < run.Size(); ++i) {
            const SArbzgDay& day = run.Day(i);
            // Without clock times there is no break to judge.
            if (!day.bTimed)
                continue;
            // The cap of 2880 minutes keeps the 64-bit sum within int before it is narrowed.
            const int nRequired = LegalMinimumBreak(int(std::min<int64_t>(day.nWorked, 48 * 60)));
            if (day.nBreak >= nRequired)
                continue;
            SArbzgFinding& f = findings.Add(run.DayNumber(i), rule.szName);
            f.nMinutes = day.nWorked;
            // The finding reports the break as entered, though the test above used nBreak. With 10
            // minutes entered and nBreak 0, the text says 10 minutes and bAside adds why they did
            // not count.
            f.nCount = day.nEnteredBreak;
            f.nOf = nRequired;
            f.bAside = day.nEnteredBreak > 0 && day.nBreak == 0;
        }
}

std::string ShortBreakText(const SArbzgFinding& f) {
    return Text(f, std::to_string(f.nCount), " Minuten Pause bei ", Duration(f.nMinutes), " Stunden Arbeitszeit, ",
                f.bAside ? "Pausen unter 15 Minuten zählen nicht, " : "", "vorgeschrieben sind mindestens ",
                std::to_string(f.nOf), " Minuten");
}

void FindShortRests(const SContext& context, const SRule& rule, CFindings& findings) {
    const int nLimit = rule.Limit(context);
    for (const SRun& run : context.runs) {
        // Starts empty for each run, so the first timed day of a run has no rest to compare and no
        // rest is measured across the gap between two runs.
        std::optional<int64_t> previousEnd;
        for (size_t i = 0; i < run.Size(); ++i) {
            // An untimed day leaves previousEnd as it is, so the rest is then measured from the
            // last timed day before it.
            if (!run.Day(i).bTimed)
                continue;
            const int64_t nBegin = run.FirstBeginUtc(i);
            if (previousEnd && nBegin - *previousEnd < nLimit) {
                // Dated on the day work resumes; the earlier end is kept in nFrom for the text.
                // With a limit of 660 minutes, an end at 22:00 and a begin at 07:00 give 540 and a
                // finding, while 09:00 gives exactly 660 and none.
                SArbzgFinding& f = findings.Add(run.DayNumber(i), rule.szName);
                f.nMinutes = nBegin - *previousEnd;
                f.nFrom = *previousEnd;
                f.nLimit = nLimit;
            }
            // Set only after the comparison, and for each timed day whether or not it was
            // reported, so the next rest starts from this day's end.
            previousEnd = run.LastEndUtc(i);
        }
    }
}

std::string ShortRestText(const SArbzgFinding& f) {
    int64_t nEndDay = 0;
    // Fills nEndDay as well, so it must run before the call below: the order in which arguments
    // are evaluated is not fixed, and DateText could otherwise see 0.
    const std::string strClock = BerlinClock(f.nFrom, nEndDay);
    return Text(f, Duration(f.nMinutes), " Stunden Ruhezeit nach dem Arbeitsende am ", DateText(nEndDay), " um ",
                strClock, ", vorgeschrieben sind mindestens ", LimitHours(f.nLimit));
}

// Six hours are the most the Act allows without a break, whatever the day's
// total: a gap between two periods is no break within either.
void FindUnbrokenRuns(const SContext& context, const SRule& rule, CFindings& findings) {
    // A stretch of 360 minutes passes and 361 is reported. The limit is the constant above, not
    // one taken from the context.
    for (const SRun& run : context.runs)
        for (size_t i = 0; i < run.Size(); ++i)
            if (run.Day(i).bTimed && int64_t(run.Day(i).nUnbroken) > kMaxUnbrokenMinutes) {
                SArbzgFinding& f = findings.Add(run.DayNumber(i), rule.szName);
                f.nMinutes = int64_t(run.Day(i).nUnbroken);
                f.nLimit = kMaxUnbrokenMinutes;
            }
}

std::string UnbrokenRunText(const SArbzgFinding& f) {
    return Text(f, Duration(f.nMinutes), " Stunden hintereinander ohne Pause gearbeitet, erlaubt sind höchstens ",
                LimitHours(f.nLimit));
}

} // namespace ArbzgDetail
