// The file commands of the application: New, Open, Save, Save As, the save
// question before a modified month is replaced, file errors, the command line,
// recent files and dropped files. Every message box and file dialog is
// answered by the test.
#include "session/DocumentSession.h"
#include "shell/CommandBar.h"
#include "commands/CommandIds.h"
#include "app/HoraluxApp.h"
#include "shell/MainFrame.h"
#include "document/DocumentFile.h"
#include "document/Globals.h"
#include "document/HoraluxDoc.h"
#include "platform/FileDialogs.h"
#include "platform/FileNames.h"
#include "support/AppFixture.h"
#include "view/HoraluxView.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <unistd.h>

namespace {
// What a row of the save question test does to the month. New and Open put another one in its
// place, while Close and Exit end the program's window, one through the window itself and the
// other through a command.
enum class ECommand { New, Open, Close, Exit };

// A text of nLength characters whose end differs from its start, so a cut
// one cannot pass for it.
std::string LongText(char cFirst, size_t nLength) {
    // cFirst is the filler rather than the first character: the loop below also overwrites
    // position 0. The length must be at least 1, because back() on an empty string is undefined.
    std::string text(nLength, cFirst);
    // Every 97th character becomes a digit, so a piece lost or moved in the middle shows up too.
    // Position 0 gets '0', position 97 gets '7' and position 194 gets '4'.
    for (size_t i = 0; i < nLength; i += 97)
        text[i] = char('0' + i % 10);
    text.back() = '!';
    return text;
}

// The tests look up message boxes by their whole text, so this has to match the application's
// wording character for character. The name is the bare file name or "Unbenannt", without a
// folder.
QString SaveQuestion(const QString& name) {
    return QStringLiteral("Änderungen in %1 speichern?").arg(name);
}
} // namespace

// Lets QTest carry the enum in a data column and QFETCH read it back. The macro has to stand at
// global scope, outside the unnamed namespace, and before the first use of the type in addColumn.
Q_DECLARE_METATYPE(ECommand)

class TestShellFiles : public QObject {
    Q_OBJECT
  private:
    // Null outside a running test, so F() may be called only between init() and cleanup().
    std::unique_ptr<CAppFixture> m_pFixture;
    CAppFixture& F() { return *m_pFixture; }

  private slots:
    // QTest runs init() and cleanup() around each data row as well as each test function. A row
    // therefore starts with a fixture of its own, and cleanup() runs even if a failed check left
    // the test early.
    void init() { m_pFixture = std::make_unique<CAppFixture>(); }
    void cleanup() { m_pFixture.reset(); }

    void startsWithAnEmptyUntitledMonth() {
        auto pApp = F().Start();
        QCOMPARE(Title(*pApp), QStringLiteral("Horalux - Unbenannt"));
        QVERIFY(pApp->MainFrame()->isVisible());
        // The state is a set of flags, so the maximized bit is tested by itself instead of
        // comparing the whole value.
        QVERIFY(pApp->MainFrame()->windowState() & Qt::WindowMaximized);
        QVERIFY(!pApp->Document().IsModified());
        QVERIFY(pApp->Document().m_strPathName.empty());
        // QCOMPARE needs the same type on both sides, hence the cast of the view to QWidget*.
        QCOMPARE(pApp->MainFrame()->centralWidget(), static_cast<QWidget*>(pApp->View()));
    }

