// Two programs on one month. The other Horalux is the real program in a
// process of its own on the offscreen platform; the file's other writer is the
// command-line tool. This program's questions are answered by the test.
#include "session/DocumentSession.h"
#include "../core/NoFileOverride.h"
#include "shell/CommandBar.h"
#include "commands/CommandIds.h"
#include "app/HoraluxApp.h"
#include "shell/MainFrame.h"
#include "platform/Settings.h"
#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"
#include "guard/DocumentLock.h"
#include "platform/FileDialogs.h"
#include "support/AppFixture.h"
#include "view/HoraluxView.h"
#include "TestPaths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// How a month reaches the program. OpenBy hands CommandLine's file to the program at its start and
// uses the other three on a program that is already running.
enum class EWay { CommandLine, OpenCommand, RecentFile, Drop };

// These two numbers are queued as answers to the lock question; its third button is answered with
// IDCANCEL.
constexpr int kOpenReadOnly = 100;
constexpr int kOpenAnyway = 101;
// Compared as a whole list, so the order of the buttons counts as well as their texts.
const QStringList kLockButtons = {QStringLiteral("Schreibgeschützt öffnen"),
                                  QStringLiteral("Trotzdem öffnen"), QStringLiteral("Abbrechen")};

// A file that cannot be opened gives an empty array, the same as an empty file, so LockHolder
// hands the parser empty text when there is no lock.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
// Writes into the existing file instead of renaming a new one over it; inPlaceChangeIsNoticedToo
// depends on that. A failed check here leaves only this function, not the test that called it.
void PutBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}
// The lock is a hidden file beside the month: /tmp/a/Mai.hlx gives /tmp/a/.~lock.Mai.hlx#.
QString LockOf(const QString& path) {
    return QFileInfo(path).absolutePath() + QStringLiteral("/.~lock.") + QFileInfo(path).fileName() +
           QLatin1Char('#');
}
// Reads the lock anew at each call, so the result holds for that moment only. Callers that must
// not dereference an empty result use value_or with a default owner.
std::optional<CLockOwner> LockHolder(const QString& path) {
    return ParseLockFile(Bytes(LockOf(path)).toStdString());
}
// The mask drops the file type and keeps the permission bits: 0100640 becomes 0640. 0xFFFF has
// bits outside the mask, so a failed stat can never equal a real mode.
unsigned ModeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0xFFFFu;
}

// The key goes to the native window, so Qt's shortcut handling sees it as it would a typed one;
// that needs the window to be active first. Answers to the boxes and dialogs the command brings up
// have to be queued before this call.
void PressCtrl(CHoraluxApp& app, Qt::Key key) {
    CMainFrame* pFrame = app.MainFrame();
    pFrame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(pFrame));
    QTest::keyClick(pFrame->windowHandle(), key, Qt::ControlModifier);
}

// Another program writes the month: the command-line tool stores it anew
// (a new file renamed over the old one, as any careful program saves) with
// day 1 at nHours.
void RewriteWithTool(const QString& path, int nHours) {
    // One QProcess serves both runs; it may be started again because the first run has been waited
    // for.
    QProcess tool;
    tool.start(QString::fromUtf8(HORALUX_CLI_BINARY), {QStringLiteral("to-json"), path});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);
    const QJsonDocument parsed = QJsonDocument::fromJson(tool.readAllStandardOutput());
    QVERIFY(parsed.isObject());
    QJsonObject month = parsed.object();
    QJsonArray hours = month.value(QStringLiteral("hours")).toArray();
    QVERIFY(!hours.isEmpty());
    // Only day 1 changes; the rest of the month goes back as the tool wrote it out.
    hours[0] = nHours;
    // toArray gave a copy, so the changed array has to be put back into the object.
    month[QStringLiteral("hours")] = hours;
    // The JSON lies beside the month, as in August.hlx.json, and is removed again once the month
    // is written.
    const QString jsonPath = path + QStringLiteral(".json");
    PutBytes(jsonPath, QJsonDocument(month).toJson());
    tool.start(QString::fromUtf8(HORALUX_CLI_BINARY), {QStringLiteral("from-json"), jsonPath, path});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);
    QFile::remove(jsonPath);
    // Reads the month back, so that a question expected later rests on a change that really
    // reached the disk.
    QCOMPARE(HoursInFile(path), nHours);
}

