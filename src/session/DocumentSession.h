#pragma once

#include "session/FileGuard.h"
#include "session/RecentFileList.h"
#include "session/Recovery.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <string>

class CHoraluxDoc;
class QWidget;

// The document session: one month for the whole run, reused by New and Open;
// the file commands as the user knows them from any desktop program, the
// recent files and the recovery copy. It asks its questions through the
// platform's message boxes and file dialogs; what the window shows follows
// its signals.
class CDocumentSession : public QObject {
    Q_OBJECT
  public:
    static constexpr char kFilter[] = "Horalux Files (*.hlx)";
    static constexpr char kDefaultExt[] = ".hlx";

    // strRecoveryFolder: where recovery copies go; empty for the user's state folder.
    explicit CDocumentSession(const QString& strRecoveryFolder);
    ~CDocumentSession() override;

    CHoraluxDoc& Document() const { return *m_pDocument; }
    // The window that owns the questions.
    void SetOwner(QWidget* pOwner);

    // Start-up with the month of strFile (empty: a new month). False when the
    // file could not be read (the error is reported); strWarning is what
    // could not be read of a month that opened.
    bool Start(const QString& strFile, std::string& strWarning);
    // After the window is shown: the recovery copy begins, and one left over
    // from a run that did not end is offered.
    void BeginRecovery();
    // End: removes the recovery copy and the lock, writes the recent files.
    void End();

    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnOpenRecentFile(int nIndex);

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
    // The window became active: a changed file on disk is offered for reloading.
    void OnFrameActivated();

    bool IsReadOnly() const { return m_guard.IsReadOnly(); }
    // The month's title, " (schreibgeschützt)" when opened read-only.
    QString DocumentTitle() const;

    CRecentFileList& RecentFiles() { return m_recentFiles; }
    const CRecentFileList& RecentFiles() const { return m_recentFiles; }
    CRecovery& Recovery() { return *m_pRecovery; }
    QTimer& AutosaveTimer() { return m_autosaveTimer; }

  signals:
    // Another month (or the same one again) is shown: the form shows it anew.
    void DocumentShown();
    // The title changed (saved under a new name).
    void TitleChanged();
    void RecentFilesChanged();

  private:
    enum class EOpen { Opened, Cancelled, Failed };
    // bReload: the shown month's own file again, without the questions of a new open.
    EOpen OpenDocument(const QString& path, bool bReload = false);
    void AddToRecentFileList(const QString& path);
    void ReportFileError(const std::string& message);
    void OfferRecovery();

    QWidget* m_pOwner = nullptr;
    CRecentFileList m_recentFiles;
    std::unique_ptr<CRecovery> m_pRecovery;
    std::unique_ptr<CHoraluxDoc> m_pDocument;
    QTimer m_autosaveTimer;
    CFileGuard m_guard;
    bool m_bEnded = false;
};
