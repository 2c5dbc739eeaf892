#include "support/AppFixture.h"

#include "app/HoraluxApp.h"
#include "app/Settings.h"
#include "platform/FileDialogs.h"
#include "support/TestSupport.h"

#include <QFile>

CAppFixture::CAppFixture() {
    ResetForTest();
    FileDialogTest::SetTestMode(true);
    FileDialogTest::Clear();
    CSettings::SetFileForTesting(SettingsFile());
    CHoraluxApp::SetRecoveryFolderForTesting(RecoveryFolder());
    CHoraluxApp::SetDesktopIntegrationForTesting(false);
}

CAppFixture::~CAppFixture() {
    CSettings::SetFileForTesting(QString());
    CHoraluxApp::SetRecoveryFolderForTesting(QString());
    CHoraluxApp::SetDesktopIntegrationForTesting(true);
    FileDialogTest::Clear();
}

std::unique_ptr<CHoraluxApp> CAppFixture::Start(const QStringList& args, bool* pStarted) {
    auto pApp = std::make_unique<CHoraluxApp>();
    const bool bStarted = pApp->InitInstance(args);
    if (pStarted)
        *pStarted = bStarted;
    return pApp;
}

QString CAppFixture::CopyFile(const QString& source, const QString& name) {
    const QString target = Path(name);
    QFile::remove(target);
    QFile::copy(source, target);
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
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
