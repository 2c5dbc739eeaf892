// The file commands: New, Open, Save, Save As, the save question, recent files;
// start and end of the session with its recovery copy.
#include "session/DocumentSession.h"

#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"
#include "platform/FileDialogs.h"
#include "platform/FileNames.h"
#include "platform/MessageBox.h"
#include "worktimeview/WorkTimeCommands.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QWidget>

namespace {
constexpr char kSaveQuestion[] = "Änderungen in %1 speichern?";
constexpr char kOpenCaption[] = "Öffnen";
constexpr char kSaveAsCaption[] = "Speichern unter";
constexpr char kAllFilesFilter[] = "Alle Dateien (*)";
constexpr char kReadOnlyMark[] = " (schreibgeschützt)";
constexpr char kRestoreQuestion[] = "Horalux wurde beim letzten Mal nicht ordnungsgemäß beendet.\n"
                                    "Von \"%1\" gibt es eine automatisch gesicherte Fassung vom %2.\n\n"
                                    "Soll diese Fassung wiederhergestellt werden?";
constexpr char kRestoreCaption[] = "Wiederherstellen";

QString Filter() {
    return QLatin1String(CDocumentSession::kFilter) + QStringLiteral(";;") +
           QString::fromUtf8(kAllFilesFilter);
}

bool SamePath(const std::string& a, const QString& b) {
    return !a.empty() && QFileInfo(FromFileName(a)).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}
} // namespace

CDocumentSession::CDocumentSession(const QString& strRecoveryFolder)
    : m_pRecovery(std::make_unique<CRecovery>(strRecoveryFolder)),
      m_pDocument(std::make_unique<CHoraluxDoc>()) {
    m_autosaveTimer.setInterval(CRecovery::kAutosaveMs);
    connect(&m_autosaveTimer, &QTimer::timeout, this, &CDocumentSession::OnAutosave);
}

CDocumentSession::~CDocumentSession() = default;

void CDocumentSession::SetOwner(QWidget* pOwner) {
    m_pOwner = pOwner;
    m_guard.SetOwner(pOwner);
}

QString CDocumentSession::DocumentTitle() const {
    QString title = QString::fromStdString(m_pDocument->m_strTitle);
    if (m_guard.IsReadOnly())
        title += QString::fromUtf8(kReadOnlyMark);
    return title;
}

bool CDocumentSession::Start(const QString& strFile, std::string& strWarning) {
    // The settings' six recent files.
    m_recentFiles.ReadList();
    emit RecentFilesChanged();
    // Cancel at the question about a month open in another Horalux starts
    // with a new month instead.
    QString strOpen = strFile;
    const QString full = strOpen.isEmpty() ? QString() : QFileInfo(strOpen).absoluteFilePath();
    CDocumentLock lock;
    bool bReadOnly = false;
    if (!full.isEmpty() && !m_guard.ClaimFile(full, lock, bReadOnly))
        strOpen.clear();
    if (strOpen.isEmpty()) {
        m_pDocument->OnNewDocument();
        emit DocumentShown();
        return true;
    }
    const LoadResult result = LoadDocumentFile(ToFileName(full), *m_pDocument);
    if (!result.ok) {
        ReportFileError(result.message);
        return false;
    }
    m_guard.TakeFile(std::move(lock), bReadOnly, m_pDocument->m_strPathName);
    AddToRecentFileList(strOpen);
    emit DocumentShown();
    strWarning = result.message;
    return true;
}

void CDocumentSession::BeginRecovery() {
    // Told once: without it a crash loses the changes since the last save.
    if (!m_pRecovery->Begin())
        AfxMessageBox(m_pOwner, m_pRecovery->UnusableMessage(), QString(), MB_OK | MB_ICONEXCLAMATION);
    m_autosaveTimer.start();
    OfferRecovery();
}

void CDocumentSession::End() {
    if (m_bEnded)
        return;
    m_bEnded = true;
    m_autosaveTimer.stop();
    m_pRecovery->End();
    m_guard.LetGoOfFile();
    m_recentFiles.WriteList();
}

void CDocumentSession::OnAutosave() {
    if (m_pDocument && m_pDocument->IsModified())
        m_pRecovery->Autosave(*m_pDocument);
}

