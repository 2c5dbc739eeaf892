// Whether a printer is installed, asked of a second run of the program so the
// printing system stays out of the window's process: the run's exit status is
// the answer, a run that cannot answer leaves it to this process, and the
// frame's "Schnelldruck" is drawn greyed and follows the answer.
#include "app/HoraluxApp.h"
#include "commands/CommandIds.h"
#include "print/PrintDialogSeam.h"
#include "print/PrinterQuestion.h"
#include "shell/CommandBar.h"
#include "shell/MainFrame.h"
#include "support/AppFixture.h"
#include "support/TestSupport.h"
#include "TestPaths.h"

#include <QAction>
#include <QPrinter>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {
void InstallPrinter(bool bInstalled) {
    CPrintDialogSeam::SetDefaultPrinterForTesting([bInstalled](QPrinter&) { return bInstalled; });
}

QToolButton* QuickPrintButton(CCommandBar* pBar) {
    for (QToolButton* pButton : pBar->findChildren<QToolButton*>())
        if (pButton->defaultAction() == pBar->Action(ID_FILE_PRINT_DIRECT))
            return pButton;
    return nullptr;
}
} // namespace

class TestPrinterQuestion : public QObject {
    Q_OBJECT
  private slots:
    void init() { ResetForTest(); }
    void cleanup() {
        CPrinterQuestion::SetProgramForTesting(QString());
        ResetForTest();
    }

    // The program itself, asked with the system's printers, answers as Qt
    // answers in this process.
    void theProgramAnswersAsQt() {
        CPrintDialogSeam::SetDefaultPrinterForTesting({});
        const bool bQt = CPrintDialogSeam::HasPrinter();
        CPrinterQuestion::SetProgramForTesting(QString::fromUtf8(HORALUX_BINARY));
        QSignalSpy answered(&CPrinterQuestion::Instance(), &CPrinterQuestion::Answered);
        CPrinterQuestion::Instance().Ask();
        QCOMPARE(answered.count(), 0); // from the event loop, never from Ask
        QVERIFY(answered.wait(20000));
        QCOMPARE(answered.count(), 1);
        QCOMPARE(answered[0][0].toBool(), bQt);
    }

    // The exit status is the answer; any other end of the run is no answer,
    // and this process asks (here the handler, standing for its printers).
    void theRunsExitStatusIsTheAnswer_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("installedHere");
        QTest::addColumn<bool>("answer");
        QTest::newRow("0: a printer") << "/bin/true" << false << true;
        QTest::newRow("1: none") << "/bin/false" << true << false;
        QTest::newRow("2: no answer, none here") << "/bin/sh" << false << false;
        QTest::newRow("2: no answer, one here") << "/bin/sh" << true << true;
        QTest::newRow("missing, one here") << "/nonexistent/horalux" << true << true;
        QTest::newRow("missing, none here") << "/nonexistent/horalux" << false << false;
    }
    void theRunsExitStatusIsTheAnswer() {
        QFETCH(QString, program);
        QFETCH(bool, installedHere);
        QFETCH(bool, answer);
        InstallPrinter(installedHere);
        CPrinterQuestion::SetProgramForTesting(program);
        QSignalSpy answered(&CPrinterQuestion::Instance(), &CPrinterQuestion::Answered);
        CPrinterQuestion::Instance().Ask();
        QVERIFY(answered.wait(20000));
        QCOMPARE(answered.count(), 1);
        QCOMPARE(answered[0][0].toBool(), answer);
    }

    // The window is drawn with the command greyed and shows the answer once
    // it came: enabled with a printer, greyed without.
    void quickPrintFollowsTheAnswer_data() {
        QTest::addColumn<bool>("installed");
        QTest::newRow("a printer") << true;
        QTest::newRow("none") << false;
    }
    void quickPrintFollowsTheAnswer() {
        QFETCH(bool, installed);
        CAppFixture fixture;
        InstallPrinter(installed);
        QSignalSpy answered(&CPrinterQuestion::Instance(), &CPrinterQuestion::Answered);
        auto pApp = fixture.Start();
        CCommandBar* pBar = pApp->MainFrame()->CommandBar();
        QToolButton* pQuick = QuickPrintButton(pBar);
        QVERIFY(pQuick);
        QCOMPARE(answered.count(), 0);
        QVERIFY(!pQuick->isEnabled());
        QVERIFY(answered.wait(20000));
        QCOMPARE(pQuick->isEnabled(), installed);
        QCOMPARE(pBar->Action(ID_FILE_PRINT_DIRECT)->isEnabled(), installed);
        pApp->MainFrame()->close();
        pApp->ExitInstance();
    }
};

QTEST_MAIN(TestPrinterQuestion)
#include "tst_PrinterQuestion.moc"