    void saveQuestionBeforeReplacing_data() {
        QTest::addColumn<ECommand>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("proceeds");
        // Four commands with three answers make twelve rows. Only Cancel stops the command: No
        // goes ahead just as Yes does, but without storing anything.
        for (auto [command, name] :
             {std::pair{ECommand::New, "New"}, std::pair{ECommand::Open, "Open"},
              std::pair{ECommand::Close, "close"}, std::pair{ECommand::Exit, "Beenden"}}) {
            QTest::addRow("%s, Yes", name) << command << int(IDYES) << true;
            QTest::addRow("%s, No", name) << command << int(IDNO) << true;
            QTest::addRow("%s, Cancel", name) << command << int(IDCANCEL) << false;
        }
    }
    // The answers are queued before the command runs, since the application asks for them while
    // the command is being carried out. Afterwards the test checks the question, the file, the
    // window and the month, in that order.
    void saveQuestionBeforeReplacing() {
        QFETCH(ECommand, command);
        QFETCH(int, answer);
        QFETCH(bool, proceeds);
        const QString other = F().CopyFixture(QStringLiteral("rich.hlx"), QStringLiteral("other.hlx"));
        const QString saved = F().Path(QStringLiteral("saved.hlx"));
        auto pApp = F().Start();
        Edit(*pApp);

        // Open asks for the file first, then the question; Yes on a month
        // that has no file yet asks where to store it.
        if (command == ECommand::Open)
            FileDialogTest::QueueAnswer(other);
        // File dialog answers are used in the order queued. For Open with Yes, other.hlx must come
        // before saved.hlx, otherwise the application would be told to open saved.hlx, which does
        // not exist yet. Message box answers have a queue of their own.
        MessageBoxTest::QueueAnswer(answer);
        if (answer == IDYES)
            FileDialogTest::QueueAnswer(saved);

        switch (command) {
        case ECommand::New:
            pApp->OnCommand(ID_FILE_NEW);
            break;
        case ECommand::Open:
            pApp->OnCommand(ID_FILE_OPEN);
            break;
        case ECommand::Close:
            pApp->MainFrame()->close();
            break;
        case ECommand::Exit:
            pApp->OnCommand(ID_APP_EXIT);
            break;
        }

        // The box is found by its text rather than its position, so other messages do not disturb
        // the check. The count makes sure that one command does not ask twice.
        const CShownMessageBox question = FindMessageBox(SaveQuestion(QStringLiteral("Unbenannt")));
        QCOMPARE(question.strCaption, QStringLiteral("Horalux"));
        QCOMPARE(question.nType, unsigned(MB_YESNOCANCEL | MB_ICONQUESTION));
        QCOMPARE(CountMessageBoxes(question.strText), 1);

        // The file may appear only after Yes. The 7 is the first day's hours as Edit() leaves
        // them, so it shows that the changed month was written and not the one loaded afterwards.
        QCOMPARE(QFile::exists(saved), answer == IDYES);
        if (answer == IDYES)
            QCOMPARE(HoursInFile(saved), 7);

        const bool bClosing = command == ECommand::Close || command == ECommand::Exit;
        // The window goes away only if a closing command went ahead. Close with No gives !(true &&
        // true), so it is hidden; Close with Cancel and every New or Open row leave it visible.
        QCOMPARE(pApp->MainFrame()->isVisible(), !(bClosing && proceeds));
        // After Cancel nothing may have changed: the hours, the modified mark and the title are
        // those from before the command. Close and Exit that went ahead have no branch here, as
        // the window check above covers them.
        if (!proceeds) {
            QCOMPARE(pApp->Document().m_nHours[0], 7);
            QVERIFY(pApp->Document().IsModified());
            QCOMPARE(Title(*pApp), QStringLiteral("Horalux - Unbenannt"));
        } else if (command == ECommand::New) {
            QCOMPARE(pApp->Document().m_nHours[0], 0);
            QVERIFY(!pApp->Document().IsModified());
            QCOMPARE(Title(*pApp), QStringLiteral("Horalux - Unbenannt"));
            QCOMPARE(ShownHours1(*pApp), QStringLiteral("0"));
        } else if (command == ECommand::Open) {
            // rich.hlx has 8 hours on its first day, which tells it apart from the edited 7 and
            // from the 0 of a new month. The form is checked besides the document, because a month
            // could be loaded without being shown.
            QCOMPARE(pApp->Document().m_nHours[0], 8);
            QCOMPARE(Title(*pApp), QStringLiteral("Horalux - other.hlx"));
            QCOMPARE(ShownHours1(*pApp), QStringLiteral("8"));
        }
    }

    // Covers three moments in one run: Open replaces the untitled month, New replaces other.hlx,
    // and close() ends with an untitled month again. That is why the question is counted under
    // both names.
    void unmodifiedMonthIsReplacedWithoutQuestion() {
        const QString other = F().CopyFixture(QStringLiteral("rich.hlx"), QStringLiteral("other.hlx"));
        auto pApp = F().Start();
        FileDialogTest::QueueAnswer(other);
        pApp->OnCommand(ID_FILE_OPEN);
        pApp->OnCommand(ID_FILE_NEW);
        pApp->MainFrame()->close();
        QCOMPARE(CountMessageBoxes(SaveQuestion(QStringLiteral("Unbenannt"))), 0);
        QCOMPARE(CountMessageBoxes(SaveQuestion(QStringLiteral("other.hlx"))), 0);
        QVERIFY(!pApp->MainFrame()->isVisible());
    }

