// The month tools of the command bar on a shown month: public holidays ticked
// for the user's state, a shift rota filled in, the month exported. Driven
// through the bar's buttons, the dialogs' lists and buttons, as a user does.
#include "monthtools/MonthToolsIds.h"
#include "monthtools/MonthToolsSettings.h"
#include "shell/CommandBar.h"
#include "commands/CommandIds.h"
#include "app/HoraluxApp.h"
#include "shell/MainFrame.h"
#include "platform/Settings.h"
#include "calendar/MonthCalendar.h"
#include "document/DocumentFile.h"
#include "document/Globals.h"
#include "document/HoraluxDoc.h"
#include "export/DocumentMonth.h"
#include "export/MonthCsv.h"
#include "export/MonthIcs.h"
#include "platform/Clock.h"
#include "platform/Dialog.h"
#include "platform/FileDialogs.h"
#include "support/AppFixture.h"
#include "view/DayRows.h"
#include "view/HoraluxView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QTest>
#include <algorithm>
#include <functional>

namespace {

// Nine entries, so a month never ends where the sequence does. Positions in the dialog count from
// 1: index 4, the first "Nachtschicht", is position 5. Early, late and night shifts stand twice in
// a row, so a single shift name does not settle the position.
const std::vector<std::string> kNineDays = {"Frühschicht", "Frühschicht",  "Spätschicht",
                                            "Spätschicht", "Nachtschicht", "Nachtschicht",
                                            "Frei",        "Frei",         "Frei"};

// A month file as the program stores it, its month chosen by the date dialog's rules.
QString WriteMonth(CAppFixture& f, const QString& name, int nYear, int nMonth,
                   const std::function<void(CHoraluxDoc&)>& fill = {}) {
    // Starts from a new document and fills in what choosing the month in the date dialog would
    // have stored, so that the program finds a dated month when it opens the file.
    CHoraluxDoc doc;
    doc.OnNewDocument();
    const CDateTime first{nYear, nMonth, 1};
    doc.m_strLongDate = LongDateText(first);
    DayLabels labels;
    BuildDayLabels(first, DateWeekdayText(first), labels);
    // All 31 labels are stored, in shorter months too.
    for (int d = 0; d < 31; ++d)
        doc.m_strDayLabel[d] = labels[d];
    doc.m_nTargetHours = 160;
    // A placeholder no calculation gives. A test that later reads "Stunden: ..." here knows that
    // the total was worked out anew.
    doc.m_strTotalTime = "alt";
    // Runs last, so a test can replace the values set above. An empty function, the default, is
    // skipped.
    if (fill)
        fill(doc);
    const QString path = f.Path(name);
    // A test cannot go on without its month file, and QVERIFY does not work in a function that
    // returns a value, so the run is ended here.
    if (!SaveDocumentFile(path.toStdString(), doc).ok)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Drives the view's timer 2 by hand instead of waiting for it. The loop ends when g_strRevealDone
// becomes "NO" or the tick count reaches 10, and so relies on OnTimer moving these on.
void Reveal(CHoraluxApp& app) {
    while (g_strRevealDone != "NO" && g_nRevealTicks < 10)
        app.View()->OnTimer(2);
}

// Finds the button by its object name. The result is null if the bar has no button of that name.
QToolButton* BarButton(CHoraluxApp& app, const char* pszName) {
    return app.MainFrame()->CommandBar()->findChild<QToolButton*>(QString::fromLatin1(pszName));
}

// The button part of a tool button, away from its menu arrow.
void ClickBarButton(CHoraluxApp& app, const char* pszName) {
    // Checked before use, because BarButton gives null for an unknown name and the next line needs
    // the button's height.
    QToolButton* pButton = BarButton(app, pszName);
    QVERIFY(pButton);
    QTest::mouseClick(pButton, Qt::LeftButton, {}, QPoint(6, pButton->height() / 2));
}

// Looks the control up as QAbstractButton, so it serves the push buttons as well as check boxes
// such as 1008.
void Click(CDialog& d, int nId) {
    QTest::mouseClick(d.Item<QAbstractButton>(nId), Qt::LeftButton);
}

// The row has to exist; the -1 that RowOf returns for a missing text is not a valid nRow.
// Scrolling comes first, because a row outside the visible part of the list could not be hit by
// the mouse.
void ClickRow(QListWidget* pList, int nRow, bool bDouble = false) {
    pList->scrollToItem(pList->item(nRow));
    // The centre in the viewport's coordinates. The single click goes to the viewport and uses it
    // as it is; the double click goes to the native window, so the point is mapped there first.
    const QPoint at = pList->visualItemRect(pList->item(nRow)).center();
    // A double click as the window system delivers it: press, release, press, release.
    if (bDouble)
        QTest::mouseDClick(pList->window()->windowHandle(), Qt::LeftButton, {},
                           pList->viewport()->mapTo(pList->window(), at));
    else
        QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, at);
}

// Returns the first row with exactly this text, or -1. Blanks count: "Urlaub " is listed with one
// at its end and is not found without it.
int RowOf(QListWidget* pList, const QString& text) {
    for (int i = 0; i < pList->count(); ++i)
        if (pList->item(i)->text() == text)
            return i;
    return -1;
}

// Takes the day from 1 to 31; DayRow gives the ids of the controls in that day's row.
QCheckBox* HolidayBox(CHoraluxApp& app, int nDay) {
    return qobject_cast<QCheckBox*>(app.View()->GetDlgItem(DayRow(nDay).nHoliday));
}
QComboBox* ShiftBox(CHoraluxApp& app, int nDay) {
    return qobject_cast<QComboBox*>(app.View()->GetDlgItem(DayRow(nDay).nShift));
}

// Reads the ticks from the form. DocumentHolidays reads the same days from the document, and tests
// compare both with one list to see that a tick on screen was also stored.
std::vector<int> TickedDays(CHoraluxApp& app) {
    std::vector<int> days;
    for (int d = 1; d <= 31; ++d)
        if (HolidayBox(app, d)->isChecked())
            days.push_back(d);
    return days;
}

// The document counts days from 0, hence the + 1, which gives the same numbering as TickedDays.
std::vector<int> DocumentHolidays(const CHoraluxDoc& doc) {
    std::vector<int> days;
    for (int d = 0; d < 31; ++d)
        if (doc.m_bHoliday[d])
            days.push_back(d + 1);
    return days;
}

// Reads the program's ini file by key and returns the value as text, so a switch that is off comes
// back as "false" and a missing key as an empty text.
QString SettingsValue(CAppFixture& f, const QString& key) {
    return QSettings(f.SettingsFile(), QSettings::IniFormat).value(key).toString();
}

// Counts the boxes with exactly this text among those recorded since the last Clear(). It is there
// to show that a message came once and not once per row.
int MessagesSaying(const QString& text) {
    const auto& shown = MessageBoxTest::Shown();
    return int(std::count_if(shown.begin(), shown.end(),
                             [&text](const CShownMessageBox& box) { return box.strText == text; }));
}

QLineEdit* HoursField(CHoraluxApp& app, int nDay) {
    return qobject_cast<QLineEdit*>(app.View()->GetDlgItem(DayRow(nDay).nHours));
}

// Replaces a field's text by keys, as a user does: select all, then type.
void TypeInto(QLineEdit* pField, const QString& keys) {
    // The keys arrive one by one, so the program sees the stages in between: "30" is first "3",
    // then "30".
    pField->setFocus(Qt::TabFocusReason);
    pField->selectAll();
    // Typing an empty text would send no key and leave the old value, so the selection is deleted
    // with Backspace instead.
    if (keys.isEmpty())
        QTest::keyClick(pField, Qt::Key_Backspace);
    else
        QTest::keyClicks(pField, keys);
}

// What the program says when it reads a number field that is empty. The tests provoke it with an
// empty field and count how often it comes.
const QString kNotAWholeNumber = QStringLiteral("Geben Sie eine ganze Zahl ein.");

} // namespace

