// No work lost between two windows: the month open in another Horalux, and
// its file changed on disk behind this one's back.
#include "session/FileGuard.h"

#include "platform/FileNames.h"
#include "platform/MessageBox.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {
constexpr char kOpenElsewhere[] =
    "Die Datei %1 ist bereits in einem anderen Horalux geöffnet, das am %2 auf dem Rechner %3 gestartet "
    "wurde (Prozess %4).\n\n"
    "Speichern beide ihre Änderungen, überschreibt das eine die Arbeit des anderen.";
constexpr char kLockUnchecked[] =
    "Die Datei %1 ist vielleicht bereits in einem anderen Horalux geöffnet: ihre Sperrdatei %2 ist "
    "unleserlich oder konnte nicht geprüft werden.\n\n"
    "Speichern beide ihre Änderungen, überschreibt das eine die Arbeit des anderen.";
constexpr char kSaveOverHeld[] = "\n\nTrotzdem speichern?";
constexpr char kOpenReadOnly[] = "Schreibgeschützt öffnen";
constexpr char kOpenAnyway[] = "Trotzdem öffnen";
constexpr char kCancel[] = "Abbrechen";
constexpr char kChangedOnDisk[] = "Die Datei %1 wurde außerhalb von Horalux geändert.";
constexpr char kSaveAnyway[] = " Trotzdem speichern?";
constexpr char kReload[] = " Neu laden?";

// These share one message box with IDCANCEL and must differ from it, since ClaimFile tells the
// answers apart by id.
enum : int { IDOPENREADONLY = 100, IDOPENANYWAY = 101 };

} // namespace

// The owner record is made once, so the locks this guard acquires all carry the same start time.
CFileGuard::CFileGuard() : m_self(CLockOwner::ThisProcess(QDateTime::currentSecsSinceEpoch())) {}

QString CFileGuard::MomentText(const QDateTime& when) {
    // The quotes keep "Uhr" literal, as its h would otherwise be read as the hour: three past nine
    // ends in "09:03 Uhr".
    return QLocale(QLocale::German).toString(when, QStringLiteral("dd.MM.yyyy, HH:mm 'Uhr'"));
}

QString CFileGuard::HeldElsewhereText(const QString& path, ELock eLock, const CLockOwner& holder) const {
    const QString name = ReadableFileName(QFileInfo(path).fileName());
    // An unchecked lock gives no holder to name, so this text points to the lock file instead and
    // ignores the holder argument.
    if (eLock == ELock::Unchecked)
        return QString::fromUtf8(kLockUnchecked)
            .arg(name, ReadableFileName(QFileInfo(FromFileName(LockPathFor(ToFileName(path)))).fileName()));
    // One arg call with all four values fills the places in a single pass, so a "%2" inside a file
    // name is not mistaken for a placeholder.
    return QString::fromUtf8(kOpenElsewhere)
        .arg(name, MomentText(QDateTime::fromSecsSinceEpoch(holder.nStarted)),
             QString::fromStdString(holder.strHost), QString::number(holder.nPid));
}

// Puts the lock into the caller's object and leaves the guard's own state alone. The file shown so
// far therefore stays guarded until TakeFile, and an opening given up in between changes nothing.
bool CFileGuard::ClaimFile(const QString& path, CDocumentLock& lock, bool& bReadOnly) {
    bReadOnly = false;
    CLockOwner holder;
    // Where no lock can be written (read-only media) the month opens as ever.
    const ELock eLock = lock.Acquire(ToFileName(path), m_self, &holder);
    if (eLock != ELock::HeldByOther && eLock != ELock::Unchecked)
        return true;
    const QString question = HeldElsewhereText(path, eLock, holder);
    switch (AfxMessageBox(m_pOwner, question, QString(), MB_ICONEXCLAMATION,
                          {{IDOPENREADONLY, QString::fromUtf8(kOpenReadOnly)},
                           {IDOPENANYWAY, QString::fromUtf8(kOpenAnyway)},
                           {IDCANCEL, QString::fromUtf8(kCancel)}})) {
    case IDOPENREADONLY:
        bReadOnly = true;
        return true;
    case IDOPENANYWAY:
        return true;
    default:
        return false;
    }
}

// Call this after the load or save: the stamp taken here is the baseline for later checks, and one
// taken before a save would make the program's own writing look like a change from outside.
void CFileGuard::TakeFile(CDocumentLock&& lock, bool bReadOnly, const std::string& strPathName) {
    m_lock = std::move(lock);
    m_bReadOnly = bReadOnly;
    m_diskStamp = StampFile(ToFileName(QString::fromStdString(strPathName)));
    // A refused reload concerned the earlier state of the disk and must not silence questions
    // about the new one.
    m_declinedStamp = {};
}

void CFileGuard::LetGoOfFile() {
    m_lock.Release();
    m_bReadOnly = false;
    m_diskStamp = {};
    m_declinedStamp = {};
}

// Saving has no read-only choice, so this asks only yes or no. As in ClaimFile, the lock stays
// with the caller, who hands it to TakeFile once the save has succeeded.
bool CFileGuard::ConfirmSaveOverHeld(const QString& path, CDocumentLock& lock) {
    CLockOwner holder;
    const ELock eLock = lock.Acquire(ToFileName(path), m_self, &holder);
    if (eLock != ELock::HeldByOther && eLock != ELock::Unchecked)
        return true;
    return AfxMessageBox(m_pOwner, HeldElsewhereText(path, eLock, holder) + QString::fromUtf8(kSaveOverHeld),
                         QString(), MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

bool CFileGuard::ConfirmOverwrite(const QString& path) {
    if (!ChangedSince(m_diskStamp, StampFile(ToFileName(path))))
        return true;
    // Closing the box can activate the window again, which leads to CheckFileOnDisk; the flag
    // keeps that from asking a second question about the same change.
    m_bAskingAboutDisk = true;
    const int nAnswer = AfxMessageBox(m_pOwner,
                                      QString::fromUtf8(kChangedOnDisk).arg(QFileInfo(path).fileName()) +
                                          QString::fromUtf8(kSaveAnyway),
                                      QString(), MB_YESNO | MB_ICONEXCLAMATION);
    m_bAskingAboutDisk = false;
    return nAnswer == IDYES;
}

void CFileGuard::CheckFileOnDisk(const QString& path, const std::function<bool()>& fnReload) {
    // Unsaved changes are not thrown away for the file's: saving asks instead
    // (the session calls this only for a month without them).
    if (m_bAskingAboutDisk)
        return;
    const CFileStamp now = StampFile(ToFileName(path));
    // Suppose the file was loaded with stamp A and now has B. After a No, B is remembered and
    // later activations stay quiet until a stamp C appears. m_diskStamp remains A, so
    // ConfirmOverwrite still asks before saving over B.
    if (!ChangedSince(m_diskStamp, now) || now == m_declinedStamp)
        return;
    m_bAskingAboutDisk = true;
    const int nAnswer = AfxMessageBox(m_pOwner,
                                      QString::fromUtf8(kChangedOnDisk).arg(QFileInfo(path).fileName()) +
                                          QString::fromUtf8(kReload),
                                      QString(), MB_YESNO | MB_ICONQUESTION);
    if (nAnswer == IDYES) {
        // A successful reload goes through TakeFile, which renews both stamps, so only a failed
        // one has to be remembered here.
        if (!fnReload())
            m_declinedStamp = now; // reported once, not at every activation
    } else {
        m_declinedStamp = now;
    }
    // Cleared only after the reload, so that message boxes shown during it cannot start a nested
    // check.
    m_bAskingAboutDisk = false;
}
