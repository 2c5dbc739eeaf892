// "Dienstplan importieren..." in the program: chosen from "Datei" by its
// letter, the file answered in the file dialog, the preview's "Übernehmen"
// clicked; the month counts as changed, one "Rückgängig" from "Datei" takes
// the import back, and a mapping changed in the preview is kept in the settings.
#include "app/HoraluxApp.h"
#include "calendar/MonthCalendar.h"
#include "document/DocumentFile.h"
#include "document/Globals.h"
#include "document/HoraluxDoc.h"
#include "monthtools/MonthToolsIds.h"
#include "platform/Dialog.h"
#include "platform/FileDialogs.h"
#include "rosterview/RosterIds.h"
#include "rosterview/RosterMapDlg.h"
#include "rosterview/RosterPreviewDlg.h"
#include "rosterview/RosterSettings.h"
#include "shell/CommandBar.h"
#include "shell/MainFrame.h"
#include "support/AppFixture.h"
#include "view/DayRows.h"
#include "view/HoraluxView.h"

#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTest>

namespace {

// Saves October 2026 as a month file, so that the program opens it from its command line and
// starts with a month that counts as unchanged. A failed write ends the run through qFatal,
// because QVERIFY returns without a value and cannot be used in a function that returns a path.
QString WriteOctober(CAppFixture& f) {
    CHoraluxDoc doc;
    doc.OnNewDocument();
    const CDateTime first{2026, 10, 1};
    doc.m_strLongDate = LongDateText(first);
    DayLabels labels;
    BuildDayLabels(first, DateWeekdayText(first), labels);
    doc.m_strDayLabel = labels;
    // The shift array counts from 0, so index 4 is the 5th, the one day filled before the import.
    doc.m_strShift[4] = "Krank";
    doc.m_nTargetHours = 160;
    const QString path = f.Path(QStringLiteral("2026-10.hlx"));
    if (!SaveDocumentFile(path.toStdString(), doc).ok)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QString WriteRoster(CAppFixture& f) {
    const QString path = f.Path(QStringLiteral("dienstplan.ics"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    // The weekly event falls on 5, 12, 19 and 26 October, and EXDATE takes the 19th out again. The
    // 5th meets the day already filled with "Krank", which leaves the 12th and 26th to be written.
    // "Schulung" is an all-day event on the 7th and has no times.
    file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Portal//DE\r\n"
               "BEGIN:VEVENT\r\nUID:w@portal\r\nDTSTART;TZID=Europe/Berlin:20261005T060000\r\n"
               "DTEND;TZID=Europe/Berlin:20261005T140000\r\nSUMMARY:F\r\nRRULE:FREQ=WEEKLY;COUNT=4\r\n"
               "EXDATE;TZID=Europe/Berlin:20261019T060000\r\nEND:VEVENT\r\n"
               "BEGIN:VEVENT\r\nUID:s@portal\r\nDTSTART;VALUE=DATE:20261007\r\nSUMMARY:Schulung\r\nEND:VEVENT\r\n"
               "END:VCALENDAR\r\n");
    return path;
}

// Calls the view's timer handler directly, so the tests need not wait for real timer events before
// they read the form.
void Reveal(CHoraluxApp& app) {
    while (g_strRevealDone != "NO" && g_nRevealTicks < 10)
        app.View()->OnTimer(2);
}

QString Shift(CHoraluxApp& app, int nDay) {
    return qobject_cast<QComboBox*>(app.View()->GetDlgItem(DayRow(nDay).nShift))->currentText();
}

void Click(CDialog& d, int nId) {
    QTest::mouseClick(d.Item<QAbstractButton>(nId), Qt::LeftButton);
}

} // namespace

// Each test starts the program on its own fixture. Answers for dialogs are queued before the menu
// command is chosen, since the command runs the dialogs before it returns.
class TestRosterCommand : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<CAppFixture> m_pFixture;
    CAppFixture& F() { return *m_pFixture; }

  private slots:
    void init() { m_pFixture = std::make_unique<CAppFixture>(); }
    // The queued handlers and file answers are static and outlive the fixture. One left over would
    // answer a dialog of the next test, and could hold references to locals that are gone.
    void cleanup() {
        CDialog::ClearTestHandlers();
        FileDialogTest::Clear();
        m_pFixture.reset();
    }

    // The rota's button offers the import in its menu, after its own command.
    void barMenuOffersTheImport() {
        auto pApp = F().Start();
        auto* pButton = pApp->MainFrame()->CommandBar()->findChild<QToolButton*>(QStringLiteral("SchichtfolgeButton"));
        QVERIFY(pButton && pButton->menu());
        const QList<QAction*> actions = pButton->menu()->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(0), pApp->MainFrame()->CommandBar()->Action(ID_SCHICHTFOLGE));
        QCOMPARE(actions.at(1)->text(), QStringLiteral("Dienstplan i&mportieren..."));
        // The import is reached only through the menu; a plain click on the button still runs its
        // own command.
        QCOMPARE(pButton->defaultAction(), pApp->MainFrame()->CommandBar()->Action(ID_SCHICHTFOLGE));
    }

