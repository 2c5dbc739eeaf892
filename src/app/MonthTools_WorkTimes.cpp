// "Arbeitszeiten...": the dialog over the month shown, with the shift times
// the settings keep.
#include "app/MonthTools.h"

#include "app/HoraluxApp.h"
#include "app/MainFrame.h"
#include "worktimeview/WorkTimeCommands.h"

void CMonthTools::OnWorkTimes() {
    if (!m_app.View())
        return;
    std::vector<SShiftTimes> shiftTimes = m_app.Settings().ShiftTimes();
    if (EditWorkTimes(m_app.MainFrame(), *m_app.View(), shiftTimes)) {
        m_app.Settings().SetShiftTimes(shiftTimes);
        m_app.Settings().Sync();
    }
}
