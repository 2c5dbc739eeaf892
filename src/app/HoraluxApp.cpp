// Start-up, end, command routing, the about box and the recovery copy.
#include "app/HoraluxApp.h"

#include "app/AboutDlg.h"
#include "app/CommandBar.h"
#include "app/CommandTable.h"
#include "app/DesktopIntegration.h"
#include "app/MainFrame.h"
#include "app/SplashWnd.h"
#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"
#include "platform/FileNames.h"
#include "platform/GermanUi.h"
#include "platform/MessageBox.h"
#include "view/HoraluxView.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

namespace {
QString g_strRecoveryFolder;
bool g_bDesktopIntegration = true;

constexpr char kRestoreQuestion[] = "Horalux wurde beim letzten Mal nicht ordnungsgemäß beendet.\n"
                                    "Von \"%1\" gibt es eine automatisch gesicherte Fassung vom %2.\n\n"
                                    "Soll diese Fassung wiederhergestellt werden?";
constexpr char kRestoreCaption[] = "Wiederherstellen";
} // namespace

void CHoraluxApp::SetRecoveryFolderForTesting(const QString& strFolder) {
    g_strRecoveryFolder = strFolder;
}
void CHoraluxApp::SetDesktopIntegrationForTesting(bool bOn) {
    g_bDesktopIntegration = bOn;
}

// The recovery support is declared with the application object, before start-up.
CHoraluxApp::CHoraluxApp()
    : m_pRecovery(std::make_unique<CRecovery>(g_strRecoveryFolder)),
      m_self(CLockOwner::ThisProcess(QDateTime::currentSecsSinceEpoch())) {
    m_autosaveTimer.setInterval(CRecovery::kAutosaveMs);
    connect(&m_autosaveTimer, &QTimer::timeout, this, &CHoraluxApp::OnAutosave);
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

    // Settings and the six recent files.
    m_recentFiles.ReadList(m_settings);

    // The document, and the desktop's knowledge of its type at every start.
    m_pDocument = std::make_unique<CHoraluxDoc>();
    if (g_bDesktopIntegration)
        CDesktopIntegration(QCoreApplication::applicationFilePath()).Ensure();

    // The command line: a document to open, or a new one.
    QString strOpen;
    for (const QString& arg : args) {
        if (!arg.startsWith(QLatin1Char('-'))) {
            strOpen = arg;
            break;
        }
    }

    m_pMainFrame = std::make_unique<CMainFrame>(this);
    CHoraluxView::s_pfnShowSplash = static_cast<bool (*)(QWidget*)>(&ShowSplash);
    m_pView = new CHoraluxView(m_pDocument.get(), m_pMainFrame.get());
    m_pMainFrame->setCentralWidget(m_pView);
    RefreshRecentMenu();
    m_monthTools.Attach();

    // Cancel at the question about a month open in another Horalux starts
    // with a new month instead.
    const QString full = strOpen.isEmpty() ? QString() : QFileInfo(strOpen).absoluteFilePath();
    CDocumentLock lock;
    bool bReadOnly = false;
    if (!full.isEmpty() && !ClaimFile(full, lock, bReadOnly))
        strOpen.clear();

    std::string strLoadWarning;
    if (strOpen.isEmpty()) {
        m_pDocument->OnNewDocument();
        ShowDocument();
    } else {
        const LoadResult result = LoadDocumentFile(ToFileName(full), *m_pDocument);
        if (!result.ok) {
            // As when the frame could not be made: the error is reported and the program ends.
            ReportFileError(result.message);
            m_pMainFrame.reset();
            m_pView = nullptr;
            return false;
        }
        TakeFile(std::move(lock), bReadOnly);
        AddToRecentFileList(strOpen);
        ShowDocument();
        strLoadWarning = result.message;
    }

    m_pMainFrame->showMaximized();
    // The month is shown; what could not be read of it is said over it.
    if (!strLoadWarning.empty())
        ReportFileError(strLoadWarning);
    // Told once: without it a crash loses the changes since the last save.
    if (!m_pRecovery->Begin())
        AfxMessageBox(m_pMainFrame.get(), m_pRecovery->UnusableMessage(), QString(),
                      MB_OK | MB_ICONEXCLAMATION);
    m_autosaveTimer.start();
    OfferRecovery();
    return true;
}

int CHoraluxApp::ExitInstance() {
    if (m_bEnded)
        return 0;
    m_bEnded = true;
    m_autosaveTimer.stop();
    m_pRecovery->End();
    LetGoOfFile();
    m_recentFiles.WriteList(m_settings);
    m_settings.SetPreviewPages(m_settings.PreviewPages());
    m_settings.Sync();
    return 0;
}

void CHoraluxApp::OnCommand(int nId) {
    switch (nId) {
    case ID_FILE_NEW:
        OnFileNew();
        return;
    case ID_FILE_OPEN:
        OnFileOpen();
        return;
    case ID_FILE_SAVE:
        OnFileSave();
        return;
    case ID_FILE_SAVE_AS:
        OnFileSaveAs();
        return;
    case ID_APP_ABOUT:
        OnAbout();
        return;
    case ID_APP_EXIT:
        OnAppExit();
        return;
    case ID_JAHRESUEBERSICHT:
        OnYearOverview();
        return;
    case ID_ARBZG_PRUEFEN:
        OnArbzgCheckCommand();
        return;
    case ID_ARBZG_GRENZEN:
        OnArbzgLimitsCommand();
        return;
    case ID_DRUCKEN:
    case ID_HILFE:
        if (m_pView)
            m_pView->OnCommand(nId);
        return;
    default:
        if (m_monthTools.OnCommand(nId))
            return;
        if (nId >= ID_FILE_MRU_FILE1 && nId < ID_FILE_MRU_FILE1 + CSettings::kRecentFiles)
            OnOpenRecentFile(nId - ID_FILE_MRU_FILE1);
        return;
    }
}

void CHoraluxApp::OnAbout() {
    CAboutDlg aboutDlg(m_pMainFrame.get());
    aboutDlg.DoModal();
}

void CHoraluxApp::OnAppExit() {
    if (m_pMainFrame)
        m_pMainFrame->close();
}

void CHoraluxApp::OnAutosave() {
    if (m_pDocument && m_pDocument->IsModified())
        m_pRecovery->Autosave(*m_pDocument);
}

QString CHoraluxApp::MomentText(const QDateTime& when) {
    return QLocale(QLocale::German).toString(when, QStringLiteral("dd.MM.yyyy, HH:mm 'Uhr'"));
}

void CHoraluxApp::OfferRecovery() {
    const auto leftOver = m_pRecovery->FindLeftOver();
    if (!leftOver)
        return;
    const QString question =
        QString::fromUtf8(kRestoreQuestion).arg(leftOver->strTitle, MomentText(leftOver->when));
    if (AfxMessageBox(m_pMainFrame.get(), question, QString::fromUtf8(kRestoreCaption),
                      MB_YESNO | MB_ICONQUESTION) != IDYES) {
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
        LetGoOfFile();
        const QString path = FromFileName(m_pDocument->m_strPathName);
        if (!path.isEmpty()) {
            CDocumentLock lock;
            bool bReadOnly = false;
            // Open in another window and not taken over: shown, but not saved over the other's work.
            if (!ClaimFile(path, lock, bReadOnly))
                bReadOnly = true;
            TakeFile(std::move(lock), bReadOnly);
        }
    }
    ShowDocument();
}
