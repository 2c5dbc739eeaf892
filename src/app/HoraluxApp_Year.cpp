// The year overview command: the window over the months of a folder, whose
// double click opens a month here through the usual save question.
#include "app/HoraluxApp.h"

#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "document/HoraluxDoc.h"
#include "export/DocumentMonth.h"
#include "yearview/YearOverviewWnd.h"

#include <QFileInfo>

CYearOverviewWnd* CHoraluxApp::YearOverview() const {
    return m_pYearOverview;
}

void CHoraluxApp::OnYearOverview() {
    // The folder and year of the month shown, else the folder used last.
    const bool bSaved = !m_pDocument->m_strPathName.empty();
    const QString folder = bSaved ? QFileInfo(QString::fromStdString(m_pDocument->m_strPathName)).absolutePath()
                                  : m_settings.YearOverviewFolder();
    const int nYear = bSaved ? DocumentMonth(*m_pDocument).m_nYear : 0;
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
        connect(m_pYearOverview, &CYearOverviewWnd::Closing, this,
                [this](const QByteArray& geometry) { m_settings.SetYearOverviewGeometry(geometry); });
        m_pYearOverview->PlaceWindow(m_settings.YearOverviewGeometry(), m_pMainFrame.get());
        m_pYearOverview->ShowFolder(folder, nYear);
    } else if (bSaved) {
        // Already open: it follows the month shown.
        m_pYearOverview->ShowFolder(folder, nYear);
    }
    m_pYearOverview->show();
    m_pYearOverview->raise();
    m_pYearOverview->activateWindow();
}
