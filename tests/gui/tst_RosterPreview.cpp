// "Dienstplan importieren": a roster calendar over the month shown, through
// the preview's rows and buttons as a user works them. Filled days stay
// unticked and untouched unless ticked; "Übernehmen" goes through the form's
// own handlers (totals, modified flag); one "Rückgängig" takes it all back.
#include "calc/Totals.h"
#include "calendar/MonthCalendar.h"
#include "document/HoraluxDoc.h"
#include "platform/Dialog.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "rosterview/RosterImportCommand.h"
#include "rosterview/RosterMapDlg.h"
#include "rosterview/RosterPreviewDlg.h"
#include "support/ViewFixture.h"
#include "view/DayRows.h"
#include "view/FormUndo.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

const char* const kRoster[] = {
    "BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Dienstplanportal//DE",
    "BEGIN:VEVENT", "UID:1@portal", "DTSTART;TZID=Europe/Berlin:20261001T060000",
    "DTEND;TZID=Europe/Berlin:20261001T140000", "SUMMARY:Frühdienst", "END:VEVENT",
    "BEGIN:VEVENT", "UID:2@portal", "DTSTART;VALUE=DATE:20261002", "SUMMARY:Urlaub", "END:VEVENT",
    "BEGIN:VEVENT", "UID:5@portal", "DTSTART:20261005T120000Z", "DTEND:20261005T200000Z", "SUMMARY:Spät",
    "END:VEVENT",
    "BEGIN:VEVENT", "UID:6@portal", "DTSTART;TZID=Europe/Berlin:20261006T220000",
    "DTEND;TZID=Europe/Berlin:20261007T060000", "SUMMARY:N", "END:VEVENT",
    "BEGIN:VEVENT", "UID:7a@portal", "DTSTART;TZID=Europe/Berlin:20261008T090000",
    "DTEND;TZID=Europe/Berlin:20261008T120000", "SUMMARY:Seminar", "END:VEVENT",
    "BEGIN:VEVENT", "UID:7b@portal", "DTSTART;TZID=Europe/Berlin:20261008T130000",
    "DTEND;TZID=Europe/Berlin:20261008T160000", "SUMMARY:Seminar", "END:VEVENT",
    "BEGIN:VEVENT", "UID:x@portal", "DTSTART;VALUE=DATE:20260930", "SUMMARY:Frei", "END:VEVENT",
    "BEGIN:VEVENT", "UID:y@portal", "DTSTART;VALUE=DATE:20261103", "SUMMARY:Frei", "END:VEVENT",
    "END:VCALENDAR",
};

// October 2026 as the date dialog leaves it, "Krank" on the 5th, 7 hours on the 6th.
void OctoberInForm(CViewFixture& f) {
    const CDateTime first{2026, 10, 1};
    f.m_doc.m_strLongDate = LongDateText(first);
    DayLabels labels;
    BuildDayLabels(first, DateWeekdayText(first), labels);
    f.m_doc.m_strDayLabel = labels;
    f.m_doc.m_strShift[4] = "Krank";
    f.m_doc.m_nHours[5] = 7;
    f.m_doc.m_nTargetHours = 160;
    f.View().OnInitialUpdate();
    f.Reveal();
}

QTreeWidgetItem* Row(CDialog& d, int nDay) {
    auto* pTree = d.Item<QTreeWidget>(CRosterPreviewDlg::kDays);
    for (int i = 0; i < pTree->topLevelItemCount(); ++i)
        if (pTree->topLevelItem(i)->data(0, Qt::UserRole).toInt() == nDay)
            return pTree->topLevelItem(i);
    return nullptr;
}

