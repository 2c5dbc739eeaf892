// Side commands of the form: help (also by F1), calculator, conversion table,
// night-hours allowance and the edit menu.
#include "app/HoraluxApp.h"
#include "commands/CommandIds.h"
#include "document/Globals.h"
#include "platform/DataFolder.h"
#include "platform/PictureEx.h"
#include "print/PrintDialogSeam.h"
#include "print/PrinterQuestion.h"
#include "shell/CommandBar.h"
#include "shell/MainFrame.h"
#include "support/AppFixture.h"
#include "support/TestSupport.h"
#include "support/ViewFixture.h"
#include "view/NachtDlg.h"
#include "TestPaths.h"

#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
QLineEdit* Edit(CDialog& d, int nId) { return d.Item<QLineEdit>(nId); }
void Click(CDialog& d, int nId) { QTest::mouseClick(d.Item<QPushButton>(nId), Qt::LeftButton); }

// A file that cannot be opened yields an empty string rather than a failure, so a caller can poll
// for a file that does not exist yet. Trimming drops the newline that echo writes after the name.
QString ReadFile(const QString& strPath) {
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// The offscreen platform cannot grab the keyboard for an open menu and says so
// at every event; that is no finding of these tests.
QtMessageHandler g_pfnPreviousHandler = nullptr;
// Only warnings with this prefix are dropped. Everything else goes on to the handler that
// initTestCase replaced, so other messages still reach the test log.
void DropOffscreenMenuWarnings(QtMsgType type, const QMessageLogContext& context, const QString& msg) {
    if (type == QtWarningMsg && msg.startsWith(QLatin1String("This plugin does not support")))
        return;
    g_pfnPreviousHandler(type, context, msg);
}

// Qt keeps closed menus among the top-level widgets until they are deleted, hence the visibility
// check. The result is a list of its own, so a caller may close the menus while walking through
// it.
QList<QMenu*> OpenMenus() {
    QList<QMenu*> menus;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible())
            menus << menu;
    return menus;
}
} // namespace

// Receives what the program asks the desktop to open.
class CUrlCatcher : public QObject {
    Q_OBJECT
public:
    // In order of arrival. init() empties it, so the sizes checked in a test count that test's
    // requests alone.
    QList<QUrl> m_urls;
public slots:
    // QDesktopServices finds this slot by the name "open" given in init() and calls it with a
    // QUrl. Renaming it or changing its parameter breaks the link without a compile error.
    void open(const QUrl& url) { m_urls << url; }
};

class TestSideCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { g_pfnPreviousHandler = qInstallMessageHandler(DropOffscreenMenuWarnings); }

    // Runs before each test function and before each data row, so no row sees URLs, a data folder
    // or an environment left by the one before.
    void init() {
        ResetForTest();
        SetDataFolderForTesting((QString::fromUtf8(HORALUX_TEST_DATA) + QStringLiteral("/../..")));
        m_catcher.m_urls.clear();
        // While this handler is set, file URLs go to the catcher and no browser starts on the
        // machine running the tests.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");
        m_strPath = qgetenv("PATH");
        m_strDataHome = qgetenv("XDG_DATA_HOME");
        m_strDataDirs = qgetenv("XDG_DATA_DIRS");
        m_strCurrent = QDir::currentPath();
    }
    // QTest calls this after a failed check too, which is why the restoring is done here and not
    // at the end of the tests that change these things.
    void cleanup() {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        SetDataFolderForTesting(QString());
        qputenv("PATH", m_strPath);
        qputenv("XDG_DATA_HOME", m_strDataHome);
        qputenv("XDG_DATA_DIRS", m_strDataDirs);
        // The help test moves into a temporary folder that is deleted when the test returns, so
        // the process must not be left there.
        QDir::setCurrent(m_strCurrent);
        for (QMenu* menu : OpenMenus())
            menu->close();
    }

    // "Hilfe zum Programm" and F1 open the German help page the package
    // installs in the data folder; without it the user is told.
    void helpOpensTheInstalledPage() {
        QTemporaryDir data;
        QFile page(data.filePath(QStringLiteral("hilfe.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html lang=\"de\"></html>");
        page.close();
        CViewFixture f;
        f.Reveal();
        SetDataFolderForTesting(data.path());
        f.View().OnCommand(32772);
        QCOMPARE(m_catcher.m_urls.size(), 1);
        QCOMPARE(m_catcher.m_urls[0], QUrl::fromLocalFile(page.fileName()));
        QCOMPARE(MessageBoxCount(), 0);

        QVERIFY(page.remove());
        // The folder is empty by now. With the current directory in it as well, a lookup relative
        // to that directory cannot find a page either.
        QDir::setCurrent(data.path());
        f.View().OnCommand(32772);
        // Still the one URL from the first command: the second opened nothing and showed a message
        // naming the full path of the page instead.
        QCOMPARE(m_catcher.m_urls.size(), 1);
        QCOMPARE(MessageBoxCount(), 1);
        QCOMPARE(LastMessageBox().strText,
                 QStringLiteral("Die Hilfe konnte nicht geöffnet werden:\n") + page.fileName());
    }

    // From the window: "Hilfe zum Programm" in "Datei" opens the page, and the
    // "Schnelldruck" button, enabled because a printer is installed, prints
    // the month there without the print dialog.
    void helpInTheMenuAndQuickPrintOnTheBar() {
        QTemporaryDir data;
        QFile page(data.filePath(QStringLiteral("hilfe.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        SetDataFolderForTesting(data.path());
        const QString strPdf = data.filePath(QStringLiteral("schnell.pdf"));
        CAppFixture fixture;
        // Returning true stands for an installed default printer. The callback also turns the
        // printer into a PDF writer, so the print job leaves a file that the test can look for.
        CPrintDialogSeam::SetDefaultPrinterForTesting([strPdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(strPdf);
            return true;
        });
        // Created before Start(), so that an answer arriving while the program starts is recorded
        // too.
        QSignalSpy printerAnswered(&CPrinterQuestion::Instance(), &CPrinterQuestion::Answered);
        auto pApp = fixture.Start({fixture.CopyFixture(QStringLiteral("rich.hlx"), QStringLiteral("m.hlx"))});
        CCommandBar* pBar = pApp->MainFrame()->CommandBar();
        QAction* pHelp = pBar->Action(ID_HILFE);
        QVERIFY(pHelp && pBar->FileMenu()->actions().contains(pHelp));
        QCOMPARE(pHelp->text(), QStringLiteral("&Hilfe zum Programm\tF1"));
        pApp->MainFrame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pApp->MainFrame()));
        // Sent to the native window, so that Alt+F takes the way of a real key press. This needs
        // the window to be active, hence the wait before it.
        QTest::keyClick(pApp->MainFrame()->windowHandle(), Qt::Key_F, Qt::AltModifier);
        QVERIFY(pBar->FileMenu()->isVisible());
        QTest::mouseClick(pBar->FileMenu(), Qt::LeftButton, {}, pBar->FileMenu()->actionGeometry(pHelp).center());
        QCOMPARE(m_catcher.m_urls.size(), 1);
        QCOMPARE(m_catcher.m_urls[0], QUrl::fromLocalFile(page.fileName()));

        // The button is identified by the action it carries. Without a match pQuick stays null and
        // the check below ends the test before it is used.
        QToolButton* pQuick = nullptr;
        for (QToolButton* pButton : pBar->findChildren<QToolButton*>())
            if (pButton->defaultAction() == pBar->Action(ID_FILE_PRINT_DIRECT))
                pQuick = pButton;
        QVERIFY(pQuick);
        // wait() reacts only to signals that come after the call. If the answer is already in,
        // waiting would run into the timeout, so the recorded ones are checked first.
        QVERIFY(!printerAnswered.isEmpty() || printerAnswered.wait(20000));
        QVERIFY(pQuick->isEnabled());
        QTest::mouseClick(pQuick, Qt::LeftButton);
        QCOMPARE(CPrintDialogSeam::ExecCount(), 0);
        // The file may appear only after the click has returned, so this polls instead of checking
        // once.
        QTRY_VERIFY(QFile::exists(strPdf));
        // The callback is held outside this test and the first one prints into a folder that is
        // about to vanish, so it is replaced by one that reports no printer.
        CPrintDialogSeam::SetDefaultPrinterForTesting([](QPrinter&) { return false; });
        // Queued before close(), so that a question asked while closing finds its answer ready.
        MessageBoxTest::QueueAnswer(IDNO);
        pApp->MainFrame()->close();
        pApp->ExitInstance();
    }

    void helpByF1() {
        QTemporaryDir data;
        QFile page(data.filePath(QStringLiteral("hilfe.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        CViewFixture f;
        f.Reveal();
        SetDataFolderForTesting(data.path());
        QVERIFY(QTest::qWaitForWindowActive(f.m_pView.get()));
        // The focus lies in a control of the form, so F1 has to work from there and not just from
        // the view itself.
        f.Ctl(1004)->setFocus();
        QTest::keyClick(f.Ctl(1004), Qt::Key_F1);
        QCOMPARE(m_catcher.m_urls.size(), 1);
        QVERIFY(m_catcher.m_urls[0].toLocalFile().endsWith(QStringLiteral("/hilfe.html")));
    }

    // The first of the usual calculators found on the PATH is started, without a shell.
    void calculatorStartsTheFirstFound_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("started");
        QTest::newRow("only xcalc") << QStringList{"xcalc"} << "xcalc";
        QTest::newRow("kcalc before xcalc") << QStringList{"xcalc", "kcalc"} << "kcalc";
        // The list gives the order of creation, not of preference: xcalc is created first, yet
        // gnome-calculator must be the one started.
        QTest::newRow("gnome first") << QStringList{"xcalc", "gnome-calculator"} << "gnome-calculator";
        // None of the usual ones: the desktop's entry in the "Calculator" category.
        QTest::newRow("the desktop's calculator") << QStringList{"mate-calc", "mate-calc.desktop"} << "mate-calc";
        // An empty name means that nothing may start and a message is expected instead.
        QTest::newRow("none") << QStringList{} << "";
    }
    void calculatorStartsTheFirstFound() {
        QFETCH(QStringList, installed);
        QFETCH(QString, started);
        QTemporaryDir bin;
        const QString strMarker = bin.filePath(QStringLiteral("started"));
        // Names ending in ".desktop" become menu entries below "applications"; the others become
        // scripts that write their own name into the marker file, which shows afterwards which one
        // ran.
        for (const QString& name : installed) {
            if (name.endsWith(QLatin1String(".desktop"))) {
                QVERIFY(QDir(bin.path()).mkpath(QStringLiteral("applications")));
                QFile entry(bin.filePath(QStringLiteral("applications/") + name));
                QVERIFY(entry.open(QIODevice::WriteOnly));
                entry.write("[Desktop Entry]\nType=Application\nName=Rechner\nExec=mate-calc %U\n"
                            "Categories=GTK;Utility;Calculator;\n");
                // The entry's QFile closes as it goes out of scope here, so its text is on disk
                // before the view looks for it.
                continue;
            }
            QFile script(bin.filePath(name));
            QVERIFY(script.open(QIODevice::WriteOnly));
            // The shell is given by its full path and echo is built into it, so the script runs
            // although PATH is about to hold nothing but this folder.
            script.write(QStringLiteral("#!/bin/sh\necho %1 > '%2'\n").arg(name, strMarker).toUtf8());
            // Closed before it is run: Linux refuses to execute a file that is still open for
            // writing.
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // PATH is replaced, not extended, so calculators installed on the machine cannot change
        // the result.
        qputenv("PATH", bin.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", bin.path().toLocal8Bit());
        // A folder that is never created. Left empty, the variable would stand for the system's
        // default folders, whose entries could then be found.
        qputenv("XDG_DATA_DIRS", bin.filePath(QStringLiteral("none")).toLocal8Bit());
        CViewFixture f;
        f.Reveal();
        QTest::mouseClick(qobject_cast<QPushButton*>(f.Ctl(1184)), Qt::LeftButton);
        // Every click restarts the animation before the calculator.
        QVERIFY(f.View().m_picStart->IsPlaying());
        if (started.isEmpty()) {
            // Nothing to start: the user is told so at once.
            QCOMPARE(MessageBoxCount(), 1);
            QVERIFY(LastMessageBox().strText.startsWith(QStringLiteral("Es ist kein Taschenrechner installiert.")));
            QVERIFY(!QFile::exists(strMarker));
        } else {
            // The script runs in a process of its own, and the shell creates the marker before
            // filling it. Polling the content covers both the missing and the still empty file.
            QTRY_COMPARE(ReadFile(strMarker), started);
            QCOMPARE(MessageBoxCount(), 0);
        }
    }

    void conversionTableOpensFromItsButton() {
        CViewFixture f;
        f.Reveal();
        QString strTitle;
        // Queued before the click, because the dialog is modal and must be answered while the
        // click is still being handled. If it never opened, strTitle would stay empty and the
        // comparison below would fail.
        CDialog::QueueTestHandler([&strTitle](CDialog& d) {
            strTitle = d.windowTitle();
            Click(d, IDOK);
        });
        QTest::mouseClick(qobject_cast<QPushButton*>(f.Ctl(1263)), Qt::LeftButton);
        QCOMPARE(strTitle, QStringLiteral("Umrechnung..."));
        QVERIFY(!f.m_doc.IsModified());
    }

    void nightAllowance_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shownHours");
        QTest::addColumn<QString>("shownMinutes");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("result");
        // 150 minutes are shown as 150 / 60 = 2 and 150 % 60 = 30; the entered 1 and 45 give 1 *
        // 60 + 45 = 105.
        QTest::newRow("150 shows 2 and 30; 1 and 45 store 105")
            << 150 << "2" << "30" << "1" << "45" << int(IDOK) << 105;
        // Both parts carry the sign: -90 gives -1 and -30, and -1 * 60 - 30 is -90 again. OK must
        // mark the document as modified even though the value is the same.
        QTest::newRow("negative truncates toward zero") << -90 << "-1" << "-30" << "-1" << "-30" << int(IDOK) << -90;
        // 7 * 60 + 90 = 510: the minutes are added as they are, with no upper limit of 59.
        QTest::newRow("minutes beyond 59 are kept") << 0 << "0" << "0" << "7" << "90" << int(IDOK) << 510;
        // The entered 9 and 9 would give 549; after Cancel the stored 150 must remain.
        QTest::newRow("cancel") << 150 << "2" << "30" << "9" << "9" << int(IDCANCEL) << 150;
    }
    void nightAllowance() {
        QFETCH(int, stored);
        QFETCH(QString, hours);
        QFETCH(QString, minutes);
        QFETCH(int, button);
        QFETCH(int, result);
        // A loaded document, because there OK marks it as modified; a new one behaves differently,
        // see nightAllowanceOfANewDocumentLeavesItUnmodified.
        CViewFixture f(CViewFixture::EOrigin::Loaded);
        f.m_doc.m_nNightMinutes = stored;
        // Called once the stored value is set, so that the view starts from it. The cancel row
        // depends on this, as it expects 150 in the view too.
        f.View().OnInitialUpdate();
        f.Reveal();
        QString strHours, strMinutes;
        CDialog::QueueTestHandler([&, hours, minutes, button](CDialog& d) {
            // The shown texts are read before typing replaces them and are compared only after the
            // dialog has closed.
            strHours = Edit(d, 1001)->text();
            strMinutes = Edit(d, 1004)->text();
            Edit(d, 1001)->selectAll();
            QTest::keyClicks(Edit(d, 1001), hours);
            Edit(d, 1004)->selectAll();
            QTest::keyClicks(Edit(d, 1004), minutes);
            Click(d, button);
        });
        // Button 1265 stays hidden, so the operation is called directly.
        QVERIFY(!f.Ctl(1265)->isVisible());
        f.View().EditNightAllowance();
        // QTEST compares with the named column of the current row, so shownHours and shownMinutes
        // need no QFETCH.
        QTEST(strHours, "shownHours");
        QTEST(strMinutes, "shownMinutes");
        QCOMPARE(f.View().m_nNightMinutes, result);
        QCOMPARE(f.m_doc.m_nNightMinutes, result);
        QCOMPARE(f.m_doc.IsModified(), button == IDOK);
    }

    void nightAllowanceOfANewDocumentLeavesItUnmodified() {
        CViewFixture f;
        f.Reveal();
        CDialog::QueueTestHandler([](CDialog& d) {
            Edit(d, 1001)->setText(QStringLiteral("3"));
            Click(d, IDOK);
        });
        f.View().OnNightAllowanceButton();
        // 3 * 60 = 180; the minutes field is left as the dialog filled it, with 0.
        QCOMPARE(f.m_doc.m_nNightMinutes, 180);
        QVERIFY(!f.m_doc.IsModified());
    }

    void nightAllowanceTooLargeForTheDocumentIsRefused() {
        CViewFixture f;
        f.Reveal();
        CDialog::QueueTestHandler([](CDialog& d) {
            // 40000000 * 60 = 2400000000 exceeds the largest 32-bit int, 2147483647. The dialog
            // must refuse it and stay open, so that the same handler can go on with a second
            // entry.
            Edit(d, 1001)->setText(QStringLiteral("40000000"));
            Click(d, IDOK);
            QVERIFY(d.isVisible());
            QCOMPARE(LastMessageBox().strText, QStringLiteral("Geben Sie eine ganze Zahl ein."));
            // Close below the limit: 35000000 * 60 + 7 = 2100000007 still fits and is accepted.
            Edit(d, 1001)->setText(QStringLiteral("35000000"));
            Edit(d, 1004)->setText(QStringLiteral("7"));
            Click(d, IDOK);
        });
        f.View().EditNightAllowance();
        QCOMPARE(f.m_doc.m_nNightMinutes, 35000000 * 60 + 7);
    }

    void editMenuAtTheReleasePoint() {
        CViewFixture f;
        f.Reveal();
        QWidget* form = f.View().Form();
        // The release alone opens the menu, without a press before it. The call returns with the
        // menu still open, so it can be examined below.
        QTest::mouseRelease(form, Qt::RightButton, Qt::NoModifier, QPoint(5, 300));
        const QList<QMenu*> menus = OpenMenus();
        QCOMPARE(menus.size(), 1); // one release, one menu
        QMenu* menu = menus.front();
        QCOMPARE(menu->title(), QStringLiteral("Bearbeiten"));
        QStringList texts;
        QList<int> commands;
        for (QAction* action : menu->actions()) {
            texts << action->text();
            // Each action carries its command number in its data; the two lists below are compared
            // in the same order, so 57635 belongs to the first text.
            commands << action->data().toInt();
        }
        QCOMPARE(texts, (QStringList{"&Ausschneiden\tStrg+X", "&Kopieren\tStrg+C", "&Einfügen\tStrg+V"}));
        QCOMPARE(commands, (QList<int>{57635, 57634, 57637}));
        QCOMPARE(menu->pos(), form->mapToGlobal(QPoint(5, 300)));
        menu->actions().front()->trigger(); // no handler of its own: nothing happens
        menu->close();
        QVERIFY(!f.m_doc.IsModified());
    }

    void editMenuFromTheKeyboard() {
        CViewFixture f;
        f.Reveal();
        // This point is already in screen coordinates and must be used unchanged, whereas the
        // mouse test above gives a point within the form that has to be mapped.
        f.View().OnContextMenu(QPoint(200, 150));
        QCOMPARE(OpenMenus().size(), 1);
        QCOMPARE(OpenMenus().front()->pos(), QPoint(200, 150));
        OpenMenus().front()->close();
    }

private:
    // A member, because the URL handler keeps a pointer to it from init() until cleanup() removes
    // the handler.
    CUrlCatcher m_catcher;
    // Kept as raw bytes, so that the value goes back exactly as it was, whatever its encoding.
    QByteArray m_strPath;
    QByteArray m_strDataHome;
    QByteArray m_strDataDirs;
    QString m_strCurrent;
};

QTEST_MAIN(TestSideCommands)
#include "tst_SideCommands.moc"