// A test usually writes a month file, starts the program with it, steps through the reveal and
// then uses a tool. Handlers for dialogs, and answers for message boxes and file dialogs, are
// queued before the command that needs them. Results are read from the form, from the document and
// from the recorded message boxes; form and document are compared because a tool has to change
// both.
class TestMonthTools : public QObject {
    Q_OBJECT
  private:
    // Made in init() and dropped in cleanup(), so F() may be used only while a test runs.
    std::unique_ptr<CAppFixture> m_pFixture;
    CAppFixture& F() { return *m_pFixture; }

  private slots:
    // A new fixture for each test, with its own files and settings. The test of the first use, for
    // one, depends on no state having been saved before.
    void init() { m_pFixture = std::make_unique<CAppFixture>(); }
    void cleanup() { m_pFixture.reset(); }

    void barOffersTheMonthTools() {
        auto pApp = F().Start();
        CCommandBar* pBar = pApp->MainFrame()->CommandBar();
        QCOMPARE(BarButton(*pApp, "FeiertageButton")->text(), QStringLiteral("Feiertage eintragen"));
        // A tool button drops the ellipsis of its command's text.
        QCOMPARE(BarButton(*pApp, "SchichtfolgeButton")->text(), QStringLiteral("Schichtfolge eintragen"));
        // The action keeps the ampersand for its underlined letter and the ellipsis; the button's
        // text above has neither.
        QCOMPARE(pBar->Action(ID_SCHICHTFOLGE)->text(), QStringLiteral("Schich&tfolge eintragen..."));
        QMenu* pHolidayMenu = BarButton(*pApp, "FeiertageButton")->menu();
        QVERIFY(pHolidayMenu);
        // The state choice has to stay at index 1, since stateChangedFromTheButtonsMenu triggers
        // it by that index.
        QCOMPARE(pHolidayMenu->actions().at(1)->text(), QStringLiteral("Bundesland &wählen..."));
        QCOMPARE(pBar->ExportMenu()->title(), QStringLiteral("&Exportieren"));
        QCOMPARE(pBar->ExportMenu()->actions().at(0)->text(), QStringLiteral("&Tabelle (CSV)..."));
        QCOMPARE(pBar->ExportMenu()->actions().at(1)->text(), QStringLiteral("&Kalender (iCalendar)..."));
        // The export menu hangs in the file menu as a submenu, not as a second copy of its
        // entries.
        QVERIFY(pBar->FileMenu()->actions().contains(pBar->ExportMenu()->menuAction()));
    }

    // First use: the state is asked for, remembered, and the holidays of the
    // month are ticked through the boxes' own clicks.
    void firstUseAsksForTheStateAndTicks() {
        const QString path = WriteMonth(F(), QStringLiteral("mai.hlx"), 2026, 5, [](CHoraluxDoc& doc) {
            doc.m_nHours[0] = 6;  // all three holidays worked
            doc.m_nHours[13] = 8;
            doc.m_nHours[24] = 4;
            doc.m_bHoliday[6] = false;
        });
        auto pApp = F().Start({path});
        Reveal(*pApp);
        // Opening and revealing must not mark the month as modified, otherwise the check after the
        // ticking would prove nothing.
        QVERIFY(!pApp->Document().IsModified());

        // The checks inside the handler count for nothing if it never runs, so it leaves a mark
        // that is checked after the click.
        bool bAsked = false;
        CDialog::QueueTestHandler([&bAsked](CDialog& d) {
            bAsked = true;
            QCOMPARE(d.windowTitle(), QStringLiteral("Bundesland wählen"));
            auto* pList = d.Item<QListWidget>(1001);
            QCOMPARE(pList->count(), 16);
            QCOMPARE(pList->item(0)->text(), QStringLiteral("Baden-Württemberg"));
            QCOMPARE(pList->item(15)->text(), QStringLiteral("Thüringen"));
            // No state is suggested at the first use; the user has to pick one.
            QVERIFY(pList->selectedItems().isEmpty());
            // Without a state the dialog stays.
            Click(d, IDOK);
            // OK without a selection was refused, so the same dialog can be used for the real
            // choice.
            QVERIFY(d.isVisible());
            ClickRow(pList, RowOf(pList, QStringLiteral("Bayern")));
            Click(d, IDOK);
        });
        ClickBarButton(*pApp, "FeiertageButton");
        QVERIFY(bAsked);
        // The settings hold the short code, not the name shown in the list.
        QCOMPARE(SettingsValue(F(), QStringLiteral("Holidays/State")), QStringLiteral("BY"));

        const CShownMessageBox box = LastMessageBox();
        QCOMPARE(box.strCaption, QStringLiteral("Feiertage eintragen"));
        QCOMPARE(box.strText, QStringLiteral("Gesetzliche Feiertage im Mai 2026 in Bayern:\n\n"
                                             "01.05. Tag der Arbeit\n14.05. Christi Himmelfahrt\n"
                                             "25.05. Pfingstmontag"));
        // The 1st, 14th and 25th all have hours in the file, so no holiday is left out for lack of
        // time.
        QCOMPARE(TickedDays(*pApp), (std::vector<int>{1, 14, 25}));
        QCOMPARE(DocumentHolidays(pApp->Document()), (std::vector<int>{1, 14, 25}));
        // As a click: the totals were added up again and the month is modified.
        QCOMPARE(pApp->View()->GetDlgItemText(1232), QStringLiteral("Stunden: 18    Minuten: 0 "));
        // 6 + 8 + 4 = 18 hours. The file held the placeholder "alt", so the total was worked out
        // after opening and stored in the document as well as shown.
        QCOMPARE(pApp->Document().m_strTotalTime, std::string("Stunden: 18    Minuten: 0 "));
        QVERIFY(pApp->Document().IsModified());

        // Again: no question, nothing new, the message says so.
        MessageBoxTest::Clear();
        ClickBarButton(*pApp, "FeiertageButton");
        // No handler is queued for this click. A count of 0 shows that no dialog came up
        // unanswered, so the saved state was used.
        QCOMPARE(CDialog::UnansweredModalCount(), 0);
        QVERIFY(LastMessageBox().strText.endsWith(
            QStringLiteral("01.05. Tag der Arbeit (war schon angekreuzt)\n14.05. Christi Himmelfahrt (war "
                           "schon angekreuzt)\n25.05. Pfingstmontag (war schon angekreuzt)")));

        // Closing asks to save, as after any edit.
        MessageBoxTest::Clear();
        // Queued before close(), which raises the question whether to save.
        MessageBoxTest::QueueAnswer(IDNO);
        pApp->MainFrame()->close();
        QVERIFY(!FindMessageBox(QStringLiteral("Änderungen in mai.hlx speichern?")).strText.isEmpty());
    }

