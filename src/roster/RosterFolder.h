#pragma once

#include "document/HoraluxDoc.h"
#include "roster/RosterPlan.h"

#include <string>
#include <vector>

// A roster placed in a folder of month files: each month in the file that
// stands for it, or in a new one named as the folder's months are named.
struct SFolderMonth {
    Ical::SMonth month;
    std::string strName; // file name in the folder
    bool bNew = false;
    CHoraluxDoc doc; // as it is to be written
    std::vector<int> written;
    std::vector<int> kept; // planned, but already holding an entry
    const SRosterMonth* pPlan = nullptr;
};
struct SFolderImport {
    bool bOk = false;
    std::string strError; // German
    std::vector<SFolderMonth> months;
};

// Reads the folder and lays the plan over its months, writing nothing.
SFolderImport PlanFolderImport(const std::string& strFolder, const std::vector<SRosterMonth>& plan);

// Writes every month that changes, each through the atomic writer, after
// taking the lock of every existing one: a month open in a program (or a lock
// that cannot be judged) refuses the whole import before anything is written.
// False with a German message; months written before a failed write stay.
bool WriteFolderImport(const std::string& strFolder, SFolderImport& import, int64_t nStarted);

// The name for a new month: as the folder's month files are named when their
// names follow one pattern ("2026-10.hlx" gives "2026-11.hlx",
// "Dienst 10_2026.hlx" gives "Dienst 11_2026.hlx"), else "JJJJ-MM.hlx".
std::string NewMonthName(const std::vector<std::string>& names, const Ical::SMonth& month);