    // The question names the file of an opened month; Yes stores it there
    // without a dialog.
    void yesStoresAnOpenedMonthInItsFile() {
        const QString file = F().CopyFixture(QStringLiteral("rich.hlx"), QStringLiteral("März.hlx"));
        auto pApp = F().Start({file});
        Edit(*pApp);
        MessageBoxTest::QueueAnswer(IDYES);
        pApp->OnCommand(ID_FILE_NEW);
        QCOMPARE(CountMessageBoxes(SaveQuestion(QStringLiteral("März.hlx"))), 1);
        QVERIFY(FileDialogTest::Shown().empty());
        // The copied file held 8 for this day, so 7 proves that Yes overwrote it.
        QCOMPARE(HoursInFile(file), 7);
    }

    // Giving up the file dialog after Yes must count as giving up the whole command, otherwise New
    // would throw away a month that was never stored. The one dialog shown proves that the command
    // did get as far as asking for a file.
    void yesWithACancelledSaveAsKeepsTheMonth() {
        auto pApp = F().Start();
        Edit(*pApp);
        MessageBoxTest::QueueAnswer(IDYES); // and no file: the dialog is cancelled
        pApp->OnCommand(ID_FILE_NEW);
        QCOMPARE(FileDialogTest::Shown().size(), size_t(1));
        QCOMPARE(pApp->Document().m_nHours[0], 7);
        QVERIFY(pApp->Document().IsModified());
        pApp->MainFrame()->close(); // the same once more for closing
        QVERIFY(pApp->MainFrame()->isVisible());
    }

    void saveAsSuggestsTheTitleAndAddsTheExtension() {
        auto pApp = F().Start();
        Edit(*pApp);
        // The answer has no extension on purpose; the checks below look for monat.hlx.
        FileDialogTest::QueueAnswer(F().Path(QStringLiteral("monat")));
        pApp->OnCommand(ID_FILE_SAVE); // a month without file is saved as
        QCOMPARE(FileDialogTest::Shown().size(), size_t(1));
        const CShownFileDialog dialog = FileDialogTest::Shown().front();
        QVERIFY(dialog.bSave);
        // A month never saved: the home folder (no file chosen yet in this run).
        QCOMPARE(dialog.strStart, QDir::home().filePath(QStringLiteral("Unbenannt.hlx")));
        QVERIFY(dialog.strFilter.startsWith(QStringLiteral("Horalux Files (*.hlx)")));
        QCOMPARE(dialog.strDefaultSuffix, QStringLiteral("hlx"));

        const QString file = F().Path(QStringLiteral("monat.hlx"));
        QFile stored(file);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        // The hex escape ends before the O, which is no hex digit, so the literal is three bytes
        // long and matches the three bytes read.
        QCOMPARE(stored.read(3), QByteArray("\x02OK"));
        QCOMPARE(Title(*pApp), QStringLiteral("Horalux - monat.hlx"));
        QVERIFY(!pApp->Document().IsModified());
        // value(0) gives an empty string for an empty list, so a missing entry fails the
        // comparison instead of reading past the end.
        QCOMPARE(pApp->Session().RecentFiles().Files().value(0), file);

        // Save As again: the dialog starts at the file; Save alone asks nothing.
        FileDialogTest::QueueAnswer(QString());
        pApp->OnCommand(ID_FILE_SAVE_AS);
        QCOMPARE(FileDialogTest::Shown().back().strStart, file);
        Edit(*pApp);
        pApp->OnCommand(ID_FILE_SAVE);
        // Still two dialogs, from the first Save and from Save As. The last Save added none
        // because the month has a file by now.
        QCOMPARE(FileDialogTest::Shown().size(), size_t(2));
        QCOMPARE(HoursInFile(file), 7);
        QVERIFY(!pApp->Document().IsModified());
    }

