#pragma once

#include "app/MonthTools.h"
#include "app/RecentFileList.h"
#include "app/Recovery.h"
#include "app/Settings.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <memory>

class CHoraluxDoc;
class CHoraluxView;
class CMainFrame;

// The application: one document, one frame and one view for the whole run,
// reused by New and Open; the file commands as the user knows them from any
// desktop program; settings, recent files and the recovery copy.
class CHoraluxApp : public QObject {
    Q_OBJECT
  public:
    static constexpr char kAppId[] = "Horalux.AppID.NoVersion";
    static constexpr char kFilter[] = "Horalux Files (*.hlx)";
    static constexpr char kDefaultExt[] = ".hlx";

    CHoraluxApp();
    ~CHoraluxApp() override;

    // Start-up: args are the command-line arguments after the program name.
    // False ends the program (a document named on the command line could not be opened).
    bool InitInstance(const QStringList& args);
    // End: saves the settings and the recent files and removes the recovery copy.
    int ExitInstance();

    // Command routing of the frame: file commands, about, exit; the view's
    // own commands go to the view.
    void OnCommand(int nId);

    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnOpenRecentFile(int nIndex);
    void OnAbout();
    void OnAppExit();

    // Opens a file into the single document. False if it was not opened
    // (the user cancelled the save question, or the file could not be read).
    bool OpenDocumentFile(const QString& path);

    // Asks "Änderungen in %1 speichern?" if the document is modified. False
    // if the user cancelled, or chose to save and the save failed.
    bool SaveModified();

    // Stores the document; an empty path asks for one. False if not stored.
    bool DoSave(const QString& path);

    // Writes the recovery copy when the document holds unsaved changes.
    void OnAutosave();

    int m_nLookCommand = CSettings::kDefaultLook;

    CHoraluxDoc& Document() const { return *m_pDocument; }
    CMainFrame* MainFrame() const { return m_pMainFrame.get(); }
    CHoraluxView* View() const { return m_pView; }
    CSettings& Settings() { return m_settings; }
    CRecentFileList& RecentFiles() { return m_recentFiles; }
    CRecovery& Recovery() { return *m_pRecovery; }
    CMonthTools& MonthTools() { return m_monthTools; }
    QTimer& AutosaveTimer() { return m_autosaveTimer; }

    // Where recovery copies go; empty for the user's state folder. Tests set
    // it before InitInstance.
    static void SetRecoveryFolderForTesting(const QString& strFolder);
    // Whether start-up registers the document type with the desktop.
    static void SetDesktopIntegrationForTesting(bool bOn);

  private:
    enum class EOpen { Opened, Cancelled, Failed };
    EOpen OpenDocument(const QString& path);
    void ShowDocument();
    void AddToRecentFileList(const QString& path);
    void RefreshRecentMenu();
    void ReportFileError(const std::string& message);
    void OfferRecovery();

    CSettings m_settings;
    CRecentFileList m_recentFiles{CSettings::kRecentFiles};
    std::unique_ptr<CRecovery> m_pRecovery;
    std::unique_ptr<CHoraluxDoc> m_pDocument;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    CHoraluxView* m_pView = nullptr;
    QTimer m_autosaveTimer;
    CMonthTools m_monthTools{*this};
    bool m_bEnded = false;
};