// The list as a user reaches it: the window active, the list where the
// keyboard starts. The row is found with the arrow keys or clicked at its
// day (right of its box) and ticked with the space bar; keys and clicks go
// to the window, which hands them on as the window system does.
enum class EReach { Keys, Mouse };
void ToggleRow(CDialog& d, int nDay, EReach reach) {
    auto* pTree = d.Item<QTreeWidget>(CRosterPreviewDlg::kDays);
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QTreeWidgetItem* pItem = Row(d, nDay);
    QVERIFY(pItem);
    if (reach == EReach::Keys) {
        QCOMPARE(QApplication::focusWidget(), pTree);
        QTest::keyClick(d.windowHandle(), Qt::Key_Home);
        for (int i = 0; i < pTree->indexOfTopLevelItem(pItem); ++i)
            QTest::keyClick(d.windowHandle(), Qt::Key_Down);
    } else {
        const QRect day = pTree->visualItemRect(pItem);
        const int nRight = pTree->header()->sectionViewportPosition(CRosterPreviewDlg::kColDay) +
                           pTree->header()->sectionSize(CRosterPreviewDlg::kColDay);
        QTest::mouseClick(d.windowHandle(), Qt::LeftButton, {},
                          pTree->viewport()->mapTo(&d, QPoint(nRight - 3, day.center().y())));
    }
    QCOMPARE(pTree->currentItem(), pItem);
    QTest::keyClick(d.windowHandle(), Qt::Key_Space);
}

void Click(CDialog& d, int nId) {
    QTest::mouseClick(d.Item<QAbstractButton>(nId), Qt::LeftButton);
}

QString ShiftShown(CViewFixture& f, int nDay) {
    return f.Combo(DayRow(nDay).nShift)->currentText();
}
QString HoursShown(CViewFixture& f, int nDay) {
    return f.Edit(DayRow(nDay).nHours)->text() + QLatin1Char(':') + f.Edit(DayRow(nDay).nMinutes)->text();
}

} // namespace

