// The main frame: its command bar with every command, tooltips and key tips,
// the accelerators, the visual styles and their persistence, the about box.
#include "shell/ShellSettings.h"
#include "shell/AboutDlg.h"
#include "shell/CommandBar.h"
#include "commands/CommandIds.h"
#include "app/HoraluxApp.h"
#include "shell/MainFrame.h"
#include "session/RecentFileList.h"
#include "platform/Settings.h"
#include "document/HoraluxDoc.h"
#include "platform/Dialog.h"
#include "platform/Dlu.h"
#include "platform/FileDialogs.h"
#include "support/AppFixture.h"
#include "print/PrinterQuestion.h"
#include "view/HoraluxView.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QToolButton>
#include <QTest>

namespace {
// The looks the "Stil" menu offers, in its order.
constexpr int kStyleMenuLooks[] = {215, 216, 217, 218, 219};
// Gives the visible texts in menu order, with ampersands and tab-separated shortcut texts kept, so
// a comparison also fixes the order and the mnemonics. Separators and entries without text are
// passed over.
QStringList MenuTexts(const QMenu* pMenu) {
    QStringList texts;
    for (const QAction* pAction : pMenu->actions()) {
        if (!pAction->isSeparator() && !pAction->text().isEmpty())
            texts << pAction->text();
    }
    return texts;
}

// Samples one pixel in the middle of the bar's width, two rows below its top edge. grab() paints
// the bar at the moment of the call, so the colour belongs to the look just chosen, without a wait
// for a paint event.
QColor BarPixel(CMainFrame& frame) {
    CCommandBar* pBar = frame.CommandBar();
    return pBar->grab().toImage().pixelColor(pBar->width() / 2, 2);
}
} // namespace

// Every test starts the application from the fixture and drives it through the frame, the bar or
// key presses. Tests about stored settings start it twice, or write or read the settings file
// beside it; the fixture stays the same within one test, so the second start finds what the first
// one left.
class TestShellFrame : public QObject {
    Q_OBJECT
  private:
    // Exists only between init() and cleanup(), so F() may be called only from inside a test.
    std::unique_ptr<CAppFixture> m_pFixture;
    CAppFixture& F() { return *m_pFixture; }

  private slots:
    // Qt Test calls this before each test function and again before each data row, so every row
    // works with a fixture of its own.
    void init() { m_pFixture = std::make_unique<CAppFixture>(); }
    // Runs after a failed check too, because a failing QVERIFY or QCOMPARE just returns from the
    // test function. The application is a local of the test and is therefore gone before the
    // fixture is.
    void cleanup() { m_pFixture.reset(); }

