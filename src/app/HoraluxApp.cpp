// Start-up and end of the program.
#include "app/HoraluxApp.h"

#include "app/DesktopIntegration.h"
#include "commands/Feature.h"
#include "platform/AfterFirstPaint.h"
#include "platform/GermanUi.h"
#include "platform/Settings.h"
#include "session/DocumentSession.h"
#include "shell/MainFrame.h"
#include "shell/ShellCommands.h"
#include "shell/ShellSettings.h"

#include <QCoreApplication>
#include <cstdio>

namespace {
QString g_strRecoveryFolder;
bool g_bDesktopIntegration = true;
} // namespace

void CHoraluxApp::SetRecoveryFolderForTesting(const QString& strFolder) {
    g_strRecoveryFolder = strFolder;
}
void CHoraluxApp::SetDesktopIntegrationForTesting(bool bOn) {
    g_bDesktopIntegration = bOn;
}

// The recovery support is declared with the application object, before start-up.
CHoraluxApp::CHoraluxApp() : m_pSession(std::make_unique<CDocumentSession>(g_strRecoveryFolder)) {
    AddShellCommands(m_registry, *m_pSession);
    RegisterFeatures(m_registry);
}

CHoraluxApp::~CHoraluxApp() {
    if (!m_bEnded)
        ExitInstance();
    // The frame owns the view, which refers to the document: frame first.
    m_pMainFrame.reset();
}

bool CHoraluxApp::InitInstance(const QStringList& args) {
    QCoreApplication::setOrganizationName(QStringLiteral("Zeraverevevad"));
    QCoreApplication::setApplicationName(QStringLiteral("Horalux"));
    // Qt's dialogs and menus in German before the first window is made.
    UseGermanForQt();

    // The command line: a document to open, or a new one.
    QString strOpen;
    for (const QString& arg : args) {
        if (!arg.startsWith(QLatin1Char('-'))) {
            strOpen = arg;
            break;
        }
    }

    m_pMainFrame = std::make_unique<CMainFrame>(m_registry, *m_pSession);
    std::string strLoadWarning;
    if (!m_pSession->Start(strOpen, strLoadWarning)) {
        // As when the frame could not be made: the error is reported and the program ends.
        m_pMainFrame.reset();
        return false;
    }
    m_pMainFrame->showMaximized();
    // The desktop's knowledge of the document type, at every start, once the
    // window is up: a first start writes files the window need not wait for.
    if (g_bDesktopIntegration)
        AfterFirstPaint(m_pMainFrame.get(),
                        [] { CDesktopIntegration(QCoreApplication::applicationFilePath()).Ensure(); });
    // The month is shown; what could not be read of it is said over it.
    if (!strLoadWarning.empty())
        m_pMainFrame->ReportFileError(strLoadWarning);
    m_pSession->BeginRecovery();
    return true;
}

int CHoraluxApp::ExitInstance() {
    if (m_bEnded)
        return 0;
    m_bEnded = true;
    m_pSession->End();
    // Written even when unchanged, so the file shows what can be set.
    kPreviewPages.Set(kPreviewPages.Get());
    // Settings that could not be written are lost: the exit status says so.
    if (!CSettingsStore::Instance().Sync()) {
        std::fprintf(stderr, "horalux: Die Einstellungen konnten nicht gespeichert werden: %s\n",
                     qPrintable(CSettingsStore::Instance().Raw().fileName()));
        return 1;
    }
    return 0;
}

void CHoraluxApp::OnCommand(int nId) {
    if (m_pMainFrame)
        m_pMainFrame->RunCommand(nId);
}

bool CHoraluxApp::OpenDocumentFile(const QString& path) {
    return m_pSession->OpenDocumentFile(path);
}

bool CHoraluxApp::SaveModified() {
    return m_pSession->SaveModified();
}

CHoraluxDoc& CHoraluxApp::Document() const {
    return m_pSession->Document();
}

CHoraluxView* CHoraluxApp::View() const {
    return m_pMainFrame ? m_pMainFrame->View() : nullptr;
}
