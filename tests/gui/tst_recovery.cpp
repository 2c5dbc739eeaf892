// The recovery copy: written while the month holds unsaved changes, gone after
// a save or a normal end, and offered after a run that ended abnormally.
#include "session/DocumentSession.h"
#include "app/HoraluxApp.h"
#include "shell/CommandBar.h"
#include "commands/CommandIds.h"
#include "shell/MainFrame.h"
#include "session/Recovery.h"
#include "document/DocumentFile.h"
#include "document/Globals.h"
#include "document/HoraluxDoc.h"
#include "platform/FileDialogs.h"
#include "support/AppFixture.h"
#include "support/TestSupport.h"
#include "view/HoraluxView.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTest>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
CHoraluxDoc EditedMonth() {
    CHoraluxDoc doc;
    doc.OnNewDocument();
    doc.m_nHours[0] = 7;
    doc.m_strDayNote[2] = "Spätdienst übernommen";
    doc.m_strPathName = "/daten/Januar.hlx";
    doc.m_strTitle = "Januar.hlx";
    doc.m_strSavedMarker = "OK";
    doc.SetModifiedFlag(true);
    return doc;
}

// A run in a child process that writes its copy and then dies without ending
// normally, as a crash would.
void CrashAfterAutosave(const QString& folder, const CHoraluxDoc& doc) {
    const pid_t child = ::fork();
    if (child == 0) {
        CRecovery recovery(folder);
        const bool bOk = recovery.Begin() && recovery.Autosave(doc);
        ::_exit(bOk ? 0 : 1);
    }
    int nStatus = 0;
    QVERIFY(child > 0);
    QCOMPARE(::waitpid(child, &nStatus, 0), child);
    QVERIFY(WIFEXITED(nStatus));
    QCOMPARE(WEXITSTATUS(nStatus), 0);
}

unsigned ModeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0xFFFFu;
}

int FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files).size();
}

QString RestoreQuestionStart() {
    return QStringLiteral("Horalux wurde beim letzten Mal nicht ordnungsgemäß beendet.");
}
} // namespace

