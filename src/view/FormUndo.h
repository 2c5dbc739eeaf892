#pragma once

#include "worktime/WorkTimes.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>

class CHoraluxView;

// The view's own code (HoraluxView_FormUndo.cpp): it works the form's controls.
// "Rückgängig" for the commands that change many rows of the form at once
// (the month tools). It keeps, per day, the values such a command changed,
// before and after, and puts the old ones back the way the user would: the
// hours and minutes typed into their fields, the holiday box clicked, the
// shift chosen in its box. The handlers therefore store every value in the
// document and add up the month again, exactly as after the command itself.
//
// A command that changes the form records itself with one line around its work:
//
//     {
//         CFormUndo::CRecord record(pView->Undo());
//         ... change the form through the handlers (TickHolidayBox, ChooseShifts,
//             SetDlgItemText on hours and minutes fields) ...
//     } // the record ends: what differs from before is kept for "Rückgängig"
//
// While a record lives the form reports an unreadable field at most once.
// A record that changed nothing keeps the previous command's undo.
// Undo() puts the values back only while every value the command changed
// still shows what the command left there (CanUndo); a later edit of one of
// them ends the offer. Showing another month forgets it (Clear).
// A command that also changes the month's working times (the roster import)
// records them too (ETimes::Record): "Rückgängig" then puts back the times of
// every day whose times still are what the command left.
class CFormUndo {
  public:
    explicit CFormUndo(CHoraluxView& view) : m_view(view) {}

    enum class ETimes { Leave, Record };

    class CRecord {
      public:
        explicit CRecord(CFormUndo& undo, ETimes eTimes = ETimes::Leave);
        ~CRecord();
        CRecord(const CRecord&) = delete;
        CRecord& operator=(const CRecord&) = delete;

      private:
        struct SState;
        CFormUndo& m_undo;
        std::unique_ptr<SState> m_pState;
    };

    bool CanUndo() const;
    // Puts back what the last recorded command changed; false when there is
    // nothing to put back (CanUndo false).
    bool Undo();
    void Clear() { m_changes.reset(); }

  private:
    // What the controls of one day row show.
    struct SDayValues {
        QString strHours, strMinutes, strShift;
        bool bHoliday = false;
        bool operator==(const SDayValues&) const = default;
    };
    using SForm = std::array<SDayValues, 31>;
    struct SChanges {
        SForm before, after;
        std::array<bool, 31> changed{};
        std::optional<std::pair<SMonthTimes, SMonthTimes>> times; // before, after
    };

    SForm Read() const;

    CHoraluxView& m_view;
    std::optional<SChanges> m_changes;
};
