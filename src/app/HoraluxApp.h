#pragma once

#include "commands/CommandRegistry.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class CDocumentSession;
class CHoraluxDoc;
class CHoraluxView;
class CMainFrame;

// The process: start-up and end, the features registered, the document
// session and the main window made and tied together. Everything a user does
// is a command of the registry or a job of the session.
class CHoraluxApp : public QObject {
    Q_OBJECT
  public:
    CHoraluxApp();
    ~CHoraluxApp() override;

    // Start-up: args are the command-line arguments after the program name.
    // False ends the program (a document named on the command line could not be opened).
    bool InitInstance(const QStringList& args);
    // End: saves the settings and the recent files and removes the recovery copy.
    int ExitInstance();

    // Runs a command by its number, as its menu entry or button would.
    void OnCommand(int nId);

    // Opens a file into the single document; see CDocumentSession.
    bool OpenDocumentFile(const QString& path);
    bool SaveModified();

    CHoraluxDoc& Document() const;
    CDocumentSession& Session() const { return *m_pSession; }
    const CCommandRegistry& Commands() const { return m_registry; }
    CMainFrame* MainFrame() const { return m_pMainFrame.get(); }
    CHoraluxView* View() const;

    // Where recovery copies go; empty for the user's state folder. Tests set
    // it before InitInstance.
    static void SetRecoveryFolderForTesting(const QString& strFolder);
    // Whether start-up registers the document type with the desktop.
    static void SetDesktopIntegrationForTesting(bool bOn);

  private:
    CCommandRegistry m_registry;
    std::unique_ptr<CDocumentSession> m_pSession;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    bool m_bEnded = false;
};
