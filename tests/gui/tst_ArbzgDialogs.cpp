// The check against the Working Hours Act in the program: the month shown,
// with the months of its folder, through the bar's button and the dialog; a
// double click on a finding; the limits and the switch in the settings.
#include "arbzgview/ArbzgIds.h"
#include "shell/CommandBar.h"
#include "commands/CommandIds.h"
#include "app/HoraluxApp.h"
#include "shell/MainFrame.h"
#include "arbzg/ArbzgCheck.h"
#include "arbzgview/ArbzgDlg.h"
#include "arbzgview/ArbzgGrenzenDlg.h"
#include "calendar/MonthCalendar.h"
#include "document/DocumentFile.h"
#include "document/Globals.h"
#include "document/HoraluxDoc.h"
#include "platform/Dialog.h"
#include "support/AppFixture.h"
#include "support/UserInput.h"
#include "view/DayRows.h"
#include "view/HoraluxView.h"
#include "year/YearSummary.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QFile>
#include <QSettings>
#include <QToolButton>
#include <QTreeWidget>
#include <QTest>
#include <functional>

namespace {

// A month file as the program stores it, its month chosen by the date
// dialog's rules: Monday to Saturday 8 hours, Sundays free, then fill.
QString WriteMonth(CAppFixture& f, const QString& name, int nYear, int nMonth,
                   const std::function<void(CHoraluxDoc&)>& fill = {}) {
    // Builds the month in a document of its own, without program or view. The usual hours are set
    // before fill runs, so fill can override single days. Tests call this before F().Start, so
    // that the file to open and its neighbours are in the folder by then.
    CHoraluxDoc doc;
    doc.OnNewDocument();
    const CDateTime first{nYear, nMonth, 1};
    doc.m_strLongDate = LongDateText(first);
    DayLabels labels;
    BuildDayLabels(first, DateWeekdayText(first), labels);
    // Labels are copied for all 31 rows, but hours are set only for days the month has. DayOfWeek
    // gives 0 for Sunday, and the length is tested first, so no weekday is asked for 30 February.
    // March 2026 starts on a Sunday and has five of them, which leaves 26 days of 8 hours, 208 in
    // all.
    for (int d = 0; d < 31; ++d) {
        doc.m_strDayLabel[d] = labels[d];
        if (d < DaysInMonth(nYear, nMonth) && DayOfWeek(nYear, nMonth, d + 1) != 0)
            doc.m_nHours[d] = 8;
    }
    // fill is empty by default, and calling an empty std::function throws.
    if (fill)
        fill(doc);
    const QString path = f.Path(name);
    // qFatal ends the run. QVERIFY returns without a value, so it cannot be used in a function
    // that returns a path, and no test can go on without its file.
    if (!SaveDocumentFile(path.toStdString(), doc).ok)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Ticks timer 2 by hand until the form is revealed. The limit of ten keeps a form that never gets
// there from hanging the test.
void Reveal(CHoraluxApp& app) {
    while (g_strRevealDone != "NO" && g_nRevealTicks < 10)
        app.View()->OnTimer(2);
}

// Looks the button up by object name. The result is null when the bar has none, which the two
// helpers below check first.
QToolButton* BarButton(CHoraluxApp& app) {
    return app.MainFrame()->CommandBar()->findChild<QToolButton*>(QStringLiteral("ArbzgButton"));
}

// The button part of the tool button, away from its menu arrow.
void ClickBarButton(CHoraluxApp& app) {
    QToolButton* pButton = BarButton(app);
    QVERIFY(pButton);
    ClickInWindow(pButton, QPoint(6, pButton->height() / 2));
}

// "Grenzen nach Arbeitszeitgesetz..." from the menu on the button's arrow.
void ChooseLimits(CHoraluxApp& app) {
    QToolButton* pButton = BarButton(app);
    QVERIFY(pButton);
    // The limits dialog is dealt with inside this call, so its handler must be queued before. The
    // entry is found by its command id, so its place in the menu does not matter here.
    QVERIFY(ChooseFromButtonMenu(pButton, app.MainFrame()->CommandBar()->Action(ID_ARBZG_GRENZEN)));
}

// Typed into a field of the form as a user does: focus, select, keys.
void TypeInForm(CHoraluxApp& app, int nId, const QString& keys) {
    auto* pEdit = qobject_cast<QLineEdit*>(app.View()->GetDlgItem(nId));
    // Null also when the control is not a QLineEdit. The failure leaves only this helper; the test
    // runs on with nothing typed.
    QVERIFY(pEdit);
    pEdit->setFocus(Qt::TabFocusReason);
    pEdit->selectAll();
    QTest::keyClicks(pEdit, keys);
}

// The new text replaces the old one whole. Nothing is accepted or refused at this point; the tests
// press OK for that.
void TypeInDialog(CDialog& d, int nId, const QString& keys) {
    auto* pEdit = d.Item<QLineEdit>(nId);
    pEdit->setFocus(Qt::TabFocusReason);
    pEdit->selectAll();
    QTest::keyClicks(pEdit, keys);
}

// Every row of the dialog's list: date, rule and text.
QStringList Rows(CDialog& d) {
    QStringList rows;
    auto* pList = d.Item<QTreeWidget>(CArbzgDlg::kList);
    // Takes the items in the order of the list, so comparing the whole result also checks the
    // order and that nothing else is listed.
    for (int i = 0; i < pList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* pItem = pList->topLevelItem(i);
        rows << pItem->text(0) + QLatin1Char('|') + pItem->text(1) + QLatin1Char('|') + pItem->text(2);
    }
    return rows;
}

// Opens the check through the bar and hands the dialog to inspect; false
// when no dialog came.
bool RunCheck(CHoraluxApp& app, const std::function<void(CDialog&)>& inspect) {
    // Set by the handler, which runs inside the click, so the answer is known when ClickBarButton
    // returns. The callers close the dialog themselves in inspect, with OK or a double click.
    bool bShown = false;
    CDialog::QueueTestHandler([&](CDialog& d) {
        bShown = true;
        inspect(d);
    });
    ClickBarButton(app);
    // Without a dialog the handler is still queued. It refers to locals of this call and would
    // otherwise be handed the next dialog that opens.
    if (!bShown)
        CDialog::ClearTestHandlers();
    return bShown;
}

QString SettingsValue(CAppFixture& f, const QString& key) {
    // Gives the value as text whatever its type, so a number compares as "630" and a switch as
    // "true" or "false". A missing key gives an empty string.
    return QSettings(f.SettingsFile(), QSettings::IniFormat).value(key).toString();
}

const QString kNotice = QString::fromUtf8(kArbzgNotice);

} // namespace

// The tests on findings share one pattern: write month files, start the program on one of them,
// reveal the form, then open a dialog from the bar and inspect it in a handler queued beforehand.
// The dates are fixed in 2026, so weekdays and sums can be worked out from the calendar. Indexes
// into a document's days start at zero: m_nHours[8] is the 9th.
class TestArbzgDialogs : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<CAppFixture> m_pFixture;
    CAppFixture& F() { return *m_pFixture; }

