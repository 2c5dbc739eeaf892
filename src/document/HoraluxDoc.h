#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "worktime/WorkTimes.h"

class CHlxArchive;

// One month's time sheet. Texts are UTF-8 in memory; the file format decides
// how they are written. Every per-day array has 31 entries whatever the month's
// length: rows a short month lacks are only hidden, their values are kept.
class CHoraluxDoc {
  public:
    static constexpr int kDays = 31;
    static constexpr int kVacationEntries = 14;
    // The title of a document that has no file yet.
    static constexpr char kUntitled[] = "Unbenannt";

    CHoraluxDoc();

    // Resets the month as for the New command. Always succeeds.
    bool OnNewDocument();

    // Stores or loads the 19 items of the file in their order. Storing sets
    // the saved marker to "OK" first. Errors stay in the archive.
    void Serialize(CHlxArchive& ar);

    void SetModifiedFlag(bool bModified = true) { m_bModified = bModified; }
    bool IsModified() const { return m_bModified; }

    // Marks the document modified only when the document on screen came from a
    // file, or had been stored, when it was last shown (g_strDocSaved == "OK").
    // Every user edit except the totals and the month selection goes through here.
    void MarkModifiedBySavedRule();

    // Members in declared order.
    int32_t m_nNightMinutes = 0;
    std::string m_strSavedMarker;
    std::string m_strNotesPad;
    std::string m_strBalanceSign;
    std::string m_strLongDate;
    std::array<std::string, kDays> m_strDayLabel;
    std::array<std::string, kDays> m_strDayNote;
    std::array<int32_t, kDays> m_nHours{};
    std::array<int32_t, kDays> m_nMinutes{};
    std::array<bool, kDays> m_bHoliday{};
    std::array<std::string, kDays> m_strShift;
    int32_t m_nTargetHours = 0;
    int32_t m_nTargetMinutes = 0;
    std::string m_strTotalTime;
    std::string m_strBalance;
    std::string m_strHidden1235;
    std::string m_strHidden1236;
    std::string m_strHidden1255;
    std::array<std::string, kVacationEntries> m_strVacation;

    // When each day's work began and ended: stored after the 19 items, where
    // readers that stop after the last item never look, and only when there is
    // something to store.
    SMonthTimes m_times;
    // The file carried times that could not be read; a save would drop them,
    // so the program asks first.
    bool m_bTimesDamaged = false;

    // Title shown in the frame and on print-outs: the file name, or "Unbenannt".
    std::string m_strTitle = kUntitled;
    std::string m_strPathName;
    // Restored from the copy a run left behind when it ended abnormally, until
    // the next New or Open; not stored. Such a month brings its own vacation
    // account, even when it had never been stored.
    bool m_bRestored = false;

  private:
    bool m_bModified = false;
};
