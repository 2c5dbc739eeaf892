// Choosing the month on the real form: button 1238, the date dialog, the
// labels, weekend colours, rows 30 and 31, and the refusal of any other day.
#include "document/Globals.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/PictureEx.h"
#include "support/TestSupport.h"
#include "support/ViewFixture.h"
#include "view/DatumDlg.h"
#include "TestPaths.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Background colours the day labels are checked against: yellow for a Saturday or Sunday, mint for
// a working day.
const QColor kMint(0, 255, 180), kYellow(255, 255, 0);

// Opens the date dialog with button 1238; the dialog picks the date (or leaves
// the picker alone when date is invalid) and is ended with the given button.
void ChooseDate(CViewFixture& f, const QDate& date, int nButton = IDOK) {
    // The handler is queued before the click because it has to be waiting when the dialog opens.
    // It captures by value, and the callers' checks rely on it having run once the click returns.
    CDialog::QueueTestHandler([date, nButton](CDialog& d) {
        if (date.isValid())
            d.Item<QDateEdit>(1002)->setDate(date);
        QTest::mouseClick(d.Item<QPushButton>(nButton), Qt::LeftButton);
    });
    QTest::mouseClick(qobject_cast<QPushButton*>(f.Ctl(1238)), Qt::LeftButton);
    // A handler still queued here means the dialog never opened, and it would otherwise act on the
    // next dialog. QVERIFY leaves just this helper: the calling test is marked as failed but goes
    // on.
    QVERIFY(!CDialog::HasQueuedTestHandlers());
}

QStringList FormLabels(CViewFixture& f) {
    QStringList labels;
    // Label ids are 1200 plus the day, so index 0 of the list is day 1, the same order as
    // DocLabels gives. The two lists can therefore be compared directly.
    for (int id = 1201; id <= 1231; ++id)
        labels << f.Edit(id)->text();
    return labels;
}

// Reads the labels from the document, for comparison with what FormLabels reads from the form.
QStringList DocLabels(const CHoraluxDoc& doc) {
    QStringList labels;
    for (const std::string& s : doc.m_strDayLabel)
        labels << QString::fromStdString(s);
    return labels;
}

// Turns the zero-based global flags into day numbers: an "OK" at index 5 is reported as day 6.
QList<int> WeekendDays() {
    QList<int> days;
    for (int d = 0; d < 31; ++d)
        if (g_strWeekend[d] == "OK")
            days << d + 1;
    return days;
}

// Controls that are shown or hidden together with day 30. The first is its label, 1200 + 30.
constexpr int kRow30[] = {1230, 1080, 1094, 1108, 1122, 1199};
// The same for day 31, with label 1231.
constexpr int kRow31[] = {1231, 1161, 1162, 1163, 1164, 1200};
} // namespace

