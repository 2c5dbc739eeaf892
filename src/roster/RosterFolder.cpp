/*
 * Brings a roster into a folder of month files in two stages. PlanFolderImport() reads the folder,
 * matches each roster month with the file that holds it or prepares a new document, and applies
 * the roster in memory only. WriteFolderImport() then takes that result, locks the existing files
 * it will change and saves them. NewMonthName() names new files after the pattern of those already
 * there. Both stages report failure through strError.
 */
#include "roster/RosterFolder.h"

#include "calendar/MonthPlacement.h"
#include "document/DocumentFile.h"
#include "export/DocumentMonth.h"
#include "guard/DocumentLock.h"
#include "year/YearFolder.h"

#include <cstdio>
#include <map>
#include <optional>
#include <sys/stat.h>

namespace {

// A name with its year and month number replaced by markers, "\x01-\x02.hlx";
// nothing when the name holds no such numbers.
std::optional<std::string> NamePattern(const std::string& name) {
    // The place decides which numbers count: only the first four-digit run equal to its year and
    // the first short run equal to its month are replaced, other digits stay as text. For March
    // 2024, "Plan 2024-03 v2.hlx" becomes "Plan \x01-\x02 v2.hlx".
    const MonthPlace place = PlaceByFileName(name);
    if (place.m_nYear == 0)
        return std::nullopt;
    std::string out;
    bool bYear = false, bMonth = false;
    for (size_t i = 0; i < name.size();) {
        if (name[i] < '0' || name[i] > '9') {
            out += name[i++];
            continue;
        }
        size_t nEnd = i;
        while (nEnd < name.size() && name[nEnd] >= '0' && name[nEnd] <= '9')
            ++nEnd;
        const std::string digits = name.substr(i, nEnd - i);
        // Longer runs of digits become -1, which matches neither year nor month and keeps
        // std::stol from throwing on a huge number.
        const long nValue = digits.size() <= 6 ? std::stol(digits) : -1;
        if (!bYear && digits.size() == 4 && nValue == place.m_nYear) {
            out += '\x01';
            bYear = true;
        } else if (!bMonth && digits.size() <= 2 && nValue == place.m_nMonth) {
            // Two markers remember whether the month was written with two digits or one, so that a
            // new name is padded the same way.
            out += digits.size() == 2 ? '\x02' : '\x03';
            bMonth = true;
        } else {
            out += digits;
        }
        i = nEnd;
    }
    if (!bYear || !bMonth)
        return std::nullopt;
    return out;
}

} // namespace

std::string NewMonthName(const std::vector<std::string>& names, const Ical::SMonth& month) {
    std::optional<std::string> pattern;
    for (const std::string& name : names) {
        const std::optional<std::string> p = NamePattern(name);
        if (!p)
            continue;
        // Names without a pattern are passed over, but two different patterns give no clear model,
        // and the name falls back to the form "2024-04.hlx".
        if (pattern && *pattern != *p) {
            pattern.reset();
            break;
        }
        pattern = p;
    }
    char szYear[16], szMonth2[8], szMonth[8];
    std::snprintf(szYear, sizeof szYear, "%04d", month.nYear);
    std::snprintf(szMonth2, sizeof szMonth2, "%02d", month.nMonth);
    std::snprintf(szMonth, sizeof szMonth, "%d", month.nMonth);
    if (!pattern)
        return std::string(szYear) + "-" + szMonth2 + ".hlx";
    std::string out;
    for (const char c : *pattern)
        out += c == '\x01' ? szYear : c == '\x02' ? szMonth2 : c == '\x03' ? szMonth : std::string(1, c);
    return out;
}