class TestRosterPreview : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir m_dir;
    QString m_strRoster;

  private slots:
    void initTestCase() {
        m_strRoster = m_dir.filePath(QStringLiteral("dienstplan.ics"));
        QFile file(m_strRoster);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (const char* szLine : kRoster)
            file.write(QByteArray(szLine) + "\r\n");
    }
    void cleanup() {
        CDialog::ClearTestHandlers();
        MessageBoxTest::Clear();
    }

    // Filled days come unticked and marked and stay as they were; the others
    // are written as if typed, and one "Rückgängig" takes them all back.
    void previewProtectsFilledDaysAndUndoTakesAllBack() {
        CViewFixture f(CViewFixture::EOrigin::Loaded);
        OctoberInForm(f);
        bool bShown = false;
        CDialog::QueueTestHandler([&](CDialog& d) {
            bShown = true;
            // The keyboard starts on the first day, before the window is active.
            auto* pTree = d.Item<QTreeWidget>(CRosterPreviewDlg::kDays);
            QCOMPARE(d.focusWidget(), pTree);
            QCOMPARE(pTree->currentItem(), Row(d, 1));
            const QString info = d.Item<QLabel>(CRosterPreviewDlg::kInfo)->text();
            QVERIFY2(info.contains(QStringLiteral("2 Termine liegen in anderen Monaten")), qPrintable(info));
            QCOMPARE(d.Item<QTreeWidget>(CRosterPreviewDlg::kDays)->topLevelItemCount(), 5);
            QCOMPARE(Row(d, 1)->checkState(0), Qt::Checked);
            QCOMPARE(Row(d, 1)->text(CRosterPreviewDlg::kColRoster), QStringLiteral("Frühschicht, 06:00–14:00"));
            QCOMPARE(Row(d, 5)->checkState(0), Qt::Unchecked);
            QCOMPARE(Row(d, 5)->text(CRosterPreviewDlg::kColNow), QStringLiteral("Krank"));
            QCOMPARE(Row(d, 5)->text(CRosterPreviewDlg::kColNote), QStringLiteral("belegt"));
            QCOMPARE(Row(d, 6)->checkState(0), Qt::Unchecked);
            QCOMPARE(Row(d, 6)->text(CRosterPreviewDlg::kColNow), QStringLiteral("7:00 Std."));
            QCOMPARE(Row(d, 8)->text(CRosterPreviewDlg::kColRoster),
                     QStringLiteral("Seminar, 09:00–12:00, 13:00–16:00"));
            QCOMPARE(Row(d, 8)->text(CRosterPreviewDlg::kColNote), QStringLiteral("Titel ohne Zuordnung"));
            QCOMPARE(d.Item<QLabel>(CRosterPreviewDlg::kStatus)->text(),
                     QStringLiteral("3 Tage zum Übernehmen ausgewählt."));
            Click(d, IDOK);
        });
        std::vector<SRosterMapping> table = DefaultRosterMap();
        QVERIFY(!ImportRosterFile(f.m_pView.get(), f.View(), m_strRoster, table));
        QVERIFY(bShown);
        QCOMPARE(MessageBoxTest::Shown().size(), size_t(0));

        QCOMPARE(ShiftShown(f, 1), QStringLiteral("Frühschicht"));
        QCOMPARE(HoursShown(f, 1), QStringLiteral("7:30"));
        QCOMPARE(f.m_doc.m_strShift[1], std::string("Urlaub "));
        QCOMPARE(ShiftShown(f, 8), QStringLiteral("Seminar"));
        QCOMPARE(HoursShown(f, 8), QStringLiteral("6:0"));
        QCOMPARE(f.m_doc.m_times.days[7].periods[1], (SWorkPeriod{13 * 60, 16 * 60}));
        QCOMPARE(f.m_doc.m_times.days[7].nBreak, SDayTimes::kNoBreak);
        // The filled days are as they were.
        QCOMPARE(ShiftShown(f, 5), QStringLiteral("Krank"));
        QCOMPARE(f.m_doc.m_strShift[5], std::string());
        QCOMPARE(f.m_doc.m_nHours[5], 7);
        QVERIFY(!f.m_doc.m_times.days[4].HasTimes() && !f.m_doc.m_times.days[5].HasTimes());
        // The form added the month up, and the month counts as changed.
        QCOMPARE(f.m_doc.m_nHours[0] * 60 + f.m_doc.m_nMinutes[0], 7 * 60 + 30);
        QCOMPARE(f.Edit(1232)->text(),
                 QString::fromStdString(ComputeTotalsTexts(f.m_doc.m_nHours, f.m_doc.m_nMinutes, 160, 0).strTotalTime));
        QVERIFY(f.m_doc.IsModified());

        QVERIFY(f.View().Undo().CanUndo());
        QVERIFY(f.View().Undo().Undo());
        for (int nDay : {1, 2, 8})
            QVERIFY2(ShiftShown(f, nDay).trimmed().isEmpty(), qPrintable(ShiftShown(f, nDay)));
        QCOMPARE(f.m_doc.m_nHours[0] * 60 + f.m_doc.m_nMinutes[0], 0);
        QVERIFY(f.m_doc.m_times.IsEmpty());
        QCOMPARE(ShiftShown(f, 5), QStringLiteral("Krank"));
        QCOMPARE(f.m_doc.m_nHours[5], 7);
    }

    // A tick on a filled day lets the roster overwrite it; a tick taken away
    // keeps a free day free. By keyboard and mouse, as a user ticks.
    void tickedFilledDayIsOverwritten() {
        CViewFixture f(CViewFixture::EOrigin::Loaded);
        OctoberInForm(f);
        CDialog::QueueTestHandler([&](CDialog& d) {
            ToggleRow(d, 5, EReach::Keys);
            ToggleRow(d, 1, EReach::Mouse);
            QCOMPARE(Row(d, 5)->checkState(0), Qt::Checked);
            QCOMPARE(Row(d, 1)->checkState(0), Qt::Unchecked);
            // Return in the list is the default button's.
            QTest::keyClick(d.windowHandle(), Qt::Key_Return);
            QVERIFY(!d.isVisible());
        });
        std::vector<SRosterMapping> table = DefaultRosterMap();
        ImportRosterFile(f.m_pView.get(), f.View(), m_strRoster, table);
        QCOMPARE(ShiftShown(f, 5), QStringLiteral("Spätschicht"));
        QCOMPARE(HoursShown(f, 5), QStringLiteral("7:30"));
        QCOMPARE(f.m_doc.m_times.days[4].periods[0], (SWorkPeriod{14 * 60, 22 * 60}));
        QVERIFY(ShiftShown(f, 1).trimmed().isEmpty());
        QVERIFY(!f.m_doc.m_times.days[0].HasTimes());
    }

    // "Abbrechen" writes nothing; a mapping edited in the preview shows at once and is handed back.
    void mappingEditedInThePreview() {
        CViewFixture f(CViewFixture::EOrigin::Loaded);
        OctoberInForm(f);
        CDialog::QueueTestHandler([&](CDialog& d) {
            CDialog::QueueTestHandler([](CDialog& map) {
                auto* pText = map.Item<QPlainTextEdit>(CRosterMapDlg::kText);
                pText->setFocus();
                QTest::keyClick(pText, Qt::Key_End, Qt::ControlModifier);
                QTest::keyClicks(pText, QStringLiteral("Seminar=Fortbildung"));
                Click(map, IDOK);
            });
            Click(d, CRosterPreviewDlg::kMapping);
            QCOMPARE(Row(d, 8)->text(CRosterPreviewDlg::kColRoster),
                     QStringLiteral("Fortbildung, 09:00–12:00, 13:00–16:00"));
            QCOMPARE(Row(d, 8)->text(CRosterPreviewDlg::kColNote), QString());
            Click(d, IDCANCEL);
        });
        std::vector<SRosterMapping> table = DefaultRosterMap();
        QVERIFY(ImportRosterFile(f.m_pView.get(), f.View(), m_strRoster, table));
        QCOMPARE(table.back(), (SRosterMapping{"Seminar", "Fortbildung"}));
        QVERIFY(ShiftShown(f, 1).trimmed().isEmpty());
        QVERIFY(f.m_doc.m_times.IsEmpty());
        QVERIFY(!f.View().Undo().CanUndo());
    }

    // The command asks for the file with the calendar filter; a cancelled choice changes nothing.
    void fileChooserOffersCalendars() {
        CViewFixture f(CViewFixture::EOrigin::Loaded);
        OctoberInForm(f);
        FileDialogTest::Clear();
        FileDialogTest::QueueAnswer(QString());
        std::vector<SRosterMapping> table = DefaultRosterMap();
        QVERIFY(!ImportRoster(f.m_pView.get(), f.View(), table));
        QCOMPARE(FileDialogTest::Shown().size(), size_t(1));
        QVERIFY(FileDialogTest::Shown().front().strFilter.startsWith(QStringLiteral("Kalender (*.ics)")));
        QVERIFY(!f.m_doc.IsModified());

        FileDialogTest::QueueAnswer(m_strRoster);
        CDialog::QueueTestHandler([](CDialog& d) { Click(d, IDOK); });
        ImportRoster(f.m_pView.get(), f.View(), table);
        QCOMPARE(ShiftShown(f, 1), QStringLiteral("Frühschicht"));
        FileDialogTest::Clear();
    }

    // The calendar is read once for the month and what lies around it: an
    // all-day event begun in September fills its October days, events of
    // other months are counted, and an event the German clock cannot have in
    // another month costs only that count.
    void eventsAroundTheMonth_data() {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("days");
        QTest::addColumn<QString>("others");
        const QStringList vacation{"BEGIN:VEVENT", "UID:u@portal", "DTSTART;VALUE=DATE:20260928",
                                   "DTEND;VALUE=DATE:20261005", "SUMMARY:Urlaub", "END:VEVENT"};
        const QStringList november{"BEGIN:VEVENT", "UID:n@portal", "DTSTART;VALUE=DATE:20261103",
                                   "SUMMARY:Frei", "END:VEVENT"};
        // Its second week falls on 29 March, whose 02:30 the clock skips.
        const QStringList skipped{"BEGIN:VEVENT", "UID:s@portal", "DTSTART;TZID=Europe/Berlin:20260322T023000",
                                  "DTEND;TZID=Europe/Berlin:20260322T060000", "RRULE:FREQ=WEEKLY;COUNT=2",
                                  "SUMMARY:N", "END:VEVENT"};
        const QStringList vacationDays{"Do 01.10.|Urlaub", "Fr 02.10.|Urlaub", "Sa 03.10.|Urlaub",
                                       "So 04.10.|Urlaub"};
        QTest::newRow("begun the month before") << vacation << vacationDays << QString();
        QTest::newRow("and one in November") << (vacation + november) << vacationDays
                                             << QStringLiteral("1 Termin liegt in einem anderen Monat");
        QTest::newRow("a skipped clock time in March")
            << (vacation + november + skipped) << vacationDays << QString();
    }
    void eventsAroundTheMonth() {
        QFETCH(QStringList, events);
        QFETCH(QStringList, days);
        QFETCH(QString, others);
        const QString path = m_dir.filePath(QStringLiteral("um.ics"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QStringList lines =
            QStringList{"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Dienstplanportal//DE"} + events +
            QStringList{"END:VCALENDAR"};
        file.write(lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
        file.close();
        CViewFixture f(CViewFixture::EOrigin::Loaded);
        OctoberInForm(f);
        bool bShown = false;
        CDialog::QueueTestHandler([&](CDialog& d) {
            bShown = true;
            auto* pTree = d.Item<QTreeWidget>(CRosterPreviewDlg::kDays);
            QStringList shown;
            for (int i = 0; i < pTree->topLevelItemCount(); ++i)
                shown << pTree->topLevelItem(i)->text(CRosterPreviewDlg::kColDay) + QLatin1Char('|') +
                             pTree->topLevelItem(i)->text(CRosterPreviewDlg::kColRoster);
            QCOMPARE(shown, days);
            const QString info = d.Item<QLabel>(CRosterPreviewDlg::kInfo)->text();
            QVERIFY2(info.startsWith(QStringLiteral("Oktober 2026: 4 Tage aus dem Dienstplan.")), qPrintable(info));
            QCOMPARE(info.section(QLatin1Char('\n'), 1), others.isEmpty() ? QString() : others + QLatin1Char('.'));
            Click(d, IDCANCEL);
        });
        std::vector<SRosterMapping> table = DefaultRosterMap();
        ImportRosterFile(f.m_pView.get(), f.View(), path, table);
        QVERIFY(bShown);
        QCOMPARE(MessageBoxTest::Shown().size(), size_t(0));
    }

    // A file that is no calendar is refused with the reader's message; no preview opens.
    void refusedFileIsSaid() {
        CViewFixture f(CViewFixture::EOrigin::Loaded);
        OctoberInForm(f);
        const QString path = m_dir.filePath(QStringLiteral("mail.ics"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Betreff: Dienstplan\n");
        file.close();
        std::vector<SRosterMapping> table = DefaultRosterMap();
        ImportRosterFile(f.m_pView.get(), f.View(), path, table);
        QCOMPARE(MessageBoxTest::Shown().size(), size_t(1));
        QCOMPARE(MessageBoxTest::Shown().front().strText,
                 QStringLiteral("Die Datei ist kein Kalender (iCalendar): sie beginnt nicht mit BEGIN:VCALENDAR."));
        QCOMPARE(CDialog::UnansweredModalCount(), 0);
    }
};

QTEST_MAIN(TestRosterPreview)
#include "tst_RosterPreview.moc"
