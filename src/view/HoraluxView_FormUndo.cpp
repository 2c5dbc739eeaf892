/*
 * Takes back the last recorded change to the month form in one step. A CRecord brackets the
 * change: its constructor reads the day rows, its destructor reads them again and keeps both
 * states if something differs. Undo runs only while the changed days still show the recorded
 * result. It writes the document's month times back directly, but sends the form values through
 * the controls, so that the view's handlers store them as they store a user's edit.
 */
#include "view/FormUndo.h"

#include "document/HoraluxDoc.h"
#include "view/DayRows.h"
#include "view/HoraluxView.h"

#include <QCheckBox>
#include <vector>

struct CFormUndo::CRecord::SState {
    explicit SState(CHoraluxView& view) : oneReport(view) {}
    CExchangeHost::COneReport oneReport;
    SForm before;
    std::optional<SMonthTimes> timesBefore;
};

CFormUndo::CRecord::CRecord(CFormUndo& undo, ETimes eTimes)
    : m_undo(undo), m_pState(std::make_unique<SState>(undo.m_view)) {
    m_pState->before = m_undo.Read();
    if (eTimes == ETimes::Record)
        m_pState->timesBefore = m_undo.m_view.GetDocument()->m_times;
}

CFormUndo::CRecord::~CRecord() {
    SChanges changes{m_pState->before, m_undo.Read(), {}, std::nullopt};
    bool bAny = false;
    for (size_t i = 0; i < changes.changed.size(); ++i) {
        changes.changed[i] = !(changes.before[i] == changes.after[i]);
        bAny = bAny || changes.changed[i];
    }
    const SMonthTimes& times = m_undo.m_view.GetDocument()->m_times;
    // Times are compared only when the caller asked for ETimes::Record; otherwise a change to them
    // goes unnoticed here.
    if (m_pState->timesBefore && !(*m_pState->timesBefore == times)) {
        changes.times.emplace(*m_pState->timesBefore, times);
        bAny = true;
    }
    // A change that altered nothing leaves the earlier record in place, so that one can still be
    // undone.
    if (bAny)
        m_undo.m_changes = changes;
}

CFormUndo::SForm CFormUndo::Read() const {
    SForm form;
    for (int d = 1; d <= CHoraluxView::kDays; ++d) {
        const SDayRow& row = DayRow(d);
        SDayValues& values = form[size_t(d - 1)];
        values.strHours = m_view.GetDlgItemText(row.nHours);
        values.strMinutes = m_view.GetDlgItemText(row.nMinutes);
        values.strShift = m_view.GetDlgItemText(row.nShift);
        const auto* pBox = qobject_cast<const QCheckBox*>(m_view.GetDlgItem(row.nHoliday));
        values.bHoliday = pBox && pBox->isChecked();
    }
    return form;
}

bool CFormUndo::CanUndo() const {
    if (!m_changes)
        return false;
    // Only days the change touched are compared. If it set day 5 from 0 to 8 hours and the user
    // then types 7, undo is refused; typing in an untouched day 6 does not matter.
    const SForm now = Read();
    for (size_t i = 0; i < now.size(); ++i)
        if (m_changes->changed[i] && !(now[i] == m_changes->after[i]))
            return false;
    return true;
}

bool CFormUndo::Undo() {
    if (!CanUndo())
        return false;
    // Work from a copy, since the member is emptied first: each record can be undone once.
    const SChanges changes = *m_changes;
    m_changes.reset();
    CExchangeHost::COneReport oneReport(m_view);
    if (changes.times) {
        CHoraluxDoc& doc = *m_view.GetDocument();
        const auto& [before, after] = *changes.times;
        bool bBack = false;
        for (size_t i = 0; i < before.days.size(); ++i) {
            // An entry goes back only if the change altered it and the document still holds the
            // altered value; a later edit to it stays.
            if (before.days[i] == after.days[i] || !(doc.m_times.days[i] == after.days[i]))
                continue;
            doc.m_times.days[i] = before.days[i];
            bBack = true;
        }
        if (bBack)
            doc.MarkModifiedBySavedRule();
    }
    // Shifts first, then the time, and the holiday boxes last: a click reads
    // the whole form, which by then holds the old time again.
    std::vector<std::pair<int, QString>> shifts;
    for (int d = 1; d <= CHoraluxView::kDays; ++d) {
        const size_t i = size_t(d - 1);
        if (changes.changed[i] && changes.before[i].strShift != changes.after[i].strShift)
            shifts.emplace_back(d, changes.before[i].strShift);
    }
    m_view.ChooseShifts(shifts);
    for (int d = 1; d <= CHoraluxView::kDays; ++d) {
        const size_t i = size_t(d - 1);
        if (!changes.changed[i])
            continue;
        const SDayRow& row = DayRow(d);
        const SDayValues& before = changes.before[i];
        // Typing into the field: its change handler stores the value and adds up.
        if (before.strHours != changes.after[i].strHours)
            m_view.SetDlgItemText(row.nHours, before.strHours);
        if (before.strMinutes != changes.after[i].strMinutes)
            m_view.SetDlgItemText(row.nMinutes, before.strMinutes);
    }
    for (int d = 1; d <= CHoraluxView::kDays; ++d) {
        const size_t i = size_t(d - 1);
        auto* pBox = qobject_cast<QCheckBox*>(m_view.GetDlgItem(DayRow(d).nHoliday));
        // Compare with the box as it is now, not with the recorded result: storing a time above
        // may itself have ticked or cleared it, and a click only toggles.
        if (changes.changed[i] && pBox && pBox->isChecked() != changes.before[i].bHoliday)
            pBox->click();
    }
    return true;
}
