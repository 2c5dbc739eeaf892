// The file commands: New, Open, Save, Save As, the save question, recent files.
#include "app/HoraluxApp.h"

#include "app/CommandBar.h"
#include "app/MainFrame.h"
#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"
#include "platform/FileDialogs.h"
#include "platform/FileNames.h"
#include "platform/MessageBox.h"
#include "view/HoraluxView.h"
#include "worktimeview/WorkTimeCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
constexpr char kSaveQuestion[] = "Änderungen in %1 speichern?";
constexpr char kOpenCaption[] = "Öffnen";
constexpr char kSaveAsCaption[] = "Speichern unter";
constexpr char kAllFilesFilter[] = "Alle Dateien (*)";

QString Filter() {
    return QLatin1String(CHoraluxApp::kFilter) + QStringLiteral(";;") + QString::fromUtf8(kAllFilesFilter);
}

bool SamePath(const std::string& a, const QString& b) {
    return !a.empty() && QFileInfo(FromFileName(a)).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}
} // namespace

void CHoraluxApp::ShowDocument() {
    if (m_pView)
        m_pView->OnInitialUpdate();
    if (m_pMainFrame)
        m_pMainFrame->SetDocumentTitle(DocumentTitle());
}

void CHoraluxApp::ReportFileError(const std::string& message) {
    AfxMessageBox(m_pMainFrame.get(), QString::fromStdString(message), QString(), MB_OK | MB_ICONEXCLAMATION);
}

void CHoraluxApp::AddToRecentFileList(const QString& path) {
    m_recentFiles.Add(path);
    // Written at once, so a crash does not lose the list.
    m_recentFiles.WriteList(m_settings);
    RefreshRecentMenu();
}

void CHoraluxApp::RefreshRecentMenu() {
    if (!m_pMainFrame)
        return;
    QStringList texts;
    for (int i = 0; i < m_recentFiles.Files().size(); ++i)
        texts << m_recentFiles.MenuText(i);
    m_pMainFrame->CommandBar()->SetRecentFiles(texts, m_recentFiles.Files());
}

bool CHoraluxApp::SaveModified() {
    if (!m_pDocument || !m_pDocument->IsModified())
        return true;
    QString name = m_pDocument->m_strPathName.empty()
                       ? QString::fromStdString(m_pDocument->m_strTitle)
                       : ReadableFileName(QFileInfo(FromFileName(m_pDocument->m_strPathName)).fileName());
    if (name.isEmpty())
        name = QLatin1String(CHoraluxDoc::kUntitled);
    switch (AfxMessageBox(m_pMainFrame.get(), QString::fromUtf8(kSaveQuestion).arg(name), QString(),
                          MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        return DoSave(FromFileName(m_pDocument->m_strPathName));
    case IDNO:
        return true;
    default:
        return false;
    }
}

bool CHoraluxApp::DoSave(const QString& path) {
    QString target = path;
    // A month opened read-only is stored under a new name.
    if (m_bReadOnly && SamePath(m_pDocument->m_strPathName, target))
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
        target = getSaveFileName(m_pMainFrame.get(), QString::fromUtf8(kSaveAsCaption), suggested, Filter(),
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
    if (bOwnFile && !ConfirmOverwrite(target))
        return false;
    if (!ConfirmDroppingDamagedTimes(m_pMainFrame.get(), *m_pDocument,
                                     ReadableFileName(QFileInfo(target).fileName())))
        return false;
    // Another file that another Horalux holds is that one's work: asked as on opening it.
    CDocumentLock lock;
    if (!bOwnFile && !ConfirmSaveOverHeld(target, lock))
        return false;
    const SaveResult result = SaveDocumentFile(ToFileName(target), *m_pDocument);
    if (!result.ok) {
        ReportFileError(result.message);
        return false;
    }
    if (bOwnFile)
        TakeFile(std::move(m_lock), m_bReadOnly);
    else
        TakeFile(std::move(lock), false);
    // The saved file holds everything the recovery copy held.
    m_pRecovery->RemoveAutosave();
    AddToRecentFileList(target);
    m_pMainFrame->SetDocumentTitle(DocumentTitle());
    return true;
}

void CHoraluxApp::OnFileNew() {
    if (!SaveModified())
        return;
    // Also clears the path, titles the month "Unbenannt" and marks it unmodified.
    m_pDocument->OnNewDocument();
    m_pRecovery->RemoveAutosave();
    LetGoOfFile();
    ShowDocument();
}

void CHoraluxApp::OnFileOpen() {
    const QString path =
        getOpenFileName(m_pMainFrame.get(), QString::fromUtf8(kOpenCaption), QString(), Filter());
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

bool CHoraluxApp::OpenDocumentFile(const QString& path) {
    return OpenDocument(path) == EOpen::Opened;
}

CHoraluxApp::EOpen CHoraluxApp::OpenDocument(const QString& path, bool bReload) {
    const QString full = QFileInfo(path).absoluteFilePath();
    // The document of that file is the one shown already.
    if (!bReload && SamePath(m_pDocument->m_strPathName, full)) {
        m_pMainFrame->activateWindow();
        return EOpen::Opened;
    }
    CDocumentLock lock;
    bool bReadOnly = m_bReadOnly;
    if (!bReload && !ClaimFile(full, lock, bReadOnly))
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
            LetGoOfFile();
            ShowDocument();
        }
        return EOpen::Failed;
    }
    *m_pDocument = loaded;
    TakeFile(bReload ? std::move(m_lock) : std::move(lock), bReadOnly);
    m_pRecovery->RemoveAutosave();
    AddToRecentFileList(full);
    ShowDocument();
    // Loaded, but without the working times its file holds damaged.
    if (!result.message.empty())
        ReportFileError(result.message);
    return EOpen::Opened;
}

void CHoraluxApp::OnFileSave() {
    DoSave(FromFileName(m_pDocument->m_strPathName));
}

void CHoraluxApp::OnFileSaveAs() {
    DoSave(QString());
}

void CHoraluxApp::OnOpenRecentFile(int nIndex) {
    if (nIndex < 0 || nIndex >= m_recentFiles.Files().size())
        return;
    // A file that could not be opened leaves the list; one the user only
    // declined to switch to (Cancel at the save question) stays.
    if (OpenDocument(m_recentFiles.Files().at(nIndex)) == EOpen::Failed) {
        m_recentFiles.Remove(nIndex);
        m_recentFiles.WriteList(m_settings);
        RefreshRecentMenu();
    }
}
