// Commands as rows of the registry: the menus, buttons and shortcuts the bar
// builds from them; and the typed settings with their "changed" signal.
#include "commands/CommandRegistry.h"
#include "platform/Settings.h"
#include "shell/CommandBar.h"
#include "support/TestSupport.h"

#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstdlib>

namespace {
enum : int { ID_A = 40001, ID_B, ID_C, ID_D, ID_E, ID_F, ID_G, ID_NONE };

void Run(IShell&) {}

// A shell with nothing in it, for handlers that do not reach it.
class CEmptyShell : public IShell {
  public:
    CHoraluxDoc& Document() override { std::abort(); }
    CHoraluxView* View() override { return nullptr; }
    QWidget* MainWindow() override { return nullptr; }
    QAction* Action(int) override { return nullptr; }
    QMenu* Menu(const QString&) override { return nullptr; }
    bool OpenDocumentFile(const QString&) override { return false; }
    QStringList RecentFiles() const override { return {}; }
};

// A registry as two rooms would fill it, in the opposite order of their places.
CCommandRegistry TwoRooms() {
    CCommandRegistry registry;
    registry.AddBarGroup({.pszName = "Zwei", .nOrder = 500, .bSeparatorBefore = true});
    registry.AddMenu({.pszName = "ZweiMenu", .bToolTips = true});
    registry.Add({.nId = ID_E,
                  .pszText = "&Ende",
                  .pszPrompt = "Beendet.\nEnde",
                  .menus = {{"Datei", 9000}},
                  .handler = &Run});
    registry.Add({.nId = ID_D,
                  .pszText = "&Viertes",
                  .pszPrompt = "Das vierte.\nViertes",
                  .keys = QKeySequence(Qt::CTRL | Qt::Key_U),
                  .menus = {{"Datei", 2100}, {"ZweiMenu", 10}},
                  .bar = {"Zwei", 10},
                  .handler = &Run});
    registry.Add({.nId = ID_C,
                  .pszText = "&Drittes",
                  .pszPrompt = "Das dritte.\nDrittes",
                  .menus = {{"Datei", 2000}, {"ZweiMenu", 0}},
                  .bar = {"Zwei", 0},
                  .handler = &Run,
                  .pszIconText = "Kurz"});
    registry.AddMenu({.pszName = "Unter", .pszTitle = "&Unter", .pszParent = "Datei", .nOrder = 2050});
    registry.Add(
        {.nId = ID_F, .pszText = "&Fünftes", .pszPrompt = "x\nx", .menus = {{"Unter", 0}}, .handler = &Run});
    registry.Add(
        {.nId = ID_G, .pszText = "&Info", .pszPrompt = "x\nx", .menus = {{"Datei", 3000}}, .handler = &Run});
    registry.AddBarGroup({.pszName = kQuickAccess, .nOrder = 100});
    registry.Add({.nId = ID_B,
                  .pszText = "&Zweites",
                  .pszPrompt = "Das zweite.\nZweites",
                  .menus = {{"Datei", 1010}},
                  .bar = {kQuickAccess, 10},
                  .handler = &Run});
    registry.Add({.nId = ID_A,
                  .pszText = "&Erstes",
                  .pszPrompt = "Das erste.\nErstes",
                  .menus = {{"Datei", 1000}},
                  .bar = {kQuickAccess, 0},
                  .handler = &Run});
    // Offered, greyed: it has no handler.
    registry.Add({.nId = ID_NONE, .pszText = "&Nichts", .pszPrompt = "x\nx", .bar = {kQuickAccess, 20}});
    return registry;
}

// The menu as its entries' texts, "-" for a line.
QStringList Entries(const QMenu* pMenu) {
    QStringList entries;
    for (const QAction* pAction : pMenu->actions())
        entries << (pAction->isSeparator() ? QStringLiteral("-") : pAction->text());
    return entries;
}

QStringList BarEntries(const QToolBar& bar) {
    QStringList entries;
    for (QAction* pAction : bar.actions()) {
        if (pAction->isSeparator())
            entries << QStringLiteral("-");
        else if (QWidget* pWidget = bar.widgetForAction(pAction); pWidget && !pWidget->objectName().isEmpty())
            entries << pWidget->objectName();
        else
            entries << pAction->objectName();
    }
    return entries;
}
} // namespace

class TestCommands : public QObject {
    Q_OBJECT
  private slots:
    void init() { ResetForTest(); }