  private slots:
    void init() { m_pFixture = std::make_unique<CAppFixture>(); }
    // Runs after a failed test too, where statements at the end of the test itself would have been
    // skipped.
    void cleanup() { m_pFixture.reset(); }

    void commandsAreInTheFileMenuAndOnTheBar() {
        auto pApp = F().Start();
        CCommandBar* pBar = pApp->MainFrame()->CommandBar();
        // The ampersand marks the access key of the menu entry and is part of the action's text.
        QCOMPARE(pBar->Action(ID_ARBZG_PRUEFEN)->text(), QStringLiteral("Arbeitszeit&gesetz prüfen..."));
        QVERIFY(pBar->FileMenu()->actions().contains(pBar->Action(ID_ARBZG_PRUEFEN)));
        QCOMPARE(BarButton(*pApp)->text(), QStringLiteral("ArbZG prüfen"));
        QCOMPARE(BarButton(*pApp)->menu()->actions().at(1)->text(),
                 QStringLiteral("Grenzen nach Arbeitszeitgesetz..."));
    }

    // March 2026 shown, February beside it in the folder: Sunday 1 March was
    // worked with no weekday off from 15 February to 15 March, which only the
    // neighbour shows; 5 March is typed to 10:01; 9 March has 11 hours in the file.
    void findingsOfTheMonthWithItsNeighbourAndADoubleClickGoesToTheDay() {
        WriteMonth(F(), QStringLiteral("2026-02.hlx"), 2026, 2);
        // 1 March is a Sunday, so its 6 hours call for a free working day within two weeks. 30
        // March is 29 days later and must not be taken for one.
        const QString march = WriteMonth(F(), QStringLiteral("2026-03.hlx"), 2026, 3, [](CHoraluxDoc& doc) {
            doc.m_nHours[0] = 6;
            doc.m_nHours[8] = 11;
            doc.m_nHours[29] = 0; // Monday 30 March off: outside the Sunday's two weeks
        });
        // 12 hours on 4 May, in a file that is neither the month shown nor next to it: the
        // expected list has no row for them.
        WriteMonth(F(), QStringLiteral("2026-05.hlx"), 2026, 5, [](CHoraluxDoc& doc) { doc.m_nHours[3] = 12; });
        auto pApp = F().Start({march});
        Reveal(*pApp);
        // Typed but not stored: the file still has 8:00 for this day. That 10:01 is found shows
        // the check takes the month from the form, and that one minute over the limit is enough.
        TypeInForm(*pApp, DayRow(5).nHours, QStringLiteral("10"));
        TypeInForm(*pApp, DayRow(5).nMinutes, QStringLiteral("1"));

        // Fetched beforehand, to be compared with the focus once the dialog is gone.
        QWidget* pHours9 = pApp->View()->GetDlgItem(DayRow(9).nHours);
        QVERIFY(RunCheck(*pApp, [&](CDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Arbeitszeitgesetz prüfen"));
            QCOMPARE(d.Item<QLabel>(CArbzgDlg::kNotice)->text(), kNotice);
            QCOMPARE(Rows(d), (QStringList{
                                  QStringLiteral("01.03.2026|§11-3|6:00 Stunden am Sonntag gearbeitet, ohne einen "
                                                 "freien Werktag als Ersatzruhetag innerhalb von zwei Wochen davor "
                                                 "oder danach (§ 11 Abs. 3 ArbZG)."),
                                  QStringLiteral("05.03.2026|§3|10:01 Stunden gearbeitet, erlaubt sind höchstens 10 "
                                                 "Stunden (§ 3 ArbZG)."),
                                  QStringLiteral("09.03.2026|§3|11:00 Stunden gearbeitet, erlaubt sind höchstens 10 "
                                                 "Stunden (§ 3 ArbZG)."),
                              }));
            // Each finding is shown whole: the long first one wraps onto as
            // many lines as its text needs in its column, nothing elided.
            auto* pList = d.Item<QTreeWidget>(CArbzgDlg::kList);
            // Column widths can be relied on only when the dialog is laid out on the screen.
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            const QString first = pList->topLevelItem(0)->text(2);
            const QFontMetrics metrics(pList->font());
            const int nColumn = pList->columnWidth(2);
            // Rounded up: a text of 900 pixels in a column of 400 gives (900 + 399) / 400 = 3
            // lines. That is the least it can take, since breaking at words leaves the ends of
            // lines empty.
            const int nLines = (metrics.horizontalAdvance(first) + nColumn - 1) / nColumn;
            // If the text fitted on one line, the height check would prove nothing about wrapping.
            QVERIFY(nLines >= 2);
            const auto rowHeight = [pList] { return pList->visualItemRect(pList->topLevelItem(0)).height(); };
            // Polled, because the row can get its height after the dialog has appeared. For 3
            // lines of 16 pixels it has to lie between 48 and 64; the spare line leaves room for
            // padding and for breaks at words.
            QTRY_VERIFY(rowHeight() >= nLines * metrics.height() && rowHeight() <= (nLines + 1) * metrics.height());
            QCOMPARE(pList->textElideMode(), Qt::ElideNone);
            // A double click as the window system delivers it, on the third row.
            const QPoint at = pList->visualItemRect(pList->topLevelItem(2)).center();
            // visualItemRect is in coordinates of the viewport while the event goes to the
            // dialog's window, so the point is mapped first. The dialog has to close on this
            // alone, without a button.
            QTest::mouseDClick(d.windowHandle(), Qt::LeftButton, {}, pList->viewport()->mapTo(&d, at));
            QVERIFY(!d.isVisible());
        }));
        // Asks the window for its focus widget, which is set even while the window is not the
        // active one, unlike hasFocus.
        QCOMPARE(pHours9->window()->focusWidget(), pHours9);
        QCOMPARE(CDialog::UnansweredModalCount(), 0);
    }

