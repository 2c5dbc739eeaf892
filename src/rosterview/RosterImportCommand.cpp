/*
 * Lays a calendar file over the month shown in the form. The file is read and parsed, the
 * occurrences touching the month are picked out, a preview plans them with the mapping as edited
 * there, and the ticked days are written into the form after OK. A failure before the preview
 * shows a message and leaves the form and the table alone. The return values tell whether the
 * mapping table changed, not whether days were imported.
 */
#include "rosterview/RosterImportCommand.h"

#include "document/FileName.h"
#include "document/HoraluxDoc.h"
#include "calendar/DateText.h"
#include "export/DocumentMonth.h"
#include "ical/IcalCalendar.h"
#include "platform/FileDialogs.h"
#include "platform/FileNames.h"
#include "platform/MessageBox.h"
#include "rosterview/RosterPreviewDlg.h"
#include "view/DayRows.h"
#include "view/FormUndo.h"
#include "view/HoraluxView.h"
#include "worktimeview/WorkTimeCommands.h"

#include <QFileInfo>
#include <algorithm>

namespace {
constexpr char kCaption[] = "Dienstplan importieren";
constexpr char kFilter[] = "Kalender (*.ics);;Alle Dateien (*)";
// Months a roster may reach over when its events outside the month are counted.
constexpr int kCountedMonths = 120;

// nFirst is the month's first day and nAfter the day after its last. With nFirst 100, an all-day
// event of three days from 98 reaches 101 and touches the month; one of two days ends at 100 and
// does not. A timed event counts for the day it begins on.
bool TouchesMonth(const Ical::SEvent& ev, int64_t nFirst, int64_t nAfter) {
    const int64_t nDay = BerlinTime::DaysFromCivil(ev.date.nYear, ev.date.nMonth, ev.date.nDay);
    return nDay < nAfter && nDay + (ev.bAllDay ? ev.nDays : 1) > nFirst;
}

// The calendar's occurrences for the month shown, read once: its own months
// and the month, at most kCountedMonths of them around the month, so that the
// preview can say how many lie elsewhere and an all-day event begun in the
// month before fills its days here. Where that wider run cannot be read (too
// many occurrences, a clock time the German clock skips in another month),
// the month alone is read and nothing is counted elsewhere. False with the
// calendar's message when the month itself cannot be read.
bool ReadMonthEvents(Ical::CCalendar& calendar, const Ical::SMonth& month, std::vector<Ical::SEvent>& events,
                     int& nElsewhere) {
    nElsewhere = 0;
    const int nMonth = Ical::MonthIndex(month);
    Ical::SMonthSpan own;
    // If the calendar has no span of its own to give, the month alone is read below.
    if (calendar.OwnSpan(own)) {
        const int nFrom = std::min(Ical::MonthIndex(own.from), nMonth);
        const int nTo = std::max(Ical::MonthIndex(own.to), nMonth);
        // Centres the window on the month and shifts it back near the end of the calendar. For
        // month index 500 in a span of 300 to 700 it runs from 440 to 559; if the span ends at
        // 520, it runs from 401 to 520. The month shown lies inside in each case.
        const int nStart = std::max(nFrom, std::min(nMonth - kCountedMonths / 2, nTo - kCountedMonths + 1));
        const int nEnd = std::min(nTo, nStart + kCountedMonths - 1);
        if (calendar.Expand({Ical::MonthOfIndex(nStart), Ical::MonthOfIndex(nEnd)}, events)) {
            const int64_t nFirst = BerlinTime::DaysFromCivil(month.nYear, month.nMonth, 1);
            const int64_t nAfter = nFirst + DaysInMonth(month.nYear, month.nMonth);
            // The partition must be stable: PlanRoster lets the first event of a day name its
            // shift and take the first period, so the events need to keep their order.
            const auto elsewhere = std::stable_partition(
                events.begin(), events.end(), [&](const Ical::SEvent& ev) { return TouchesMonth(ev, nFirst, nAfter); });
            // Counted before the erase, which makes the iterator invalid.
            nElsewhere = int(events.end() - elsewhere);
            events.erase(elsewhere, events.end());
            return true;
        }
        // Drops whatever the failed run may have left, so that the second one starts with an empty
        // list.
        events.clear();
    }
    return calendar.Expand({month, month}, events);
}
} // namespace

