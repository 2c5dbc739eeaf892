#include "support/TestSupport.h"

#include "document/Globals.h"
#include "platform/Clock.h"
#include "platform/Dialog.h"
#include "platform/FileDialogs.h"
#include "platform/Screen.h"
#include "print/PrintDialogSeam.h"
#include "yearview/YearChartLoader.h"
#include "TestPaths.h"

#include <QFileInfo>

#include <QPrinter>
#include <QTest>

void ResetForTest() {
    ResetGlobals();
    MessageBoxTest::SetTestMode(true);
    MessageBoxTest::Clear();
    CDialog::SetTestMode(true);
    CDialog::ClearTestHandlers();
    SetScreenHeightForTesting(0);
    // A 1080-line screen with a panel, whatever the test platform's screen.
    SetAvailableWindowHeightForTesting(1000);
    SetCurrentDateTimeForTesting(QDateTime());
    FileDialogTest::SetTestMode(true);
    FileDialogTest::Clear();
    // A print dialog nobody answered is cancelled rather than shown.
    CPrintDialogSeam::SetHandlerForTesting([](QPrinter&) { return false; });
    // No printer installed unless a test installs one.
    CPrintDialogSeam::SetDefaultPrinterForTesting([](QPrinter&) { return false; });
    // The chart module of this build, beside the program.
    SetYearChartFolderForTesting(QFileInfo(QString::fromUtf8(HORALUX_BINARY)).path());
}

CShownMessageBox LastMessageBox() {
    const auto& shown = MessageBoxTest::Shown();
    return shown.empty() ? CShownMessageBox{} : shown.back();
}

int MessageBoxCount() { return static_cast<int>(MessageBoxTest::Shown().size()); }

void VerifyEveryOpeningFocuses(CDialog& dlg, int nId) {
    for (int nOpening = 1; nOpening <= 2; ++nOpening) {
        // Queued before DoModal, which returns only after the click. The second pass shows whether
        // the button's focus from the first survives into the next opening.
        CDialog::QueueTestHandler([nOpening, nId](CDialog& d) {
            QVERIFY(QTest::qWaitForWindowActive(&d));
            QVERIFY2(QApplication::focusWidget() == d.GetDlgItem(nId), qPrintable(QString::number(nOpening)));
            QTest::mouseClick(d.GetDlgItem(IDOK), Qt::LeftButton);
            QCOMPARE(d.focusWidget(), d.GetDlgItem(IDOK));
        });
        QCOMPARE(dlg.DoModal(), int(IDOK));
    }
}