// The real program, started on a file in a process of its own with a home of
// its own; ready once its lock names it.
class COtherHoralux {
  public:
    // The home and the XDG folders point below the given home, which keeps the other program's
    // settings and state apart from those of this process.
    COtherHoralux(const QString& home, const QString& file) : m_file(file) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        m_process.setProcessEnvironment(env);
        // Nobody reads the other program's output, so it is discarded instead of being gathered in
        // this process.
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        // Taken before the start, so it is a lower bound for the start time the program writes
        // into its lock.
        m_nBefore = QDateTime::currentSecsSinceEpoch();
        m_process.start(QString::fromUtf8(HORALUX_BINARY), {file});
    }
    ~COtherHoralux() { Kill(); }

    // Waits until the program holds the file.
    bool WaitUntilHeld() {
        // False means the program did not start, ended early or did not take the lock within two
        // minutes; the caller turns that into a failure.
        if (!m_process.waitForStarted(60000))
            return false;
        QDeadlineTimer deadline(120000);
        while (!deadline.hasExpired()) {
            const auto holder = LockHolder(m_file);
            // The process number must match: a lock left by some other process does not count as
            // this program being ready.
            if (holder && holder->nPid == m_process.processId())
                return true;
            // A program that has ended will not take the lock any more, so there is no point in
            // waiting out the deadline.
            if (m_process.state() != QProcess::Running)
                return false;
            // Waits with the event loop running, so that QProcess can notice the end of the
            // program and update its state.
            QTest::qWait(50);
        }
        return false;
    }
    // QProcess gives 0 once the process has ended, so a test that needs the number afterwards must
    // fetch it before Kill.
    qint64 Pid() const { return m_process.processId(); }
    qint64 StartedNotBefore() const { return m_nBefore; }

    // Ends it as a crash would: no chance to clean up.
    void Kill() {
        // Makes a second call harmless: the destructor calls this too, after a test may already
        // have done so.
        if (m_process.state() == QProcess::NotRunning)
            return;
        // On Unix this is SIGKILL, which a program cannot catch, so its lock file stays behind.
        m_process.kill();
        // Waiting also reaps the child; until then its process number would still exist in the
        // system.
        m_process.waitForFinished(60000);
    }

  private:
    QString m_file;
    QProcess m_process;
    qint64 m_nBefore = 0;
};

// Builds the expected text from the lock as read, so start time, host and process are the holder's
// own. The arguments are filled in by one call, so a "%2" inside a file name would not be replaced
// in turn. The German locale is fixed to keep the date independent of the machine.
QString LockQuestion(const QString& name, const CLockOwner& holder) {
    return QStringLiteral("Die Datei %1 ist bereits in einem anderen Horalux geöffnet, das am %2 auf dem "
                          "Rechner %3 gestartet wurde (Prozess %4).\n\n"
                          "Speichern beide ihre Änderungen, überschreibt das eine die Arbeit des anderen.")
        .arg(name,
             QLocale(QLocale::German)
                 .toString(QDateTime::fromSecsSinceEpoch(holder.nStarted),
                           QStringLiteral("dd.MM.yyyy, HH:mm 'Uhr'")),
             QString::fromStdString(holder.strHost), QString::number(holder.nPid));
}
// The name stands in the text twice, and one arg call fills both places: Mai.hlx also gives
// .~lock.Mai.hlx#.
QString UncheckedQuestion(const QString& name) {
    return QStringLiteral(
               "Die Datei %1 ist vielleicht bereits in einem anderen Horalux geöffnet: ihre Sperrdatei "
               ".~lock.%1# ist unleserlich oder konnte nicht geprüft werden.\n\n"
               "Speichern beide ihre Änderungen, überschreibt das eine die Arbeit des anderen.")
        .arg(name);
}
// "Speichern unter..." as a user reaches it: Alt+F, then its key.
void SaveAsByMenu(CHoraluxApp& app) {
    // Alt+F goes to the window, but the second key goes to the menu itself, since an open popup
    // takes the keyboard. The waits cover a menu that opens or closes with a delay. As with
    // PressCtrl, answers are queued beforehand.
    CMainFrame* pFrame = app.MainFrame();
    pFrame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(pFrame));
    QTest::keyClick(pFrame->windowHandle(), Qt::Key_F, Qt::AltModifier);
    QMenu* pMenu = pFrame->CommandBar()->FileMenu();
    QTRY_VERIFY(pMenu->isVisible());
    QTest::keyClick(pMenu, Qt::Key_U);
    QTRY_VERIFY(!pMenu->isVisible());
}
// Growing a file with truncate leaves a hole that reads as zeros, so on a file system with sparse
// files even a terabyte takes next to no space. The file must already exist.
void SparseSize(const QString& path, off_t nSize) {
    QVERIFY(::truncate(QFile::encodeName(path).constData(), nSize) == 0);
}
// Saving and reloading share the first sentence and differ in the closing question, which the
// caller passes as UTF-8.
QString ChangedQuestion(const QString& name, const char* szAction) {
    return QStringLiteral("Die Datei %1 wurde außerhalb von Horalux geändert. %2")
        .arg(name, QString::fromUtf8(szAction));
}
} // namespace