    // The month shown has a night that runs into the next day's work; its
    // folder holds February twice. Both are listed after the findings, and a
    // double click on the refused day reaches it too.
    void refusedDaysAndMonthsNotCheckedAreListed() {
        const QString feb = WriteMonth(F(), QStringLiteral("2026-02.hlx"), 2026, 2);
        // The copy holds the same month under another name, so February has two files. A space
        // sorts before a dot, which puts the copy first in the expected list.
        QFile::copy(feb, F().Path(QStringLiteral("2026-02 Kopie.hlx")));
        const QString march = WriteMonth(F(), QStringLiteral("2026-03.hlx"), 2026, 3, [](CHoraluxDoc& doc) {
            // Times are minutes from midnight, and an end before the start runs into the next day.
            // 22:00 to 6:00 less a break of 30 minutes is 7:30, and so is 4:00 to 12:00 less 30.
            // The two overlap on 3 March from 4:00 to 6:00.
            doc.m_times.days[1].periods[0] = {22 * 60, 6 * 60};
            doc.m_times.days[1].nBreak = 30;
            doc.m_times.days[2].periods[0] = {4 * 60, 12 * 60};
            doc.m_times.days[2].nBreak = 30;
            // The hours equal what the times give, 7:30 on both days, so the overlap is all there
            // is to report about them.
            doc.m_nHours[1] = doc.m_nHours[2] = 7;
            doc.m_nMinutes[1] = doc.m_nMinutes[2] = 30;
        });
        auto pApp = F().Start({march});
        Reveal(*pApp);
        QWidget* pHours3 = pApp->View()->GetDlgItem(DayRow(3).nHours);
        QVERIFY(RunCheck(*pApp, [&](CDialog& d) {
            QCOMPARE(Rows(d), (QStringList{
                                  QStringLiteral("03.03.2026|Zeiten|Die Arbeitszeiten am 03.03.2026 überschneiden "
                                                 "sich mit denen des Vortags. Geprüft mit den Stunden des Formulars."),
                                  QStringLiteral("2026-02 Kopie.hlx|nicht geprüft|Mehrere Dateien für diesen Monat: "
                                                 "keine wird gezählt."),
                                  QStringLiteral("2026-02.hlx|nicht geprüft|Mehrere Dateien für diesen Monat: keine "
                                                 "wird gezählt."),
                              }));
            // The refused day is the first row; the two rows after it carry a file name where this
            // one has a date.
            auto* pList = d.Item<QTreeWidget>(CArbzgDlg::kList);
            const QPoint at = pList->visualItemRect(pList->topLevelItem(0)).center();
            QTest::mouseDClick(d.windowHandle(), Qt::LeftButton, {}, pList->viewport()->mapTo(&d, at));
            QVERIFY(!d.isVisible());
        }));
        QCOMPARE(pHours3->window()->focusWidget(), pHours3);
        QCOMPARE(CDialog::UnansweredModalCount(), 0);
    }

