// The year overview command: the window over the months of a folder, whose
// double click opens a month here through the usual save question.
#include "app/HoraluxApp.h"

#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "document/HoraluxDoc.h"
#include "yearview/YearOverviewWnd.h"

#include <QFileInfo>

CYearOverviewWnd* CHoraluxApp::YearOverview() const {
    return m_pYearOverview;
}

void CHoraluxApp::OnYearOverview() {
    if (!m_pYearOverview) {
        m_pYearOverview = new CYearOverviewWnd(m_pMainFrame.get());
        m_pYearOverview->SetArbzgOptions(m_settings.ArbzgOptions());
        m_pYearOverview->setWindowTitle(PromptTitle(ID_JAHRESUEBERSICHT));
        m_pYearOverview->setWindowIcon(QIcon(QStringLiteral(":/shell/year32.png")));
        connect(m_pYearOverview, &CYearOverviewWnd::FolderChanged, this,
                [this](const QString& strFolder) { m_settings.SetYearOverviewFolder(strFolder); });
        connect(m_pYearOverview, &CYearOverviewWnd::OpenMonth, this, [this](const QString& strPath) {
            if (OpenDocumentFile(strPath) && m_pMainFrame) {
                m_pMainFrame->raise();
                m_pMainFrame->activateWindow();
            }
        });
        m_pYearOverview->ShowFolder(
            m_pDocument->m_strPathName.empty()
                ? m_settings.YearOverviewFolder()
                : QFileInfo(QString::fromStdString(m_pDocument->m_strPathName)).absolutePath());
    }
    m_pYearOverview->show();
    m_pYearOverview->raise();
    m_pYearOverview->activateWindow();
}