class TestRecovery : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<CAppFixture> m_pFixture;
    CAppFixture& F() { return *m_pFixture; }

  private slots:
    void init() { m_pFixture = std::make_unique<CAppFixture>(); }
    void cleanup() { m_pFixture.reset(); }

    void copyLeavesTheMonthAlone() {
        CRecovery recovery(F().RecoveryFolder());
        QVERIFY(recovery.Begin());
        CHoraluxDoc doc = EditedMonth();
        doc.m_strSavedMarker.clear(); // never stored
        QVERIFY(recovery.Autosave(doc));
        QVERIFY(recovery.HasAutosave());
        QVERIFY(doc.m_strSavedMarker.empty());
        QVERIFY(doc.IsModified());
        QCOMPARE(doc.m_strPathName, std::string("/daten/Januar.hlx"));

        CHoraluxDoc copy;
        QVERIFY(LoadDocumentFile(recovery.AutosavePath().toStdString(), copy).ok);
        QCOMPARE(copy.m_nHours[0], 7);
        QCOMPARE(copy.m_strDayNote[2], doc.m_strDayNote[2]);

        recovery.End();
        QCOMPARE(FilesIn(F().RecoveryFolder()), 0);
    }

    void aRunningProgramsCopyIsNotOffered() {
        CRecovery running(F().RecoveryFolder());
        QVERIFY(running.Begin());
        QVERIFY(running.Autosave(EditedMonth()));
        CRecovery other(F().RecoveryFolder());
        QVERIFY(other.Begin());
        QVERIFY(!other.FindLeftOver());
        QVERIFY(running.HasAutosave());
    }

    void copyOfACrashedRunIsRestored() {
        CrashAfterAutosave(F().RecoveryFolder(), EditedMonth());
        CRecovery recovery(F().RecoveryFolder());
        QVERIFY(recovery.Begin());
        const auto leftOver = recovery.FindLeftOver();
        QVERIFY(leftOver);
        QCOMPARE(leftOver->strTitle, QStringLiteral("Januar.hlx"));
        QCOMPARE(leftOver->strPathName, QStringLiteral("/daten/Januar.hlx"));

        CHoraluxDoc doc;
        doc.OnNewDocument();
        QVERIFY(recovery.Restore(*leftOver, doc));
        QCOMPARE(doc.m_nHours[0], 7);
        QCOMPARE(doc.m_strDayNote[2], std::string("Spätdienst übernommen"));
        QCOMPARE(doc.m_strTitle, std::string("Januar.hlx"));
        QCOMPARE(doc.m_strPathName, std::string("/daten/Januar.hlx"));
        QCOMPARE(doc.m_strSavedMarker, std::string("OK"));
        QVERIFY(doc.IsModified());
        // The old copy is gone, this run's own stands in for it.
        QVERIFY(!QFile::exists(leftOver->strAutosave));
        QVERIFY(recovery.HasAutosave());
        QVERIFY(!recovery.FindLeftOver());
    }


    // A copy is a run's only by its name: "autosave-", digits (of any
    // script), a dash, digits, ".hlx".
    void onlyCopiesNamedByARunAreOffered_data() {
        QTest::addColumn<QString>("run");
        QTest::addColumn<bool>("offered");
        QTest::newRow("pid and time") << "12-34" << true;
        QTest::newRow("Arabic-Indic digits") << "\u0661\u0662-\u0663\u0664" << true;
        QTest::newRow("no dash") << "1234" << false;
        QTest::newRow("two dashes") << "12-34-5" << false;
        QTest::newRow("nothing before the dash") << "-34" << false;
        QTest::newRow("nothing after the dash") << "12-" << false;
        QTest::newRow("a letter") << "1a-2" << false;
        QTest::newRow("a line break") << "12-34\n" << false;
    }
    void onlyCopiesNamedByARunAreOffered() {
        QFETCH(QString, run);
        QFETCH(bool, offered);
        CrashAfterAutosave(F().RecoveryFolder(), EditedMonth());
        QDir folder(F().RecoveryFolder());
        const QStringList copies = folder.entryList({QStringLiteral("autosave-*.hlx")}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        const QString strRun = copies[0].mid(9).chopped(4);
        for (const char* pszSuffix : {".hlx", ".ini"})
            QVERIFY(folder.rename(QStringLiteral("autosave-") + strRun + QLatin1String(pszSuffix),
                                  QStringLiteral("autosave-") + run + QLatin1String(pszSuffix)));
        CRecovery recovery(F().RecoveryFolder());
        QVERIFY(recovery.Begin());
        const auto leftOver = recovery.FindLeftOver();
        QCOMPARE(bool(leftOver), offered);
        if (offered) {
            QCOMPARE(leftOver->strTitle, QStringLiteral("Januar.hlx"));
            QCOMPARE(QFileInfo(leftOver->strAutosave).fileName(), QStringLiteral("autosave-") + run + ".hlx");
        }
    }

    // Started with month X, month Y restored: X's lock goes, Y is locked and
    // saving Y asks nothing about changes on disk.
    void restoredMonthTakesOverTheGuard() {
        const QString x = F().Path(QStringLiteral("x.hlx"));
        const QString y = F().Path(QStringLiteral("y.hlx"));
        CHoraluxDoc month;
        month.OnNewDocument();
        QVERIFY(SaveDocumentFile(x.toStdString(), month).ok);
        month.m_nHours[1] = 3;
        QVERIFY(SaveDocumentFile(y.toStdString(), month).ok);
        CHoraluxDoc edited = EditedMonth();
        edited.m_strPathName = y.toStdString();
        edited.m_strTitle = "y.hlx";
        CrashAfterAutosave(F().RecoveryFolder(), edited);
        const auto lockOf = [](const QString& path) {
            return QFileInfo(path).absolutePath() + QStringLiteral("/.~lock.") + QFileInfo(path).fileName() +
                   QLatin1Char('#');
        };

        MessageBoxTest::QueueAnswer(IDYES);
        auto pApp = F().Start({x});
        QCOMPARE(pApp->Document().m_strPathName, y.toStdString());
        QVERIFY(!QFile::exists(lockOf(x)));
        QVERIFY(QFile::exists(lockOf(y)));

        MessageBoxTest::Clear();
        pApp->MainFrame()->CommandBar()->Action(ID_FILE_SAVE)->trigger();
        QCOMPARE(MessageBoxCount(), 0);
        QVERIFY(!pApp->Document().IsModified());
        CHoraluxDoc saved;
        QVERIFY(LoadDocumentFile(y.toStdString(), saved).ok);
        QCOMPARE(saved.m_nHours[0], 7);
        pApp->ExitInstance();
        QVERIFY(!QFile::exists(lockOf(y)));
    }

    // A copy whose times block is damaged: the question says so before the
    // answer, and the copy stays, byte for byte, until the month is saved.
    void aCopyWithDamagedTimesIsNamedAndKeptUntilSaved() {
        CHoraluxDoc edited = EditedMonth();
        edited.m_strPathName = F().Path(QStringLiteral("Januar.hlx")).toStdString();
        edited.m_times.days[0].periods[0] = {360, 840};
        CrashAfterAutosave(F().RecoveryFolder(), edited);
        QString copy;
        for (const QString& name : QDir(F().RecoveryFolder()).entryList({QStringLiteral("*.hlx")}, QDir::Files))
            copy = F().RecoveryFolder() + QLatin1Char('/') + name;
        QVERIFY(!copy.isEmpty());
        QByteArray bytes;
        {
            QFile file(copy);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.resize(file.size() - 3)); // the times block cut short
            bytes = file.readAll();
        }
        MessageBoxTest::QueueAnswer(IDYES);
        auto pApp = F().Start();
        CShownMessageBox offer;
        for (const CShownMessageBox& shown : MessageBoxTest::Shown())
            if (shown.strText.startsWith(RestoreQuestionStart()))
                offer = shown;
        QVERIFY(offer.strText.endsWith(
            QStringLiteral("\n\nDie Arbeitszeiten in der wiederhergestellten Kopie sind beschädigt.")));
        QCOMPARE(pApp->Document().m_nHours[0], 7);
        QVERIFY(pApp->Document().m_bTimesDamaged);
        const auto readCopy = [&] {
            QFile file(copy);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QCOMPARE(readCopy(), bytes);
        // Saved (its damaged times dropped on purpose): the copy goes.
        MessageBoxTest::Clear();
        MessageBoxTest::QueueAnswer(IDYES);
        pApp->MainFrame()->CommandBar()->Action(ID_FILE_SAVE)->trigger();
        QVERIFY(!pApp->Document().IsModified());
        QVERIFY(!QFile::exists(copy));
        pApp->ExitInstance();
        QCOMPARE(FilesIn(F().RecoveryFolder()), 0);
    }

    void startOffersTheCopy_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("restore") << int(IDYES);
        QTest::newRow("discard") << int(IDNO);
    }
    void startOffersTheCopy() {
        QFETCH(int, answer);
        CrashAfterAutosave(F().RecoveryFolder(), EditedMonth());
        MessageBoxTest::QueueAnswer(answer);
        {
            auto pApp = F().Start();
            CShownMessageBox offer;
            for (const CShownMessageBox& shown : MessageBoxTest::Shown()) {
                if (shown.strText.startsWith(RestoreQuestionStart()))
                    offer = shown;
            }
            QVERIFY(offer.strText.startsWith(RestoreQuestionStart()));
            QVERIFY(offer.strText.contains(QStringLiteral("\"Januar.hlx\"")));
            QCOMPARE(offer.nType, unsigned(MB_YESNO | MB_ICONQUESTION));
            if (answer == IDYES) {
                QCOMPARE(pApp->Document().m_nHours[0], 7);
                QVERIFY(pApp->Document().IsModified());
                QCOMPARE(pApp->MainFrame()->windowTitle(), QStringLiteral("Horalux - Januar.hlx"));
                QCOMPARE(pApp->View()->GetDlgItemText(1004), QStringLiteral("7"));
            } else {
                QCOMPARE(pApp->Document().m_nHours[0], 0);
                QVERIFY(!pApp->Document().IsModified());
            }
            // The restored month goes through the save question like any other.
            MessageBoxTest::QueueAnswer(IDNO);
            QVERIFY(pApp->MainFrame()->close());
            pApp->ExitInstance();
        }
        // Either way nothing is offered a second time, and a normal end leaves no files.
        MessageBoxTest::Clear();
        auto pApp = F().Start();
        for (const CShownMessageBox& shown : MessageBoxTest::Shown())
            QVERIFY(!shown.strText.startsWith(RestoreQuestionStart()));
        pApp->ExitInstance();
        QCOMPARE(FilesIn(F().RecoveryFolder()), 0);
    }

    // The copies hold hours, sick days and notes: the folder and every copy
    // are the owner's alone, whatever the umask, and a folder found open is narrowed.
    void copiesArePrivateWhateverTheUmask_data() {
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("foundFolder"); // -1: the run creates it
        QTest::newRow("umask 022") << 022 << -1;
        QTest::newRow("umask 000") << 0 << -1;
        QTest::newRow("umask 077") << 077 << -1;
        QTest::newRow("folder found open to all") << 022 << 0777;
        QTest::newRow("folder found readable to the group") << 022 << 0750;
    }
    void copiesArePrivateWhateverTheUmask() {
        QFETCH(int, umask);
        QFETCH(int, foundFolder);
        const QString folder = F().RecoveryFolder();
        const QString oldCopy = folder + QStringLiteral("/autosave-1-2.hlx");
        if (foundFolder >= 0) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode_t(foundFolder)) == 0);
            QFile file(oldCopy);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            QVERIFY(::chmod(QFile::encodeName(oldCopy).constData(), 0644) == 0);
        }
        const mode_t oldUmask = ::umask(mode_t(umask));
        CRecovery recovery(folder);
        const bool bBegun = recovery.Begin();
        const bool bSaved = recovery.Autosave(EditedMonth());
        const bool bSavedAgain = recovery.Autosave(EditedMonth());
        ::umask(oldUmask);
        QVERIFY(bBegun);
        QVERIFY(bSaved);
        QVERIFY(bSavedAgain);

        QCOMPARE(ModeOf(folder), 0700u);
        QCOMPARE(ModeOf(recovery.AutosavePath()), 0600u);
        const QStringList infos = QDir(folder).entryList({QStringLiteral("autosave-*.ini")}, QDir::Files);
        QCOMPARE(infos.size(), 1);
        QCOMPARE(ModeOf(QDir(folder).filePath(infos.front())), 0600u);
        if (foundFolder >= 0)
            QCOMPARE(ModeOf(oldCopy), 0600u);
    }

    // A month that had never been stored is restored with the vacation account
    // it had. Restoring is no new month: no hand-over question takes the
    // dialog's start-up values over it, whatever it would be answered, and a
    // mouse move over the form does not copy them into it either.
    void restoredMonthKeepsItsVacationAccount_data() {
        QTest::addColumn<int>("handoverAnswer");
        QTest::newRow("Ja at hand") << int(IDYES);
        QTest::newRow("Nein at hand") << int(IDNO);
    }
    void restoredMonthKeepsItsVacationAccount() {
        QFETCH(int, handoverAnswer);
        CHoraluxDoc month = EditedMonth();
        month.m_strSavedMarker.clear();
        month.m_strPathName.clear();
        month.m_strTitle = "Unbenannt";
        const std::array<std::string, 14> account = {"30", "2", "", "3.5", "", "", "",
                                                     "",   "",  "", "",    "", "", "24.5"};
        month.m_strVacation = account;
        CrashAfterAutosave(F().RecoveryFolder(), month);

        MessageBoxTest::QueueAnswer(IDYES);          // restore
        MessageBoxTest::QueueAnswer(handoverAnswer); // a hand-over question, should one come
        auto pApp = F().Start();
        QCOMPARE(pApp->Document().m_nHours[0], 7);
        QVERIFY(pApp->Document().m_strSavedMarker.empty());
        for (const CShownMessageBox& shown : MessageBoxTest::Shown())
            QVERIFY2(!shown.strCaption.startsWith(QStringLiteral("Daten Urlaub")), qPrintable(shown.strText));
        QCOMPARE(pApp->Document().m_strVacation, account);
        QCOMPARE(pApp->View()->m_strVacationCopy[0], QStringLiteral("30"));
        QCOMPARE(pApp->View()->m_strVacationCopy[13], QStringLiteral("24.5"));

        // A field changed behind the handlers' back shows the move reached the
        // form: the move reads the form into the view's copies.
        CHoraluxView* pView = pApp->View();
        while (g_strRevealDone != "NO" && g_nRevealTicks < 10)
            pView->OnTimer(2); // the form as three seconds after start-up show it
        auto* pHours = qobject_cast<QLineEdit*>(pView->GetDlgItem(1019));
        {
            const QSignalBlocker quiet(pHours);
            pHours->setText(QStringLiteral("5"));
        }
        QWidget* pForm = pView->Form();
        QWidget* pWindow = pForm->window();
        // Over a button first, which keeps its moves, so the move onto the form
        // is a move even where the mouse stood there before.
        QWidget* pButton = pView->GetDlgItem(1238);
        QTest::mouseMove(pWindow->windowHandle(), pButton->mapTo(pWindow, pButton->rect().center()));
        QCOMPARE(pView->m_nHours[9], 0);
        QTest::mouseMove(pWindow->windowHandle(), pForm->mapTo(pWindow, QPoint(4, pForm->height() / 2)));
        QCOMPARE(pView->m_nHours[9], 5);
        QCOMPARE(pApp->Document().m_strVacation, account);

        MessageBoxTest::Clear();
        MessageBoxTest::QueueAnswer(IDNO); // the save question
        QVERIFY(pApp->MainFrame()->close());
        pApp->ExitInstance();
    }

    // A link planted at the folder's place (another user's doing in a shared
    // home, or a mistake) is never followed: the linked folder keeps its
    // permissions and gets no copies, and the user is told once that copies
    // are off, with the folder named.
    void linkAtTheFoldersPlaceIsNotFollowed() {
        const QString elsewhere = F().Path(QStringLiteral("anderswo"));
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(::chmod(QFile::encodeName(elsewhere).constData(), 0755) == 0);
        QVERIFY(QFile::link(elsewhere, F().RecoveryFolder()));

        auto pApp = F().Start();
        const QString told =
            QStringLiteral("Der Ordner %1 kann nicht sicher für automatische Sicherungskopien "
                           "verwendet werden.\n\nUngespeicherte Änderungen werden in dieser "
                           "Sitzung nicht automatisch gesichert.")
                .arg(F().RecoveryFolder());
        QCOMPARE(CountMessageBoxes(told), 1);
        QCOMPARE(MessageBoxTest::Shown().size(), size_t(1));
        QCOMPARE(FindMessageBox(told).nType, unsigned(MB_OK | MB_ICONEXCLAMATION));

        Edit(*pApp);
        pApp->Session().OnAutosave();
        pApp->Session().OnAutosave();
        QVERIFY(!pApp->Session().Recovery().HasAutosave());
        QCOMPARE(ModeOf(elsewhere), 0755u);
        QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        QCOMPARE(MessageBoxTest::Shown().size(), size_t(1)); // told once only
        MessageBoxTest::QueueAnswer(IDNO);
        QVERIFY(pApp->MainFrame()->close());
        pApp->ExitInstance();
    }

    // Links at a copy's or its info file's name are replaced by the copy, not
    // written through: the file they point to stays as it was.
    void linksAtTheCopiesNamesAreNotFollowed() {
        CRecovery recovery(F().RecoveryFolder());
        QVERIFY(recovery.Begin());
        const QString victim = F().Path(QStringLiteral("wichtig.txt"));
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("bleibt");
        file.close();
        QVERIFY(::chmod(QFile::encodeName(victim).constData(), 0644) == 0);
        const QString info = recovery.AutosavePath().chopped(4) + QStringLiteral(".ini");
        QVERIFY(QFile::link(victim, recovery.AutosavePath()));
        QVERIFY(QFile::link(victim, info));

        QVERIFY(recovery.Autosave(EditedMonth()));
        QFile check(victim);
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), QByteArray("bleibt"));
        QCOMPARE(ModeOf(victim), 0644u);
        for (const QString& path : {recovery.AutosavePath(), info}) {
            QVERIFY2(!QFileInfo(path).isSymLink(), qPrintable(path));
            QCOMPARE(ModeOf(path), 0600u);
        }
        CHoraluxDoc copy;
        QVERIFY(LoadDocumentFile(recovery.AutosavePath().toStdString(), copy).ok);
        QCOMPARE(copy.m_nHours[0], 7);
        recovery.End();
    }

    // ~/.local and ~/.local/state made for the copies are private too.
    void missingParentsArePrivateWhateverTheUmask() {
        const QString base = F().Path(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(base));
        const QString folder = base + QStringLiteral("/.local/state/horalux");
        const mode_t oldUmask = ::umask(0);
        CRecovery recovery(folder);
        const bool bBegun = recovery.Begin();
        ::umask(oldUmask);
        QVERIFY(bBegun);
        QCOMPARE(ModeOf(base + QStringLiteral("/.local")), 0700u);
        QCOMPARE(ModeOf(base + QStringLiteral("/.local/state")), 0700u);
        QCOMPARE(ModeOf(folder), 0700u);
        recovery.End();
    }

    void copyFollowsTheChanges() {
        auto pApp = F().Start();
        QVERIFY(pApp->Session().AutosaveTimer().isActive());
        QCOMPARE(pApp->Session().AutosaveTimer().interval(), 5 * 60 * 1000);

        pApp->Session().OnAutosave(); // nothing to keep yet
        QVERIFY(!pApp->Session().Recovery().HasAutosave());
        pApp->Document().m_nHours[0] = 7;
        pApp->Document().SetModifiedFlag(true);
        pApp->Session().OnAutosave();
        QVERIFY(pApp->Session().Recovery().HasAutosave());

        // A save makes the copy unnecessary.
        FileDialogTest::QueueAnswer(F().Path(QStringLiteral("gesichert.hlx")));
        pApp->Session().OnFileSave();
        QVERIFY(!pApp->Document().IsModified());
        QVERIFY(!pApp->Session().Recovery().HasAutosave());

        // So does discarding the changes for a new month.
        pApp->Document().SetModifiedFlag(true);
        pApp->Session().OnAutosave();
        QVERIFY(pApp->Session().Recovery().HasAutosave());
        MessageBoxTest::QueueAnswer(IDNO);
        pApp->Session().OnFileNew();
        QVERIFY(!pApp->Session().Recovery().HasAutosave());
    }
};

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