    void theLimitsChangeTheFindingsAndTheSwitchTurnsTheCheckOff() {
        // 5 March gets 10:31 and 9 March 10:30, one just over the limit of 10:30 set below and one
        // exactly on it.
        const QString march = WriteMonth(F(), QStringLiteral("2026-03.hlx"), 2026, 3, [](CHoraluxDoc& doc) {
            doc.m_nHours[4] = 10;
            doc.m_nMinutes[4] = 31;
            doc.m_nHours[8] = 10;
            doc.m_nMinutes[8] = 30;
        });
        auto pApp = F().Start({march});
        Reveal(*pApp);

        // Drops earlier messages, so that the count after the dialog is of its own messages only.
        MessageBoxTest::Clear();
        bool bShown = false;
        CDialog::QueueTestHandler([&](CDialog& d) {
            bShown = true;
            QCOMPARE(d.windowTitle(), QStringLiteral("Grenzen nach Arbeitszeitgesetz"));
            QCOMPARE(d.Item<QLineEdit>(CArbzgGrenzenDlg::kDay)->text(), QStringLiteral("10:00"));
            QCOMPARE(d.Item<QLineEdit>(CArbzgGrenzenDlg::kWeek)->text(), QStringLiteral("48:00"));
            QCOMPARE(d.Item<QLineEdit>(CArbzgGrenzenDlg::kRest)->text(), QStringLiteral("11:00"));
            QCOMPARE(d.Item<QLineEdit>(CArbzgGrenzenDlg::kSundays)->text(), QStringLiteral("15"));
            QVERIFY(d.Item<QCheckBox>(CArbzgGrenzenDlg::kEnabled)->isChecked());
            // A day of 25 hours is refused, and the dialog stays on the field.
            TypeInDialog(d, CArbzgGrenzenDlg::kDay, QStringLiteral("25:00"));
            // Moves the focus to another field, so that the check after OK proves the dialog went
            // back to the day field.
            TypeInDialog(d, CArbzgGrenzenDlg::kRest, QStringLiteral("9"));
            ClickInWindow(d.Item<QAbstractButton>(IDOK));
            QVERIFY(d.isVisible());
            QCOMPARE(d.focusWidget(), d.GetDlgItem(CArbzgGrenzenDlg::kDay));
            // The Act's values come back with the button.
            ClickInWindow(d.Item<QAbstractButton>(CArbzgGrenzenDlg::kActValues));
            // The rest period had been changed to 9 as well, so the two fields show that the
            // button resets more than the one refused.
            QCOMPARE(d.Item<QLineEdit>(CArbzgGrenzenDlg::kDay)->text(), QStringLiteral("10:00"));
            QCOMPARE(d.Item<QLineEdit>(CArbzgGrenzenDlg::kRest)->text(), QStringLiteral("11:00"));
            // A dot is taken like the colon: 10.30 ends up in the settings as 10 * 60 + 30 = 630
            // minutes.
            TypeInDialog(d, CArbzgGrenzenDlg::kDay, QStringLiteral("10.30"));
            ClickInWindow(d.Item<QAbstractButton>(IDOK));
        });
        ChooseLimits(*pApp);
        QVERIFY(bShown);
        // One message for two presses of OK: the first was refused, the second accepted.
        QCOMPARE(MessageBoxTest::Shown().size(), size_t(1));
        QCOMPARE(MessageBoxTest::Shown().front().strText,
                 QStringLiteral("Die Arbeitszeit je Tag muss zwischen 0:01 und 24:00 Stunden liegen, etwa \"10:00\"."));
        QCOMPARE(SettingsValue(F(), QStringLiteral("WorkingHoursAct/MaxDayMinutes")), QStringLiteral("630"));

        // The 10:30 of 9 March reaches the limit without passing it, so only 5 March is listed.
        QVERIFY(RunCheck(*pApp, [](CDialog& d) {
            QCOMPARE(Rows(d), (QStringList{QStringLiteral("05.03.2026|§3|10:31 Stunden gearbeitet, erlaubt sind "
                                                          "höchstens 10:30 Stunden (§ 3 ArbZG).")}));
            ClickInWindow(d.Item<QAbstractButton>(IDOK));
        }));

        // Switched off: the command says so instead of checking.
        CDialog::QueueTestHandler([](CDialog& d) {
            // The box was seen ticked above and has not been touched since, so one click clears
            // it.
            ClickInWindow(d.Item<QCheckBox>(CArbzgGrenzenDlg::kEnabled));
            ClickInWindow(d.Item<QAbstractButton>(IDOK));
        });
        ChooseLimits(*pApp);
        QCOMPARE(SettingsValue(F(), QStringLiteral("WorkingHoursAct/Enabled")), QStringLiteral("false"));
        MessageBoxTest::Clear();
        // False means that no dialog opened; RunCheck has then removed the unused handler.
        QVERIFY(!RunCheck(*pApp, [](CDialog&) {}));
        QCOMPARE(MessageBoxTest::Shown().size(), size_t(1));
        QVERIFY(MessageBoxTest::Shown().front().strText.startsWith(
            QStringLiteral("Die Prüfung nach dem Arbeitszeitgesetz ist ausgeschaltet.")));
    }

