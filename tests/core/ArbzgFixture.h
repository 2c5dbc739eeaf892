#pragma once

// The check's tests' fixture: months made as the program makes them (the date
// dialog's labels, the times dialog's figures), checked as held or as a folder.
#include "TestSupport.h"

#include "arbzg/ArbzgCheck.h"
#include "arbzg/ArbzgFolder.h"
#include "calendar/MonthCalendar.h"
#include "document/DocumentFile.h"
#include "worktime/WorkTimes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A clock time as typed into the record's dialog.
inline int Clock(const char* psz, bool bAsEnd) {
    int nMinutes = 0;
    EXPECT_TRUE(ParseClockTime(psz, bAsEnd, nMinutes)) << psz;
    return nMinutes;
}

class ArbzgCheck : public ScratchFolderTest {
  protected:
    CHoraluxDoc& Month(int nYear, int nMonth) {
        auto it = m_months.find({nYear, nMonth});
        if (it == m_months.end())
            it = m_months.emplace(std::make_pair(nYear, nMonth), MonthDoc(nYear, nMonth)).first;
        return it->second;
    }
    void Hours(int nYear, int nMonth, int nDay, int nHours, int nMinutes = 0) {
        CHoraluxDoc& doc = Month(nYear, nMonth);
        doc.m_nHours[nDay - 1] = nHours;
        doc.m_nMinutes[nDay - 1] = nMinutes;
    }
    // Times as entered; the form's hours are set to the record's working time
    // as "Übernehmen" would (a different figure would hide which one counts).
    void Times(int nYear, int nMonth, int nDay, const char* pszBegin, const char* pszEnd, int nBreak,
               const char* pszBegin2 = nullptr, const char* pszEnd2 = nullptr) {
        SDayTimes& day = Month(nYear, nMonth).m_times.days[nDay - 1];
        day.periods[0] = {Clock(pszBegin, false), Clock(pszEnd, true)};
        if (pszBegin2)
            day.periods[1] = {Clock(pszBegin2, false), Clock(pszEnd2, true)};
        day.nBreak = nBreak;
        const SDayEvaluation eval = EvaluateDay(nYear, nMonth, nDay, day);
        ASSERT_TRUE(eval.bOk) << eval.strError;
        Hours(nYear, nMonth, nDay, eval.nWorked / 60, eval.nWorked % 60);
    }
    // Every day of the months from..to (inclusive) set by fn(weekday 0 Sunday) in minutes.
    void Fill(int nYear, int nFrom, int nTo, const std::function<int(int)>& fn) {
        for (int m = nFrom; m <= nTo; ++m)
            for (int d = 1; d <= DaysInMonth(nYear, m); ++d) {
                const int n = fn(DayOfWeek(nYear, m, d));
                Hours(nYear, m, d, n / 60, n % 60);
            }
    }
    // The months as the program holds them.
    std::vector<SArbzgFinding> Check(const SArbzgLimits& limits = {}, std::optional<EState> eState = {}) {
        std::vector<SArbzgMonth> months;
        for (const auto& [place, doc] : m_months)
            months.push_back(ArbzgMonthFromDocument(doc, place.first, place.second));
        return CheckWorkingHoursAct(months, limits, eState);
    }
    // "2026-03.hlx"
    static std::string FileOf(const std::pair<int, int>& place) {
        char name[32];
        std::snprintf(name, sizeof name, "%04d-%02d.hlx", place.first, place.second);
        return name;
    }
    // The months as files of a folder, read as the year overview reads them.
    SArbzgFolderScan ScanFolder() {
        for (auto& [place, doc] : m_months)
            EXPECT_TRUE(SaveDocumentFile(Path(FileOf(place)), doc).ok);
        SArbzgFolderScan scan = ScanArbzgFolder(m_dir.string());
        EXPECT_TRUE(scan.m_bOk) << scan.m_strMessage;
        return scan;
    }
    std::vector<SArbzgFinding> CheckFolder(const SArbzgLimits& limits = {}, std::optional<EState> eState = {}) {
        return CheckWorkingHoursAct(ScanFolder().m_months, limits, eState);
    }
    // "2026-03-05 §3" per finding, for comparing lists at a glance.
    static std::vector<std::string> Brief(const std::vector<SArbzgFinding>& findings) {
        std::vector<std::string> v;
        for (const SArbzgFinding& f : findings)
            v.push_back(FindingIsoDate(f) + " " + std::string(f.strRule));
        return v;
    }
    static std::vector<std::string> Brief(const std::vector<SArbzgFinding>& findings, const std::string& strRule) {
        std::vector<SArbzgFinding> of;
        for (const SArbzgFinding& f : findings)
            if (f.strRule == strRule)
                of.push_back(f);
        return Brief(of);
    }

    std::map<std::pair<int, int>, CHoraluxDoc> m_months;
};

using Strings = std::vector<std::string>;
