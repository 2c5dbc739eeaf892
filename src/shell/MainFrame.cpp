#include "shell/MainFrame.h"

#include "platform/AfterFirstPaint.h"

#include "commands/CommandIds.h"
#include "commands/CommandRegistry.h"
#include "platform/AfterFirstPaint.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "session/DocumentSession.h"
#include "shell/CommandBar.h"
#include "shell/ShellSettings.h"
#include "view/HoraluxView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QTimer>

CMainFrame::CMainFrame(const CCommandRegistry& registry, CDocumentSession& session)
    : m_registry(registry), m_session(session), m_nLook(kApplicationLook.Get()) {
    EnsureResources();
    setObjectName(QStringLiteral("MainFrame"));
    setWindowIcon(QIcon(QStringLiteral(":/shell/icon128.png")));
    // The window opens maximised; the first time, its normal size is the whole
    // screen as well, which also holds where no window manager maximises it.
    if (!restoreGeometry(kFrameGeometry.Get()) && screen())
        setGeometry(screen()->availableGeometry());

    m_pCommandBar = new CCommandBar(m_registry, this);
    addToolBar(Qt::TopToolBarArea, m_pCommandBar);
    // The bar's place as the last run left it; it needs the bar to exist.
    restoreState(kFrameState.Get());
    connect(m_pCommandBar, &CCommandBar::Command, this, &CMainFrame::RunCommand);
    connect(m_pCommandBar->StyleMenu(), &QMenu::aboutToShow, this, &CMainFrame::OnUpdateChooseLook);
    OnChooseLook(m_nLook);

    setWindowTitle(QLatin1String(kTitlePrefix));
    setAcceptDrops(true);
    // Controls of the form take text drops themselves; files dropped anywhere
    // on the window are the frame's.
    qApp->installEventFilter(this);

    // The form, and the session's month shown in it.
    m_session.SetOwner(this);
    m_pView = new CHoraluxView(&m_session.Document(), this);
    // The splash once the window is up: its picture and fonts need not hold up the first sight of the window.
    connect(m_pView, &CHoraluxView::FirstShown, this,
            [this] { AfterFirstPaint(this, [this] { m_splash.Show(m_pView); }); });
    setCentralWidget(m_pView);
    connect(&m_session, &CDocumentSession::DocumentShown, this, &CMainFrame::ShowDocument);
    connect(&m_session, &CDocumentSession::TitleChanged, this,
            [this] { SetDocumentTitle(m_session.DocumentTitle()); });
    connect(&m_session, &CDocumentSession::RecentFilesChanged, this, &CMainFrame::RefreshRecentMenu);
    RefreshRecentMenu();
    // What the features tie to the window, its menus and the form.
    for (const auto& attach : m_registry.WindowHooks())
        attach(*this);
}

CMainFrame::~CMainFrame() {
    qApp->removeEventFilter(this);
    // The session outlives the window (a start that could not read its file).
    m_session.SetOwner(nullptr);
}

void CMainFrame::RunCommand(int nId) {
    if (m_registry.Run(nId, *this))
        return;
    if (nId >= ID_FILE_MRU_FILE1 && nId < ID_FILE_MRU_FILE1 + kRecentFiles)
        m_session.OnOpenRecentFile(nId - ID_FILE_MRU_FILE1);
}

void CMainFrame::OnChooseLook(int nId) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_nLook = nId;
    m_visualManager.Select(nId);
    m_pCommandBar->ApplyLook(m_visualManager.Current());
    OnUpdateChooseLook();
    update();
    kApplicationLook.Set(nId);
    QApplication::restoreOverrideCursor();
}

void CMainFrame::OnUpdateChooseLook() {
    m_pCommandBar->SetCheckedLook(m_nLook);
}

void CMainFrame::SetDocumentTitle(const QString& strTitle) {
    setWindowTitle(QLatin1String(kTitlePrefix) + strTitle);
}

void CMainFrame::ReportFileError(const std::string& message) {
    AfxMessageBox(this, QString::fromStdString(message), QString(), MB_OK | MB_ICONEXCLAMATION);
}

void CMainFrame::ShowDocument() {
    if (m_pView)
        m_pView->OnInitialUpdate();
    SetDocumentTitle(m_session.DocumentTitle());
}

void CMainFrame::RefreshRecentMenu() {
    const CRecentFileList& recent = m_session.RecentFiles();
    QStringList texts;
    for (int i = 0; i < recent.Files().size(); ++i)
        texts << recent.MenuText(i);
    m_pCommandBar->SetRecentFiles(texts, recent.Files());
}

CHoraluxDoc& CMainFrame::Document() {
    return m_session.Document();
}

QAction* CMainFrame::Action(int nId) {
    return m_pCommandBar->Action(nId);
}

QMenu* CMainFrame::Menu(const QString& strName) {
    return m_pCommandBar->Menu(strName);
}

bool CMainFrame::OpenDocumentFile(const QString& strPath) {
    return m_session.OpenDocumentFile(strPath);
}

QStringList CMainFrame::RecentFiles() const {
    return m_session.RecentFiles().Files();
}

void CMainFrame::closeEvent(QCloseEvent* pEvent) {
    if (!m_session.SaveModified()) {
        pEvent->ignore();
        return;
    }
    kFrameGeometry.Set(saveGeometry());
    kFrameState.Set(saveState());
    pEvent->accept();
}

void CMainFrame::changeEvent(QEvent* pEvent) {
    QMainWindow::changeEvent(pEvent);
    // Queued, so that a question never opens inside the activation itself.
    if (pEvent->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, [this] { m_session.OnFrameActivated(); });
}

QString CMainFrame::DroppedFile(const QMimeData* pData) {
    if (!pData || !pData->hasUrls())
        return QString();
    for (const QUrl& url : pData->urls()) {
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
            return url.toLocalFile();
    }
    return QString();
}

bool CMainFrame::eventFilter(QObject* pWatched, QEvent* pEvent) {
    const QEvent::Type type = pEvent->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QMainWindow::eventFilter(pWatched, pEvent);
    auto* pWidget = qobject_cast<QWidget*>(pWatched);
    if (!pWidget || pWidget->window() != this)
        return QMainWindow::eventFilter(pWatched, pEvent);
    auto* pDrop = static_cast<QDropEvent*>(pEvent);
    const QString file = DroppedFile(pDrop->mimeData());
    if (file.isEmpty())
        return QMainWindow::eventFilter(pWatched, pEvent);
    pDrop->setDropAction(Qt::CopyAction);
    pDrop->accept();
    if (type == QEvent::Drop) {
        // Opened after the drop has finished, so the save question never runs
        // inside the drag and drop exchange.
        QTimer::singleShot(0, this, [this, file] { m_session.OpenDocumentFile(file); });
    }
    return true;
}