    void barOffersEveryCommand() {
        // The spy has to listen before the start, or an answer that arrives while the application
        // starts would be missed.
        QSignalSpy printerAnswered(&CPrinterQuestion::Instance(), &CPrinterQuestion::Answered);
        auto pApp = F().Start();
        CCommandBar* pBar = pApp->MainFrame()->CommandBar();
        QCOMPARE(pBar->ApplicationButton()->text(), QStringLiteral("Datei"));
        QCOMPARE(pBar->FileMenu()->title(), QStringLiteral("Datei"));
        QCOMPARE(MenuTexts(pBar->FileMenu()),
                 QStringList({"&Neu", "Öff&nen...", "&Speichern", "Speichern &unter...", "&Drucken",
                              "&Rückgängig", "&Jahresübersicht...", "&Feiertage eintragen",
                              "Bundesland &wählen...", "Schich&tfolge eintragen...", "Dienstplan i&mportieren...", "&Exportieren",
                              "&Arbeitszeiten...",
                              "Arbeits&zeitnachweis drucken...", "Arbeitszeitnachweis als &PDF...",
                              "Zus&chläge...", "Arbeitszeit&gesetz prüfen...", "&Info", "&Hilfe zum Programm\tF1",
                              "&Beenden"}));
        auto* pRecentTitle = pBar->FileMenu()->findChild<QLabel*>(QStringLiteral("RecentTitle"));
        QVERIFY(pRecentTitle);
        QCOMPARE(pRecentTitle->text(), QStringLiteral("Zuletzt verwendete Dokumente"));

        // The quick-access commands, print-direct disabled: no printer is installed.
        QStringList quick;
        // The object names of the actions are their command numbers in decimal. Actions without a
        // name are left out, and the order on the bar counts.
        for (QAction* pAction : pBar->actions()) {
            if (!pAction->objectName().isEmpty())
                quick << pAction->objectName();
        }
        QCOMPARE(quick, QStringList({"57600", "57601", "57603", "57608", "32790"}));
        // The answer may have come already. Waiting without looking first would then wait for a
        // second signal and fail after 20 seconds. The print command is looked at only afterwards,
        // when its state reflects the answer.
        QVERIFY(!printerAnswered.isEmpty() || printerAnswered.wait(20000));
        QVERIFY(!pBar->Action(ID_FILE_PRINT_DIRECT)->isEnabled());
        // The keyboard reaches every working command of the bar through "Datei",
        // the month tools' buttons included.
        QList<QAction*> onBar;
        for (QAction* pAction : pBar->actions())
            if (!pAction->objectName().isEmpty())
                onBar << pAction;
        // Buttons placed on the bar as widgets carry their command as default action and do not
        // show up by name in the loop above. An action found both ways is just checked twice.
        for (QToolButton* pButton : pBar->findChildren<QToolButton*>())
            if (pButton->defaultAction())
                onBar << pButton->defaultAction();
        for (QAction* pAction : onBar) {
            // A disabled command cannot be run from the bar either, so it needs no way through the
            // menu. Without a printer this passes over printing directly.
            if (!pAction->isEnabled())
                continue;
            // Compares pointers: the menu has to hold the very same QAction as the bar, so that
            // enabled state and text cannot drift apart. A second action with an equal text would
            // fail.
            QVERIFY2(pBar->FileMenu()->actions().contains(pAction), qPrintable(pAction->text()));
            // The ampersand gives the entry its mnemonic letter, without which it could not be
            // picked by a single key in the open menu.
            QVERIFY2(pAction->text().contains(QLatin1Char('&')), qPrintable(pAction->text()));
        }
        QVERIFY(pBar->Action(ID_FILE_SAVE)->isEnabled());

        QCOMPARE(pBar->StyleButton()->text(), QStringLiteral("Stil"));
        QCOMPARE(MenuTexts(pBar->StyleMenu()),
                 QStringList({"Office 2007 (Stil '&Blau')", "Office 2007 (Stil 'S&chwarz')",
                              "Office 2007 (Stil '&Silber')", "Office 2007 (Stil '&Aqua')", "Win&dows 7"}));
        QVERIFY(pBar->findChild<QToolButton*>(QStringLiteral("AboutButton")));
        // Style menu and about button sit at the right end of the bar.
        QVERIFY(pBar->StyleButton()->x() > pBar->width() / 2);

        // Tooltips carry the string table's prompts.
        QVERIFY(pBar->Action(ID_DRUCKEN)->toolTip().contains(QStringLiteral("Druckt das aktive Dokument.")));
        // The tooltip is rich text made of several parts, so each check looks for one fragment:
        // the prompt, the bold command name, and the shortcut with the German name of the Ctrl
        // key.
        QVERIFY(pBar->Action(ID_DRUCKEN)->toolTip().contains(QStringLiteral("<b>Drucken</b>")));
        QVERIFY(pBar->Action(ID_FILE_NEW)->toolTip().contains(QStringLiteral("Strg+N")));
    }

