/*
 * Gives application tests an isolated environment and the actions they share. The fixture
 * redirects settings and recovery data into its temporary folder, and Start() then builds the
 * application on top of that. The free functions drive the running window by keyboard, change or
 * read the month, and search the recorded message boxes.
 */
#include "support/AppFixture.h"

#include "app/HoraluxApp.h"
#include "shell/CommandBar.h"
#include "shell/MainFrame.h"
#include "platform/Settings.h"
#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"
#include "platform/FileDialogs.h"
#include "support/TestSupport.h"
#include "view/HoraluxView.h"

#include <QFile>
#include <QMenu>
#include <QTest>

// The paths come from m_dir, a member and therefore already created here. They must be set before
// Start() so that the application never sees the real ones.
CAppFixture::CAppFixture() {
    ResetForTest();
    FileDialogTest::SetTestMode(true);
    FileDialogTest::Clear();
    CSettingsStore::ResetForTesting(SettingsFile());
    CHoraluxApp::SetRecoveryFolderForTesting(RecoveryFolder());
    CHoraluxApp::SetDesktopIntegrationForTesting(false);
}

// Runs before m_dir is destroyed, so the settings and recovery paths are released while the folder
// still exists.
CAppFixture::~CAppFixture() {
    CSettingsStore::ResetForTesting();
    CHoraluxApp::SetRecoveryFolderForTesting(QString());
    CHoraluxApp::SetDesktopIntegrationForTesting(true);
    FileDialogTest::Clear();
}

// The application is returned even when InitInstance() reports false; pStarted is the way to tell.
std::unique_ptr<CHoraluxApp> CAppFixture::Start(const QStringList& args, bool* pStarted) {
    auto pApp = std::make_unique<CHoraluxApp>();
    const bool bStarted = pApp->InitInstance(args);
    if (pStarted)
        *pStarted = bStarted;
    return pApp;
}

QString CAppFixture::CopyFile(const QString& source, const QString& name) {
    const QString target = Path(name);
    // QFile::copy() does not overwrite, so an earlier copy has to go first.
    QFile::remove(target);
    QFile::copy(source, target);
    // A copy inherits the source's permissions and would stay read-only if the source is.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

QString Title(const CHoraluxApp& app) {
    return app.MainFrame()->windowTitle();
}
QString ShownHours1(const CHoraluxApp& app) {
    return app.View()->GetDlgItemText(1004);
}

void Activate(CHoraluxApp& app) {
    app.MainFrame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.MainFrame()));
}

void ChooseFromFileMenu(CHoraluxApp& app, Qt::Key letter) {
    Activate(app);
    QTest::keyClick(app.MainFrame()->windowHandle(), Qt::Key_F, Qt::AltModifier);
    QMenu* pMenu = app.MainFrame()->CommandBar()->FileMenu();
    // The popup gets its native window only when shown, and the next key is sent to that window.
    QTRY_VERIFY(pMenu->isVisible() && pMenu->windowHandle());
    QTest::keyClick(pMenu->windowHandle(), letter);
    QTRY_VERIFY(!pMenu->isVisible());
}

void Edit(CHoraluxApp& app) {
    // A plain array write marks nothing, so the flag is set by hand.
    app.Document().m_nHours[0] = 7;
    app.Document().SetModifiedFlag(true);
}

int HoursInFile(const QString& path) {
    CHoraluxDoc doc;
    const LoadResult result = LoadDocumentFile(path.toStdString(), doc);
    return result.ok ? doc.m_nHours[0] : -1;
}

CShownMessageBox FindMessageBox(const QString& strText) {
    for (const CShownMessageBox& shown : MessageBoxTest::Shown()) {
        if (shown.strText == strText)
            return shown;
    }
    return {};
}

int CountMessageBoxes(const QString& strText) {
    int n = 0;
    for (const CShownMessageBox& shown : MessageBoxTest::Shown())
        n += shown.strText == strText;
    return n;
}
