/*
 * Collects the days whose entered times the month's record refuses, each with its message, first
 * those within the month and then those past its end.
 */
#include "arbzg/ArbzgRefused.h"

#include "document/HoraluxDoc.h"
#include "worktime/MonthRecord.h"

std::vector<SArbzgRefusedDay> RefusedDays(const CHoraluxDoc& doc, int nYear, int nMonth) {
    std::vector<SArbzgRefusedDay> refused;
    if (doc.m_times.IsEmpty())
        return refused;
    const SMonthRecord record =
        BuildMonthRecord(nYear, nMonth, doc.m_times, doc.m_nHours, doc.m_nMinutes, doc.m_strShift);
    // Counts the messages used up by days within the month. With two refused days in a 28-day
    // month, day 29 takes record.errors[2], which relies on the errors being in day order.
    size_t nError = 0;
    for (const SRecordDay& day : record.days)
        if (day.HasTimes() && !day.ev.bOk) {
            refused.push_back({day.nDay, day.ev.strError});
            ++nError;
        }
    // The days past the month's end, named after the others.
    for (int nDay = int(record.days.size()) + 1; nDay <= SMonthTimes::kDays && nError < record.errors.size(); ++nDay)
        if (doc.m_times.days[size_t(nDay - 1)].HasTimes())
            refused.push_back({nDay, record.errors[nError++]});
    return refused;
}