    void openShowsTheMonthOfTheFile() {
        const QString file = F().CopyFixture(QStringLiteral("rich.hlx"), QStringLiteral("rich.hlx"));
        auto pApp = F().Start();
        FileDialogTest::QueueAnswer(file);
        pApp->OnCommand(ID_FILE_OPEN);
        const CShownFileDialog dialog = FileDialogTest::Shown().front();
        QVERIFY(!dialog.bSave);
        QVERIFY(dialog.strFilter.startsWith(QStringLiteral("Horalux Files (*.hlx)")));
        QCOMPARE(pApp->Document().m_nHours[0], 8);
        QCOMPARE(pApp->Document().m_nTargetHours, 160);
        QCOMPARE(ShownHours1(*pApp), QStringLiteral("8"));
        QCOMPARE(Title(*pApp), QStringLiteral("Horalux - rich.hlx"));
        QVERIFY(!pApp->Document().IsModified());

        // Opening the file shown already asks nothing and keeps the changes.
        Edit(*pApp);
        // Forgets the boxes shown so far, so the count below belongs to this second opening alone.
        // The 7 checked after it proves that the file was not read again, which would have brought
        // back the 8.
        MessageBoxTest::Clear();
        QVERIFY(pApp->OpenDocumentFile(file));
        QCOMPARE(MessageBoxCount(), 0);
        QCOMPARE(pApp->Document().m_nHours[0], 7);
    }