// Lets the enum travel through QVariant, which addColumn and QFETCH need. It has to stand outside
// any namespace.
Q_DECLARE_METATYPE(EWay)

class TestFileGuard : public QObject {
    Q_OBJECT
  private:
    // Made anew in init and dropped in cleanup, so F() may be used only in between. A test's local
    // program is destroyed when the test function returns, before its fixture goes.
    std::unique_ptr<CAppFixture> m_pFixture;
    CAppFixture& F() { return *m_pFixture; }

    // The month the other program holds for the whole test, with its bytes.
    QTemporaryDir m_otherDir;
    // Shared by the whole class: one other program holds this month through all tests, and cleanup
    // puts the bytes back after each.
    QString m_held;
    QByteArray m_heldBytes;
    // Declared after the folder, so it is destroyed first and the process is gone before its
    // folder is removed.
    std::unique_ptr<COtherHoralux> m_pOther;

    // Opens a file the way a user may.
    std::unique_ptr<CHoraluxApp> OpenBy(EWay way, const QString& file) {
        if (way == EWay::CommandLine)
            return F().Start({file});
        // The list has to be in the settings store before the program starts below.
        if (way == EWay::RecentFile) {
            kRecentFilesSetting.Set({file});
            CSettingsStore::Instance().Sync();
        }
        auto pApp = F().Start();
        switch (way) {
        case EWay::OpenCommand:
            // Queued first, because the key press brings up the dialog that takes this answer.
            FileDialogTest::QueueAnswer(file);
            PressCtrl(*pApp, Qt::Key_O);
            break;
        // Actions carry their command's number as object name, so the entry is found by that and
        // not by its text.
        case EWay::RecentFile:
            pApp->MainFrame()
                ->CommandBar()
                ->FileMenu()
                ->findChild<QAction*>(QStringLiteral("57616"))
                ->trigger();
            break;
        case EWay::Drop: {
            QWidget* pTarget = pApp->View()->Form();
            // The events keep only a pointer to this data, so it must outlive both of them.
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(file)});
            const QPoint at(pTarget->width() / 2, pTarget->height() / 2);
            // An enter event comes before the drop, as in a real drag, so that the form can accept
            // the data first.
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pTarget, &enter);
            QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pTarget, &drop);
            // The drop opens the file once the drag has finished.
            // Whether it opened or asked is for the caller to check.
            (void)QTest::qWaitFor([&] {
                // Either sign ends the wait: a box was shown, or the title no longer names an
                // untitled month.
                return !MessageBoxTest::Shown().empty() ||
                       Title(*pApp) != QStringLiteral("Horalux - Unbenannt");
            });
            break;
        }
        // Already returned above; the case is here so that the switch names every value of the
        // enum.
        case EWay::CommandLine:
            break;
        }
        return pApp;
    }

  private slots:
    // The bytes are read before the other program starts, so they are the month as copied. A
    // failure here stops the whole class, as the tests count on the month being held.
    void initTestCase() {
        QVERIFY(m_otherDir.isValid());
        m_held = m_otherDir.filePath(QStringLiteral("März.hlx"));
        QVERIFY(QFile::copy((QString::fromUtf8(HORALUX_TEST_DATA) + QStringLiteral("/rich.hlx")), m_held));
        // A copy takes over the permissions of its source, which may be read-only; the tests have
        // to write this month.
        QFile::setPermissions(m_held, QFile::ReadOwner | QFile::WriteOwner);
        m_heldBytes = Bytes(m_held);
        m_pOther = std::make_unique<COtherHoralux>(m_otherDir.filePath(QStringLiteral("home")), m_held);
        QVERIFY2(m_pOther->WaitUntilHeld(), "the other program did not take its month");
    }
    void cleanupTestCase() { m_pOther.reset(); }
    void init() { m_pFixture = std::make_unique<CAppFixture>(); }
    // The fixture goes first, so that the lock is checked after everything it still tears down. A
    // test that answered "open anyway" has changed the month, hence the bytes are restored.
    void cleanup() {
        m_pFixture.reset();
        // Whatever a test did, the other program still holds its month as it was.
        QCOMPARE(LockHolder(m_held).value_or(CLockOwner{}).nPid, m_pOther->Pid());
        PutBytes(m_held, m_heldBytes);
    }

    // Four ways times three answers make twelve rows, named like "drop, cancel".
    void monthOpenInAnotherProgramIsAnnounced_data() {
        QTest::addColumn<EWay>("way");
        QTest::addColumn<int>("answer");
        for (auto [way, name] :
             {std::pair{EWay::CommandLine, "command line"}, std::pair{EWay::OpenCommand, "Ctrl+O"},
              std::pair{EWay::RecentFile, "recent file"}, std::pair{EWay::Drop, "drop"}}) {
            QTest::addRow("%s, read-only", name) << way << kOpenReadOnly;
            QTest::addRow("%s, anyway", name) << way << kOpenAnyway;
            QTest::addRow("%s, cancel", name) << way << int(IDCANCEL);
        }
    }
    void monthOpenInAnotherProgramIsAnnounced() {
        QFETCH(EWay, way);
        QFETCH(int, answer);
        // Must come before OpenBy, since the question appears while the file is being opened.
        MessageBoxTest::QueueAnswer(answer);
        auto pApp = OpenBy(way, m_held);

        const CLockOwner holder = LockHolder(m_held).value_or(CLockOwner{});
        QCOMPARE(holder.nPid, m_pOther->Pid());
        // Both times are whole seconds; one second of slack absorbs rounding. The upper bound is
        // simply now.
        QVERIFY(holder.nStarted >= m_pOther->StartedNotBefore() - 1);
        QVERIFY(holder.nStarted <= QDateTime::currentSecsSinceEpoch());
        // The result has an empty text when no box matches; the check below then prints the first
        // box that was shown, to make the difference visible.
        const CShownMessageBox question = FindMessageBox(LockQuestion(QStringLiteral("März.hlx"), holder));
        QVERIFY2(!question.strText.isEmpty(),
                 qPrintable(MessageBoxTest::Shown().empty() ? QStringLiteral("no question")
                                                            : MessageBoxTest::Shown().front().strText));
        QCOMPARE(question.buttons, kLockButtons);
        QCOMPARE(question.nType, unsigned(MB_ICONEXCLAMATION));
        QCOMPARE(question.strCaption, QStringLiteral("Horalux"));
        // One box in total, so neither a second question nor an error message followed the answer.
        QCOMPARE(MessageBoxTest::Shown().size(), size_t(1));

        if (answer == IDCANCEL) {
            // Cancelling leaves the program with its empty, untitled month, where day 1 has 0
            // hours.
            QCOMPARE(Title(*pApp), QStringLiteral("Horalux - Unbenannt"));
            QCOMPARE(pApp->Document().m_nHours[0], 0);
            if (way == EWay::RecentFile)
                QCOMPARE(pApp->Session().RecentFiles().Files(), QStringList{m_held}); // declined, not failed
            return;
        }
        // The test month has 8 hours on day 1 and Edit makes them 7, so the number tells which
        // state is on the screen or on disk.
        QCOMPARE(ShownHours1(*pApp), QStringLiteral("8"));
        QCOMPARE(pApp->Session().IsReadOnly(), answer == kOpenReadOnly);
        Edit(*pApp);
        if (answer == kOpenReadOnly) {
            // The form works; saving asks for a new name and leaves the other's file alone.
            QCOMPARE(Title(*pApp), QStringLiteral("Horalux - März.hlx (schreibgeschützt)"));
            const QString copy = F().Path(QStringLiteral("Kopie.hlx"));
            FileDialogTest::QueueAnswer(copy);
            PressCtrl(*pApp, Qt::Key_S);
            // Ctrl+O has already shown one dialog, so the save dialog is the second there and the
            // first for the other ways.
            QCOMPARE(FileDialogTest::Shown().size(), size_t(way == EWay::OpenCommand ? 2 : 1));
            QVERIFY(FileDialogTest::Shown().back().bSave);
            QCOMPARE(Bytes(m_held), m_heldBytes);
            QCOMPARE(HoursInFile(copy), 7);
            QCOMPARE(Title(*pApp), QStringLiteral("Horalux - Kopie.hlx"));
            QVERIFY(!pApp->Session().IsReadOnly());
            // The program under test runs inside the test process, so its lock carries this
            // process's own number.
            QCOMPARE(LockHolder(copy).value_or(CLockOwner{}).nPid, qint64(::getpid()));
            pApp->ExitInstance();
            QVERIFY(!QFile::exists(LockOf(copy)));
        } else {
            QCOMPARE(Title(*pApp), QStringLiteral("Horalux - März.hlx"));
            // Compared with the count before the save because Ctrl+O has already shown a dialog.
            // No new one means the save went straight to the open file.
            const size_t nDialogs = FileDialogTest::Shown().size();
            PressCtrl(*pApp, Qt::Key_S);
            QCOMPARE(FileDialogTest::Shown().size(), nDialogs);
            QCOMPARE(HoursInFile(m_held), 7);
            pApp->ExitInstance(); // and the other's lock stays (checked after every test)
        }
    }

    void lockOfAProgramThatDiedIsIgnored() {
        const QString file = F().CopyFixture(QStringLiteral("rich.hlx"), QStringLiteral("April.hlx"));
        qint64 nDead = 0;
        {
            COtherHoralux crashing(F().Path(QStringLiteral("home")), file);
            QVERIFY(crashing.WaitUntilHeld());
            // Fetched before Kill, after which the process has no number any more.
            nDead = crashing.Pid();
            crashing.Kill();
        }
        QCOMPARE(LockHolder(file).value_or(CLockOwner{}).nPid, nDead); // left behind

        auto pApp = F().Start({file});
        QCOMPARE(MessageBoxTest::Shown().size(), size_t(0));
        QCOMPARE(Title(*pApp), QStringLiteral("Horalux - April.hlx"));
        QVERIFY(!pApp->Session().IsReadOnly());
        // The stale lock was not merely passed over: it now names this process.
        QCOMPARE(LockHolder(file).value_or(CLockOwner{}).nPid, qint64(::getpid()));

        // A new month gives it back.
        pApp->OnCommand(ID_FILE_NEW);
        QVERIFY(!QFile::exists(LockOf(file)));
    }

    void folderWithoutWriteAccessOpensNormally() {
        const QString folder = F().Path(QStringLiteral("cd"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/Mai.hlx");
        QVERIFY(QFile::copy((QString::fromUtf8(HORALUX_TEST_DATA) + QStringLiteral("/rich.hlx")), file));
        // 0555 allows reading and entering the folder but no new files in it, so a lock cannot be
        // created there.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
        std::unique_ptr<CHoraluxApp> pApp;
        {
            // Lives just for the start of the program; pApp is declared outside the block so that
            // it outlasts it. Where modes do not bind the process, as for root, the folder would
            // not really be protected and the test is skipped.
            CWithoutFileOverride readOnly;
            if (!readOnly.PermissionsHold())
                QSKIP("permissions cannot be made to hold for this process");
            pApp = F().Start({file});
        }
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        QCOMPARE(MessageBoxTest::Shown().size(), size_t(0));
        QCOMPARE(Title(*pApp), QStringLiteral("Horalux - Mai.hlx"));
        QCOMPARE(ShownHours1(*pApp), QStringLiteral("8"));
        QVERIFY(!pApp->Session().IsReadOnly());
        // Hidden files are listed too, because a lock's name begins with a dot and would otherwise
        // go unseen.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Mai.hlx")});
    }

    void saveAsksWhenTheFileChangedOnDisk_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("Nein") << int(IDNO);
        QTest::newRow("Ja") << int(IDYES);
    }
    void saveAsksWhenTheFileChangedOnDisk() {
        QFETCH(int, answer);
        const QString file = F().CopyFixture(QStringLiteral("rich.hlx"), QStringLiteral("Juni.hlx"));
        auto pApp = F().Start({file});
        Edit(*pApp);
        // Now the program holds 7 hours and the disk 3, so the number found later shows whose
        // version survived.
        RewriteWithTool(file, 3);

        MessageBoxTest::QueueAnswer(answer);
        PressCtrl(*pApp, Qt::Key_S);
        const QString question = ChangedQuestion(QStringLiteral("Juni.hlx"), "Trotzdem speichern?");
        QCOMPARE(CountMessageBoxes(question), 1);
        QCOMPARE(FindMessageBox(question).nType, unsigned(MB_YESNO | MB_ICONEXCLAMATION));
        QVERIFY(FileDialogTest::Shown().empty());
        if (answer == IDNO) {
            QCOMPARE(HoursInFile(file), 3);
            QVERIFY(pApp->Document().IsModified());
            // After "Nein" both versions still exist: 3 on disk, 7 in the program, still marked as
            // unsaved.
            QCOMPARE(pApp->Document().m_nHours[0], 7);
            // Closing: Yes at the save question, No at this one keeps the window.
            MessageBoxTest::QueueAnswer(IDYES);
            // The answers are taken in the order they were queued: first the save question, then
            // the one about the changed file. Refusing the second means nothing was saved, so the
            // window must not close.
            MessageBoxTest::QueueAnswer(IDNO);
            QVERIFY(!pApp->MainFrame()->close());
            QVERIFY(pApp->MainFrame()->isVisible());
            QCOMPARE(CountMessageBoxes(question), 2);
            QCOMPARE(HoursInFile(file), 3);
        } else {
            QCOMPARE(HoursInFile(file), 7);
            QVERIFY(!pApp->Document().IsModified());
            // Saved as it stands now: the next save asks nothing.
            Edit(*pApp);
            PressCtrl(*pApp, Qt::Key_S);
            QCOMPARE(CountMessageBoxes(question), 1);
            QVERIFY(!pApp->Document().IsModified());
        }
    }

    // Changed in place, same size, same times: only the contents tell.
    void inPlaceChangeIsNoticedToo() {
        const QString file = F().CopyFixture(QStringLiteral("rich.hlx"), QStringLiteral("Juli.hlx"));
        auto pApp = F().Start({file});
        Edit(*pApp);
        QByteArray bytes = Bytes(file);
        struct stat before {};
        // Taken before the write, which would set a new modification time.
        QVERIFY(::stat(QFile::encodeName(file).constData(), &before) == 0);
        // Flips the lowest bit of the last byte, so the contents differ while the length stays the
        // same.
        bytes[bytes.size() - 1] = char(bytes.at(bytes.size() - 1) ^ 0x01);
        PutBytes(file, bytes);
        // utimensat expects the access time first and the modification time second, both with
        // nanoseconds.
        const timespec times[2] = {before.st_atim, before.st_mtim};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0) == 0);

        MessageBoxTest::QueueAnswer(IDNO);
        PressCtrl(*pApp, Qt::Key_S);
        QCOMPARE(CountMessageBoxes(ChangedQuestion(QStringLiteral("Juli.hlx"), "Trotzdem speichern?")), 1);
        // "Nein" leaves the other writer's bytes on disk untouched, flipped bit included.
        QCOMPARE(Bytes(file), bytes);
    }

    void reloadIsOfferedWhenTheWindowIsActivated_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("modified");
        QTest::newRow("Ja") << int(IDYES) << false;
        QTest::newRow("Nein") << int(IDNO) << false;
        QTest::newRow("unsaved changes") << int(IDYES) << true;
    }
    void reloadIsOfferedWhenTheWindowIsActivated() {
        QFETCH(int, answer);
        QFETCH(bool, modified);
        const QString file = F().CopyFixture(QStringLiteral("rich.hlx"), QStringLiteral("August.hlx"));
        auto pApp = F().Start({file});
        CMainFrame* pFrame = pApp->MainFrame();
        // A second window of this process, there to take the activation away from the main window
        // and give it back.
        QWidget elsewhere;
        elsewhere.setObjectName(QStringLiteral("elsewhere"));
        auto switchBack = [&] {
            elsewhere.show();
            elsewhere.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
            pFrame->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(pFrame));
            QTest::qWait(50); // the check runs queued after the activation
        };
        switchBack(); // nothing changed yet: nothing asked
        // Shows that activation alone asks nothing, so the later question comes from the change.
        QCOMPARE(MessageBoxTest::Shown().size(), size_t(0));
        if (modified)
            Edit(*pApp);

        RewriteWithTool(file, 3);
        // With unsaved changes nothing is asked, and this answer stays unused.
        MessageBoxTest::QueueAnswer(answer);
        switchBack();
        const QString offer = ChangedQuestion(QStringLiteral("August.hlx"), "Neu laden?");
        if (modified) {
            // Unsaved changes are not thrown away; saving will ask instead.
            QCOMPARE(MessageBoxTest::Shown().size(), size_t(0));
            QCOMPARE(pApp->Document().m_nHours[0], 7);
            return;
        }
        // Waits, because the check is queued and the box may appear after switchBack has returned.
        QTRY_COMPARE(CountMessageBoxes(offer), 1);
        QCOMPARE(FindMessageBox(offer).nType, unsigned(MB_YESNO | MB_ICONQUESTION));
        QCOMPARE(FindMessageBox(offer).strOwner, pFrame->objectName());
        if (answer == IDYES) {
            QTRY_COMPARE(ShownHours1(*pApp), QStringLiteral("3"));
            QVERIFY(!pApp->Document().IsModified());
            QCOMPARE(Title(*pApp), QStringLiteral("Horalux - August.hlx"));
            // Reloaded is as saved: a save now asks nothing.
            Edit(*pApp);
            PressCtrl(*pApp, Qt::Key_S);
            QCOMPARE(HoursInFile(file), 7);
            // Still just the reload question: reloading renewed what the program compares the file
            // with, so the save saw no foreign change.
            QCOMPARE(MessageBoxTest::Shown().size(), size_t(1));
        } else {
            QCOMPARE(ShownHours1(*pApp), QStringLiteral("8"));
            // Declined once is declined for that change; the next change asks again.
            switchBack();
            QCOMPARE(CountMessageBoxes(offer), 1);
            // 4 instead of 3 makes this a new change, which the earlier refusal does not cover.
            RewriteWithTool(file, 4);
            MessageBoxTest::QueueAnswer(IDNO);
            switchBack();
            QTRY_COMPARE(CountMessageBoxes(offer), 2);
        }
    }

    // Save As onto the month another Horalux holds asks as opening it would;
    // Qt's overwrite question alone does not tell the other's work is at stake.
    void saveAsOntoAMonthAnotherHoraluxHolds_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("Nein") << int(IDNO);
        QTest::newRow("Ja") << int(IDYES);
    }
    void saveAsOntoAMonthAnotherHoraluxHolds() {
        QFETCH(int, answer);
        auto pApp = F().Start();
        Edit(*pApp);
        // The dialog and the question have separate queues; both are filled before the menu is
        // used.
        FileDialogTest::QueueAnswer(m_held);
        MessageBoxTest::QueueAnswer(answer);
        SaveAsByMenu(*pApp);

        const CLockOwner holder = LockHolder(m_held).value_or(CLockOwner{});
        QCOMPARE(holder.nPid, m_pOther->Pid());
        // The same text as when opening, with one more question at its end, and with Yes and No in
        // place of the three buttons.
        const QString question =
            LockQuestion(QStringLiteral("März.hlx"), holder) + QStringLiteral("\n\nTrotzdem speichern?");
        QTRY_COMPARE(CountMessageBoxes(question), 1);
        QCOMPARE(FindMessageBox(question).nType, unsigned(MB_YESNO | MB_ICONEXCLAMATION));
        QCOMPARE(MessageBoxTest::Shown().size(), size_t(1));
        if (answer == IDNO) {
            QCOMPARE(Bytes(m_held), m_heldBytes);
            QVERIFY(pApp->Document().IsModified());
            QCOMPARE(Title(*pApp), QStringLiteral("Horalux - Unbenannt"));
        } else {
            // The month now really has 7 hours on disk; cleanup writes the original bytes back for
            // the next test.
            QCOMPARE(HoursInFile(m_held), 7);
            QVERIFY(!pApp->Document().IsModified());
        }
        pApp->ExitInstance(); // the other's lock stays (checked after every test)
    }

    // Something at the lock's name that cannot be judged still counts: the
    // question comes, says so, and shows none of its texts; the thing stays.
    void uncheckableLockIsAskedAbout_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("answer");
        // Four kinds times two answers make eight rows, such as "old start, cancel".
        for (const char* szKind : {"folder", "garbage", "escape host", "old start"}) {
            QTest::addRow("%s, anyway", szKind) << QString::fromLatin1(szKind) << kOpenAnyway;
            QTest::addRow("%s, cancel", szKind) << QString::fromLatin1(szKind) << int(IDCANCEL);
        }
    }
    void uncheckableLockIsAskedAbout() {
        QFETCH(QString, kind);
        QFETCH(int, answer);
        const QString file = F().CopyFixture(QStringLiteral("rich.hlx"), QStringLiteral("Oktober.hlx"));
        const QString lock = LockOf(file);
        // Starts from a well-formed owner, one minute old and on a foreign host, so that the last
        // two kinds each differ from it in a single field.
        CLockOwner other = CLockOwner::ThisProcess(QDateTime::currentSecsSinceEpoch() - 60);
        other.strHost = "anderer-rechner";
        QByteArray text;
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(lock));
        } else {
            if (kind == QLatin1String("garbage"))
                text = "kein Schloss";
            // Escape and bell characters in the host name: shown as they are, they could act as a
            // terminal command. The expected question therefore contains nothing from the lock.
            if (kind == QLatin1String("escape host"))
                other.strHost = "rechner\x1B]0;Titel\x07";
            // 86400 seconds after the epoch is 2 January 1970, a start time no running program can
            // have.
            if (kind == QLatin1String("old start"))
                other.nStarted = 86400;
            // Garbage has set its text already; the other two kinds are written in the regular
            // lock format.
            if (text.isEmpty())
                text = QByteArray::fromStdString(FormatLockFile(other));
            PutBytes(lock, text);
        }
        MessageBoxTest::QueueAnswer(answer);
        auto pApp = F().Start({file});
        QCOMPARE(CountMessageBoxes(UncheckedQuestion(QStringLiteral("Oktober.hlx"))), 1);
        QCOMPARE(MessageBoxTest::Shown().size(), size_t(1));
        QCOMPARE(MessageBoxTest::Shown().front().buttons, kLockButtons);
        // The program neither replaced nor removed what it found, whichever answer was given.
        if (kind == QLatin1String("folder"))
            QVERIFY(QFileInfo(lock).isDir());
        else
            QCOMPARE(Bytes(lock), text);
        QCOMPARE(Title(*pApp), answer == IDCANCEL ? QStringLiteral("Horalux - Unbenannt")
                                                  : QStringLiteral("Horalux - Oktober.hlx"));
        pApp->ExitInstance();
        // Not ours: still there after the end.
        QVERIFY(QFileInfo::exists(lock));
    }

    // A month file grown to a sparse terabyte behind the program's back: the
    // save asks as for any change (before, reading it to compare aborted the
    // program and lost the edits), and the month opens never.
    void hugeFileOnDiskIsAChangeNotARead_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("Nein") << int(IDNO);
        QTest::newRow("Ja") << int(IDYES);
    }
    void hugeFileOnDiskIsAChangeNotARead() {
        QFETCH(int, answer);
        const QString file = F().CopyFixture(QStringLiteral("rich.hlx"), QStringLiteral("November.hlx"));
        auto pApp = F().Start({file});
        Edit(*pApp);
        // 1 shifted by 40 is 1,099,511,627,776 bytes, one tebibyte. The cast comes first because
        // the shift would overflow an int.
        SparseSize(file, off_t(1) << 40);
        MessageBoxTest::QueueAnswer(answer);
        PressCtrl(*pApp, Qt::Key_S);
        QCOMPARE(CountMessageBoxes(ChangedQuestion(QStringLiteral("November.hlx"), "Trotzdem speichern?")),
                 1);
        if (answer == IDYES) {
            QCOMPARE(HoursInFile(file), 7);
            QVERIFY(!pApp->Document().IsModified());
        } else {
            // Nothing was written: the file still has its full size, and the edit is still in the
            // program.
            QCOMPARE(QFileInfo(file).size(), qint64(1) << 40);
            QVERIFY(pApp->Document().IsModified());
            QCOMPARE(pApp->Document().m_nHours[0], 7);
        }

        // Opening one says why it cannot be, and the month on screen stays.
        const QString huge = F().Path(QStringLiteral("riesig.hlx"));
        // truncate needs an existing file, so an empty one is made first.
        PutBytes(huge, QByteArray());
        // 64 shifted by 20 is 67,108,864, so the file has 67,108,865 bytes, one more than 64 MiB.
        SparseSize(huge, (off_t(64) << 20) + 1);
        FileDialogTest::QueueAnswer(huge);
        // Only after "Nein" is the month still unsaved, and then opening another one asks about it
        // first; after "Ja" that question does not come.
        if (pApp->Document().IsModified())
            MessageBoxTest::QueueAnswer(IDNO); // the save question of the month shown
        PressCtrl(*pApp, Qt::Key_O);
        // This message names the full path, whereas the questions about locks and changes give the
        // file name alone.
        const QString tooLarge = QStringLiteral("Die Datei %1 ist zu groß für einen Monat.").arg(huge);
        QCOMPARE(CountMessageBoxes(tooLarge), 1);
        QCOMPARE(pApp->Document().m_nHours[0], 7);
        QCOMPARE(Title(*pApp), QStringLiteral("Horalux - November.hlx"));
        pApp->ExitInstance();
    }

    // A link that leads nowhere is refused as a target with the reason, and stays a link.
    void saveAsOntoABrokenLinkSaysWhy() {
        const QString link = F().Path(QStringLiteral("lose.hlx"));
        // The first argument is the target, which is never created, so the link dangles from the
        // beginning.
        QVERIFY(QFile::link(F().Path(QStringLiteral("fehlt.hlx")), link));
        auto pApp = F().Start();
        Edit(*pApp);
        FileDialogTest::QueueAnswer(link);
        SaveAsByMenu(*pApp);
        QTRY_COMPARE(CountMessageBoxes(
                         QStringLiteral("Die Verknüpfung %1 zeigt auf keine vorhandene Datei.").arg(link)),
                     1);
        // Neither way around the refusal was taken: the link was not replaced by a file, and its
        // missing target was not created through it.
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(!QFileInfo::exists(F().Path(QStringLiteral("fehlt.hlx"))));
        QVERIFY(pApp->Document().IsModified());
        pApp->ExitInstance();
    }

    // A save goes through a new file; the permissions of the one it replaces stay.
    void saveKeepsTheFilesPermissions_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("0600") << 0600;
        QTest::newRow("0640") << 0640;
    }
    void saveKeepsTheFilesPermissions() {
        QFETCH(int, mode);
        const QString file = F().CopyFixture(QStringLiteral("rich.hlx"), QStringLiteral("September.hlx"));
        QVERIFY(::chmod(QFile::encodeName(file).constData(), mode_t(mode)) == 0);
        // With this umask a file created with 0666 ends up as 0644, which differs from both tested
        // modes, so a save that just used the default would be noticed. The umask belongs to the
        // whole process and is put back after the save.
        const mode_t oldUmask = ::umask(022);
        auto pApp = F().Start({file});
        Edit(*pApp);
        PressCtrl(*pApp, Qt::Key_S);
        ::umask(oldUmask);
        // Shows that the save took place; without it, an untouched file would pass the check of
        // its mode.
        QCOMPARE(HoursInFile(file), 7);
        QCOMPARE(ModeOf(file), unsigned(mode));
    }
};

QTEST_MAIN(TestFileGuard)
#include "tst_fileguard.moc"
