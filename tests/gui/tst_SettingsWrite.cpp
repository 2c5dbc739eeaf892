// Settings that cannot be written, met at a dialog's OK: the user is told at
// once, the dialog stays open with what was entered and nothing of it takes
// effect; once the file can be written, the same OK keeps it. The settings
// file lies below a regular file, so no one can write it (the tests may run
// as root, whom permissions do not stop).
#include "app/HoraluxApp.h"
#include "arbzgview/ArbzgGrenzenDlg.h"
#include "arbzgview/ArbzgIds.h"
#include "calendar/MonthCalendar.h"
#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"
#include "platform/Dialog.h"
#include "platform/Settings.h"
#include "shell/CommandBar.h"
#include "shell/MainFrame.h"
#include "support/AppFixture.h"
#include "support/UserInput.h"
#include "worktimeview/ArbeitszeitenDlg.h"
#include "worktimeview/SchichtzeitenDlg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

using Opener = std::function<void(CHoraluxApp&)>;
using Change = std::function<void(CDialog&)>;

// The window active, so that keys reach its focus widget.
void Activate(QWidget& window) {
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Replaces a field's text as a user does: a click into it, all selected, typed.
void Retype(QWidget* pField, const QString& text) {
    ClickInWindow(pField);
    QTest::keyClick(pField->window()->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), text);
}

const Opener kOpenStates = [](CHoraluxApp& app) { ChooseFromFileMenu(app, Qt::Key_W); };
const Change kChooseBavaria = [](CDialog& d) {
    auto* pList = d.findChild<QListWidget*>();
    QVERIFY(pList);
    ClickInWindow(pList->viewport(), pList->visualItemRect(pList->item(1)).center()); // Bayern
};

const Opener kOpenLimits = [](CHoraluxApp& app) {
    auto* pButton = app.MainFrame()->CommandBar()->findChild<QToolButton*>(QStringLiteral("ArbzgButton"));
    QVERIFY(pButton);
    QVERIFY(ChooseFromButtonMenu(pButton, app.MainFrame()->CommandBar()->Action(ID_ARBZG_GRENZEN)));
};
const Change kLongerDays = [](CDialog& d) {
    Retype(d.GetDlgItem(CArbzgGrenzenDlg::kDay), QStringLiteral("10:30"));
};

const Opener kOpenTimes = [](CHoraluxApp& app) {
    Activate(*app.MainFrame());
    QTest::keyClick(app.MainFrame()->windowHandle(), Qt::Key_R, Qt::ControlModifier);
};
// "Schichtzeiten..." opened from the times dialog: its own OK keeps the list.
const Change kIntoShiftTimes = [](CDialog& d) { ClickInWindow(d.GetDlgItem(CArbeitszeitenDlg::kShiftTimes)); };
const Change kNightShift = [](CDialog& s) {
    Retype(s.GetDlgItem(CSchichtzeitenDlg::kShift), QStringLiteral("Nacht"));
    Retype(s.GetDlgItem(CSchichtzeitenDlg::kBegin), QStringLiteral("22"));
    Retype(s.GetDlgItem(CSchichtzeitenDlg::kEnd), QStringLiteral("6"));
    ClickInWindow(s.GetDlgItem(CSchichtzeitenDlg::kSave));
};

QString StoredValue(const QString& strFile, const QString& strKey) {
    return QSettings(strFile, QSettings::IniFormat).value(strKey).toString();
}

QString ValueInUse(const QString& strKey) {
    return CSettingsStore::Instance().Raw().value(strKey).toString();
}

} // namespace