    // Night work in alternating shifts, ticked: the night worker's month is
    // checked, and the setting is kept.
    void theNightWorkerBoxChecksTheMonthsAverage() {
        const QString march = WriteMonth(F(), QStringLiteral("2026-03.hlx"), 2026, 3, [](CHoraluxDoc& doc) {
            // 25 * 8 + 9 = 209 hours on 26 working days, or 12540 / 26 = 482.3 minutes a day,
            // which the finding shows rounded up as 8:03.
            doc.m_nHours[1] = 9; // 26 working days of 8:00 and one more hour
        });
        auto pApp = F().Start({march});
        Reveal(*pApp);
        // Nine hours stay within the daily limit of 10, so the list is empty as long as the night
        // worker box is not ticked.
        QVERIFY(RunCheck(*pApp, [](CDialog& d) {
            QCOMPARE(Rows(d), QStringList{});
            ClickInWindow(d.Item<QAbstractButton>(IDOK));
        }));
        CDialog::QueueTestHandler([](CDialog& d) {
            QVERIFY(!d.Item<QCheckBox>(CArbzgGrenzenDlg::kNightWorker)->isChecked());
            ClickInWindow(d.Item<QCheckBox>(CArbzgGrenzenDlg::kNightWorker));
            ClickInWindow(d.Item<QAbstractButton>(IDOK));
        });
        ChooseLimits(*pApp);
        QCOMPARE(SettingsValue(F(), QStringLiteral("WorkingHoursAct/NightWorker")), QStringLiteral("true"));
        QVERIFY(RunCheck(*pApp, [](CDialog& d) {
            QCOMPARE(Rows(d), (QStringList{QStringLiteral(
                                  "31.03.2026|§6|als Nachtarbeitnehmer im März 2026 209:00 Stunden an 26 Werktagen, "
                                  "im Durchschnitt 8:03 Stunden je Werktag, mehr als 8 Stunden am 02.03., erlaubt "
                                  "sind im Durchschnitt höchstens 8 Stunden je Werktag (§ 6 Abs. 2 ArbZG).")}));
            ClickInWindow(d.Item<QAbstractButton>(IDOK));
        }));
        // The four weeks from Monday 2 March instead of the calendar month.
        CDialog::QueueTestHandler([](CDialog& d) {
            // A newly opened dialog shows the box ticked, so the setting outlived the one it was
            // made in.
            QVERIFY(d.Item<QCheckBox>(CArbzgGrenzenDlg::kNightWorker)->isChecked());
            ClickInWindow(d.Item<QCheckBox>(CArbzgGrenzenDlg::kNightFourWeeks));
            ClickInWindow(d.Item<QAbstractButton>(IDOK));
        });
        ChooseLimits(*pApp);
        QCOMPARE(SettingsValue(F(), QStringLiteral("WorkingHoursAct/NightFourWeeks")), QStringLiteral("true"));
        QVERIFY(RunCheck(*pApp, [](CDialog& d) {
            const QStringList rows = Rows(d);
            QCOMPARE(rows.size(), 1);
            // 30 and 31 March lie outside the four weeks: 209 - 16 = 193 hours. The finding is
            // dated on the last day of its period, here 29 March, where that of the calendar month
            // was dated 31 March.
            QVERIFY2(rows.front().startsWith(QStringLiteral("29.03.2026|§6|als Nachtarbeitnehmer in den 4 Wochen vom "
                                                            "02.03.2026 bis 29.03.2026 193:00 Stunden")),
                     qPrintable(rows.front()));
            ClickInWindow(d.Item<QAbstractButton>(IDOK));
        }));
    }