    // "asks" expects the question about unsaved changes, "opens" tells the dialog for opening from
    // the one for saving. Ctrl+O has "asks" false although the document is modified, because its
    // file dialog must appear without that question. Ctrl+S on the unnamed document leads to the
    // dialog for saving.
    void fileAcceleratorsRunTheirCommands_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << true << false;
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << false << true;
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << false << false;
    }
    void fileAcceleratorsRunTheirCommands() {
        QFETCH(int, key);
        QFETCH(bool, asks);
        QFETCH(bool, opens);
        auto pApp = F().Start();
        CMainFrame* pFrame = pApp->MainFrame();
        pFrame->activateWindow();
        // Shortcuts are matched only in the active window, so the key must not be sent before the
        // window system has made the frame active.
        QVERIFY(QTest::qWaitForWindowActive(pFrame));
        // Without a change in the document Ctrl+N would have nothing to ask about.
        pApp->Document().SetModifiedFlag(true);
        // Queued before the key press, since the question comes up while the key is handled.
        // Cancelling ends the Ctrl+N command there, which is why no file dialog is expected in
        // that row.
        MessageBoxTest::QueueAnswer(IDCANCEL);
        QTest::keyClick(pFrame->windowHandle(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(CountMessageBoxes(QStringLiteral("Änderungen in Unbenannt speichern?")), asks ? 1 : 0);
        // The cast gives both sides the same type, which QCOMPARE demands. It also guards the next
        // step: front() may be called only on a list that is not empty, and a wrong count has
        // already ended the test by then.
        QCOMPARE(FileDialogTest::Shown().size(), size_t(asks ? 0 : 1));
        if (!asks)
            QCOMPARE(FileDialogTest::Shown().front().bSave, !opens);
    }

    void keyTipsOpenTheirMenusAndTheAboutBox() {
        auto pApp = F().Start();
        CMainFrame* pFrame = pApp->MainFrame();
        pFrame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pFrame));
        // The key tip of the menu titled "Datei" is F, not D.
        QTest::keyClick(pFrame->windowHandle(), Qt::Key_F, Qt::AltModifier);
        // Polls with the event loop running, as the menu may open only after the key press has
        // been handled. It is closed again before the next key, because an open popup takes the
        // keyboard and the next key tip would not reach the frame.
        QTRY_VERIFY(pFrame->CommandBar()->FileMenu()->isVisible());
        pFrame->CommandBar()->FileMenu()->close();
        QTest::keyClick(pFrame->windowHandle(), Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(pFrame->CommandBar()->StyleMenu()->isVisible());
        pFrame->CommandBar()->StyleMenu()->close();

        QString caption;
        // Must be queued before Alt+A is sent. The handler ends the box itself, as nobody is there
        // to click, and the caption is compared right after the key without a wait, so the box has
        // to open and close within that key press.
        CDialog::QueueTestHandler([&caption](CDialog& dlg) {
            caption = dlg.windowTitle();
            dlg.EndDialog(IDOK);
        });
        QTest::keyClick(pFrame->windowHandle(), Qt::Key_A, Qt::AltModifier);
        QCOMPARE(caption, QStringLiteral("Info über Horalux"));
    }

    void aboutBox() {
        auto pApp = F().Start();
        bool bSeen = false;
        // A failing check in here leaves only the lambda, not the test. The flag is set first, so
        // the check on it after the command says just that the box appeared.
        CDialog::QueueTestHandler([&bSeen](CDialog& dlg) {
            bSeen = true;
            QCOMPARE(dlg.objectName(), QStringLiteral("100"));
            QCOMPARE(dlg.windowTitle(), QStringLiteral("Info über Horalux"));
            // The expected size is written in dialog units, 367 by 133, and converted to pixels
            // for the comparison.
            QCOMPARE(dlg.size(), QSize(DluX(367), DluY(133)));
            QStringList texts;
            QList<QLabel*> pictures;
            // Sorts the labels by content: one with a pixmap counts as a picture, any other adds
            // its text.
            for (QLabel* pLabel : dlg.findChildren<QLabel*>()) {
                if (!pLabel->pixmap().isNull())
                    pictures << pLabel;
                else
                    texts << pLabel->text();
            }
            QVERIFY(texts.contains(QStringLiteral("Horalux, Version 1.0.0.9")));
            QCOMPARE(pictures.size(), 2);
            bool bPicture349 = false;
            // One picture of 120 by 120 pixels is enough, since findChildren() gives no promise
            // here about which of the two comes first.
            for (QLabel* pPicture : pictures)
                bPicture349 = bPicture349 || pPicture->pixmap().size() == QSize(120, 120);
            QVERIFY(bPicture349);
            // Buttons are found by their command number as object name; 1 is IDOK.
            auto* pOk = dlg.findChild<QPushButton*>(QStringLiteral("1"));
            QVERIFY(pOk);
            QCOMPARE(pOk->text(), QStringLiteral("&OK"));
            QVERIFY(pOk->isDefault());
            // White all over: the window, its texts and pictures, the OK button.
            const QImage shot = dlg.grab().toImage();
            QCOMPARE(shot.pixelColor(4, 4), QColor(Qt::white));
            QCOMPARE(shot.pixelColor(dlg.width() / 2, dlg.height() - 4), QColor(Qt::white));
            QTest::mouseClick(pOk, Qt::LeftButton);
            QVERIFY(!dlg.isVisible());
        });
        // The handler runs inside this call, while the box is open, so its flag can be checked
        // straight afterwards. An empty handler queue then shows that the box has used up the
        // handler.
        pApp->OnCommand(ID_APP_ABOUT);
        QVERIFY(bSeen);
        QVERIFY(!CDialog::HasQueuedTestHandlers());
    }

    // Nothing stores a look before this start, so 215 with the blue variant is the default.
    void firstStartUsesBlue() {
        auto pApp = F().Start();
        QCOMPARE(pApp->MainFrame()->Look(), 215);
        QCOMPARE(pApp->MainFrame()->VisualManager().Office2007(), CVisualManager::LunaBlue);
        QVERIFY(pApp->MainFrame()->CommandBar()->Action(215)->isChecked());
    }

    // A row lists the looks chosen one after the other, the number that must end up stored, and
    // the Office 2007 variant before and after the restart. In the last row 217 sets silver and
    // 219 leaves it alone, so silver is still current; only 219 is stored, and the next start
    // falls back to blue.
    void chosenStyleIsStoredAndRestored_data() {
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("variantBefore"); // Office 2007 variant before the restart
        QTest::addColumn<int>("variantAfter");
        QTest::newRow("black") << QList<int>{216} << 216 << int(CVisualManager::ObsidianBlack)
                               << int(CVisualManager::ObsidianBlack);
        QTest::newRow("aqua") << QList<int>{218} << 218 << int(CVisualManager::Aqua)
                              << int(CVisualManager::Aqua);
        // Windows 7 keeps the variant of the moment, and the default after a restart.
        QTest::newRow("silver, then Windows 7")
            << QList<int>{217, 219} << 219 << int(CVisualManager::Silver) << int(CVisualManager::LunaBlue);
    }
    void chosenStyleIsStoredAndRestored() {
        QFETCH(QList<int>, chosen);
        QFETCH(int, stored);
        QFETCH(int, variantBefore);
        QFETCH(int, variantAfter);
        {
            // The block ends the first application before the second one starts, so the second can
            // know the choice only from the settings.
            auto pApp = F().Start();
            for (int nLook : chosen)
                pApp->MainFrame()->CommandBar()->Action(nLook)->trigger();
            QCOMPARE(pApp->MainFrame()->Look(), stored);
            QCOMPARE(int(pApp->MainFrame()->VisualManager().Office2007()), variantBefore);
            // Read while the application is still running: the choice has to be in the settings at
            // once, not only after an orderly exit.
            QCOMPARE(QSettings(F().SettingsFile(), QSettings::IniFormat)
                         .value("Workspace/ApplicationLook")
                         .toInt(),
                     stored);
            // One radio mark, on the chosen style.
            for (int nLook : kStyleMenuLooks)
                QCOMPARE(pApp->MainFrame()->CommandBar()->Action(nLook)->isChecked(), nLook == stored);
        }
        auto pApp = F().Start();
        QCOMPARE(pApp->MainFrame()->Look(), stored);
        QCOMPARE(int(pApp->MainFrame()->VisualManager().Office2007()), variantAfter);
        QVERIFY(pApp->MainFrame()->CommandBar()->Action(stored)->isChecked());
    }

    // Looks the bar does not offer still apply when stored.
    void olderStylesApplyAtStart_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("manager");
        QTest::newRow("205") << 205 << "Basic";
        QTest::newRow("206") << 206 << "OfficeXP";
        QTest::newRow("207") << 207 << "WindowsXP";
        QTest::newRow("208") << 208 << "Office2003";
        QTest::newRow("209") << 209 << "VS2005";
        QTest::newRow("210") << 210 << "VS2008";
        QTest::newRow("212") << 212 << "Office2007";
    }
    void olderStylesApplyAtStart() {
        QFETCH(int, stored);
        QFETCH(QString, manager);
        // Has to come before the start, which is when the look is read. The temporary QSettings
        // writes its change when it is destroyed at the end of this statement.
        QSettings(F().SettingsFile(), QSettings::IniFormat).setValue("Workspace/ApplicationLook", stored);
        auto pApp = F().Start();
        QCOMPARE(pApp->MainFrame()->Look(), stored);
        QCOMPARE(pApp->MainFrame()->VisualManager().Current().strManager, manager);
        // The menu has no entry for these looks, so none of its entries may claim to be the
        // current one.
        for (int nLook : kStyleMenuLooks)
            QVERIFY(!pApp->MainFrame()->CommandBar()->Action(nLook)->isChecked());
    }

    // Each of the four Office 2007 colours, and each older look, shows differently.
    void stylesLookDifferent() {
        auto pApp = F().Start();
        CMainFrame* pFrame = pApp->MainFrame();
        QList<QColor> seen;
        // Looks 212 and 219 are not in this list, so nothing here demands that they differ from
        // the others. Each colour is compared with all earlier ones, which makes ten different
        // colours in the end.
        for (int nLook : {205, 206, 207, 208, 209, 210, 215, 216, 217, 218}) {
            // Called directly, because the older looks have no action in the style menu that could
            // be triggered.
            pFrame->OnChooseLook(nLook);
            const QColor pixel = BarPixel(*pFrame);
            QVERIFY2(!seen.contains(pixel), qPrintable(QString::number(nLook)));
            seen << pixel;
            // The menu is a window of its own, so it is checked separately for following the
            // style.
            QCOMPARE(pFrame->CommandBar()->StyleMenu()->palette().color(QPalette::Window),
                     pFrame->VisualManager().Current().clrWindow);
        }
        // The form keeps its own colours whatever the style.
        pFrame->OnChooseLook(216);
        QVERIFY(pApp->View()->palette().color(QPalette::Window) !=
                pFrame->VisualManager().Current().clrWindow);
    }

    void recentFileList() {
        // Eight files leave f8 to f3, as six are kept. Adding f5 again moves it to the front
        // instead of listing it twice: f5, f8, f7, f6, f4, f3.
        CRecentFileList list(kRecentFiles);
        for (int i = 1; i <= 8; ++i)
            list.Add(F().Path(QStringLiteral("f%1.hlx").arg(i)));
        list.Add(F().Path(QStringLiteral("f5.hlx")));
        QCOMPARE(list.Files().size(), 6);
        QCOMPARE(list.Files().front(), F().Path(QStringLiteral("f5.hlx")));
        QCOMPARE(list.Files().count(F().Path(QStringLiteral("f5.hlx"))), 1);
        list.Add(F().Path(QStringLiteral("R&D.hlx")));
        // The first entry has index 0 but the mnemonic number 1. The ampersand of the file name is
        // doubled, or the menu would take it for a mnemonic and not show it.
        QCOMPARE(list.MenuText(0), QStringLiteral("&1 R&&D.hlx"));

        // Written under "Recent File List" as File1 to File6; a shorter list
        // leaves no old entries behind.
        {
            // The first write stores six entries, with f3 pushed out by the newest file. After two
            // removals f8, f7, f6 and f4 are left, so the second write has to delete File5 and
            // File6.
            list.WriteList();
            list.Remove(0);
            list.Remove(0);
            list.WriteList();
            // Brings the store's changes into the file before it is read through a separate
            // QSettings.
            CSettingsStore::Instance().Sync();
        }
        QSettings raw(F().SettingsFile(), QSettings::IniFormat);
        QCOMPARE(raw.value("Recent File List/File1").toString(), list.Files().at(0));
        QCOMPARE(raw.value("Recent File List/File4").toString(), list.Files().at(3));
        QVERIFY(!raw.contains("Recent File List/File5"));
        CRecentFileList reread(kRecentFiles);
        reread.ReadList();
        QCOMPARE(reread.Files(), list.Files());
    }

    // The frame's state (where its bar stands) comes back with its geometry.
    void frameStateIsRestored() {
        {
            auto pApp = F().Start();
            CMainFrame* pFrame = pApp->MainFrame();
            // QMainWindow moves a toolbar it already manages to the new area and does not add it a
            // second time.
            pFrame->addToolBar(Qt::BottomToolBarArea, pFrame->CommandBar());
            // The frame is closed and the instance ended in the order of a normal exit, before the
            // block destroys the application, so the state is there for the second start.
            QVERIFY(pFrame->close());
            pApp->ExitInstance();
        }
        auto pApp = F().Start();
        QCOMPARE(pApp->MainFrame()->toolBarArea(pApp->MainFrame()->CommandBar()), Qt::BottomToolBarArea);
    }

    void settingsDefaultsAndEnd() {
        {
            auto pApp = F().Start();
            QCOMPARE(kPreviewPages.Get(), kDefaultPreviewPages);
            QVERIFY(pApp->MainFrame()->close());
            pApp->ExitInstance();
        }
        QSettings raw(F().SettingsFile(), QSettings::IniFormat);
        // The user changed nothing, yet the defaults must be in the file. A missing key would read
        // as 0, so 215 and 1 also prove that the keys were written.
        QCOMPARE(raw.value("Workspace/ApplicationLook").toInt(), 215);
        QCOMPARE(raw.value("Settings/PreviewPages").toInt(), 1);
        QVERIFY(!raw.value("Workspace/MainFrame/Geometry").toByteArray().isEmpty());
        QVERIFY(!raw.value("Workspace/MainFrame/State").toByteArray().isEmpty());
    }
};

// Supplies main() with a QApplication. The generated moc code is included after the class because
// a Q_OBJECT class is defined in this source file itself.
QTEST_MAIN(TestShellFrame)
#include "tst_shellframe.moc"