void ApplyRosterToForm(CHoraluxView& view, const SRosterMonth& plan, const std::vector<int>& days) {
    CHoraluxDoc& doc = *view.GetDocument();
    // Declared before the first change and alive until the function returns, so that the shifts,
    // times and hours below fall into one undo step.
    CFormUndo::CRecord record(view.Undo(), CFormUndo::ETimes::Record);
    std::vector<std::pair<int, QString>> shifts;
    std::vector<std::pair<int, int>> worked;
    // The changes are made on a copy of the month's times and handed to StoreWorkTimes in one
    // call; days that were not ticked keep their times.
    SMonthTimes times = doc.m_times;
    for (const SRosterDay& day : plan.days) {
        if (std::find(days.begin(), days.end(), day.nDay) == days.end())
            continue;
        shifts.emplace_back(day.nDay, QString::fromStdString(day.strShift));
        times.days[size_t(day.nDay - 1)] = day.times;
        // A ticked day without times still gets its shift and has its stored times emptied, but no
        // hours are typed for it.
        if (!day.times.HasTimes())
            continue;
        const SDayEvaluation ev = EvaluateDay(plan.month.nYear, plan.month.nMonth, day.nDay, day.times);
        if (ev.bOk)
            worked.emplace_back(day.nDay, ev.nWorked);
    }
    view.ChooseShifts(shifts);
    StoreWorkTimes(doc, times);
    // Worked minutes are split for the two boxes: 510 becomes 8 and 30.
    for (const auto& [nDay, nMinutes] : worked)
        view.EnterWorkedTime(nDay, nMinutes / 60, nMinutes % 60);
}

bool ImportRosterFile(QWidget* pOwner, CHoraluxView& view, const QString& strPath,
                      std::vector<SRosterMapping>& table) {
    // Returns false so that each refusal can be reported and returned in one statement; false here
    // means that the table is unchanged.
    const auto refuse = [pOwner](const std::string& strText) {
        AfxMessageBox(pOwner, QString::fromStdString(strText), QString::fromUtf8(kCaption), MB_OK | MB_ICONEXCLAMATION);
        return false;
    };
    CHoraluxDoc& doc = *view.GetDocument();
    const MonthPlace place = DocumentMonth(doc);
    // A year of 0 means that the form shows no month the events could be laid on.
    if (place.m_nYear == 0)
        return refuse(kNoMonthMessage);
    std::string bytes, strError;
    if (!Ical::ReadCalendarFile(ToFileName(strPath), bytes, strError))
        return refuse(strError);
    Ical::CCalendar calendar;
    if (!calendar.Parse(bytes))
        return refuse(calendar.Error());
    const Ical::SMonth month{place.m_nYear, place.m_nMonth};
    std::vector<Ical::SEvent> events;
    int nElsewhere = 0;
    if (!ReadMonthEvents(calendar, month, events, nElsewhere))
        return refuse(calendar.Error());

    CRosterPreviewDlg dlg(pOwner);
    dlg.m_month = month;
    // The preview works on its own m_table; the caller's table is replaced after the dialog
    // closes, and just if it was changed.
    dlg.m_table = table;
    dlg.m_nOtherMonths = nElsewhere;
    for (int d = 1; d <= CHoraluxView::kDays; ++d) {
        CRosterPreviewDlg::SFormDay& form = dlg.m_form[size_t(d - 1)];
        const size_t i = size_t(d - 1);
        // What the boxes show, typed text not yet stored included.
        form.strShift = view.GetDlgItemText(DayRow(d).nShift);
        form.times = doc.m_times.days[i];
        // The hours are passed as one sum, 7 and 45 giving 465, so a single comparison with 0
        // tells whether the day has any.
        form.nMinutes = doc.m_nHours[i] * 60 + doc.m_nMinutes[i];
        form.bFilled = !form.strShift.trimmed().isEmpty() || form.times.HasTimes() || form.nMinutes != 0;
    }
    const int nDays = DaysInMonth(month.nYear, month.nMonth);
    // The events are captured by value, so the preview can plan again with another mapping without
    // reading the file a second time.
    dlg.m_plan = [events, month, nDays](const std::vector<SRosterMapping>& mapping) {
        const std::vector<SRosterMonth> plan = PlanRoster(events, mapping, {month, month});
        // PlanRoster leaves out a month without events, so an empty plan becomes a month without
        // days. Otherwise front() is the month shown, since the span covers no other.
        SRosterMonth shown{month, {}};
        if (!plan.empty())
            for (const SRosterDay& day : plan.front().days)
                if (day.nDay <= nDays)
                    shown.days.push_back(day);
        return shown;
    };
    const bool bOk = dlg.DoModal() == IDOK;
    const bool bTableChanged = dlg.m_bTableChanged;
    // Done before the result of the dialog is looked at: a changed mapping is kept even if the
    // import itself was cancelled.
    if (bTableChanged)
        table = dlg.m_table;
    if (bOk)
        ApplyRosterToForm(view, dlg.m_shown, dlg.m_ticked);
    return bTableChanged;
}

bool ImportRoster(QWidget* pOwner, CHoraluxView& view, std::vector<SRosterMapping>& table) {
    const QString strPath = getOpenFileName(pOwner, QString::fromUtf8(kCaption), QString(), QString::fromUtf8(kFilter));
    // An empty path means that no file was chosen, so the table is reported as unchanged.
    if (strPath.isEmpty())
        return false;
    return ImportRosterFile(pOwner, view, strPath, table);
}