SFolderImport PlanFolderImport(const std::string& strFolder, const std::vector<SRosterMonth>& plan) {
    SFolderImport import;
    std::vector<std::string> names;
    if (!ListMonthFiles(strFolder, names, import.strError))
        return import;
    // The months the folder holds, each by the first file (by name) that loads as it.
    std::map<int, std::pair<std::string, CHoraluxDoc>> held;
    for (const std::string& name : names) {
        CHoraluxDoc doc;
        doc.OnNewDocument();
        const LoadResult loaded = LoadDocumentFile(strFolder + "/" + name, doc);
        // A file that does not load, or below one without a month, is passed over and does not
        // stop the import.
        if (!loaded.ok)
            continue;
        const MonthPlace place = DocumentMonth(doc);
        if (place.m_nYear == 0)
            continue;
        const int nIndex = Ical::MonthIndex({place.m_nYear, place.m_nMonth});
        if (held.count(nIndex))
            continue;
        // Tested after the check for duplicates, so a damaged second file for a month already held
        // is ignored. Otherwise damaged times stop the whole import, even in a month the roster
        // does not touch.
        if (doc.m_bTimesDamaged) {
            import.strError = FormatFileMessage(DocumentMessages::kTimesDamaged, strFolder + "/" + name) +
                              " Der Dienstplan wurde nicht eingetragen.";
            return import;
        }
        held.emplace(nIndex, std::pair{name, std::move(doc)});
    }
    for (const SRosterMonth& month : plan) {
        SFolderMonth out;
        out.month = month.month;
        // Points into the caller's plan, which must therefore outlive the import and stay
        // unchanged.
        out.pPlan = &month;
        const auto it = held.find(Ical::MonthIndex(month.month));
        if (it != held.end()) {
            out.strName = it->second.first;
            out.doc = it->second.second;
        } else {
            out.bNew = true;
            out.strName = NewMonthName(names, month.month);
            struct stat st {};
            // lstat also finds a link whose target is gone. Whatever bears the name was not
            // recognised as this month, so the import stops instead of writing over it.
            if (::lstat((strFolder + "/" + out.strName).c_str(), &st) == 0) {
                import.strError = FormatFileMessage("%1 gibt es schon, es ist aber kein lesbarer Monat; der "
                                                    "Dienstplan wurde nicht eingetragen.",
                                                    strFolder + "/" + out.strName);
                return import;
            }
            NewRosterMonth(out.doc, month.month);
            // The new name serves as one more example when the next new month is named.
            names.push_back(out.strName);
        }
        // Has to run before the roster is applied, while the document still shows only the entries
        // it had before.
        for (const SRosterDay& day : month.days)
            if (DayHoldsEntry(out.doc, day.nDay))
                out.kept.push_back(day.nDay);
        out.written = ApplyRosterMonth(out.doc, month);
        import.months.push_back(std::move(out));
    }
    import.bOk = true;
    return import;
}

bool WriteFolderImport(const std::string& strFolder, SFolderImport& import, int64_t nStarted) {
    const CLockOwner self = CLockOwner::ThisProcess(nStarted);
    std::vector<CDocumentLock> locks;
    // All locks are taken before the first save, so a month open elsewhere stops the import with
    // no file changed. New months have no file to lock, and months without written days are not
    // saved.
    for (const SFolderMonth& month : import.months) {
        if (month.written.empty() || month.bNew)
            continue;
        const std::string path = strFolder + "/" + month.strName;
        CDocumentLock lock;
        CLockOwner holder;
        const ELock eLock = lock.Acquire(path, self, &holder);
        if (eLock == ELock::HeldByOther || eLock == ELock::Unchecked) {
            import.strError = FormatFileMessage("%1 ist in einem Programm geöffnet; der Dienstplan wurde nicht "
                                                "eingetragen. Schließen Sie den Monat dort und versuchen Sie es erneut.",
                                                path);
            return false;
        }
        locks.push_back(std::move(lock));
    }
    for (SFolderMonth& month : import.months) {
        if (month.written.empty())
            continue;
        const SaveResult saved = SaveDocumentFile(strFolder + "/" + month.strName, month.doc);
        // A failed save ends the import here; months saved earlier in this loop keep their new
        // content.
        if (!saved.ok) {
            import.strError = saved.message;
            return false;
        }
    }
    return true;
}
