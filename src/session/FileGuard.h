#pragma once

#include "guard/DocumentLock.h"
#include "guard/FileStamp.h"

#include <QString>
#include <functional>
#include <string>

class QDateTime;
class QWidget;

// No work lost between two windows: the lock of the shown month's file
// against another Horalux, and the check whether the file changed on disk
// behind this one's back. Questions go to the owner window through the
// platform's message boxes.
class CFileGuard {
  public:
    CFileGuard();

    void SetOwner(QWidget* pOwner) { m_pOwner = pOwner; }

    // Takes the lock of path, asking when another Horalux holds it. False if
    // the user cancelled; bReadOnly tells whether the month opens read-only.
    bool ClaimFile(const QString& path, CDocumentLock& lock, bool& bReadOnly);
    // Before saving onto another file: takes its lock, asking when another
    // Horalux holds it (or its lock cannot be checked). False if declined.
    bool ConfirmSaveOverHeld(const QString& path, CDocumentLock& lock);
    // The shown month now is the file strPathName's (the document's own
    // path): its lock, and the contents it was loaded from or saved as.
    void TakeFile(CDocumentLock&& lock, bool bReadOnly, const std::string& strPathName);
    // The shown month's own lock, handed back by a reload or a save onto it.
    CDocumentLock&& OwnLock() { return std::move(m_lock); }
    void LetGoOfFile();
    // Before saving over the month's own file: asks if it changed on disk since.
    bool ConfirmOverwrite(const QString& path);
    // The window became active: a month without unsaved changes whose file
    // changed on disk is offered for reloading through fnReload (false: not
    // reloaded, and not offered again for this change).
    void CheckFileOnDisk(const QString& strPath, const std::function<bool()>& fnReload);

    // The month was opened read-only (another Horalux holds it): saving asks for a new name.
    bool IsReadOnly() const { return m_bReadOnly; }

    static QString MomentText(const QDateTime& when);

  private:
    QString HeldElsewhereText(const QString& path, ELock eLock, const CLockOwner& holder) const;

    QWidget* m_pOwner = nullptr;
    CLockOwner m_self;
    CDocumentLock m_lock;
    bool m_bReadOnly = false;
    CFileStamp m_diskStamp;     // the file as loaded or last saved
    CFileStamp m_declinedStamp; // a change whose reload the user declined
    bool m_bAskingAboutDisk = false;
};