class TestSettingsWrite : public QObject {
    Q_OBJECT
  private slots:
    void okTellsAtOnceAndKeepsTheDialogOpen_data() {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<Change>("into");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("retry");
        // The shift times are a dialog within the times dialog: what its OK
        // kept stays kept when the times dialog is then cancelled.
        const struct {
            const char* pszName;
            Opener open;
            Change into;
            Change change;
            const char* pszKey;
            const char* pszStored;
        } kDialogs[] = {
            {"state", kOpenStates, {}, kChooseBavaria, "Holidays/State", "BY"},
            {"limits", kOpenLimits, {}, kLongerDays, "WorkingHoursAct/MaxDayMinutes", "630"},
            {"shift times", kOpenTimes, kIntoShiftTimes, kNightShift, "WorkTimes/Shifts/1/Name", "Nacht"},
        };
        for (const auto& dialog : kDialogs)
            for (const bool bRetry : {true, false})
                QTest::addRow("%s, %s", dialog.pszName, bRetry ? "written on a second OK" : "then cancelled")
                    << dialog.open << dialog.into << dialog.change << QString::fromLatin1(dialog.pszKey)
                    << QString::fromUtf8(dialog.pszStored) << bRetry;
    }
    void okTellsAtOnceAndKeepsTheDialogOpen() {
        QFETCH(Opener, open);
        QFETCH(Change, into);
        QFETCH(Change, change);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(bool, retry);
        CAppFixture fixture;
        CHoraluxDoc doc;
        doc.OnNewDocument();
        const CDateTime first{2026, 3, 1};
        doc.m_strLongDate = LongDateText(first);
        BuildDayLabels(first, DateWeekdayText(first), doc.m_strDayLabel);
        const QString strMonth = fixture.Path(QStringLiteral("2026-03.hlx"));
        QVERIFY(SaveDocumentFile(strMonth.toStdString(), doc).ok);
        const QString strBlocker = fixture.Path(QStringLiteral("gesperrt"));
        QFile blocker(strBlocker);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString strSettings = fixture.Path(QStringLiteral("gesperrt/settings.ini"));
        CSettingsStore::ResetForTesting(strSettings);
        std::unique_ptr<CHoraluxApp> pApp = fixture.Start({strMonth});
        const QString before = ValueInUse(key);
        QVERIFY(before != stored);

        bool bShown = false;
        const auto test = [&](CDialog& d) {
            bShown = true;
            Activate(d);
            change(d);
            MessageBoxTest::Clear();
            ClickInWindow(d.GetDlgItem(IDOK));
            QCOMPARE(MessageBoxTest::Shown().size(), size_t(1));
            QCOMPARE(MessageBoxTest::Shown().front().strText,
                     QStringLiteral("Die Einstellungen konnten nicht in %1 gespeichert werden.\nIhre Eingaben "
                                    "stehen noch im Fenster: versuchen Sie es erneut oder brechen Sie ab.")
                         .arg(QDir::toNativeSeparators(strSettings)));
            QVERIFY(d.isVisible());
            QCOMPARE(ValueInUse(key), before);
            if (retry) {
                QVERIFY(QFile::remove(strBlocker));
                ClickInWindow(d.GetDlgItem(IDOK));
                QVERIFY(!d.isVisible());
                QCOMPARE(MessageBoxTest::Shown().size(), size_t(1));
            } else {
                ClickInWindow(d.GetDlgItem(IDCANCEL));
                QVERIFY(!d.isVisible());
            }
        };
        if (into) {
            CDialog::QueueTestHandler([&](CDialog& outer) {
                Activate(outer);
                CDialog::QueueTestHandler(test);
                into(outer);
                // Cancelled after the dialog within it has ended either way.
                ClickInWindow(outer.GetDlgItem(IDCANCEL));
                QVERIFY(!outer.isVisible());
            });
        } else {
            CDialog::QueueTestHandler(test);
        }
        open(*pApp);
        QVERIFY(bShown);
        if (retry) {
            // Written at OK, not first at the program's end.
            QCOMPARE(StoredValue(strSettings, key), stored);
            QCOMPARE(ValueInUse(key), stored);
        } else {
            QCOMPARE(ValueInUse(key), before);
            QVERIFY(!QFile::exists(strSettings));
        }
        QCOMPARE(CDialog::UnansweredModalCount(), 0);
    }
};

QTEST_MAIN(TestSettingsWrite)
#include "tst_SettingsWrite.moc"