// Choosing a month changes three places: the form's controls, the document, and the globals
// g_strWeekend, g_strHasDay30 and g_strHasDay31. The tests choose a date through ChooseDate or a
// dialog handler of their own and then check these places against each other. Clearing the
// modified flag before a second choice shows whether that choice set it again.
class TestMonthSelection : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test. The globals outlive a test's view fixture, so they are reset here
    // rather than left to the fixture.
    void init() {
        ResetForTest();
        SetDataFolderForTesting((QString::fromUtf8(HORALUX_TEST_DATA) + QStringLiteral("/../..")));
    }
    void cleanup() { SetDataFolderForTesting(QString()); }

    // checkDays and checkLabels run in parallel: the label at index i belongs to the day at index
    // i. The label of day 1 starts with a blank, the others do not.
    void acceptedMonth_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("longDate");
        QTest::addColumn<QList<int>>("checkDays");
        QTest::addColumn<QStringList>("checkLabels");
        QTest::addColumn<bool>("row30");
        QTest::addColumn<bool>("row31");
        QTest::addColumn<QList<int>>("weekend");
        // 1 March 2010 is a Monday. Day 31 lies 30 days later, 30 % 7 = 2, so its label says
        // Wednesday.
        QTest::newRow("1 March 2010")
            << QDate(2010, 3, 1) << "Monday, March 01, 2010" << QList<int>{1, 2, 7, 31}
            << QStringList{" 01.03.2010  (Montag)", "02.03.2010  (Dienstag)", "07.03.2010  (Sonntag)",
                           "31.03.2010  (Mittwoch)"}
            << true << true << QList<int>{6, 7, 13, 14, 20, 21, 27, 28};
        // February 2010 has 28 days, yet labels for 29 to 31 are expected, with the weekdays
        // counted on: day 29 is 28 days after a Monday and so a Monday again. Both last rows are
        // hidden.
        QTest::newRow("1 February 2010")
            << QDate(2010, 2, 1) << "Monday, February 01, 2010" << QList<int>{29, 30, 31}
            << QStringList{"29.02.2010  (Montag)", "30.02.2010  (Dienstag)", "31.02.2010  (Mittwoch)"} << false
            << false << QList<int>{6, 7, 13, 14, 20, 21, 27, 28};
        // Day 31 does not exist in April but is labelled as a Saturday, two weekdays after the
        // Thursday of the 1st. The expected weekend days still end with the 25th.
        QTest::newRow("1 April 2010")
            << QDate(2010, 4, 1) << "Thursday, April 01, 2010" << QList<int>{1, 31}
            << QStringList{" 01.04.2010  (Donnerstag)", "31.04.2010  (Samstag)"} << true << false
            << QList<int>{3, 4, 10, 11, 17, 18, 24, 25};
    }
    void acceptedMonth() {
        QFETCH(QDate, date);
        QFETCH(QList<int>, checkDays);
        QFETCH(QStringList, checkLabels);
        QFETCH(bool, row30);
        QFETCH(bool, row31);
        CViewFixture f;
        // The visibility checks below need the form shown, since isVisible() is false for a child
        // of a hidden parent.
        f.Reveal();
        // The starting point for the last check: the modified flag found there must come from the
        // choice.
        QVERIFY(!f.m_doc.IsModified());
        ChooseDate(f, date);

        for (int i = 0; i < checkDays.size(); ++i) {
            QCOMPARE(f.Edit(1200 + checkDays[i])->text(), checkLabels[i]);
            // Every label is stored, also those of days the month lacks.
            QCOMPARE(QString::fromStdString(f.m_doc.m_strDayLabel[checkDays[i] - 1]), checkLabels[i]);
        }
        // QTEST compares with the data column of that name, so longDate and weekend need no
        // QFETCH.
        QTEST(QString::fromStdString(f.m_doc.m_strLongDate), "longDate");
        QTEST(QString::fromStdString(g_strLongDate), "longDate");
        QTEST(WeekendDays(), "weekend");
        // An empty text means the month has the day, "NEIN" that it lacks it.
        QCOMPARE(g_strHasDay30, std::string(row30 ? "" : "NEIN"));
        QCOMPARE(g_strHasDay31, std::string(row31 ? "" : "NEIN"));
        for (int id : kRow30)
            QCOMPARE(f.Ctl(id)->isVisible(), row30);
        for (int id : kRow31)
            QCOMPARE(f.Ctl(id)->isVisible(), row31);
        QVERIFY(f.Ctl(1229)->isVisible()); // February keeps day 29
        QVERIFY(!f.Ctl(1254)->isVisible());
        // A new document is marked modified too: choosing a month always counts.
        QVERIFY(f.m_doc.IsModified());
    }

    // The 8th, a Monday, is checked as well, so painting the whole column yellow would not pass.
    void weekendLabelsArePaintedYellow() {
        CViewFixture f;
        f.Reveal();
        ChooseDate(f, QDate(2010, 2, 1));
        QCOMPARE(f.Edit(1206)->palette().color(QPalette::Base), kYellow); // Saturday 6th
        QCOMPARE(f.Edit(1207)->palette().color(QPalette::Base), kYellow); // Sunday 7th
        QCOMPARE(f.Edit(1208)->palette().color(QPalette::Base), kMint);
        QVERIFY(!f.Ctl(1230)->isVisible());
        QVERIFY(!f.Ctl(1231)->isVisible());
    }

    // The small calendar turns to the sheet's month: chosen, and loaded.
    void calendarShowsTheSheetsMonth() {
        // Today is put into December 2026, so neither month checked below can be on show merely
        // because it is the current one.
        SetCurrentDateTimeForTesting(QDateTime(QDate(2026, 12, 31), QTime(9, 0)));
        CViewFixture f;
        f.Reveal();
        auto* pCalendar = qobject_cast<QCalendarWidget*>(f.Ctl(1239));
        ChooseDate(f, QDate(2026, 3, 1));
        QCOMPARE(pCalendar->yearShown(), 2026);
        QCOMPARE(pCalendar->monthShown(), 3);
        // The second half stands for loading a file: the labels go straight into the document, and
        // OnInitialUpdate makes the view take them up without the date dialog.
        FillMarch2010Labels(f.m_doc);
        f.View().OnInitialUpdate();
        QCOMPARE(pCalendar->yearShown(), 2010);
        QCOMPARE(pCalendar->monthShown(), 3);
        SetCurrentDateTimeForTesting(QDateTime());
    }

    // A date typed into the picker is taken as typed, whatever day stood there:
    // Pos1 and the whole date, or two digits over the day.
    void typedDateIsTakenAsTyped_data() {
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDate>("taken");
        QTest::newRow("Pos1, whole date, from the 31st") << QDate(2026, 12, 31) << "01.03.2026" << QDate(2026, 3, 1);
        QTest::newRow("Pos1, whole date, from the 17th") << QDate(2026, 3, 17) << "01.03.2026" << QDate(2026, 3, 1);
        // Two digits replace the day alone; month and year stay, so 31.03.2026 becomes 01.03.2026.
        QTest::newRow("day only, over the 31st") << QDate(2026, 3, 31) << "01" << QDate(2026, 3, 1);
        // The points end the one-digit day and month, so no leading zeros are needed.
        QTest::newRow("single digits with points") << QDate(2026, 12, 31) << "1.4.2026" << QDate(2026, 4, 1);
    }
    void typedDateIsTakenAsTyped() {
        QFETCH(QDate, shown);
        QFETCH(QString, keys);
        QFETCH(QDate, taken);
        CViewFixture f;
        f.Reveal();
        // Set before the dialog opens, so that the picker starts on the date the row calls shown.
        f.View().m_dlgDatum->m_date = QDateTime(shown, QTime(8, 15));
        QDate inPicker;
        CDialog::QueueTestHandler([&](CDialog& d) {
            auto* picker = d.Item<QDateEdit>(1002);
            d.activateWindow();
            // Key input depends on the focus, and the focus on the dialog being the active window.
            QVERIFY(QTest::qWaitForWindowActive(&d));
            picker->setFocus(Qt::TabFocusReason);
            // Moves to the first section of the picker, the day, where the typing has to begin.
            QTest::keyClick(picker, Qt::Key_Home);
            QTest::keyClicks(picker, keys);
            // Noted before OK is clicked. This separates what the typing gave from what the dialog
            // then stored in m_date.
            inPicker = picker->date();
            QTest::mouseClick(d.Item<QPushButton>(IDOK), Qt::LeftButton);
        });
        QTest::mouseClick(qobject_cast<QPushButton*>(f.Ctl(1238)), Qt::LeftButton);
        QCOMPARE(inPicker, taken);
        QCOMPARE(f.View().m_dlgDatum->m_date.date(), taken);
        // The first 11 characters are the leading blank and the ten of the date; the weekday
        // behind them is cut off.
        QCOMPARE(f.Edit(1201)->text().left(11), taken.toString(QStringLiteral(" dd.MM.yyyy")));
        QCOMPARE(MessageBoxCount(), 0);
    }

    // "Übernehmen" on a day other than the first is refused in the dialog with
    // its hint; the dialog stays open and the month stays as it was.
    void otherDaysAreRefusedInTheDialog() {
        CViewFixture f;
        f.Reveal();
        ChooseDate(f, QDate(2010, 3, 1));
        f.m_doc.SetModifiedFlag(false);
        const QStringList before = DocLabels(f.m_doc);
        bool bStillOpen = false;
        CDialog::QueueTestHandler([&](CDialog& d) {
            d.Item<QDateEdit>(1002)->setDate(QDate(2010, 4, 15));
            QTest::mouseClick(d.Item<QPushButton>(IDOK), Qt::LeftButton);
            // Noted inside the handler, directly after OK, because that is when the refusal must
            // have left the dialog on screen.
            bStillOpen = d.isVisible();
        });
        QTest::mouseClick(qobject_cast<QPushButton*>(f.Ctl(1238)), Qt::LeftButton);
        QVERIFY(bStillOpen);
        QCOMPARE(MessageBoxCount(), 1);
        QCOMPARE(LastMessageBox().strText,
                 QStringLiteral("Wählen Sie immer den ersten Tag (01.) des Monates für den Zeraverevevad aus."));
        QCOMPARE(DocLabels(f.m_doc), before);
        QCOMPARE(FormLabels(f), before);
        QVERIFY(!f.m_doc.IsModified());
    }

    // An invalid QDate makes ChooseDate leave the picker alone, so OK confirms the April date kept
    // from the first opening.
    void confirmingTheEarlierDateAgainGivesTheSameMonth() {
        CViewFixture f;
        f.Reveal();
        ChooseDate(f, QDate(2010, 4, 1));
        const QStringList first = FormLabels(f);
        f.m_doc.SetModifiedFlag(false);
        ChooseDate(f, QDate()); // picker untouched
        QCOMPARE(FormLabels(f), first);
        QCOMPARE(DocLabels(f.m_doc), first);
        QVERIFY(f.m_doc.IsModified()); // the same month again still counts as a change
        QVERIFY(!f.Ctl(1231)->isVisible());
    }

    void firstOpeningConfirmsTodayUntouched_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("label1");
        QTest::addColumn<QString>("label31");
        QTest::newRow("today is the first") << QDate(2010, 4, 1) << " 01.04.2010  (Donnerstag)"
                                            << "31.04.2010  (Samstag)";
        // Empty labels are expected because a refused date writes nothing to the form.
        QTest::newRow("today is the 17th: refused in the dialog") << QDate(2010, 3, 17) << "" << "";
    }
    void firstOpeningConfirmsTodayUntouched() {
        QFETCH(QDate, today);
        CViewFixture f;
        // As the dialog was made with the view: today's date, no texts derived yet.
        f.View().m_dlgDatum->m_date = QDateTime(today, QTime(8, 15));
        // A precondition: with no text derived yet and the picker untouched, OK itself has to
        // derive the texts from m_date.
        QVERIFY(f.View().m_dlgDatum->m_strLongDate.isEmpty());
        f.Reveal();
        ChooseDate(f, QDate());
        QTEST(f.Edit(1201)->text(), "label1");
        QTEST(f.Edit(1231)->text(), "label31");
        if (today.day() == 1)
            QCOMPARE(f.m_doc.m_strLongDate, std::string("Thursday, April 01, 2010"));
    }

    void cancelChangesNothing() {
        CViewFixture f;
        f.Reveal();
        ChooseDate(f, QDate(2010, 2, 1));
        f.m_doc.SetModifiedFlag(false);
        const QStringList labels = FormLabels(f);
        const QList<int> weekend = WeekendDays();
        ChooseDate(f, QDate(2010, 5, 1), IDCANCEL);
        QCOMPARE(FormLabels(f), labels);
        QCOMPARE(DocLabels(f.m_doc), labels);
        QCOMPARE(WeekendDays(), weekend);
        // Still February's value. May has a 30th, so a cancelled choice that got through would
        // have emptied it.
        QCOMPARE(g_strHasDay30, std::string("NEIN"));
        QVERIFY(!f.m_doc.IsModified());
        QVERIFY(!f.Ctl(1230)->isVisible());
        // The picker reopens on the date of its last change.
        QCOMPARE(f.View().m_dlgDatum->m_date.date(), QDate(2010, 5, 1));
    }

    // The dialog is cancelled on purpose: the animation starts although no month is taken over.
    void eachChoiceStartsTheAnimation() {
        CViewFixture f;
        f.Reveal();
        QVERIFY(!f.View().m_picStart->IsPlaying());
        ChooseDate(f, QDate(2010, 3, 1), IDCANCEL);
        QVERIFY(f.View().m_picStart->IsPlaying());
    }
};

// Supplies main() with a QApplication, which the widgets need.
QTEST_MAIN(TestMonthSelection)
#include "tst_MonthSelection.moc"