void CDocumentSession::OfferRecovery() {
    const auto leftOver = m_pRecovery->FindLeftOver();
    if (!leftOver)
        return;
    const QString question =
        QString::fromUtf8(kRestoreQuestion).arg(leftOver->strTitle, CFileGuard::MomentText(leftOver->when));
    if (AfxMessageBox(m_pOwner, question, QString::fromUtf8(kRestoreCaption), MB_YESNO | MB_ICONQUESTION) !=
        IDYES) {
        m_pRecovery->Discard(*leftOver);
        return;
    }
    QString message;
    if (!m_pRecovery->Restore(*leftOver, *m_pDocument, &message)) {
        // An unreadable copy is reported once, not offered again at every start.
        ReportFileError(message.toStdString());
        m_pRecovery->Discard(*leftOver);
    } else {
        // The month shown before is gone: its file is free again, and the
        // restored month's own file is watched from now on, as if opened.
        m_guard.LetGoOfFile();
        const QString path = FromFileName(m_pDocument->m_strPathName);
        if (!path.isEmpty()) {
            CDocumentLock lock;
            bool bReadOnly = false;
            // Open in another window and not taken over: shown, but not saved over the other's work.
            if (!m_guard.ClaimFile(path, lock, bReadOnly))
                bReadOnly = true;
            m_guard.TakeFile(std::move(lock), bReadOnly, m_pDocument->m_strPathName);
        }
    }
    emit DocumentShown();
}

void CDocumentSession::OnFrameActivated() {
    if (m_bEnded || m_pDocument->IsModified())
        return;
    const QString path = QString::fromStdString(m_pDocument->m_strPathName);
    if (path.isEmpty())
        return;
    m_guard.CheckFileOnDisk(path, [this, path] { return OpenDocument(path, true) == EOpen::Opened; });
}

void CDocumentSession::ReportFileError(const std::string& message) {
    AfxMessageBox(m_pOwner, QString::fromStdString(message), QString(), MB_OK | MB_ICONEXCLAMATION);
}

void CDocumentSession::AddToRecentFileList(const QString& path) {
    m_recentFiles.Add(path);
    // Written at once, so a crash does not lose the list.
    m_recentFiles.WriteList();
    emit RecentFilesChanged();
}