    // The Sunday moved six hours earlier: Saturday's work after 18:00 is
    // Sunday work; 6:01 is refused at its field.
    void theMovedSundayIsSetInTheLimitsDialog() {
        const QString march = WriteMonth(F(), QStringLiteral("2026-03.hlx"), 2026, 3, [](CHoraluxDoc& doc) {
            // 12:00 to 18:01 less a break of 30 minutes is 5:31, the hours entered below. Once the
            // Sunday begins on Saturday at 18:00, one minute of this falls into it.
            doc.m_times.days[13].periods[0] = {12 * 60, 18 * 60 + 1}; // Saturday 14.03.
            doc.m_times.days[13].nBreak = 30;
            doc.m_nHours[13] = 5;
            doc.m_nMinutes[13] = 31;
        });
        auto pApp = F().Start({march});
        Reveal(*pApp);
        // With the Sunday not moved this is plain Saturday work, and nothing is found.
        QVERIFY(RunCheck(*pApp, [](CDialog& d) {
            QCOMPARE(Rows(d), QStringList{});
            ClickInWindow(d.Item<QAbstractButton>(IDOK));
        }));
        MessageBoxTest::Clear();
        CDialog::QueueTestHandler([](CDialog& d) {
            QCOMPARE(d.Item<QLineEdit>(CArbzgGrenzenDlg::kSundayShift)->text(), QStringLiteral("0:00"));
            // One minute beyond the bound; -6:00 itself, typed next, is accepted.
            TypeInDialog(d, CArbzgGrenzenDlg::kSundayShift, QStringLiteral("-6:01"));
            ClickInWindow(d.Item<QAbstractButton>(IDOK));
            QVERIFY(d.isVisible());
            QCOMPARE(d.focusWidget(), d.GetDlgItem(CArbzgGrenzenDlg::kSundayShift));
            TypeInDialog(d, CArbzgGrenzenDlg::kSundayShift, QStringLiteral("-6:00"));
            ClickInWindow(d.Item<QAbstractButton>(IDOK));
        });
        ChooseLimits(*pApp);
        QCOMPARE(MessageBoxTest::Shown().size(), size_t(1));
        QCOMPARE(MessageBoxTest::Shown().front().strText,
                 QStringLiteral("Die Sonn- und Feiertagsruhe kann um höchstens 6:00 Stunden früher oder später "
                                "liegen, etwa \"-6:00\" für einen Beginn am Samstag um 18 Uhr."));
        // Stored as signed minutes: -6 * 60 = -360.
        QCOMPARE(SettingsValue(F(), QStringLiteral("WorkingHoursAct/SundayShiftMinutes")), QStringLiteral("-360"));
        QVERIFY(RunCheck(*pApp, [](CDialog& d) {
            // Listed under Sunday 15 March, though the minute was worked on the 14th. Two weeks
            // either way reach from 1 to 29 March, all within this file, and each Monday to
            // Saturday in it is worked, so no neighbouring month is needed for the finding.
            QCOMPARE(Rows(d), (QStringList{QStringLiteral(
                                  "15.03.2026|§11-3|0:01 Stunden am Sonntag gearbeitet, ohne einen freien Werktag "
                                  "als Ersatzruhetag innerhalb von zwei Wochen davor oder danach (§ 11 Abs. 3 "
                                  "ArbZG).")}));
            ClickInWindow(d.Item<QAbstractButton>(IDOK));
        }));
        // Opened once more to see the stored -360 minutes read back as -6:00; Cancel then closes
        // it without another change.
        CDialog::QueueTestHandler([](CDialog& d) {
            QCOMPARE(d.Item<QLineEdit>(CArbzgGrenzenDlg::kSundayShift)->text(), QStringLiteral("-6:00"));
            ClickInWindow(d.Item<QAbstractButton>(IDCANCEL));
        });
        ChooseLimits(*pApp);
    }

    // A month never given a date has nothing to check against; a month never
    // stored is checked alone.
    void aMonthWithoutDateIsNotCheckedANewOneAlone() {
        // Started without a file, the program shows a new month that has not been given a date.
        auto pApp = F().Start();
        Reveal(*pApp);
        MessageBoxTest::Clear();
        QVERIFY(!RunCheck(*pApp, [](CDialog&) {}));
        QCOMPARE(MessageBoxTest::Shown().size(), size_t(1));
        // Compared with the program's own constant, so a change of wording does not have to be
        // repeated here.
        QCOMPARE(MessageBoxTest::Shown().front().strText, QString::fromUtf8(YearMessages::kNoDate));
        QCOMPARE(CDialog::UnansweredModalCount(), 0);
    }
};

QTEST_MAIN(TestArbzgDialogs)
#include "tst_ArbzgDialogs.moc"
