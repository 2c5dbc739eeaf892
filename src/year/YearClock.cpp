/*
 * Works out a month's Sunday and holiday minutes and its night shifts from the clock times
 * entered. Each day is evaluated, its stretches are cut at every midnight they cross, and each
 * piece counts for the calendar day it lies on. Breaks have no clock position here, so the sums
 * are scaled by worked over elapsed time.
 */
#include "year/YearClock.h"

#include "document/HoraluxDoc.h"
#include "surcharge/ExactMinutes.h"
#include "worktime/BerlinTime.h"
#include "worktime/ClockStretches.h"

#include <algorithm>

namespace {

constexpr int64_t kClockDay = 24 * 60;
constexpr int64_t kNightBegin = 23 * 60;
constexpr int64_t kNightEnd = 6 * 60;
// The scaled night time must exceed this. With 450 of 480 minutes worked, 128 night minutes come
// to exactly 120 and do not count.
constexpr int64_t kNightWorkOver = 2 * 60;

// Ranges that only touch give 0, as do ranges apart from each other, where the difference would be
// negative.
int64_t Overlap(int64_t a0, int64_t a1, int64_t b0, int64_t b1) {
    return std::max<int64_t>(0, std::min(a1, b1) - std::max(a0, b0));
}

} // namespace

SYearClockFigures ClockFigures(const CHoraluxDoc& doc, MonthPlace place, SMonthEvaluations* pMade) {
    SYearClockFigures out;
    SDayEvaluation own;
    // Cleared before the early return, so a month without a valid date leaves no day marked as
    // evaluated.
    if (pMade)
        pMade->nMade = 0;
    if (place.m_nYear == 0 || !BerlinTime::IsValidDate(place.m_nYear, place.m_nMonth, 1))
        return out;
    CExactMinutes sunday;
    CExactMinutes holiday;
    const int64_t nFirstMidnight = ClockMidnight(place.m_nYear, place.m_nMonth, 1);
    for (int nDay = 1; nDay <= 31 && BerlinTime::IsValidDate(place.m_nYear, place.m_nMonth, nDay); ++nDay) {
        const SDayTimes& times = doc.m_times.days[size_t(nDay - 1)];
        if (!times.HasTimes())
            continue;
        SDayEvaluation& ev = pMade ? pMade->days[size_t(nDay - 1)] : own;
        ev = EvaluateDay(place.m_nYear, place.m_nMonth, nDay, times);
        // Day 5 sets bit 4. The bit is set for refused days too: it says the evaluation was made,
        // not that it is good.
        if (pMade)
            pMade->nMade |= uint32_t(1) << (nDay - 1);
        // Also keeps a zero elapsed time from becoming the divisor below.
        if (!ev.bOk || ev.nElapsed == 0)
            continue;
        out.byClock[size_t(nDay - 1)] = true;
        int64_t nNight = 0;
        int64_t nSunday = 0;
        int64_t nHoliday = 0;
        for (const SClockStretch& s : DayClockStretches(place.m_nYear, place.m_nMonth, nDay, times)) {
            // The midnights are whole days: the day's number, its weekday and
            // its row follow from the first one by counting, not by dividing
            // again for every midnight of every day of a folder of years.
            const int64_t nFirst = s.nFrom - ((s.nFrom % kClockDay) + kClockDay) % kClockDay;
            // Day 0 gives 4, Thursday, with Sunday as 0. The second + 7 keeps days before 1970 in
            // range.
            int nWeekday = int(((nFirst / kClockDay + 4) % 7 + 7) % 7); // 1970-01-01 was a Thursday
            int64_t nIndex = (nFirst - nFirstMidnight) / kClockDay;
            for (int64_t nMidnight = nFirst; nMidnight < s.nTo;
                 nMidnight += kClockDay, nWeekday = (nWeekday + 1) % 7, ++nIndex) {
                const int64_t nOnDay = Overlap(s.nFrom, s.nTo, nMidnight, nMidnight + kClockDay);
                // A shift from 22:00 to 06:00 gives 60 minutes on its first day and 360 on the
                // second, 420 in all.
                nNight += Overlap(s.nFrom, s.nTo, nMidnight, nMidnight + kNightEnd) +
                          Overlap(s.nFrom, s.nTo, nMidnight + kNightBegin, nMidnight + kClockDay);
                if (nWeekday == 0)
                    nSunday += nOnDay;
                // Holiday marks are known for the month's own days only.
                if (nMidnight >= nFirstMidnight && nIndex < 31 && doc.m_bHoliday[size_t(nIndex)])
                    nHoliday += nOnDay;
            }
        }
        // Worked share: minutes present times worked / elapsed.
        if (nNight * ev.nWorked > kNightWorkOver * ev.nElapsed)
            ++out.nNightShifts;
        // Added as a fraction and rounded once after the last day: 360 Sunday minutes at 450 of
        // 480 are 337.5, and rounding each day would let such halves pile up.
        sunday.Add(nSunday * ev.nWorked, ev.nElapsed);
        holiday.Add(nHoliday * ev.nWorked, ev.nElapsed);
    }
    out.nSundayMinutes = sunday.Rounded();
    out.nHolidayMinutes = holiday.Rounded();
    return out;
}
