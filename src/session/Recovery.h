#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>

class CHoraluxDoc;

// Keeps a copy of the modified document in the user's state folder while the
// program runs, so a crash loses at most one autosave interval of work. Each
// run holds a lock file of its own; an autosaved copy whose run no longer holds
// its lock was left behind by an abnormal end and can be restored.
//
// The folder is opened once, refusing a link at its place, and every file in
// it is reached through that opened folder without following links: nobody
// can redirect the copies (or their permissions) to a place of their choosing.
class CRecovery {
  public:
    static constexpr int kAutosaveMs = 5 * 60 * 1000;

    // A copy left behind by a run that ended abnormally.
    struct CLeftOver {
        QString strAutosave; // the copy
        QString strInfo;     // what it was a copy of
        QString strPathName; // the document's file, empty if it had none
        QString strTitle;
        QDateTime when;
    };

    // strFolder: where copies and locks live; empty for the user's state
    // folder ($XDG_STATE_HOME/horalux, else ~/.local/state/horalux).
    explicit CRecovery(const QString& strFolder = QString());
    ~CRecovery();

    static QString DefaultFolder();
    const QString& Folder() const { return m_strFolder; }

    // Takes this run's lock. False if the folder cannot be used safely (it is
    // a link, not ours, or cannot be made); the program then runs without
    // recovery and tells the user once (UnusableMessage()).
    bool Begin();
    // "Automatische Sicherungskopien sind aus: ..." naming the folder.
    QString UnusableMessage() const;

    // The newest copy of a run that ended abnormally, if any.
    std::optional<CLeftOver> FindLeftOver() const;

    // Loads a left-over copy into doc as the modified document it was, and
    // removes the copy. False (doc as LoadDocumentFile leaves it) if it could not be read.
    bool Restore(const CLeftOver& leftOver, CHoraluxDoc& doc, QString* pMessage = nullptr);
    void Discard(const CLeftOver& leftOver);

    // Writes this run's copy of doc; the document itself is not touched.
    bool Autosave(const CHoraluxDoc& doc);
    // Removes this run's copy (after a normal save, and at a normal end).
    void RemoveAutosave();
    bool HasAutosave() const;
    QString AutosavePath() const;

    // A normal end: the copy goes, then the lock.
    void End();

  private:
    QString SessionFile(const QString& strSuffix, const QString& strSession) const;
    // The same file reached through the folder opened in Begin(): a link put
    // at the folder's place later cannot redirect it.
    QString PinnedFile(const QString& strName) const;
    bool RemoveFile(const QString& strName) const;
    bool WriteInfo(const CHoraluxDoc& doc) const;

    QString m_strFolder;
    QString m_strSession;
    int m_nDirFd = -1;
    std::unique_ptr<QLockFile> m_pLock;
};