    // The tool ticks only days with time, and a mouse movement over the form
    // changes no tick.
    void daysWithoutTimeFollowTheFormsRule() {
        // Only the 14th has hours. The other two holidays of May 2026, the 1st and the 25th, have
        // none and must stay without a tick.
        const QString path = WriteMonth(F(), QStringLiteral("mai.hlx"), 2026, 5,
                                        [](CHoraluxDoc& doc) { doc.m_nHours[13] = 8; });
        auto pApp = F().Start({path});
        Reveal(*pApp);
        // Setting the state directly spares the dialog that the first click would otherwise open.
        kHolidayState.Set(QStringLiteral("BY"));
        ClickBarButton(*pApp, "FeiertageButton");
        QCOMPARE(TickedDays(*pApp), (std::vector<int>{14}));
        QWidget* pForm = pApp->View()->Form();
        QTest::mouseMove(pForm, QPoint(4, pForm->height() / 2));
        // A second, different point, so that at least one of the two calls really moves the mouse.
        QTest::mouseMove(pForm, QPoint(6, pForm->height() / 2 + 3));
        QCOMPARE(TickedDays(*pApp), (std::vector<int>{14}));
        QCOMPARE(DocumentHolidays(pApp->Document()), (std::vector<int>{14}));
    }

    // The test fills every day with 8 hours, so the ticked days depend on state, year and month
    // alone.
    void holidayMessages_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("ticked");
        // Easter 2008 was on 23 March. Ascension Day, 39 days later, fell on 1 May, and Whit
        // Monday, 50 days later, on 12 May. Two holidays on one day share a line of the message
        // and one tick.
        QTest::newRow("two on one day") << "HH" << 2008 << 5
                                        << "Gesetzliche Feiertage im Mai 2008 in Hamburg:\n\n"
                                           "01.05. Tag der Arbeit, Christi Himmelfahrt\n12.05. Pfingstmontag"
                                        << QList<int>{1, 12};
        QTest::newRow("Women's Day in Berlin") << "BE" << 2019 << 3
                                               << "Gesetzliche Feiertage im März 2019 in Berlin:\n\n"
                                                  "08.03. Internationaler Frauentag"
                                               << QList<int>{8};
        // The Wednesday before 23 November: in 2026 the 23rd is a Monday, which gives the 18th.
        QTest::newRow("Repentance Day in Saxony")
            << "SN" << 2026 << 11
            << "Gesetzliche Feiertage im November 2026 in Sachsen:\n\n18.11. Buß- und Bettag"
            << QList<int>{18};
        // Assumption Day on 15 August is a holiday only in part of Bavaria's municipalities, so it
        // is not expected for the state as a whole.
        QTest::newRow("none in Bavaria's August")
            << "BY" << 2026 << 8 << "Im August 2026 gibt es in Bayern keinen gesetzlichen Feiertag."
            << QList<int>{};
        // One year past the upper end of the range. The month has a date and every day has time,
        // yet nothing is ticked and the message names the range.
        QTest::newRow("beyond the known years")
            << "BY" << 2101 << 1 << "Feiertage kennt Horalux für die Jahre 1995 bis 2100." << QList<int>{};
    }

    void holidayMessages() {
        QFETCH(QString, state);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QString, message);
        QFETCH(QList<int>, ticked);
        const QString path = WriteMonth(F(), QStringLiteral("monat.hlx"), year, month,
                                        [](CHoraluxDoc& doc) { doc.m_nHours.fill(8); });
        auto pApp = F().Start({path});
        Reveal(*pApp);
        kHolidayState.Set(state);
        ClickBarButton(*pApp, "FeiertageButton");
        QCOMPARE(LastMessageBox().strText, message);
        const std::vector<int> days = TickedDays(*pApp);
        QCOMPARE(QList<int>(days.begin(), days.end()), ticked);
        // The month counts as modified exactly when something was ticked; a message alone changes
        // nothing.
        QCOMPARE(pApp->Document().IsModified(), !ticked.isEmpty());
    }

    // The state can be changed later in the same dialog.
    void stateChangedFromTheButtonsMenu() {
        const QString path = WriteMonth(F(), QStringLiteral("nov.hlx"), 2026, 11,
                                        [](CHoraluxDoc& doc) { doc.m_nHours.fill(8); });
        auto pApp = F().Start({path});
        Reveal(*pApp);
        kHolidayState.Set(QStringLiteral("BY"));
        CDialog::QueueTestHandler([](CDialog& d) {
            auto* pList = d.Item<QListWidget>(1001);
            // The dialog opens on the saved state, so a user sees what applies now.
            QCOMPARE(pList->currentItem()->text(), QStringLiteral("Bayern"));
            ClickRow(pList, RowOf(pList, QStringLiteral("Sachsen")), true); // a double click chooses
        });
        // Triggered directly, without opening the menu. Index 1 is "Bundesland wählen...".
        BarButton(*pApp, "FeiertageButton")->menu()->actions().at(1)->trigger();
        QCOMPARE(SettingsValue(F(), QStringLiteral("Holidays/State")), QStringLiteral("SN"));
        QVERIFY(TickedDays(*pApp).empty()); // choosing the state ticks nothing
        ClickBarButton(*pApp, "FeiertageButton");
        // 18 November is a holiday in Saxony but not in Bavaria, so the tool works with the state
        // just chosen.
        QCOMPARE(TickedDays(*pApp), (std::vector<int>{18}));
    }

    void cancelOrNoMonthChangesNothing() {
        // Started without a file, so the month on show has no date yet.
        auto pApp = F().Start();
        Reveal(*pApp);
        // Cancel at the state question.
        CDialog::QueueTestHandler([](CDialog& d) { Click(d, IDCANCEL); });
        ClickBarButton(*pApp, "FeiertageButton");
        // Cancelling ends the command before the missing month is noticed; otherwise the message
        // checked further down would already have come.
        QCOMPARE(MessageBoxCount(), 0);
        QVERIFY(SettingsValue(F(), QStringLiteral("Holidays/State")).isEmpty());
        // A new month without a date.
        kHolidayState.Set(QStringLiteral("NW"));
        ClickBarButton(*pApp, "FeiertageButton");
        // With a state saved there is no question, and the command gets as far as the missing
        // month.
        QCOMPARE(LastMessageBox().strText, QString::fromUtf8(kNoMonthMessage));
        QVERIFY(TickedDays(*pApp).empty());
        QVERIFY(!pApp->Document().IsModified());
    }

    // A 30-day month continues the rota with which last month's file ended;
    // filled boxes stay.
    void rotaContinuesLastMonth() {
        // The returned path is not needed: the file just has to lie in the same folder, where the
        // tool looks for the month before. Its last day has index 30, and 30 % 9 = 3 is position
        // 4, so April has to begin with position 5.
        WriteMonth(F(), QStringLiteral("2026-03.hlx"), 2026, 3, [](CHoraluxDoc& doc) {
            for (int d = 0; d < 31; ++d)
                doc.m_strShift[d] = kNineDays[d % 9];
        });
        // The 10th is already filled, with a blank at the end as the shift list spells it.
        const QString path = WriteMonth(F(), QStringLiteral("2026-04.hlx"), 2026, 4,
                                        [](CHoraluxDoc& doc) { doc.m_strShift[9] = "Urlaub "; });
        // The sequence that fits March is saved second, so the dialog cannot find it by simply
        // offering the first one.
        kRotaSequences.Set({{"Zwei-Tage", {"Tagschicht", "Frei"}}, {"Wechselschicht", kNineDays}});
        auto pApp = F().Start({path});
        Reveal(*pApp);

        CDialog::QueueTestHandler([](CDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Schichtfolge eintragen"));
            QCOMPARE(d.Item<QComboBox>(1010)->currentText(), QStringLiteral("Wechselschicht"));
            auto* pSequence = d.Item<QListWidget>(1002);
            QCOMPARE(pSequence->count(), 9);
            QCOMPARE(pSequence->item(4)->text(), QStringLiteral("5. Nachtschicht"));
            auto* pShifts = d.Item<QListWidget>(1001);
            QCOMPARE(pShifts->count(), 7);
            QCOMPARE(pShifts->item(1)->text(), QStringLiteral("Urlaub "));
            // One start day for each day of April.
            QCOMPARE(d.Item<QComboBox>(1006)->count(), 30);
            QCOMPARE(d.Item<QComboBox>(1006)->currentText(), QStringLiteral("1"));
            // 31 days of March: the 1st of April is position 5.
            QCOMPARE(d.Item<QComboBox>(1007)->currentText(), QStringLiteral("5"));
            QCOMPARE(
                d.Item<QLabel>(1009)->text(),
                QStringLiteral("Setzt \"2026-03.hlx\" fort: der 1. beginnt mit Position 5 (Nachtschicht)."));
            // Overwriting is off unless the user ticks it, which is why the 10th keeps its entry.
            QVERIFY(!d.Item<QCheckBox>(1008)->isChecked());
            Click(d, IDOK);
        });
        ClickBarButton(*pApp, "SchichtfolgeButton");
        // Day 1 gets index 4, the first "Nachtschicht". The filled 10th would have had (4 + 9) % 9
        // = 4 and the 11th gets index 5: a day that is skipped still uses up its position, so the
        // rota does not shift.
        for (int d = 1; d <= 30; ++d) {
            const QString expected =
                d == 10 ? QStringLiteral("Urlaub ") : QString::fromStdString(kNineDays[(4 + d - 1) % 9]);
            QCOMPARE(ShiftBox(*pApp, d)->currentText(), expected);
            QCOMPARE(QString::fromStdString(pApp->Document().m_strShift[d - 1]), expected);
        }
        // April has no 31st, so the rota must end with day 30.
        QCOMPARE(pApp->Document().m_strShift[30], std::string());
        QVERIFY(pApp->Document().IsModified());
        // No day has hours, so the total is 0. It has replaced the placeholder from the file,
        // which shows that filling shifts adds up the month again.
        QCOMPARE(pApp->Document().m_strTotalTime, std::string("Stunden: 0    Minuten: 0 "));
    }

    // A 31-day month: a sequence built in the dialog, started on the 3rd,
    // overwriting filled boxes, kept under its name.
    void rotaBuiltStartedLaterAndOverwriting() {
        // One filled day lies before the start on the 3rd and one after it. The 2nd must keep
        // "Krank" and the 5th must lose it.
        const QString path = WriteMonth(F(), QStringLiteral("märz.hlx"), 2026, 3, [](CHoraluxDoc& doc) {
            doc.m_strShift[1] = "Krank";
            doc.m_strShift[4] = "Krank";
        });
        auto pApp = F().Start({path});
        Reveal(*pApp);
        CDialog::QueueTestHandler([](CDialog& d) {
            auto* pShifts = d.Item<QListWidget>(1001);
            // No file of the month before lies in the folder, so there is nothing to continue and
            // the label stays empty.
            QCOMPARE(d.Item<QLabel>(1009)->text(), QString());
            ClickRow(pShifts, RowOf(pShifts, QStringLiteral("Tagschicht")));
            // Adds the selected shift with the button; the two double clicks after it add theirs
            // without.
            Click(d, 1003);
            ClickRow(pShifts, RowOf(pShifts, QStringLiteral("Frei")), true);
            ClickRow(pShifts, RowOf(pShifts, QStringLiteral("Krank")), true);
            QCOMPARE(d.Item<QListWidget>(1002)->count(), 3);
            Click(d, 1004); // the last one goes again
            QCOMPARE(d.Item<QListWidget>(1002)->count(), 2);
            QCOMPARE(d.Item<QComboBox>(1006)->count(), 31);
            d.Item<QComboBox>(1006)->setFocus();
            // Typing picks the entry beginning with these keys. "3", "30" and "31" all begin with
            // 3, and the first after the current "1" is the 3rd.
            QTest::keyClicks(d.Item<QComboBox>(1006), QStringLiteral("3"));
            QCOMPARE(d.Item<QComboBox>(1006)->currentText(), QStringLiteral("3"));
            Click(d, 1008);
            // The name goes into the edit line of the sequence box. OK then saves the sequence
            // under it, with no separate click on the save button.
            QTest::keyClicks(d.Item<QComboBox>(1010)->lineEdit(), QStringLiteral("Tag und frei"));
            Click(d, IDOK);
        });
        ClickBarButton(*pApp, "SchichtfolgeButton");
        // Trimmed because the list's empty entry may consist of blanks.
        QCOMPARE(ShiftBox(*pApp, 1)->currentText().trimmed(), QString());
        QCOMPARE(ShiftBox(*pApp, 2)->currentText(), QStringLiteral("Krank"));
        // The start day takes the first entry: (3 - 3) % 2 = 0 gives "Tagschicht", the 4th "Frei",
        // and the 5th "Tagschicht" in place of "Krank".
        for (int d = 3; d <= 31; ++d)
            QCOMPARE(ShiftBox(*pApp, d)->currentText(),
                     (d - 3) % 2 ? QStringLiteral("Frei") : QStringLiteral("Tagschicht"));
        QCOMPARE(pApp->Document().m_strShift[4], std::string("Tagschicht")); // "Krank" overwritten
        const std::vector<SRotaSequence> saved = kRotaSequences.Get();
        QCOMPARE(saved.size(), size_t(1));
        QCOMPARE(saved[0].strName, std::string("Tag und frei"));
        // The third shift, added and taken away again in the dialog, must not be saved.
        QCOMPARE(saved[0].shifts, (std::vector<std::string>{"Tagschicht", "Frei"}));
    }

    // Sequences come back from the settings exactly: trailing blanks, commas.
    void rotaSequencesKeptExactly() {
        // Covers what a plain text list would spoil: a blank at the end, the same shift twice in a
        // row, and a comma inside a name that must not split it.
        const std::vector<SRotaSequence> sequences = {{"Urlaubswoche", {"Urlaub ", "Urlaub ", "Frei"}},
                                                      {"Mit Komma", {"Früh, dann spät", "Nachtschicht"}}};
        kRotaSequences.Set(sequences);
        QCOMPARE(kRotaSequences.Get(), sequences);
        // A shorter list after a longer one: nothing of the earlier second entry may be left.
        kRotaSequences.Set({sequences[1]});
        QCOMPARE(kRotaSequences.Get(), (std::vector<SRotaSequence>{sequences[1]}));
    }

    void rotaWithoutSequenceOrCancelledChangesNothing() {
        const QString path = WriteMonth(F(), QStringLiteral("april.hlx"), 2026, 4);
        auto pApp = F().Start({path});
        Reveal(*pApp);
        CDialog::QueueTestHandler([](CDialog& d) {
            // OK with an empty sequence gives a message and keeps the dialog open, so the user can
            // still add shifts. The test then has to leave with Cancel.
            Click(d, IDOK);
            QVERIFY(d.isVisible());
            QCOMPARE(LastMessageBox().strText,
                     QStringLiteral(
                         "Die Schichtfolge ist leer.\nFügen Sie zuerst Schichten aus der Liste hinzu."));
            Click(d, IDCANCEL);
        });
        ClickBarButton(*pApp, "SchichtfolgeButton");
        // Covers the 31st as well, for which April has no day.
        for (int d = 1; d <= 31; ++d)
            QCOMPARE(pApp->Document().m_strShift[d - 1], std::string());
        QVERIFY(!pApp->Document().IsModified());
    }


    // Holidays with time are ticked, the others waits for their time: the
    // form's rule would untick them at the next mouse move. Typing hours into
    // such a day ticks it; a Sunday is left to the form's own rule.
    void holidaysWithoutTimeAreTickedWhenTimeIsTyped() {
        // 2026: 1 May a Friday, 14 May Ascension Day, 25 May Whit Monday; 24 May Whit Sunday (not statewide).
        const QString path = WriteMonth(F(), QStringLiteral("mai.hlx"), 2026, 5,
                                        [](CHoraluxDoc& doc) { doc.m_nHours[13] = 8; });
        auto pApp = F().Start({path});
        Reveal(*pApp);
        // Set after the file was opened: the hours already on the 14th tick nothing by themselves,
        // the button does.
        kHolidayState.Set(QStringLiteral("BY"));
        ClickBarButton(*pApp, "FeiertageButton");
        QCOMPARE(LastMessageBox().strText,
                 QStringLiteral("Gesetzliche Feiertage im Mai 2026 in Bayern:\n\n"
                                "01.05. Tag der Arbeit (ohne Arbeitszeit, wird angekreuzt, sobald Stunden "
                                "eingetragen sind)\n14.05. Christi Himmelfahrt\n"
                                "25.05. Pfingstmontag (ohne Arbeitszeit, wird angekreuzt, sobald Stunden "
                                "eingetragen sind)"));
        // Only the 14th has time. The message announces the other two, but the document must not
        // hold them yet.
        QCOMPARE(TickedDays(*pApp), (std::vector<int>{14}));
        QCOMPARE(DocumentHolidays(pApp->Document()), (std::vector<int>{14}));

        // Mouse moves leave the tick that has time.
        QWidget* pForm = pApp->View()->Form();
        QTest::mouseMove(pForm, QPoint(4, pForm->height() / 2));
        QTest::mouseMove(pForm, QPoint(6, pForm->height() / 2 + 3));
        QCOMPARE(TickedDays(*pApp), (std::vector<int>{14}));

        // Hours typed into a holiday tick it through its click: stored, added up.
        TypeInto(HoursField(*pApp, 1), QStringLiteral("6"));
        // The 1st is ticked by the typing alone, without another click on the button.
        QCOMPARE(TickedDays(*pApp), (std::vector<int>{1, 14}));
        QCOMPARE(DocumentHolidays(pApp->Document()), (std::vector<int>{1, 14}));
        // 8 hours of the 14th and 6 of the 1st.
        QCOMPARE(pApp->Document().m_strTotalTime, std::string("Stunden: 14    Minuten: 0 "));
        QTest::mouseMove(pForm, QPoint(4, pForm->height() / 2));
        QCOMPARE(TickedDays(*pApp), (std::vector<int>{1, 14}));
        // Minutes alone are time too; a working day is not ticked.
        TypeInto(qobject_cast<QLineEdit*>(pApp->View()->GetDlgItem(DayRow(25).nMinutes)), QStringLiteral("30"));
        // 4 May 2026 is a Monday and no holiday, so its hours must not tick it.
        TypeInto(HoursField(*pApp, 4), QStringLiteral("8"));
        QCOMPARE(TickedDays(*pApp), (std::vector<int>{1, 14, 25}));
        // The one box is the button's own message; ticks that come from typing are made without
        // one.
        QCOMPARE(MessageBoxCount(), 1);
    }

    void autoTickFollowsTheMenuSwitchAndSkipsSundays() {
        // 2026: 1 November (All Saints' Day) is a Sunday; 18 November a Wednesday in Saxony.
        const QString path = WriteMonth(F(), QStringLiteral("nov.hlx"), 2026, 11);
        // The file has no hours, so the ticks seen here can only come from the typing below.
        auto pApp = F().Start({path});
        Reveal(*pApp);
        // Before a state is chosen no day is a holiday.
        TypeInto(HoursField(*pApp, 18), QStringLiteral("8"));
        QVERIFY(TickedDays(*pApp).empty());
        kHolidayState.Set(QStringLiteral("BW"));
        QMenu* pMenu = BarButton(*pApp, "FeiertageButton")->menu();
        // The menu is really opened, because the key below is sent to its window.
        pMenu->popup(QPoint(0, 0));
        QTRY_VERIFY(pMenu->isVisible());
        QCOMPARE(pMenu->actions().last()->text(), QStringLiteral("Bundesland: Baden-Württemberg"));
        QAction* pAuto = pApp->MainFrame()->CommandBar()->Action(ID_FEIERTAGE_AUTO);
        QCOMPARE(pAuto->text(), QStringLiteral("Feiertage &automatisch ankreuzen"));
        // Nothing has set the switch so far: ticking by itself is on from the start.
        QVERIFY(pAuto->isChecked() && pAuto->isEnabled());
        // Its underlined letter switches it off.
        QTest::keyClick(pMenu->windowHandle(), Qt::Key_A);
        QTRY_VERIFY(!pMenu->isVisible());
        QCOMPARE(SettingsValue(F(), QStringLiteral("Holidays/AutoTick")), QStringLiteral("false"));
        TypeInto(HoursField(*pApp, 1), QStringLiteral("8")); // would be a Sunday anyway
        kHolidayState.Set(QStringLiteral("SN"));
        // A Saxon holiday on a Wednesday, so the switched-off setting is what keeps it from being
        // ticked.
        TypeInto(HoursField(*pApp, 18), QStringLiteral("7"));
        QVERIFY(TickedDays(*pApp).empty());
        // Set in the settings rather than through the menu; the next typed value already has to
        // follow it.
        kAutoTickHolidays.Set(true);
        kHolidayState.Set(QStringLiteral("BW"));
        TypeInto(HoursField(*pApp, 1), QStringLiteral("9"));
        QVERIFY(TickedDays(*pApp).empty()); // All Saints' Day on a Sunday: not automatic
        kHolidayState.Set(QStringLiteral("SN"));
        TypeInto(HoursField(*pApp, 18), QStringLiteral("8"));
        // The 18th already had 7 hours from before. Changing them is enough to tick it; the day
        // need not have been without time.
        QCOMPARE(TickedDays(*pApp), (std::vector<int>{18}));
    }

    // One empty hours field: the tool and its undo say so once each, however
    // many rows they change; Strg+Z and "Rückgängig" put back what they changed.
    void holidaysReadTheFormOnceAndUndo() {
        const QString path = WriteMonth(F(), QStringLiteral("mai.hlx"), 2026, 5, [](CHoraluxDoc& doc) {
            doc.m_nHours[0] = 5;
            doc.m_nHours[13] = 8;
            doc.m_nHours[24] = 4;
            doc.m_nHours[2] = 7;
        });
        // The file's hours add up to 5 + 8 + 4 + 7 = 24. The 3rd is included although it is not
        // among the holidays, so the total must stay 24 whether the ticks are set or undone.
        auto pApp = F().Start({path});
        Reveal(*pApp);
        Activate(*pApp);
        kHolidayState.Set(QStringLiteral("BY"));
        // The target minutes left empty: every read of the form stops there.
        TypeInto(qobject_cast<QLineEdit*>(pApp->View()->GetDlgItem(1234)), QString());
        HolidayBox(*pApp, 28)->setFocus(); // no text field has the focus
        // Emptying the field may already have raised the message; clearing leaves just those of
        // the command to be counted.
        MessageBoxTest::Clear();
        QTest::keyClick(pApp->MainFrame()->windowHandle(), Qt::Key_F, Qt::ControlModifier);
        // Three rows were ticked, but the form was read with one message, not three.
        QCOMPARE(MessagesSaying(kNotAWholeNumber), 1);
        QCOMPARE(TickedDays(*pApp), (std::vector<int>{1, 14, 25}));
        QCOMPARE(DocumentHolidays(pApp->Document()), (std::vector<int>{1, 14, 25}));
        QCOMPARE(pApp->Document().m_strTotalTime, std::string("Stunden: 24    Minuten: 0 "));

        HolidayBox(*pApp, 28)->setFocus();
        MessageBoxTest::Clear();
        // Strg+Z goes to the tool's undo because the focus is on a check box and not in a text
        // field.
        QTest::keyClick(pApp->MainFrame()->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(TickedDays(*pApp).empty());
        QVERIFY(DocumentHolidays(pApp->Document()).empty());
        // Unchanged, since undoing the ticks leaves the hours alone.
        QCOMPARE(pApp->Document().m_strTotalTime, std::string("Stunden: 24    Minuten: 0 "));
        // Again, undone from the menu by its letter.
        HolidayBox(*pApp, 28)->setFocus();
        QTest::keyClick(pApp->MainFrame()->windowHandle(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(TickedDays(*pApp), (std::vector<int>{1, 14, 25}));
        // R is the underlined letter of "Rückgängig". This second way must undo the same three
        // ticks as the keys did.
        ChooseFromFileMenu(*pApp, Qt::Key_R);
        QVERIFY(TickedDays(*pApp).empty());
        // Nothing left to undo: greyed in the menu.
        Activate(*pApp);
        QTest::keyClick(pApp->MainFrame()->windowHandle(), Qt::Key_F, Qt::AltModifier);
        QMenu* pMenu = pApp->MainFrame()->CommandBar()->FileMenu();
        // The entry's state is read while the menu is open, as the user would see it.
        QTRY_VERIFY(pMenu->isVisible());
        QVERIFY(!pApp->MainFrame()->CommandBar()->Action(ID_EDIT_UNDO)->isEnabled());
        // Closes the menu again, since an open popup would keep catching the mouse and keys.
        pMenu->hide();
        QVERIFY(TickedDays(*pApp).empty());
    }

    // Strg+Z in a text field is that field's own undo; a later edit of a value
    // the tool changed ends the offer.
    void undoLeavesTextFieldsAndLaterEditsAlone() {
        const QString path = WriteMonth(F(), QStringLiteral("mai.hlx"), 2026, 5,
                                        [](CHoraluxDoc& doc) { doc.m_nHours[13] = 8; });
        auto pApp = F().Start({path});
        Reveal(*pApp);
        Activate(*pApp);
        kHolidayState.Set(QStringLiteral("BY"));
        ClickBarButton(*pApp, "FeiertageButton");
        QCOMPARE(TickedDays(*pApp), (std::vector<int>{14}));
        // The 20th is no holiday, so typing hours there changes no tick and the tool's undo stays
        // untouched.
        TypeInto(HoursField(*pApp, 20), QStringLiteral("3"));
        QTest::keyClick(HoursField(*pApp, 20), Qt::Key_Z, Qt::ControlModifier);
        // Back to the value before the typing. The tick of the 14th below shows that the tool's
        // undo did not run as well.
        QCOMPARE(HoursField(*pApp, 20)->text(), QStringLiteral("0"));
        QCOMPARE(TickedDays(*pApp), (std::vector<int>{14}));
        // The tick undone by hand, then Strg+Z: nothing more happens.
        QTest::mouseClick(HolidayBox(*pApp, 14), Qt::LeftButton);
        // The three clicks take the tick off, on and off again. After this one the box looks as
        // the tool left it, but the user has changed it by hand.
        QTest::mouseClick(HolidayBox(*pApp, 14), Qt::LeftButton);
        QTest::mouseClick(HolidayBox(*pApp, 14), Qt::LeftButton);
        QVERIFY(TickedDays(*pApp).empty());
        HolidayBox(*pApp, 28)->setFocus();
        QTest::keyClick(pApp->MainFrame()->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(TickedDays(*pApp).empty());
        QVERIFY(DocumentHolidays(pApp->Document()).empty());
    }

    // The rota: the dialog says what "überschreiben" replaces; an empty hours
    // field is reported once, not once per filled day; undo puts the old shifts back.
    void rotaCountsFilledBoxesAndUndoes() {
        // Days 2 and 10 are filled. The counts the dialog gives for the different start days
        // follow from these two.
        const QString path = WriteMonth(F(), QStringLiteral("april.hlx"), 2026, 4, [](CHoraluxDoc& doc) {
            doc.m_strShift[1] = "Krank";
            doc.m_strShift[9] = "Urlaub ";
        });
        auto pApp = F().Start({path});
        Reveal(*pApp);
        Activate(*pApp);
        TypeInto(HoursField(*pApp, 20), QString());
        HolidayBox(*pApp, 28)->setFocus();
        // Drops what emptying the hours field has raised, so that the count below belongs to the
        // rota alone.
        MessageBoxTest::Clear();
        QString counts;
        // Collects the text of the count label for three start days, joined with "|", and compares
        // them in one go after the dialog has ended.
        CDialog::QueueTestHandler([&counts](CDialog& d) {
            auto* pCount = d.Item<QLabel>(1013);
            counts = pCount->text();
            auto* pStart = d.Item<QComboBox>(1006);
            pStart->setFocus();
            // From the 5th on only the 10th is still filled, so the count falls from 2 to 1.
            QTest::keyClicks(pStart, QStringLiteral("5")); // from the 5th
            counts += QLatin1Char('|') + pCount->text();
            // Jumps to the last start day, the 30th, behind both filled days.
            QTest::keyClick(pStart, Qt::Key_End);
            counts += QLatin1Char('|') + pCount->text();
            // A shift of one's own, Return in its field adds it.
            d.Item<QLineEdit>(1014)->setFocus();
            QTest::keyClicks(d.Item<QLineEdit>(1014), QStringLiteral("Bereitschaft"));
            QTest::keyClick(d.Item<QLineEdit>(1014), Qt::Key_Return);
            // Return in this field adds the shift and must not press OK, or the dialog would close
            // with an unfinished sequence.
            QVERIFY(d.isVisible());
            auto* pShifts = d.Item<QListWidget>(1001);
            ClickRow(pShifts, RowOf(pShifts, QStringLiteral("Frei")), true);
            QCOMPARE(d.Item<QListWidget>(1002)->item(0)->text(), QStringLiteral("1. Bereitschaft"));
            pStart->setFocus();
            // Back to the 1st, because the start day was moved for the counts and the rota is to
            // fill the whole month.
            QTest::keyClick(pStart, Qt::Key_Home);
            Click(d, 1008);
            Click(d, IDOK);
        });
        QTest::keyClick(pApp->MainFrame()->windowHandle(), Qt::Key_T, Qt::ControlModifier);
        // Two, one and no filled fields have sentences of their own, so the plural, the singular
        // and the empty case are covered.
        QCOMPARE(counts, QStringLiteral("Ab dem 1. sind 2 Schichtfelder ausgefüllt; \"überschreiben\" ersetzt sie.|"
                                        "Ab dem 5. ist 1 Schichtfeld ausgefüllt; \"überschreiben\" ersetzt es.|"
                                        "Ab dem 30. ist kein Schichtfeld ausgefüllt; es wird nichts überschrieben."));
        // Thirty days are filled, yet the empty hours field is reported a single time.
        QCOMPARE(MessagesSaying(kNotAWholeNumber), 1);
        QCOMPARE(ShiftBox(*pApp, 1)->currentText(), QStringLiteral("Bereitschaft"));
        QCOMPARE(ShiftBox(*pApp, 2)->currentText(), QStringLiteral("Frei"));
        // With two entries from the 1st on, even days get "Frei"; the 10th had "Urlaub " and was
        // overwritten.
        QCOMPARE(pApp->Document().m_strShift[9], std::string("Frei"));
        QCOMPARE(pApp->Document().m_strShift[30], std::string()); // April has 30 days

        ChooseFromFileMenu(*pApp, Qt::Key_R);
        for (int d = 1; d <= 31; ++d) {
            // The state of the file: two filled days, the others empty. Undo has to put back both
            // the overwritten shifts and the empty fields.
            const std::string expected = d == 2 ? "Krank" : d == 10 ? "Urlaub " : "";
            // The blank list entry is the empty shift, as a user's choice of it stores it.
            QVERIFY2(ShiftText(pApp->Document().m_strShift[size_t(d - 1)]) == ShiftText(expected),
                     qPrintable(QStringLiteral("day %1: '%2'").arg(d).arg(
                         QString::fromStdString(pApp->Document().m_strShift[size_t(d - 1)]))));
            QCOMPARE(ShiftBox(*pApp, d)->currentText().trimmed(), QString::fromStdString(expected).trimmed());
        }
    }

    // "Speichern" without a name asks for one; Return in the list moves on.
    void rotaDialogAsksForANameAndKeepsReturn() {
        const QString path = WriteMonth(F(), QStringLiteral("april.hlx"), 2026, 4);
        auto pApp = F().Start({path});
        Reveal(*pApp);
        CDialog::QueueTestHandler([](CDialog& d) {
            auto* pShifts = d.Item<QListWidget>(1001);
            ClickRow(pShifts, RowOf(pShifts, QStringLiteral("Tagschicht")), true);
            // Saves the sequence without closing the dialog. With no name it asks for one and puts
            // the cursor into the name box.
            Click(d, 1011);
            QCOMPARE(LastMessageBox().strText,
                     QStringLiteral("Geben Sie einen Namen ein, unter dem die Schichtfolge gespeichert wird."));
            QCOMPARE(QApplication::focusWidget(), d.Item<QComboBox>(1010));
            pShifts->setFocus();
            QTest::keyClick(pShifts, Qt::Key_Return);
            QVERIFY(d.isVisible());
            // Return moved the focus out of the list instead of pressing OK.
            QVERIFY(!pShifts->hasFocus());
            Click(d, IDCANCEL);
        });
        ClickBarButton(*pApp, "SchichtfolgeButton");
        QCOMPARE(pApp->Document().m_strShift[0], std::string());
        // Neither the refused saving nor Cancel may leave a sequence behind, not even one without
        // a name.
        QVERIFY(kRotaSequences.Get().empty());
    }

    void exportsWriteWhatTheCoreGives() {
        // The calendar file contains the time it was made. With the clock fixed, the test can work
        // out the same text to the second.
        SetCurrentDateTimeForTesting(QDateTime(QDate(2026, 12, 16), QTime(3, 30, 5)));
        const QString path = WriteMonth(F(), QStringLiteral("april.hlx"), 2026, 4, [](CHoraluxDoc& doc) {
            // The note holds a semicolon, quotation marks and a line break, which have a meaning
            // of their own in CSV or iCalendar and so have to be written in a special form.
            doc.m_nHours[0] = 8;
            doc.m_strShift[0] = "Frühschicht";
            doc.m_strDayNote[0] = "a;b \"c\"\r\nd";
        });
        auto pApp = F().Start({path});
        CCommandBar* pBar = pApp->MainFrame()->CommandBar();

        const QString csv = F().Path(QStringLiteral("april.csv"));
        // Queued before the command, which asks for the file name as soon as it is triggered.
        FileDialogTest::QueueAnswer(csv);
        pBar->Action(ID_EXPORT_CSV)->trigger();
        // The dialog starts in the month's folder, and the box says where the file went.
        QCOMPARE(FileDialogTest::Shown().back().strStart, csv);
        QCOMPARE(LastMessageBox().strText, QStringLiteral("Die Datei wurde gespeichert:\n") + csv);
        QFile csvFile(csv);
        QVERIFY(csvFile.open(QIODevice::ReadOnly));
        // The file is opened without the Text flag, so line ends are compared byte for byte with
        // what MonthToCsv returns.
        QCOMPARE(csvFile.readAll().toStdString(), MonthToCsv(pApp->Document()));

        // A name without extension gets one.
        FileDialogTest::QueueAnswer(F().Path(QStringLiteral("kalender")));
        pBar->Action(ID_EXPORT_ICS)->trigger();
        QFile icsFile(F().Path(QStringLiteral("kalender.ics")));
        QVERIFY(icsFile.open(QIODevice::ReadOnly));
        // The time stamp is given in UTC. Day and time are taken from the converted value; year
        // and month can be written out, because no time zone moves the 16th out of December.
        const QDateTime utc = QDateTime(QDate(2026, 12, 16), QTime(3, 30, 5)).toUTC();
        const SIcsResult ics =
            MonthToIcs(pApp->Document(), CDateTime{2026, 12, utc.date().day(), utc.time().hour(),
                                                   utc.time().minute(), utc.time().second()});
        QCOMPARE(icsFile.readAll().toStdString(), ics.strText);
        // One box for each of the two exports and no further message.
        QCOMPARE(MessageBoxCount(), 2);
        QCOMPARE(LastMessageBox().strText,
                 QStringLiteral("Die Datei wurde gespeichert:\n") + F().Path(QStringLiteral("kalender.ics")));
        // Exporting reads the month but must not mark it as changed.
        QVERIFY(!pApp->Document().IsModified());

        // A folder that is not there: the reason, and no file.
        const QString missing = F().Path(QStringLiteral("fehlt/april.csv"));
        // The folder "fehlt" is never made, so opening the file for writing has to fail.
        FileDialogTest::QueueAnswer(missing);
        pBar->Action(ID_EXPORT_CSV)->trigger();
        QCOMPARE(LastMessageBox().strText, missing + QStringLiteral(" wurde nicht gefunden."));
        QVERIFY(!QFile::exists(missing));
    }

    // The missing date is reported before a file name is asked for, so the list of shown file
    // dialogs stays empty.
    void calendarExportOfAMonthWithoutDateExplains() {
        auto pApp = F().Start();
        pApp->MainFrame()->CommandBar()->Action(ID_EXPORT_ICS)->trigger();
        QCOMPARE(LastMessageBox().strText, QString::fromUtf8(kNoMonthMessage));
        QVERIFY(FileDialogTest::Shown().empty());
    }
};

// Supplies main() with a QApplication and runs the private slots as tests; slots ending in _data
// supply the rows for the test of the same name.
QTEST_MAIN(TestMonthTools)
#include "tst_MonthTools.moc"