    // Positions, not the order of registration, set the menus; the thousands
    // of "Datei" are its sections, and the recent files stand before the end.
    void menusFollowThePositions() {
        const CCommandRegistry registry = TwoRooms();
        QMainWindow window;
        CCommandBar bar(registry, &window);
        QCOMPARE(Entries(bar.FileMenu()), QStringList({"&Erstes", "&Zweites", "-", "&Drittes", "&Unter",
                                                       "&Viertes", "-", "&Info", "-", "", "-", "&Ende"}));
        QCOMPARE(Entries(bar.Menu(QStringLiteral("Unter"))), QStringList({"&Fünftes"}));
        QCOMPARE(Entries(bar.Menu(QStringLiteral("ZweiMenu"))), QStringList({"&Drittes", "&Viertes"}));
        QVERIFY(bar.Menu(QStringLiteral("ZweiMenu"))->toolTipsVisible());
        // One action per command, named by its number, in every place it appears.
        QCOMPARE(bar.Action(ID_D)->objectName(), QStringLiteral("40004"));
        QCOMPARE(bar.Menu(QStringLiteral("ZweiMenu"))->actions().at(1), bar.Action(ID_D));
        QVERIFY(!bar.Action(ID_NONE)->isEnabled());
        QVERIFY(bar.Action(ID_A)->isEnabled());
        QCOMPARE(bar.Action(ID_D)->statusTip(), QStringLiteral("Das vierte."));
        QCOMPARE(bar.Action(ID_D)->toolTip(), QStringLiteral("<b>Viertes (Ctrl+U)</b><br>Das vierte."));
    }

    // The quick-access buttons after "Datei", then each group as a button
    // that runs its first command, with the group's menu on its arrow.
    void barGroupsFollowTheirOrder() {
        const CCommandRegistry registry = TwoRooms();
        QMainWindow window;
        CCommandBar bar(registry, &window);
        const QStringList entries = BarEntries(bar);
        const QStringList expected{"ApplicationButton", "-", "40001", "40002", "40008", "-", "ZweiButton"};
        QCOMPARE(entries.mid(0, expected.size()), expected);
        auto* pButton = bar.findChild<QToolButton*>(QStringLiteral("ZweiButton"));
        QVERIFY(pButton);
        QCOMPARE(pButton->defaultAction(), bar.Action(ID_C));
        QCOMPARE(pButton->menu(), bar.Menu(QStringLiteral("ZweiMenu")));
        QCOMPARE(pButton->popupMode(), QToolButton::MenuButtonPopup);
        QCOMPARE(pButton->text(), QStringLiteral("Kurz"));
    }

    // A row's shortcut reaches its command from anywhere in the window.
    void shortcutRunsTheCommand() {
        const CCommandRegistry registry = TwoRooms();
        QMainWindow window;
        auto* pBar = new CCommandBar(registry, &window);
        window.addToolBar(pBar);
        auto* pCentral = new QWidget(&window);
        pCentral->setFocusPolicy(Qt::StrongFocus);
        window.setCentralWidget(pCentral);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        pCentral->setFocus();
        QSignalSpy commands(pBar, &CCommandBar::Command);
        QTest::keyClick(pCentral, Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(commands.count(), 1);
        QCOMPARE(commands.at(0).at(0).toInt(), int(ID_D));
    }

    void registryRunsHandlersByNumber() {
        CCommandRegistry registry;
        int nRuns = 0;
        registry.Add({.nId = ID_A, .pszText = "&A", .pszPrompt = "Tut A.\nA", .handler = [&nRuns](IShell&) {
                          ++nRuns;
                      }});
        registry.Add({.nId = ID_B, .pszText = "&B", .pszPrompt = "Tut B.\nB"});
        CEmptyShell shell;
        QVERIFY(registry.Run(ID_A, shell));
        QCOMPARE(nRuns, 1);
        QVERIFY(!registry.Run(ID_B, shell)); // no handler
        QVERIFY(!registry.Run(ID_C, shell)); // no row
        QCOMPARE(nRuns, 1);
        QCOMPARE(registry.PromptTitle(ID_A), QStringLiteral("A"));
        QCOMPARE(registry.PromptDescription(ID_B), QStringLiteral("Tut B."));
        QVERIFY(registry.PromptTitle(ID_C).isEmpty());
    }

    // Each value under its own key, its default while the store has none or
    // one that does not read as its type; "changed" only for real changes.
    void settingsAreTypedAndTellTheirChanges() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.ini"));
        CSettingsStore::ResetForTesting(file);
        const CSetting<int> number{"Test/Number", 7};
        const CSetting<QString> text{"Test/Text", QStringLiteral("leer")};
        QCOMPARE(number.Get(), 7);
        QCOMPARE(text.Get(), QStringLiteral("leer"));
        CSettingsStore::Instance().Raw().setValue(QStringLiteral("Test/Number"), QStringLiteral("sieben"));
        QCOMPARE(number.Get(), 7);

        QObject context;
        int nNumberChanges = 0;
        int nTextChanges = 0;
        number.OnChanged(&context, [&nNumberChanges] { ++nNumberChanges; });
        text.OnChanged(&context, [&nTextChanges] { ++nTextChanges; });
        number.Set(12);
        QCOMPARE(number.Get(), 12);
        QCOMPARE(nNumberChanges, 1);
        number.Set(12);
        QCOMPARE(nNumberChanges, 1);
        QCOMPARE(nTextChanges, 0);
        text.Set(QStringLiteral("=SUMME(A1)"));
        QCOMPARE(nTextChanges, 1);
        CSettingsStore::Instance().Sync();
        QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("Test/Number")).toInt(), 12);

        // A test's store starts empty.
        QTemporaryDir other;
        CSettingsStore::ResetForTesting(other.filePath(QStringLiteral("settings.ini")));
        QCOMPARE(number.Get(), 7);
        CSettingsStore::ResetForTesting();
    }
};

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
