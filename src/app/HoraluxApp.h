#pragma once

#include "app/MonthTools.h"
#include "app/RecentFileList.h"
#include "app/Recovery.h"
#include "app/Settings.h"
#include "guard/DocumentLock.h"
#include "guard/FileStamp.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <memory>

class CHoraluxDoc;
class CHoraluxView;
class CMainFrame;
class CYearOverviewWnd;

// The application: one document, one frame and one view for the whole run,
// reused by New and Open; the file commands as the user knows them from any
// desktop program; settings, recent files and the recovery copy.
class CHoraluxApp : public QObject {
    Q_OBJECT
  public:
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
    // Opens the year overview on the current document's folder, else on the
    // folder it showed last; while it is open the command brings it forward.
    void OnYearOverview();
    // The month shown against the Working Hours Act, and the limits of that check.
    void OnArbzgCheckCommand();
    void OnArbzgLimitsCommand();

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

    // The frame became the active window: a month without unsaved changes
    // whose file changed on disk is offered for reloading.
    void OnFrameActivated();

    // The month was opened read-only (another Horalux holds it): saving asks for a new name.
    bool IsReadOnly() const { return m_bReadOnly; }

    int m_nLookCommand = CSettings::kDefaultLook;

    CHoraluxDoc& Document() const { return *m_pDocument; }
    CMainFrame* MainFrame() const { return m_pMainFrame.get(); }
    CYearOverviewWnd* YearOverview() const;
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
    // bReload: the shown month's own file again, without the questions of a new open.
    EOpen OpenDocument(const QString& path, bool bReload = false);
    void ShowDocument();
    QString DocumentTitle() const;
    static QString MomentText(const QDateTime& when);

    // The guard of the shown month's file against other programs.
    // Takes the lock of path, asking when another Horalux holds it. False if
    // the user cancelled; bReadOnly tells whether the month opens read-only.
    bool ClaimFile(const QString& path, CDocumentLock& lock, bool& bReadOnly);
    // Before saving onto another file: takes its lock, asking when another
    // Horalux holds it (or its lock cannot be checked). False if declined.
    bool ConfirmSaveOverHeld(const QString& path, CDocumentLock& lock);
    static QString HeldElsewhereText(const QString& path, ELock eLock, const CLockOwner& holder);
    // The shown month now is the file's: its lock, and the contents it was loaded from or saved as.
    void TakeFile(CDocumentLock&& lock, bool bReadOnly);
    void LetGoOfFile();
    // Before saving over the month's own file: asks if it changed on disk since.
    bool ConfirmOverwrite(const QString& path);
    void CheckFileOnDisk();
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
    QPointer<CYearOverviewWnd> m_pYearOverview;
    QTimer m_autosaveTimer;
    CMonthTools m_monthTools{*this};
    bool m_bEnded = false;

    CLockOwner m_self;
    CDocumentLock m_lock;
    bool m_bReadOnly = false;
    CFileStamp m_diskStamp;     // the file as loaded or last saved
    CFileStamp m_declinedStamp; // a change whose reload the user declined
    bool m_bAskingAboutDisk = false;
};