    void openFailures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message"); // %1: the full path
        // Tells whether the load got far enough to touch the document. The first three files fail
        // before any content is read and leave the shown month alone; the two broken ones are
        // opened and fail while being read.
        QTest::addColumn<bool>("resets");
        QTest::newRow("missing") << "missing.hlx"
                                 << "%1 wurde nicht gefunden." << false;
        QTest::newRow("folder") << "folder.hlx"
                                << "Fehler beim Öffnen des Dokuments." << false;
        QTest::newRow("unreadable") << "locked.hlx"
                                    << "Zugriff auf %1 wurde verweigert." << false;
        QTest::newRow("cut in the holiday marks") << "cut.hlx"
                                                  << "Unerwartetes Dateiformat." << true;
        QTest::newRow("one byte") << "one.hlx"
                                  << "Unerwartetes Dateiformat." << true;
    }
    void openFailures() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(bool, resets);
        // Permission bits do not keep root from reading, so the locked file would open and the row
        // would fail for no fault of the program.
        if (name == QLatin1String("locked.hlx") && ::geteuid() == 0)
            QSKIP("every file is readable to root");
        // Each row prepares all the files and then picks one by name. shown.hlx is opened first,
        // so there is a month with known hours that the failure can either keep or reset.
        const QString shown = F().CopyFixture(QStringLiteral("rich.hlx"), QStringLiteral("shown.hlx"));
        F().CopyFixture(QStringLiteral("broken/cut_in_bools.hlx"), QStringLiteral("cut.hlx"));
        F().CopyFixture(QStringLiteral("broken/one_byte.hlx"), QStringLiteral("one.hlx"));
        F().CopyFixture(QStringLiteral("rich.hlx"), QStringLiteral("locked.hlx"));
        // The owner may write but not read, so opening the file for reading is refused.
        QFile::setPermissions(F().Path(QStringLiteral("locked.hlx")), QFile::WriteOwner);
        QDir().mkpath(F().Path(QStringLiteral("folder.hlx")));

        auto pApp = F().Start({shown});
        const QString path = F().Path(name);
        // Drops boxes from the start of the application; front() below is then the first one
        // caused by this opening.
        MessageBoxTest::Clear();
        QVERIFY(!pApp->OpenDocumentFile(path));

        // arg() is called only where there is a %1 to fill, as Qt prints a warning when the place
        // marker is missing.
        const QString text = message.contains(QLatin1String("%1")) ? message.arg(path) : message;
        // The form may tell about the vacation account after it; the file error comes first.
        const CShownMessageBox box = MessageBoxTest::Shown().front();
        QCOMPARE(box.strText, text);
        QCOMPARE(box.nType, unsigned(MB_OK | MB_ICONEXCLAMATION));
        QCOMPARE(box.strCaption, QStringLiteral("Horalux"));
        if (resets) {
            // The failed load got into the file: a new month, shown as such.
            QCOMPARE(pApp->Document().m_nHours[0], 0);
            QVERIFY(pApp->Document().m_strPathName.empty());
            QCOMPARE(Title(*pApp), QStringLiteral("Horalux - Unbenannt"));
            QCOMPARE(ShownHours1(*pApp), QStringLiteral("0"));
        } else {
            QCOMPARE(pApp->Document().m_nHours[0], 8);
            QCOMPARE(QString::fromStdString(pApp->Document().m_strPathName), shown);
            QCOMPARE(Title(*pApp), QStringLiteral("Horalux - shown.hlx"));
            QCOMPARE(ShownHours1(*pApp), QStringLiteral("8"));
        }
        // In both cases the path must stay out of the recent files, since it was never opened
        // successfully.
        QVERIFY(!pApp->Session().RecentFiles().Files().contains(path));
    }

    // A file of no bytes is not an error: opening succeeds and the document takes over the new
    // name, while the hours and the marker stay those of the month shown before.
    void emptyFileKeepsTheMonth() {
        const QString shown = F().CopyFixture(QStringLiteral("rich.hlx"), QStringLiteral("shown.hlx"));
        const QString empty = F().Path(QStringLiteral("leer.hlx"));
        // Opening for writing creates the file, and the temporary QFile closes it again at the end
        // of the statement with nothing written.
        QFile(empty).open(QIODevice::WriteOnly);
        auto pApp = F().Start({shown});
        QVERIFY(pApp->OpenDocumentFile(empty));
        QCOMPARE(pApp->Document().m_nHours[0], 8);
        QCOMPARE(pApp->Document().m_strSavedMarker, std::string("OK"));
        QCOMPARE(Title(*pApp), QStringLiteral("Horalux - leer.hlx"));
    }

    // Texts longer than a line edit holds by default come from a file and go
    // back unchanged when day rows are edited (each edit reads the whole form)
    // and the month is saved.
    void longTextsSurviveEditingAndSaving() {
        // The month is built and stored without the form, so the long texts are known to be whole
        // in the file before the application reads them.
        CHoraluxDoc month;
        month.OnNewDocument();
        month.m_strHidden1236 = LongText('N', 40000);
        // A QLineEdit holds 32767 characters by default, so 32768 is the shortest text that such a
        // field would cut. The other lengths lie well above that.
        month.m_strHidden1235 = LongText('F', 32768);
        month.m_strHidden1255 = LongText('S', 33000);
        month.m_strShift[4] = LongText('Z', 40000); // day 5
        const QString file = F().Path(QStringLiteral("lang.hlx"));
        QVERIFY(SaveDocumentFile(file.toStdString(), month).ok);

        auto pApp = F().Start({file});
        CHoraluxView* pView = pApp->View();
        // Calls the timer handler directly instead of waiting for real time, until g_strRevealDone
        // says "NO" or g_nRevealTicks has reached 10. Only then are the fields used.
        while (g_strRevealDone != "NO" && g_nRevealTicks < 10)
            pView->OnTimer(2);
        QWidget* pHours = pView->GetDlgItem(1011); // day 2
        pHours->setFocus();
        // Selecting everything first makes the typed 8 replace the old content. Otherwise it would
        // be added to the 0.
        QTest::keyClick(pHours, Qt::Key_A, Qt::ControlModifier); // the 0 shown goes
        QTest::keyClicks(pHours, QStringLiteral("8"));
        // This click belongs to day 2 as well: the saved month must have its holiday mark set at
        // index 1, next to the 8 hours.
        QTest::mouseClick(qobject_cast<QAbstractButton*>(pView->GetDlgItem(1039)), Qt::LeftButton);
        // Nothing is typed here. Merely entering and leaving the field with the 40000 characters
        // must not shorten them.
        QWidget* pShift = pView->GetDlgItem(1056); // day 5, entered and left again
        pShift->setFocus();
        QTest::keyClick(pShift, Qt::Key_Tab);
        QVERIFY(pApp->Document().IsModified());
        pApp->Session().OnFileSave();

        CHoraluxDoc saved;
        QVERIFY(LoadDocumentFile(file.toStdString(), saved).ok);
        QCOMPARE(saved.m_nHours[1], 8);
        QVERIFY(saved.m_bHoliday[1]);
        QCOMPARE(saved.m_strHidden1236.size(), size_t(40000));
        // The long texts are compared inside QVERIFY, so a failure prints the expression and not
        // tens of thousands of characters. The size checks give a readable number first.
        QVERIFY(saved.m_strHidden1236 == month.m_strHidden1236);
        QVERIFY(saved.m_strHidden1235 == month.m_strHidden1235);
        QVERIFY(saved.m_strHidden1255 == month.m_strHidden1255);
        QCOMPARE(saved.m_strShift[4].size(), size_t(40000));
        QVERIFY(saved.m_strShift[4] == month.m_strShift[4]);
    }

    // A failed save must leave everything as it was: the month stays modified, the title stays
    // untitled and the path does not enter the recent files. A changed title would suggest that
    // the month is stored there.
    void saveFailureIsReported() {
        auto pApp = F().Start();
        Edit(*pApp);
        // The folder "kein Ordner" is never created, so the file cannot be written. The message
        // names the full path that was chosen.
        const QString target = F().Path(QStringLiteral("kein Ordner/monat.hlx"));
        FileDialogTest::QueueAnswer(target);
        pApp->OnCommand(ID_FILE_SAVE_AS);
        const CShownMessageBox box = FindMessageBox(QStringLiteral("%1 wurde nicht gefunden.").arg(target));
        QCOMPARE(box.nType, unsigned(MB_OK | MB_ICONEXCLAMATION));
        QVERIFY(pApp->Document().IsModified());
        QCOMPARE(Title(*pApp), QStringLiteral("Horalux - Unbenannt"));
        QVERIFY(pApp->Session().RecentFiles().Files().isEmpty());
    }

    void commandLineOpensTheDocument() {
        const QString file = F().CopyFixture(QStringLiteral("rich.hlx"), QStringLiteral("März 2010.hlx"));
        // Starts with the opposite of the expected result, so the check cannot pass if Start()
        // leaves the flag untouched. The test with the missing file starts it with true for the
        // same reason.
        bool bStarted = false;
        auto pApp = F().Start({file}, &bStarted);
        QVERIFY(bStarted);
        QCOMPARE(Title(*pApp), QStringLiteral("Horalux - März 2010.hlx"));
        QCOMPARE(pApp->Document().m_nHours[0], 8);
        QCOMPARE(ShownHours1(*pApp), QStringLiteral("8"));
        QCOMPARE(pApp->Session().RecentFiles().Files().value(0), file);
    }

    // A name from an old Latin-1 folder: the program opens it, shows it
    // readably and saves back into the same file, not into a look-alike.
    void nameThatIsNotUtf8OpensAndSaves() {
        // The fixture is copied under a plain name and then renamed with the raw system call,
        // which takes the bytes as they are. 0xE4 is ä in Latin-1, but followed by an r it is not
        // valid UTF-8.
        const QString copy = F().CopyFixture(QStringLiteral("rich.hlx"), QStringLiteral("kopie.hlx"));
        const std::string bytes =
            QFile::encodeName(QFileInfo(copy).absolutePath()).toStdString() + "/M\xe4rz.hlx";
        QCOMPARE(::rename(QFile::encodeName(copy).constData(), bytes.c_str()), 0);
        // Qt cannot list the name, so its temporary folder could not remove it.
        const auto removeFile = qScopeGuard([&bytes] { ::unlink(bytes.c_str()); });
        auto pApp = F().Start({FromFileName(bytes)});
        QCOMPARE(Title(*pApp), QStringLiteral("Horalux - März.hlx"));
        QCOMPARE(ShownHours1(*pApp), QStringLiteral("8"));
        // The name went in as a QString made by FromFileName, and the document must hold exactly
        // the original bytes again. A changed byte would make Save write to a different file.
        QCOMPARE(pApp->Document().m_strPathName, bytes);
        Edit(*pApp);
        pApp->OnCommand(ID_FILE_SAVE);
        QCOMPARE(MessageBoxCount(), 0);
        QVERIFY(!pApp->Document().IsModified());
        CHoraluxDoc saved;
        QVERIFY(LoadDocumentFile(bytes, saved).ok);
        QCOMPARE(saved.m_nHours[0], 7);
    }

    // A file given at the start that cannot be opened ends the start itself: the user gets the
    // message, Start() reports failure and there is no main window, not even one with an empty
    // month.
    void commandLineWithAFileThatCannotBeOpenedEnds() {
        const QString missing = F().Path(QStringLiteral("fehlt.hlx"));
        bool bStarted = true;
        auto pApp = F().Start({missing}, &bStarted);
        QVERIFY(!bStarted);
        QCOMPARE(LastMessageBox().strText, QStringLiteral("%1 wurde nicht gefunden.").arg(missing));
        QVERIFY(!pApp->MainFrame());
    }

    void recentFilesSurviveARestart() {
        QStringList files;
        // Seven files are one more than the list keeps, so the oldest entry has to fall out.
        for (int i = 1; i <= 7; ++i)
            files << F().CopyFixture(QStringLiteral("rich.hlx"), QStringLiteral("m%1.hlx").arg(i));
        {
            auto pApp = F().Start();
            for (const QString& file : files)
                QVERIFY(pApp->OpenDocumentFile(file));
            // After the loop the list is m7, m6, m5, m4, m3, m2, with m1 dropped. Opening m4 again
            // moves it to the front, giving m4, m7, m6, m5, m3, m2, which is the order expected
            // after the restart.
            QVERIFY(pApp->OpenDocumentFile(files.at(3))); // moves up, is not listed twice
            pApp->ExitInstance();
        }
        auto pApp = F().Start();
        const QStringList expected = {files[3], files[6], files[5], files[4], files[2], files[1]};
        QCOMPARE(pApp->Session().RecentFiles().Files(), expected);
        QMenu* pMenu = pApp->MainFrame()->CommandBar()->FileMenu();
        // The menu entries are found by their object names, which count up from 57616. With six
        // files the last is 57621, so 57622 must not exist. Being a child of the menu does not yet
        // mean being shown in it, hence the extra look into actions().
        auto* pFirst = pMenu->findChild<QAction*>(QStringLiteral("57616"));
        QVERIFY(pFirst);
        QCOMPARE(pFirst->text(), QStringLiteral("&1 m4.hlx"));
        QVERIFY(pMenu->actions().contains(pFirst));
        QVERIFY(!pMenu->findChild<QAction*>(QStringLiteral("57622")));

        // An entry opens its file; one whose file has gone is reported and dropped.
        pMenu->findChild<QAction*>(QStringLiteral("57617"))->trigger();
        QCOMPARE(Title(*pApp), QStringLiteral("Horalux - m7.hlx"));
        QVERIFY(QFile::remove(files[5]));
        pMenu->findChild<QAction*>(QStringLiteral("57618"))->trigger();
        QCOMPARE(CountMessageBoxes(QStringLiteral("%1 wurde nicht gefunden.").arg(files[5])), 1);
        QVERIFY(!pApp->Session().RecentFiles().Files().contains(files[5]));
        QCOMPARE(pApp->Session().RecentFiles().Files().size(), 5);

        // Cancel at the save question keeps the entry.
        Edit(*pApp);
        MessageBoxTest::QueueAnswer(IDCANCEL);
        pApp->OnCommand(ID_FILE_MRU_FILE1 + 2);
        QCOMPARE(pApp->Session().RecentFiles().Files().size(), 5);
    }

    void droppedFileIsOpened() {
        const QString file = F().CopyFixture(QStringLiteral("rich.hlx"), QStringLiteral("gezogen.hlx"));
        auto pApp = F().Start();
        QWidget* pTarget = app_target(*pApp);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        const QPoint at(pTarget->width() / 2, pTarget->height() / 2);
        // A drag is played through by hand: the form must accept the enter event before the drop
        // is sent. sendEvent() returns only after the event is handled, so events and data may
        // live on the stack.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pTarget, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pTarget, &drop);
        QVERIFY(drop.isAccepted());
        // Waits with the event loop running, so the file may also be opened after the drop event
        // has returned.
        QTRY_COMPARE(Title(*pApp), QStringLiteral("Horalux - gezogen.hlx"));
        QCOMPARE(pApp->Document().m_nHours[0], 8);
    }

  private:
    // Stands outside the private slots, because QTest would run a slot without arguments as a
    // test.
    static QWidget* app_target(const CHoraluxApp& app) { return app.View()->Form(); }
};

// Creates the QApplication that the widgets need and runs the private slots. The moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestShellFiles)
#include "tst_shellfiles.moc"
