#include "view/FormUndo.h"

#include "view/DayRows.h"
#include "view/HoraluxView.h"

#include <QCheckBox>
#include <vector>

struct CFormUndo::CRecord::SState {
    explicit SState(CHoraluxView& view) : oneReport(view) {}
    CExchangeHost::COneReport oneReport;
    SForm before;
};

CFormUndo::CRecord::CRecord(CFormUndo& undo) : m_undo(undo), m_pState(std::make_unique<SState>(undo.m_view)) {
    m_pState->before = m_undo.Read();
}

CFormUndo::CRecord::~CRecord() {
    SChanges changes{m_pState->before, m_undo.Read(), {}};
    bool bAny = false;
    for (size_t i = 0; i < changes.changed.size(); ++i) {
        changes.changed[i] = !(changes.before[i] == changes.after[i]);
        bAny = bAny || changes.changed[i];
    }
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
    const SForm now = Read();
    for (size_t i = 0; i < now.size(); ++i)
        if (m_changes->changed[i] && !(now[i] == m_changes->after[i]))
            return false;
    return true;
}

bool CFormUndo::Undo() {
    if (!CanUndo())
        return false;
    const SChanges changes = *m_changes;
    m_changes.reset();
    CExchangeHost::COneReport oneReport(m_view);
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
        if (changes.changed[i] && pBox && pBox->isChecked() != changes.before[i].bHoliday)
            pBox->click();
    }
    return true;
}
