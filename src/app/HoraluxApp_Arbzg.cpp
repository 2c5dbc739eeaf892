// Wiring of the check against the Working Hours Act: the commands live in
// arbzgview, the settings here.
#include "app/HoraluxApp.h"

#include "app/MainFrame.h"
#include "arbzgview/ArbzgCommands.h"
#include "yearview/YearOverviewWnd.h"

void CHoraluxApp::OnArbzgCheckCommand() {
    if (m_pView)
        OnArbzgCheck(*m_pView, m_settings.ArbzgOptions());
}

void CHoraluxApp::OnArbzgLimitsCommand() {
    SArbzgOptions options = m_settings.ArbzgOptions();
    if (!OnArbzgLimits(m_pMainFrame.get(), options))
        return;
    m_settings.SetArbzgOptions(options);
    if (m_pYearOverview)
        m_pYearOverview->SetArbzgOptions(m_settings.ArbzgOptions());
}