bool CDocumentSession::SaveModified() {
    if (!m_pDocument || !m_pDocument->IsModified())
        return true;
    QString name = m_pDocument->m_strPathName.empty()
                       ? QString::fromStdString(m_pDocument->m_strTitle)
                       : ReadableFileName(QFileInfo(FromFileName(m_pDocument->m_strPathName)).fileName());
    if (name.isEmpty())
        name = QLatin1String(CHoraluxDoc::kUntitled);
    switch (AfxMessageBox(m_pOwner, QString::fromUtf8(kSaveQuestion).arg(name), QString(),
                          MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        return DoSave(FromFileName(m_pDocument->m_strPathName));
    case IDNO:
        return true;
    default:
        return false;
    }
}

bool CDocumentSession::DoSave(const QString& path) {
    QString target = path;
    // A month opened read-only is stored under a new name.
    if (m_guard.IsReadOnly() && SamePath(m_pDocument->m_strPathName, target))
        target.clear();
    if (target.isEmpty()) {
        // Suggested: the document's file, else its title with the extension.
        QString suggested = FromFileName(m_pDocument->m_strPathName);
        if (suggested.isEmpty()) {
            suggested = QString::fromStdString(m_pDocument->m_strTitle);
            const qsizetype nBad = suggested.indexOf(QRegularExpression(QStringLiteral("[:/\\\\]")));
            if (nBad >= 0)
                suggested.truncate(nBad);
            if (!suggested.endsWith(QLatin1String(kDefaultExt)))
                suggested += QLatin1String(kDefaultExt);
        }
        target = getSaveFileName(m_pOwner, QString::fromUtf8(kSaveAsCaption), suggested, Filter(),
                                 QString::fromLatin1(kDefaultExt).mid(1));
        if (target.isEmpty())
            return false;
        if (QFileInfo(target).suffix().isEmpty())
            target += QLatin1String(kDefaultExt);
    }
    target = QFileInfo(target).absoluteFilePath();
    // Over the month's own file only when nobody changed it meanwhile, or the
    // user says so; another file becomes this window's, locked if free.
    const bool bOwnFile = SamePath(m_pDocument->m_strPathName, target);
    if (bOwnFile && !m_guard.ConfirmOverwrite(target))
        return false;
    if (!ConfirmDroppingDamagedTimes(m_pOwner, *m_pDocument, ReadableFileName(QFileInfo(target).fileName())))
        return false;
    // Another file that another Horalux holds is that one's work: asked as on opening it.
    CDocumentLock lock;
    if (!bOwnFile && !m_guard.ConfirmSaveOverHeld(target, lock))
        return false;
    const SaveResult result = SaveDocumentFile(ToFileName(target), *m_pDocument);
    if (!result.ok) {
        ReportFileError(result.message);
        return false;
    }
    if (bOwnFile)
        m_guard.TakeFile(m_guard.OwnLock(), m_guard.IsReadOnly(), m_pDocument->m_strPathName);
    else
        m_guard.TakeFile(std::move(lock), false, m_pDocument->m_strPathName);
    // The saved file holds everything the recovery copy held.
    m_pRecovery->RemoveAutosave();
    AddToRecentFileList(target);
    emit TitleChanged();
    return true;
}

void CDocumentSession::OnFileNew() {
    if (!SaveModified())
        return;
    // Also clears the path, titles the month "Unbenannt" and marks it unmodified.
    m_pDocument->OnNewDocument();
    m_pRecovery->RemoveAutosave();
    m_guard.LetGoOfFile();
    emit DocumentShown();
}

void CDocumentSession::OnFileOpen() {
    const QString path = getOpenFileName(m_pOwner, QString::fromUtf8(kOpenCaption), QString(), Filter());
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

bool CDocumentSession::OpenDocumentFile(const QString& path) {
    return OpenDocument(path) == EOpen::Opened;
}

CDocumentSession::EOpen CDocumentSession::OpenDocument(const QString& path, bool bReload) {
    const QString full = QFileInfo(path).absoluteFilePath();
    // The document of that file is the one shown already.
    if (!bReload && SamePath(m_pDocument->m_strPathName, full)) {
        if (m_pOwner)
            m_pOwner->activateWindow();
        return EOpen::Opened;
    }
    CDocumentLock lock;
    bool bReadOnly = m_guard.IsReadOnly();
    if (!bReload && !m_guard.ClaimFile(full, lock, bReadOnly))
        return EOpen::Cancelled;
    if (!SaveModified())
        return EOpen::Cancelled;

    // Loaded into a copy: a file that could not be read leaves the month on
    // screen; one whose contents failed has reset the month, and the form must
    // show the reset one.
    CHoraluxDoc loaded = *m_pDocument;
    const LoadResult result = LoadDocumentFile(ToFileName(full), loaded);
    if (!result.ok) {
        ReportFileError(result.message);
        if (result.touched && !bReload) {
            *m_pDocument = loaded;
            m_guard.LetGoOfFile();
            emit DocumentShown();
        }
        return EOpen::Failed;
    }
    *m_pDocument = loaded;
    m_guard.TakeFile(bReload ? m_guard.OwnLock() : std::move(lock), bReadOnly, m_pDocument->m_strPathName);
    m_pRecovery->RemoveAutosave();
    AddToRecentFileList(full);
    emit DocumentShown();
    // Loaded, but without the working times its file holds damaged.
    if (!result.message.empty())
        ReportFileError(result.message);
    return EOpen::Opened;
}

void CDocumentSession::OnFileSave() {
    DoSave(FromFileName(m_pDocument->m_strPathName));
}

void CDocumentSession::OnFileSaveAs() {
    DoSave(QString());
}

void CDocumentSession::OnOpenRecentFile(int nIndex) {
    if (nIndex < 0 || nIndex >= m_recentFiles.Files().size())
        return;
    // A file that could not be opened leaves the list; one the user only
    // declined to switch to (Cancel at the save question) stays.
    if (OpenDocument(m_recentFiles.Files().at(nIndex)) == EOpen::Failed) {
        m_recentFiles.Remove(nIndex);
        m_recentFiles.WriteList();
        emit RecentFilesChanged();
    }
}
