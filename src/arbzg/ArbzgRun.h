#pragma once

// Inside the check: the months laid out as runs of known days, where the
// rules put their findings, and the small date arithmetic they share.

#include "arbzg/ArbzgCheck.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ArbzgDetail {

struct SCivil {
    int nYear, nMonth, nDay;
};

SCivil CivilFromDays(int64_t z);
// 0 Sunday ... 6 Saturday.
int Weekday(int64_t nDay);
int MonthLength(int nYear, int nMonth);
int64_t DayNumber(const SArbzgFinding& f);

// Consecutive months with files. Between two runs lies at least one month
// nobody knows anything about, which every rule treats as unknown. Its days
// are the months' own (ten years of days are not copied), found through the
// month each day lies in; its public holidays are flags beside them. The rules
// walk these lists day by day, so they stay small.
struct SRun {
    int64_t nFirstDay = 0; // days since 1970-01-01
    std::vector<const SArbzgMonth*> months;
    std::vector<size_t> monthStart;     // the index of each month's first day
    std::vector<uint32_t> monthOfDay;   // by day index, into months
    std::vector<uint8_t> publicHoliday; // ticked, or one of the state's
    std::vector<int64_t> work;          // by day index: WorkOnDay, worked out as the days are laid out
    // The state's holidays by day index, in order; a ticked day has no name.
    std::vector<std::pair<size_t, std::string_view>> holidayNames;

    size_t Size() const { return monthOfDay.size(); }
    int64_t DayNumber(size_t i) const { return nFirstDay + int64_t(i); }
    const SArbzgDay& Day(size_t i) const {
        const size_t m = monthOfDay[i];
        return months[m]->days[i - monthStart[m]];
    }
    // The date of a day, from the month it lies in.
    SCivil Civil(size_t i) const {
        const size_t m = monthOfDay[i];
        return {months[m]->nYear, months[m]->nMonth, int(i - monthStart[m]) + 1};
    }
    // Minutes since 1970-01-01 00:00 UTC; only for a day with times.
    int64_t FirstBeginUtc(size_t i) const { return DayNumber(i) * 1440 + Day(i).nFirstBegin; }
    int64_t LastEndUtc(size_t i) const { return DayNumber(i) * 1440 + Day(i).nLastEnd; }
    std::string_view HolidayName(size_t i) const;
    // Minutes worked on the day by the clock, whichever day's row they were
    // entered on: its own before midnight and the day before's after it (the
    // day before the run is unknown, so counts nothing).
    int64_t WorkOnDay(size_t i) const { return work[i]; }
    // The same for a Sunday or holiday whose 24 hours § 9 (2) moves by
    // nShift minutes: the day's own row gives what lies between its
    // nShift and 24:00 + nShift, its neighbours what lies on either side.
    int64_t WorkOnDay(size_t i, int nShift) const;
};

struct SContext {
    std::vector<SRun> runs;
    // Per year: how many of its months have files.
    std::map<int, int> monthsKnown;
    const SArbzgLimits& limits;
    std::optional<EState> eState;
};

SContext LayOut(const std::vector<SArbzgMonth>& months, const SArbzgLimits& limits, std::optional<EState> eState);

// Where the rules put their findings. The rules run twice: first only to
// count each day's findings, then each finding straight into its place in a
// list made once at its size, in date order and a day's in the order of the
// rules, as the rules run in that order and each in date order. A list grown
// by doubling holds up to twice its findings while it moves them, and the
// findings of a folder of years are the largest memory the check takes; a
// sort by date afterwards took as long as half the rules.
class CFindings {
  public:
    // Counts.
    explicit CFindings(const SContext& context);
    // Lists into pList, sized by what counted counted.
    CFindings(const CFindings& counted, std::vector<SArbzgFinding>* pList);
    // The finding to fill in.
    SArbzgFinding& Add(int64_t nDay, const char* szRule);
    size_t Count() const { return m_nCount; }

  private:
    // Every day of the runs has a place, and so has each gap around them,
    // where no rule dates a finding. pDay: the day's index in its run, if it
    // has one (m_nRun).
    size_t Place(int64_t nDay, size_t* pDay);

    const SContext& m_context;
    std::vector<SArbzgFinding>* m_pList = nullptr;
    std::vector<size_t> m_runPlace; // the place of each run's first day
    std::vector<uint32_t> m_next;   // by place: its count, then the next free index of the list
    size_t m_nRun = 0;              // the run of the latest finding
    SArbzgFinding m_counted;
    size_t m_nCount = 0;
};

// A rule of the Act: its name, its paragraph, the limit the settings keep for
// it (none where the Act's figure is fixed), where it applies and its text.
struct SRule {
    const char* szName;
    std::string_view strParagraph; // closes the text: "(§ 3 ArbZG)."
    int SArbzgLimits::*pLimit;
    void (*pfnFind)(const SContext&, const SRule&, CFindings&); // in date order
    std::string (*pfnText)(const SArbzgFinding&);               // up to the paragraph
    int Limit(const SContext& context) const { return pLimit ? context.limits.*pLimit : 0; }
};

// In the order findings of one day are listed.
const std::vector<SRule>& Rules();

} // namespace ArbzgDetail
