#include "app/MainFrame.h"

#include "app/CommandBar.h"
#include "app/CommandTable.h"
#include "app/HoraluxApp.h"
#include "platform/Resources.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QTimer>

CMainFrame::CMainFrame(CHoraluxApp* pApp) : m_pApp(pApp) {
    EnsureResources();
    setObjectName(QStringLiteral("MainFrame"));
    setWindowIcon(QIcon(QStringLiteral(":/shell/icon128.png")));
    m_pApp->m_nLookCommand = m_pApp->Settings().ApplicationLook();
    // The window opens maximised; the first time, its normal size is the whole
    // screen as well, which also holds where no window manager maximises it.
    if (!restoreGeometry(m_pApp->Settings().FrameGeometry()) && screen())
        setGeometry(screen()->availableGeometry());

    m_pCommandBar = new CCommandBar(this);
    addToolBar(Qt::TopToolBarArea, m_pCommandBar);
    // The bar's place as the last run left it; it needs the bar to exist.
    restoreState(m_pApp->Settings().FrameState());
    connect(m_pCommandBar, &CCommandBar::Command, this, &CMainFrame::OnCommand);
    connect(m_pCommandBar->StyleMenu(), &QMenu::aboutToShow, this, &CMainFrame::OnUpdateChooseLook);
    OnChooseLook(m_pApp->m_nLookCommand);

    setWindowTitle(QLatin1String(kTitlePrefix));
    setAcceptDrops(true);
    // Controls of the form take text drops themselves; files dropped anywhere
    // on the window are the frame's.
    qApp->installEventFilter(this);
}

CMainFrame::~CMainFrame() {
    qApp->removeEventFilter(this);
}

void CMainFrame::OnCommand(int nId) {
    if (IsLookCommand(nId))
        OnChooseLook(nId);
    else
        m_pApp->OnCommand(nId);
}

void CMainFrame::OnChooseLook(int nId) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_pApp->m_nLookCommand = nId;
    m_visualManager.Select(nId);
    m_pCommandBar->ApplyLook(m_visualManager.Current());
    OnUpdateChooseLook();
    update();
    m_pApp->Settings().SetApplicationLook(nId);
    QApplication::restoreOverrideCursor();
}

void CMainFrame::OnUpdateChooseLook() {
    m_pCommandBar->SetCheckedLook(m_pApp->m_nLookCommand);
}

void CMainFrame::SetDocumentTitle(const QString& strTitle) {
    setWindowTitle(QLatin1String(kTitlePrefix) + strTitle);
}

void CMainFrame::closeEvent(QCloseEvent* pEvent) {
    if (!m_pApp->SaveModified()) {
        pEvent->ignore();
        return;
    }
    m_pApp->Settings().SetFrameGeometry(saveGeometry());
    m_pApp->Settings().SetFrameState(saveState());
    pEvent->accept();
}

void CMainFrame::changeEvent(QEvent* pEvent) {
    QMainWindow::changeEvent(pEvent);
    // Queued, so that a question never opens inside the activation itself.
    if (pEvent->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, [this] { m_pApp->OnFrameActivated(); });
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
        QTimer::singleShot(0, this, [this, file] { m_pApp->OpenDocumentFile(file); });
    }
    return true;
}