    void importFromTheMenuAndUndoFromTheMenu() {
        const QString month = WriteOctober(F());
        const QString roster = WriteRoster(F());
        auto pApp = F().Start({month});
        Reveal(*pApp);
        FileDialogTest::QueueAnswer(roster);
        bool bPreview = false;
        CDialog::QueueTestHandler([&](CDialog& d) {
            bPreview = true;
            Click(d, IDOK);
        });
        ChooseFromFileMenu(*pApp, Qt::Key_M);
        QVERIFY(bPreview);
        QCOMPARE(FileDialogTest::Shown().size(), size_t(1));
        // The title "F" arrives as "Frühschicht" through the mapping, while "Schulung" on the 7th
        // is taken over as it stands.
        QCOMPARE(Shift(*pApp, 12), QStringLiteral("Frühschicht"));
        QCOMPARE(Shift(*pApp, 26), QStringLiteral("Frühschicht"));
        QVERIFY(Shift(*pApp, 19).trimmed().isEmpty());
        QCOMPARE(Shift(*pApp, 7), QStringLiteral("Schulung"));
        QCOMPARE(Shift(*pApp, 5), QStringLiteral("Krank"));
        // Index 11 is the 12th. Its shift from 06:00 to 14:00 spans 8 hours and is entered as
        // 7:30, or 450 minutes.
        QCOMPARE(pApp->Document().m_nHours[11] * 60 + pApp->Document().m_nMinutes[11], 7 * 60 + 30);
        QVERIFY(pApp->Document().IsModified());

        ChooseFromFileMenu(*pApp, Qt::Key_R);
        // A single undo must empty all three imported days, not just the last one written.
        for (int nDay : {7, 12, 26})
            QVERIFY2(Shift(*pApp, nDay).trimmed().isEmpty(), qPrintable(Shift(*pApp, nDay)));
        QCOMPARE(pApp->Document().m_nHours[11], 0);
        QVERIFY(pApp->Document().m_times.IsEmpty());
        QCOMPARE(Shift(*pApp, 5), QStringLiteral("Krank"));
    }

    void mappingChangedInThePreviewIsKept() {
        const QString month = WriteOctober(F());
        const QString roster = WriteRoster(F());
        auto pApp = F().Start({month});
        Reveal(*pApp);
        FileDialogTest::QueueAnswer(roster);
        CDialog::QueueTestHandler([](CDialog& d) {
            // Queued from inside the preview's handler, so it answers the mapping dialog that the
            // click on kMapping opens. That dialog is finished before the preview's own OK is
            // clicked.
            CDialog::QueueTestHandler([](CDialog& map) {
                auto* pText = map.Item<QPlainTextEdit>(CRosterMapDlg::kText);
                pText->setFocus();
                // The cursor goes to the end of the text first, so the new pair follows the
                // existing mappings.
                QTest::keyClick(pText, Qt::Key_End, Qt::ControlModifier);
                QTest::keyClicks(pText, QStringLiteral("Schulung=Fortbildung"));
                Click(map, IDOK);
            });
            Click(d, CRosterPreviewDlg::kMapping);
            Click(d, IDOK);
        });
        ChooseFromFileMenu(*pApp, Qt::Key_M);
        QCOMPARE(Shift(*pApp, 7), QStringLiteral("Fortbildung"));
        // The typed pair has no line break after it, but the stored setting ends with one.
        QVERIFY(kRosterMapping.Get().endsWith(QStringLiteral("Schulung=Fortbildung\n")));
    }
};

QTEST_MAIN(TestRosterCommand)
#include "tst_RosterCommand.moc"
