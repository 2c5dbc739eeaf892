// What a start carries: neither the printing system (asked about by a second
// run of the program) nor Qt Charts and Qt's OpenGL libraries (the year
// overview's chart module, loaded with the first overview).
#include "app/HoraluxApp.h"
#include "print/PrintDialogSeam.h"
#include "print/PrinterQuestion.h"
#include "shell/MainFrame.h"
#include "support/AppFixture.h"
#include "support/TestSupport.h"
#include "yearview/YearOverviewWnd.h"
#include "TestPaths.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {
// The libraries mapped into this process whose file names hold one of the words.
QStringList Mapped(const QStringList& words) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("/proc/self/maps unreadable")};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString strFile = QString::fromUtf8(line.mid(line.lastIndexOf(' ') + 1));
        for (const QString& word : words)
            if (strFile.contains(word) && !found.contains(strFile))
                found << strFile;
    }
    return found;
}

const QStringList kPrinting = {QStringLiteral("libcups"), QStringLiteral("libgnutls"),
                               QStringLiteral("cupsprintersupport")};
const QStringList kCharts = {QStringLiteral("libQt6Charts"), QStringLiteral("libQt6OpenGL"),
                             QStringLiteral("horalux-yearchart")};
} // namespace

class TestStartLoads : public QObject {
    Q_OBJECT
  private slots:
    // One test, as it reads what the whole process ever loaded.
    void printingAndChartsWaitUntilTheyAreNeeded() {
        QCOMPARE(Mapped(kPrinting + kCharts), QStringList());
        CAppFixture fixture;
        // The system's printers, asked as the program asks them.
        CPrintDialogSeam::SetDefaultPrinterForTesting({});
        CPrinterQuestion::SetProgramForTesting(QString::fromUtf8(HORALUX_BINARY));
        QSignalSpy answered(&CPrinterQuestion::Instance(), &CPrinterQuestion::Answered);
        auto pApp = fixture.Start();
        QVERIFY(QTest::qWaitForWindowExposed(pApp->MainFrame()));
        QVERIFY(answered.wait(20000));
        QCOMPARE(Mapped(kPrinting + kCharts), QStringList());

        // The overview as the user opens it: Datei, Jahresübersicht.
        ChooseFromFileMenu(*pApp, Qt::Key_J);
        CYearOverviewWnd* pWnd = FindYearOverview(pApp->MainFrame());
        QVERIFY(pWnd);
        QVERIFY(pWnd->Chart());
        QCOMPARE(Mapped({QStringLiteral("libQt6Charts")}).size(), 1);
        QCOMPARE(Mapped(kPrinting), QStringList());
        CPrinterQuestion::SetProgramForTesting(QString());
        pApp->MainFrame()->close();
        pApp->ExitInstance();
    }
};

QTEST_MAIN(TestStartLoads)
#include "tst_StartLoads.moc"
