// The working-time record in the program: the "Arbeitszeiten..." dialog driven
// by keys and clicks through its window, its way into the form's hours, the
// shift times, "Kommen" and "Gehen", saving, and the question before a save
// drops a record that could not be read.
#include "worktimeview/WorkTimeIds.h"
#include "worktimeview/WorkTimeSettings.h"
#include "session/DocumentSession.h"
#include "shell/CommandBar.h"
#include "commands/CommandIds.h"
#include "app/HoraluxApp.h"
#include "shell/MainFrame.h"
#include "platform/Settings.h"
#include "calendar/MonthCalendar.h"
#include "document/DocumentFile.h"
#include "document/Globals.h"
#include "document/HoraluxDoc.h"
#include "platform/AccountName.h"
#include "platform/Clock.h"
#include "platform/Dialog.h"
#include "rota/ShiftRota.h"
#include "platform/FileDialogs.h"
#include "print/PrintDialogSeam.h"
#include "platform/Screen.h"
#include "support/AppFixture.h"
#include "support/PdfReader.h"
#include "view/DayRows.h"
#include "view/HoraluxView.h"
#include "worktimeview/ArbeitszeitenDlg.h"
#include "worktimeview/SchichtzeitenDlg.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTimeZone>
#include <QToolButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <functional>

namespace {

using Dlg = CArbeitszeitenDlg;

// Writes a month file for a test and returns its path. It starts from a new document, sets the
// month, its day labels and a target of 160 h, and calls fill last, so a test can override what
// was set here. The application then opens the file as it would a user's own.
QString WriteMonth(CAppFixture& f, const QString& name, int nYear, int nMonth,
                   const std::function<void(CHoraluxDoc&)>& fill = {}) {
    CHoraluxDoc doc;
    doc.OnNewDocument();
    const CDateTime first{nYear, nMonth, 1};
    doc.m_strLongDate = LongDateText(first);
    DayLabels labels;
    // The label array has 31 entries whatever the month's length, and all of them are copied.
    BuildDayLabels(first, DateWeekdayText(first), labels);
    for (int d = 0; d < 31; ++d)
        doc.m_strDayLabel[d] = labels[d];
    doc.m_nTargetHours = 160;
    if (fill)
        fill(doc);
    const QString path = f.Path(name);
    // A failure aborts the whole run, because each test that follows would work on a missing file.
    // QVERIFY is no choice here: it returns without a value, and this function returns a path.
    if (!SaveDocumentFile(path.toStdString(), doc).ok)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Returns an empty array when the file cannot be opened.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Calls the timer handler directly instead of waiting for timer 2. The loop ends when
// g_strRevealDone becomes "NO" or after 10 counted ticks, so the handler has to move one of the
// two on.
void Reveal(CHoraluxApp& app) {
    while (g_strRevealDone != "NO" && g_nRevealTicks < 10)
        app.View()->OnTimer(2);
}

QLineEdit* Field(CDialog& d, int nDay, int nColumn) {
    return d.Item<QLineEdit>(Dlg::RowId(nDay, nColumn));
}
QString Label(CDialog& d, int nId) {
    return d.Item<QLabel>(nId)->text();
}

// Input as the window system delivers it: keys to the window, which hands
// them to its focus widget; clicks at a control's place in the window.
void Key(QWidget& w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // The key goes to the native window and not to w, so w only names the window. The widget with
    // the focus receives it, just as with a real keyboard.
    QTest::keyClick(w.window()->windowHandle(), key, mods);
}
void Type(QWidget& w, const QString& text) {
    // The text goes to the application's focus widget, whichever window was passed. The focus is
    // looked up again for every character, so the right field must have it before the call, and a
    // window must be active.
    Q_UNUSED(w);
    // Umlauts as a German keyboard sends them: their own key with their text.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}
// The point is given in the control's coordinates and mapped to the window's. Whatever lies on top
// at that place gets the click, so a covered or hidden control would miss it.
void ClickAt(QWidget* pControl, const QPoint& at) {
    QWidget* pWindow = pControl->window();
    QTest::mouseClick(pWindow->windowHandle(), Qt::LeftButton, {}, pControl->mapTo(pWindow, at));
}
void Click(QWidget* pControl) {
    ClickAt(pControl, pControl->rect().center());
}
void ClickField(CDialog& d, int nDay, int nColumn) {
    Click(Field(d, nDay, nColumn));
}
// Replaces a field's text as a user does: into the field, select all, type.
void Retype(CDialog& d, int nDay, int nColumn, const QString& text) {
    ClickField(d, nDay, nColumn);
    Key(d, Qt::Key_A, Qt::ControlModifier);
    // Typing an empty text would send no key and leave the selected text in place, so it takes a
    // Backspace to clear the field.
    if (text.isEmpty())
        Key(d, Qt::Key_Backspace);
    else
        Type(d, text);
}

// The share of a widget's pixels in the colour of a refused field's ground.
double RefusedShare(QWidget* pWidget) {
    // Renders the widget as it is painted now, so the colour is checked on the screen image and
    // not in a palette or style setting. Text and border take up some pixels, which is why callers
    // compare with a share and not with 1.
    const QImage image = pWidget->grab().toImage();
    int nRed = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            nRed += image.pixelColor(x, y) == QColor(0xFF, 0xD0, 0xD0);
    return double(nRed) / double(image.width() * image.height());
}

QString Total(CHoraluxApp& app) {
    return app.View()->GetDlgItemText(1232);
}
// Joins the two fields as they stand, without padding: 8 h 0 min reads "8:0" and not "8:00".
QString FormHours(CHoraluxApp& app, int nDay) {
    return app.View()->GetDlgItemText(DayRow(nDay).nHours) + QLatin1Char(':') +
           app.View()->GetDlgItemText(DayRow(nDay).nMinutes);
}

// Builds a day with one period in minutes after midnight. An end below the begin means the next
// morning: Times(22 * 60, 6 * 60) is 22:00 to 06:00. Without a third argument the break counts as
// not entered, which differs from a break of 30 that the program merely suggests.
SDayTimes Times(int nBegin, int nEnd, int nBreak = SDayTimes::kNoBreak) {
    SDayTimes day;
    day.periods[0] = {nBegin, nEnd};
    day.nBreak = nBreak;
    return day;
}

// A window as the window manager hands it the keyboard: active, its focus
// widget the application's (the offscreen platform gives a window back its
// activation only when asked).
bool Activated(QWidget& d) {
    d.activateWindow();
    if (!QTest::qWaitForWindowActive(&d))
        return false;
    // The native window can be active before QApplication reports it. Keys are sent to
    // QApplication's focus widget, so this waits up to 5 seconds for the second state too.
    QDeadlineTimer deadline(5000);
    while (QApplication::activeWindow() != &d && !deadline.hasExpired())
        QTest::qWait(10);
    return QApplication::activeWindow() == &d;
}

// Opens the dialog by its key on the frame's window and runs the handler in it.
void OpenByKey(CHoraluxApp& app, const std::function<void(CDialog&)>& handler) {
    // The dialog is modal and holds the key click until it closes, so the handler must be queued
    // before the key is sent. For the same reason bRan can be captured by reference: it outlives
    // the dialog.
    bool bRan = false;
    CDialog::QueueTestHandler([&bRan, handler](CDialog& d) {
        bRan = true;
        // A failing QVERIFY in here leaves only this lambda, not the test function. bRan is set
        // before it, so the check after the key click tells only whether the dialog opened at all.
        QVERIFY(Activated(d));
        handler(d);
    });
    QVERIFY(Activated(*app.MainFrame()));
    QTest::keyClick(app.MainFrame()->windowHandle(), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(bRan);
}

// A rota of nine days: two early, two late and two night shifts, then three days off. Over 31 days
// it runs three times, and days 28 to 31 start it again, so 3 x 6 + 4 = 22 days have a shift with
// times.
const std::vector<std::string> kNineDays = {"Frühschicht", "Frühschicht",  "Spätschicht",
                                            "Spätschicht", "Nachtschicht", "Nachtschicht",
                                            "Frei",        "Frei",         "Frei"};

} // namespace

class TestWorkTimesDialog : public QObject {
    Q_OBJECT
  private:
    // Made anew in init and dropped in cleanup, so no test sees another's files. F() may be used
    // only between the two.
    std::unique_ptr<CAppFixture> m_pFixture;
    CAppFixture& F() { return *m_pFixture; }

  private slots:
    void init() {
        m_pFixture = std::make_unique<CAppFixture>();
        // A moment outside every month used here, unless a test sets its own.
        SetCurrentDateTimeForTesting(QDateTime(QDate(2026, 12, 16), QTime(9, 0), QTimeZone::utc()));
    }
    void cleanup() {
        m_pFixture.reset();
        SetCurrentDateTimeForTesting(QDateTime());
    }

    void commandsInTheMenuAndOnTheBar() {
        auto pApp = F().Start();
        CCommandBar* pBar = pApp->MainFrame()->CommandBar();
        const QList<QAction*> file = pBar->FileMenu()->actions();
        // The failure message carries the command's number, since the loop would not otherwise say
        // which one is missing.
        for (int nId : {ID_ARBEITSZEITEN, ID_NACHWEIS_DRUCKEN, ID_NACHWEIS_PDF})
            QVERIFY2(file.contains(pBar->Action(nId)), qPrintable(QString::number(nId)));
        QCOMPARE(pBar->Action(ID_ARBEITSZEITEN)->text(), QStringLiteral("&Arbeitszeiten..."));
        QCOMPARE(pBar->Action(ID_NACHWEIS_DRUCKEN)->text(), QStringLiteral("Arbeits&zeitnachweis drucken..."));
        QCOMPARE(pBar->Action(ID_ARBEITSZEITEN)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        auto* pButton = pBar->findChild<QToolButton*>(QStringLiteral("ArbeitszeitenButton"));
        QVERIFY(pButton);
        QCOMPARE(pButton->text(), QStringLiteral("Arbeitszeiten"));
        // A new month has no month chosen: the command says so instead of opening.
        QVERIFY(Activated(*pApp->MainFrame()));
        ClickAt(pButton, QPoint(6, pButton->height() / 2)); // away from its menu arrow
        // No modal dialog was opened and left unanswered; the click ended in the message box whose
        // caption is checked next.
        QCOMPARE(CDialog::UnansweredModalCount(), 0);
        QCOMPARE(LastMessageBox().strCaption, QStringLiteral("Arbeitszeiten"));
    }

    // Typed times, Tab between the fields, "Übernehmen": the form's hours
    // follow through their own handlers, totals and modified flag included.
    void typedTimesReachTheForm() {
        const QString path = WriteMonth(F(), QStringLiteral("maerz.hlx"), 2026, 3);
        auto pApp = F().Start({path});
        Reveal(*pApp);
        QVERIFY(!pApp->Document().IsModified());
        OpenByKey(*pApp, [&](CDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Arbeitszeiten"));
            QCOMPARE(Label(d, Dlg::RowId(2, Dlg::kDate)), QStringLiteral("Mo. 02.03."));
            // Today's date is in December, outside this month, so the focus starts on day 1. When
            // the month holds today, it starts on today's row.
            QCOMPARE(QApplication::focusWidget(), Field(d, 1, Dlg::kBegin));
            QCOMPARE(d.Item<QLineEdit>(Dlg::kName)->text(), AccountFullName());

            ClickField(d, 2, Dlg::kBegin);
            // A bare hour and digits without a colon are both accepted: "7" is 7:00 and "1530" is
            // 15:30.
            Type(d, QStringLiteral("7"));
            Key(d, Qt::Key_Tab);
            Type(d, QStringLiteral("1530"));
            // Three steps lead from the end over the second begin and the second end to the break.
            for (int i = 0; i < 3; ++i)
                Key(d, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Field(d, 2, Dlg::kBreak));
            Type(d, QStringLiteral("30"));
            // 7:00 to 15:30 is 8:30, less 30 minutes of break 8:00. The mark beside it shows the
            // form's 0:00, which still differs from the worked time.
            QCOMPARE(Label(d, Dlg::RowId(2, Dlg::kWorked)), QStringLiteral("8:00"));
            QCOMPARE(Label(d, Dlg::RowId(2, Dlg::kMark)), QStringLiteral("≠ 0:00"));

            // Down reaches the next day's field; a night without a break
            // gets the suggested one.
            Key(d, Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), Field(d, 3, Dlg::kBreak));
            ClickField(d, 3, Dlg::kBegin);
            Type(d, QStringLiteral("22"));
            Key(d, Qt::Key_Tab);
            Type(d, QStringLiteral("6.00"));
            // 22:00 to 6:00 is 8:00 across midnight, less the suggested 30 minutes 7:30. The
            // suggestion appears as placeholder text only; the field itself stays empty.
            QCOMPARE(Label(d, Dlg::RowId(3, Dlg::kWorked)), QStringLiteral("7:30"));
            QCOMPARE(Field(d, 3, Dlg::kBreak)->placeholderText(), QStringLiteral("30"));
            QCOMPARE(Label(d, Dlg::kSum), QStringLiteral("Summe der Arbeitszeit: 15:30"));
            // Up to here the entries live in the dialog alone; the document has not been touched.
            QVERIFY(!pApp->Document().IsModified());

            // Each changed day is written into the form's fields. Both days now agree with the
            // form, so the mark goes, and the total is 8:00 + 7:30 = 15:30.
            Click(d.GetDlgItem(Dlg::kApply));
            QCOMPARE(FormHours(*pApp, 2), QStringLiteral("8:0"));
            QCOMPARE(FormHours(*pApp, 3), QStringLiteral("7:30"));
            QCOMPARE(Total(*pApp), QStringLiteral("Stunden: 15    Minuten: 30 "));
            QCOMPARE(Label(d, Dlg::RowId(2, Dlg::kMark)), QString());
            QCOMPARE(Label(d, Dlg::kStatus), QStringLiteral("2 Tage in das Formular übernommen."));
            QVERIFY(pApp->Document().IsModified());
            Click(d.GetDlgItem(IDOK));
            QVERIFY(!d.isVisible());
        });
        const CHoraluxDoc& doc = pApp->Document();
        QCOMPARE(doc.m_nHours[1], 8);
        QCOMPARE(doc.m_nMinutes[2], 30);
        QCOMPARE(doc.m_strTotalTime, std::string("Stunden: 15    Minuten: 30 "));
        QVERIFY(doc.m_times.days[1] == Times(7 * 60, 15 * 60 + 30, 30));
        // The break of day 3 is stored as not entered: the suggestion counts in the sum but does
        // not become part of the record.
        QVERIFY(doc.m_times.days[2] == Times(22 * 60, 6 * 60));
        QCOMPARE(QString::fromStdString(doc.m_times.strEmployee), AccountFullName());
        // Indices 0, 3 and 30 are days 1, 4 and 31, which were left empty and must stay so.
        for (int d : {0, 3, 30})
            QVERIFY(!doc.m_times.days[size_t(d)].HasTimes());

        // "Rückgängig" takes the hours out of the form again; the times stay.
        CCommandBar* pBar = pApp->MainFrame()->CommandBar();
        QAction* pUndo = pBar->Action(ID_EDIT_UNDO);
        QVERIFY(Activated(*pApp->MainFrame()));
        // The menu has to be open before its entry can be clicked, since the entry's place comes
        // from the menu's own geometry.
        QTest::keyClick(pApp->MainFrame()->windowHandle(), Qt::Key_F, Qt::AltModifier);
        QMenu* pFile = pBar->FileMenu();
        QVERIFY(pFile->isVisible());
        QVERIFY(pUndo->isEnabled());
        QTest::mouseClick(pFile, Qt::LeftButton, {}, pFile->actionGeometry(pUndo).center());
        QVERIFY(!pFile->isVisible());
        QCOMPARE(FormHours(*pApp, 2), QStringLiteral("0:0"));
        QCOMPARE(Total(*pApp), QStringLiteral("Stunden: 0    Minuten: 0 "));
        // The form's hours and the record are separate: undoing the transfer leaves the typed
        // times in place.
        QVERIFY(doc.m_times.days[1] == Times(7 * 60, 15 * 60 + 30, 30));
    }

    void refusedEntryStopsEverything_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("marked"); // the field that carries the mark, -1: the one typed into
        const QString hint = QStringLiteral(" Möglich sind z. B. 6, 630, 6:30 oder 6.30.");
        QTest::newRow("hour 25") << 5 << int(Dlg::kBegin) << "25:00"
                                 << "Beginn: \"25:00\" ist am 05.03.2026 keine gültige Uhrzeit." + hint << -1;
        QTest::newRow("minute 60") << 5 << int(Dlg::kEnd) << "6:60"
                                   << "Ende: \"6:60\" ist am 05.03.2026 keine gültige Uhrzeit." + hint << -1;
        QTest::newRow("letters") << 6 << int(Dlg::kBegin2) << "abc"
                                 << "Beginn 2: \"abc\" ist am 06.03.2026 keine gültige Uhrzeit." + hint << -1;
        QTest::newRow("24:00 begins") << 5 << int(Dlg::kBegin) << "24:00"
                                      << "Beginn am 05.03.2026: 24:00 gibt es nur als Ende." << -1;
        QTest::newRow("break") << 5 << int(Dlg::kBreak) << "1/2"
                               << "Pause am 05.03.2026: \"1/2\" ist keine Zahl von Minuten." << -1;
        QTest::newRow("spring gap") << 29 << int(Dlg::kBegin) << "2:30"
                                    << "02:30 gibt es am 29.03.2026 nicht (Umstellung auf Sommerzeit)." << -1;
        // A period with one side only: the same words as the record's own check.
        QTest::newRow("Beginn 2 without Ende 2") << 6 << int(Dlg::kBegin2) << "12"
                                                 << "Am 06.03.2026 fehlt das Ende." << int(Dlg::kEnd2);
        QTest::newRow("Ende without Beginn") << 6 << int(Dlg::kEnd) << "15" << "Am 06.03.2026 fehlt der Beginn."
                                             << int(Dlg::kBegin);
    }

    // A refused entry is marked on its field with its reason; neither
    // "Übernehmen" nor OK lets anything out, the valid rows neither.
    void refusedEntryStopsEverything() {
        QFETCH(int, day);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        QFETCH(int, marked);
        const QString path = WriteMonth(F(), QStringLiteral("maerz.hlx"), 2026, 3);
        auto pApp = F().Start({path});
        Reveal(*pApp);
        OpenByKey(*pApp, [&](CDialog& d) {
            Retype(d, 1, Dlg::kBegin, QStringLiteral("7"));
            Retype(d, 1, Dlg::kEnd, QStringLiteral("15"));
            Retype(d, day, column, text);
            if (column == Dlg::kBegin && day != 5)
                Retype(d, day, Dlg::kEnd, QStringLiteral("6"));
            QLineEdit* pRefused = Field(d, day, marked < 0 ? column : marked);
            QCOMPARE(pRefused->toolTip(), reason);
            QCOMPARE(pRefused->accessibleDescription(), reason);
            QCOMPARE(Label(d, Dlg::kStatus), reason);
            QVERIFY(RefusedShare(pRefused) > 0.3);
            QCOMPARE(RefusedShare(Field(d, 1, Dlg::kBegin)), 0.0);

            Click(d.GetDlgItem(Dlg::kApply));
            QCOMPARE(FormHours(*pApp, 1), QStringLiteral("0:0"));
            QVERIFY(!pApp->Document().m_times.days[0].HasTimes());
            Click(d.GetDlgItem(IDOK));
            QVERIFY(d.isVisible());
            QCOMPARE(QApplication::focusWidget(), pRefused);

            // Typed away, the mark goes and OK ends the dialog; an end alone
            // would be refused in turn.
            Retype(d, day, column, QString());
            if (column == Dlg::kBegin && day != 5)
                Retype(d, day, Dlg::kEnd, QString());
            QCOMPARE(pRefused->toolTip(), QString());
            QCOMPARE(RefusedShare(pRefused), 0.0);
            QCOMPARE(Label(d, Dlg::kStatus), QString());
            Click(d.GetDlgItem(IDOK));
            QVERIFY(!d.isVisible());
        });
        QVERIFY(pApp->Document().m_times.days[0] == Times(7 * 60, 15 * 60));
        QCOMPARE(FormHours(*pApp, 1), QStringLiteral("0:0"));
    }

    // A night shift into the next day's early shift: the later day is refused
    // at its first begin with the record's words, and nothing is written
    // until the overlap is typed away.
    void anOverlapWithTheDayBeforeStopsEverything() {
        const QString path = WriteMonth(F(), QStringLiteral("maerz.hlx"), 2026, 3);
        auto pApp = F().Start({path});
        Reveal(*pApp);
        const QString reason = QStringLiteral("Die Arbeitszeiten am 03.03.2026 überschneiden sich mit denen des Vortags.");
        const QString strFormBefore = FormHours(*pApp, 2);
        OpenByKey(*pApp, [&](CDialog& d) {
            Retype(d, 2, Dlg::kBegin, QStringLiteral("22"));
            Retype(d, 2, Dlg::kEnd, QStringLiteral("6"));
            Retype(d, 3, Dlg::kBegin, QStringLiteral("559"));
            Retype(d, 3, Dlg::kEnd, QStringLiteral("12"));
            QLineEdit* pRefused = Field(d, 3, Dlg::kBegin);
            QCOMPARE(pRefused->toolTip(), reason);
            QCOMPARE(pRefused->accessibleDescription(), reason);
            QCOMPARE(Label(d, Dlg::kStatus), reason);
            QVERIFY(RefusedShare(pRefused) > 0.3);
            QCOMPARE(RefusedShare(Field(d, 2, Dlg::kBegin)), 0.0);
            QCOMPARE(Label(d, Dlg::kSum), QStringLiteral("Summe der Arbeitszeit: 7:30")); // the night alone

            Click(d.GetDlgItem(Dlg::kApply));
            QCOMPARE(FormHours(*pApp, 2), strFormBefore);
            QVERIFY(!pApp->Document().m_times.days[1].HasTimes());
            Click(d.GetDlgItem(IDOK));
            QVERIFY(d.isVisible());
            QCOMPARE(QApplication::focusWidget(), pRefused);

            // Beginning as the night ends is no overlap.
            Retype(d, 3, Dlg::kBegin, QStringLiteral("6"));
            QCOMPARE(pRefused->toolTip(), QString());
            QCOMPARE(RefusedShare(pRefused), 0.0);
            QCOMPARE(Label(d, Dlg::kStatus), QString());
            Click(d.GetDlgItem(IDOK));
            QVERIFY(!d.isVisible());
        });
        QVERIFY(pApp->Document().m_times.days[1] == Times(22 * 60, 6 * 60));
        QVERIFY(pApp->Document().m_times.days[2] == Times(6 * 60, 12 * 60));
    }

    // Times kept on 31 April have no row: the status line names the day, and
    // OK keeps them as they are.
    void timesOnADayTheMonthLacksAreNamed() {
        const QString path = WriteMonth(F(), QStringLiteral("april.hlx"), 2026, 4, [](CHoraluxDoc& doc) {
            doc.m_times.days[30] = Times(6 * 60, 14 * 60, 30);
        });
        auto pApp = F().Start({path});
        Reveal(*pApp);
        OpenByKey(*pApp, [&](CDialog& d) {
            QCOMPARE(Label(d, Dlg::kStatus), QStringLiteral("Den 31.04.2026 gibt es nicht."));
            Click(d.GetDlgItem(IDOK));
            QVERIFY(!d.isVisible());
        });
        QVERIFY(pApp->Document().m_times.days[30] == Times(6 * 60, 14 * 60, 30));
    }

    // The keyboard reaches every field of every day the month has and leaves
    // the rows for the buttons; hidden rows take no focus.
    void keyboardRunsThroughTheShownDays() {
        const QString path = WriteMonth(F(), QStringLiteral("feb.hlx"), 2026, 2);
        auto pApp = F().Start({path});
        Reveal(*pApp);
        OpenByKey(*pApp, [&](CDialog& d) {
            QVERIFY(!Field(d, 29, Dlg::kBegin)->isVisible());
            QVERIFY(Field(d, 28, Dlg::kBreak)->isVisible());
            // The buttons follow the last shown row, and they still have to fit into the dialog's
            // height.
            QVERIFY(d.GetDlgItem(IDOK)->y() > Field(d, 28, Dlg::kBegin)->y());
            QVERIFY(d.GetDlgItem(IDOK)->geometry().bottom() < d.height());
            ClickField(d, 27, Dlg::kEnd);
            Key(d, Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), Field(d, 28, Dlg::kEnd));
            Key(d, Qt::Key_Down); // no day 29
            QCOMPARE(QApplication::focusWidget(), Field(d, 28, Dlg::kEnd));
            // The order after the end of day 28: the rest of its row, then the buttons, then round
            // to the name field at the top of the chain. No field of the hidden days 29 to 31 may
            // appear in between.
            const std::vector<QWidget*> expected = {Field(d, 28, Dlg::kBegin2), Field(d, 28, Dlg::kEnd2),
                                                    Field(d, 28, Dlg::kBreak), d.GetDlgItem(Dlg::kApply),
                                                    d.GetDlgItem(IDOK), d.GetDlgItem(IDCANCEL),
                                                    d.GetDlgItem(Dlg::kName)};
            for (QWidget* pNext : expected) {
                Key(d, Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), pNext);
            }
            Key(d, Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), d.GetDlgItem(IDCANCEL));
            // Escape cancels.
            Key(d, Qt::Key_Escape);
            QVERIFY(!d.isVisible());
        });
    }

    // A month planned with the rota gets its times from the shift times the
    // user keeps; the form follows, and the month saves and reopens with them.
    void rotaMonthGetsItsTimesFromTheShifts() {
        const QString path = WriteMonth(F(), QStringLiteral("maerz.hlx"), 2026, 3);
        auto pApp = F().Start({path});
        Reveal(*pApp);
        std::array<std::string, 31> none;
        std::vector<std::pair<int, QString>> fills;
        for (const SRotaFill& fill : PlanRota(kNineDays, 1, 0, 31, none, false))
            fills.emplace_back(fill.nDay, QString::fromStdString(fill.strShift));
        pApp->View()->ChooseShifts(fills);

        OpenByKey(*pApp, [&](CDialog& d) {
            QCOMPARE(Label(d, Dlg::RowId(5, Dlg::kShift)), QStringLiteral("Nachtschicht"));
            Click(d.GetDlgItem(Dlg::kFromShifts));
            QCOMPARE(Label(d, Dlg::kStatus),
                     QStringLiteral("Es sind noch keine Schichtzeiten hinterlegt (\"Schichtzeiten...\")."));

            bool bEdited = false;
            CDialog::QueueTestHandler([&bEdited](CDialog& s) {
                bEdited = true;
                QVERIFY(Activated(s));
                const auto entry = [&s](const QString& shift, const QString& begin, const QString& end,
                                        const QString& pause) {
                    Click(s.GetDlgItem(CSchichtzeitenDlg::kShift));
                    Key(s, Qt::Key_A, Qt::ControlModifier);
                    Type(s, shift);
                    for (const auto& [nId, text] : {std::pair{int(CSchichtzeitenDlg::kBegin), begin},
                                                    std::pair{int(CSchichtzeitenDlg::kEnd), end},
                                                    std::pair{int(CSchichtzeitenDlg::kBreak), pause}}) {
                        Key(s, Qt::Key_Tab);
                        QCOMPARE(QApplication::focusWidget(), s.GetDlgItem(nId));
                        // Tab selects the field's text: typing replaces it.
                        if (text.isEmpty())
                            Key(s, Qt::Key_Backspace);
                        else
                            Type(s, text);
                    }
                };
                entry(QStringLiteral("Frühschicht"), QStringLiteral("6"), QStringLiteral("14"), QStringLiteral("30"));
                Click(s.GetDlgItem(CSchichtzeitenDlg::kSave));
                // A refused entry is not saved, and says why.
                entry(QStringLiteral("Spätschicht"), QStringLiteral("14"), QStringLiteral("25"), QStringLiteral("30"));
                Click(s.GetDlgItem(CSchichtzeitenDlg::kSave));
                QCOMPARE(s.Item<QListWidget>(CSchichtzeitenDlg::kList)->count(), 1);
                QCOMPARE(s.Item<QLabel>(CSchichtzeitenDlg::kStatus)->text(),
                         QStringLiteral("Ende: \"25\" ist keine Uhrzeit (z. B. 6, 630, 6:30 oder 6.30)."));
                Click(s.GetDlgItem(CSchichtzeitenDlg::kEnd));
                Key(s, Qt::Key_A, Qt::ControlModifier);
                Type(s, QStringLiteral("22"));
                Click(s.GetDlgItem(CSchichtzeitenDlg::kSave));
                // Typed and not saved: OK keeps it all the same.
                entry(QStringLiteral("Nachtschicht"), QStringLiteral("22"), QStringLiteral("6"), QString());
                Click(s.GetDlgItem(IDOK));
                QVERIFY(!s.isVisible());
            });
            Click(d.GetDlgItem(Dlg::kShiftTimes));
            QVERIFY(bEdited);
            QVERIFY(Activated(d));

            // A row the user filled stays as it is.
            Retype(d, 2, Dlg::kBegin, QStringLiteral("8"));
            Retype(d, 2, Dlg::kEnd, QStringLiteral("12"));
            Click(d.GetDlgItem(Dlg::kFromShifts));
            QCOMPARE(Label(d, Dlg::kStatus), QStringLiteral("21 Tage aus den Schichtzeiten eingetragen."));
            QCOMPARE(Field(d, 1, Dlg::kBegin)->text(), QStringLiteral("06:00"));
            QCOMPARE(Field(d, 1, Dlg::kBreak)->text(), QStringLiteral("30"));
            QCOMPARE(Field(d, 2, Dlg::kBegin)->text(), QStringLiteral("8"));
            QCOMPARE(Field(d, 5, Dlg::kEnd)->text(), QStringLiteral("06:00"));
            QCOMPARE(Field(d, 5, Dlg::kBreak)->text(), QString());
            QCOMPARE(Field(d, 7, Dlg::kBegin)->text(), QString()); // Frei
            QCOMPARE(Label(d, Dlg::kSum), QStringLiteral("Summe der Arbeitszeit: 161:30"));
            Click(d.GetDlgItem(Dlg::kApply));
            Click(d.GetDlgItem(IDOK));
        });
        QCOMPARE(Total(*pApp), QStringLiteral("Stunden: 161    Minuten: 30 "));
        QCOMPARE(FormHours(*pApp, 5), QStringLiteral("7:30"));
        QCOMPARE(FormHours(*pApp, 2), QStringLiteral("4:0"));
        QCOMPARE(FormHours(*pApp, 7), QStringLiteral("0:0"));

        const std::vector<SShiftTimes> kept = kShiftTimes.Get();
        QCOMPARE(int(kept.size()), 3);
        QVERIFY(kept[2].times == Times(22 * 60, 6 * 60));
        QCOMPARE(kept[2].strShift, std::string("Nachtschicht"));

        const SMonthTimes times = pApp->Document().m_times;
        QVERIFY(Activated(*pApp->MainFrame()));
        QTest::keyClick(pApp->MainFrame()->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!pApp->Document().IsModified());
        CHoraluxDoc reread;
        QVERIFY(LoadDocumentFile(path.toStdString(), reread).ok);
        QVERIFY(reread.m_times == times);
        QCOMPARE(reread.m_nHours[4], 7);

        // Opened again, the rows show the kept times and no mark.
        QVERIFY(pApp->OpenDocumentFile(F().CopyFile(path, QStringLiteral("kopie.hlx"))));
        OpenByKey(*pApp, [&](CDialog& d) {
            QCOMPARE(Field(d, 24, Dlg::kBegin)->text(), QStringLiteral("22:00"));
            for (int day = 1; day <= 31; ++day)
                QCOMPARE(Label(d, Dlg::RowId(day, Dlg::kMark)), QString());
            Click(d.GetDlgItem(IDCANCEL));
        });
    }

    // Looking without changing leaves the month as it was, byte for byte,
    // though the name field offers the account's name.
    void untouchedMonthStaysByteIdentical() {
        const QString path = WriteMonth(F(), QStringLiteral("maerz.hlx"), 2026, 3,
                                        [](CHoraluxDoc& doc) { doc.m_nHours[0] = 8; });
        const QByteArray before = Bytes(path);
        auto pApp = F().Start({path});
        Reveal(*pApp);
        for (int nButton : {int(IDOK), int(IDCANCEL)}) {
            OpenByKey(*pApp, [&](CDialog& d) {
                QVERIFY(!d.Item<QLineEdit>(Dlg::kName)->text().isEmpty() || AccountFullName().isEmpty());
                Click(d.GetDlgItem(nButton));
                QVERIFY(!d.isVisible());
            });
            QVERIFY(!pApp->Document().IsModified());
            QVERIFY(pApp->Document().m_times.IsEmpty());
        }
        pApp->Session().OnFileSave();
        QCOMPARE(Bytes(path), before);
    }

    // The buttons answer Alt and their underlined letter, as in every desktop
    // dialog: Alt+Ü is "Übernehmen", and nothing is typed into the field.
    void buttonsHaveMnemonics() {
        const QString path = WriteMonth(F(), QStringLiteral("maerz.hlx"), 2026, 3);
        auto pApp = F().Start({path});
        Reveal(*pApp);
        OpenByKey(*pApp, [&](CDialog& d) {
            QCOMPARE(d.Item<QPushButton>(Dlg::kApply)->text(), QStringLiteral("&Übernehmen"));
            QCOMPARE(d.Item<QPushButton>(IDOK)->text(), QStringLiteral("&OK"));
            Retype(d, 2, Dlg::kBegin, QStringLiteral("7"));
            Retype(d, 2, Dlg::kEnd, QStringLiteral("15"));
            // A mnemonic clicks its button as a click does, after showing it pressed.
            QSignalSpy applied(d.Item<QPushButton>(Dlg::kApply), &QPushButton::clicked);
            Key(d, Qt::Key_Udiaeresis, Qt::AltModifier);
            QVERIFY(applied.wait());
            QCOMPARE(Label(d, Dlg::kStatus), QStringLiteral("1 Tag in das Formular übernommen."));
            QCOMPARE(FormHours(*pApp, 2), QStringLiteral("7:30"));
            QCOMPARE(Field(d, 2, Dlg::kEnd)->text(), QStringLiteral("15"));
            QSignalSpy closed(&d, &QDialog::finished);
            Key(d, Qt::Key_O, Qt::AltModifier);
            QVERIFY(closed.wait());
            QVERIFY(!d.isVisible());
        });
        QVERIFY(pApp->Document().m_times.days[1] == Times(7 * 60, 15 * 60));
    }

    // At 200 % on 1080 lines the dialog is taller than the screen: it takes the
    // screen's height, its buttons stay in view, and its rows scroll by wheel
    // and follow the keyboard down to the 31st.
    void aShortScreenScrollsTheRowsAndKeepsTheButtons() {
        const QString path = WriteMonth(F(), QStringLiteral("maerz.hlx"), 2026, 3);
        auto pApp = F().Start({path});
        Reveal(*pApp);
        SetAvailableWindowHeightForTesting(500);
        const auto inView = [](QWidget* w) {
            const QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
            QWidget* pArea = w->parentWidget();
            while (pArea && !qobject_cast<QScrollArea*>(pArea) && pArea != w->window())
                pArea = pArea->parentWidget();
            const QRect shown = qobject_cast<QScrollArea*>(pArea)
                                    ? QRect(pArea->mapTo(w->window(), QPoint(0, 0)),
                                            static_cast<QScrollArea*>(pArea)->viewport()->size())
                                    : w->window()->rect();
            return w->isVisible() && shown.contains(r) && w->window()->rect().contains(r);
        };
        OpenByKey(*pApp, [&](CDialog& d) {
            QCOMPARE(d.height(), 500);
            for (int nId : {int(Dlg::kApply), int(IDOK), int(IDCANCEL)})
                QVERIFY2(inView(d.GetDlgItem(nId)), qPrintable(QString::number(nId)));
            QVERIFY(inView(Field(d, 1, Dlg::kBegin)));
            QVERIFY(!inView(Field(d, 31, Dlg::kBegin)));
            // Down from the 1st's "Beginn" to the 31st's.
            for (int i = 0; i < 30; ++i)
                Key(d, Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), Field(d, 31, Dlg::kBegin));
            QVERIFY(inView(Field(d, 31, Dlg::kBegin)));
            QVERIFY(!inView(Field(d, 1, Dlg::kBegin)));
            // Typed into the 31st where it now stands.
            Retype(d, 31, Dlg::kBegin, QStringLiteral("7"));
            Retype(d, 31, Dlg::kEnd, QStringLiteral("15"));
            // The wheel brings the first rows back.
            QWidget* pViewport = d.findChild<QScrollArea*>()->viewport();
            const QPoint at = pViewport->rect().center();
            for (int i = 0; i < 40; ++i) {
                QWheelEvent wheel(at, pViewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(pViewport, &wheel);
            }
            QVERIFY(inView(Field(d, 1, Dlg::kBegin)));
            QVERIFY(inView(d.GetDlgItem(IDOK)));
            Click(d.GetDlgItem(IDOK));
            QVERIFY(!d.isVisible());
        });
        QVERIFY(pApp->Document().m_times.days[30] == Times(7 * 60, 15 * 60));
        // A short month on a tall screen again: the whole dialog, no scrolling.
        SetAvailableWindowHeightForTesting(1000);
        OpenByKey(*pApp, [&](CDialog& d) {
            QVERIFY(d.height() < 1000);
            QVERIFY(inView(Field(d, 31, Dlg::kBegin)));
            QVERIFY(inView(d.GetDlgItem(IDOK)));
            Click(d.GetDlgItem(IDCANCEL));
        });
    }

    // "Kommen" and "Gehen" write the minute of German time into today's row,
    // a night shift's end into the row of its begin.
    void comeAndGo() {
        const QString path = WriteMonth(F(), QStringLiteral("maerz.hlx"), 2026, 3);
        auto pApp = F().Start({path});
        Reveal(*pApp);
        const auto at = [](int nDay, int nHour, int nMinute) {
            // In UTC: the record must turn it into German time (UTC+1 in March).
            SetCurrentDateTimeForTesting(QDateTime(QDate(2026, 3, nDay), QTime(nHour, nMinute), QTimeZone::utc()));
        };
        at(16, 6, 58);
        OpenByKey(*pApp, [&](CDialog& d) {
            QCOMPARE(QApplication::focusWidget(), Field(d, 16, Dlg::kBegin));
            Click(d.GetDlgItem(Dlg::kKommen));
            QCOMPARE(Field(d, 16, Dlg::kBegin)->text(), QStringLiteral("07:58"));
            QCOMPARE(Label(d, Dlg::kStatus), QStringLiteral("Beginn am 16.03. auf 07:58 gesetzt."));
            // The open period is marked at its end, and nothing leaves the
            // dialog while it stands.
            QCOMPARE(Field(d, 16, Dlg::kEnd)->accessibleDescription(),
                     QStringLiteral("Am 16.03.2026 fehlt das Ende."));
            Click(d.GetDlgItem(IDOK));
            QVERIFY(d.isVisible());
            QCOMPARE(QApplication::focusWidget(), Field(d, 16, Dlg::kEnd));
            Click(d.GetDlgItem(Dlg::kKommen));
            QCOMPARE(Label(d, Dlg::kStatus), QStringLiteral("Für heute steht schon ein Beginn ohne Ende."));
            QCOMPARE(Label(d, Dlg::RowId(16, Dlg::kWorked)), QString());
            at(16, 15, 2);
            Click(d.GetDlgItem(Dlg::kGehen));
            QCOMPARE(Field(d, 16, Dlg::kEnd)->text(), QStringLiteral("16:02"));
            QCOMPARE(Label(d, Dlg::RowId(16, Dlg::kWorked)), QStringLiteral("7:34"));

            at(17, 21, 0);
            Click(d.GetDlgItem(Dlg::kKommen));
            QCOMPARE(Field(d, 17, Dlg::kBegin)->text(), QStringLiteral("22:00"));
            at(18, 5, 5);
            Click(d.GetDlgItem(Dlg::kGehen));
            QCOMPARE(Field(d, 17, Dlg::kEnd)->text(), QStringLiteral("06:05"));
            QCOMPARE(Field(d, 18, Dlg::kEnd)->text(), QString());
            Click(d.GetDlgItem(IDOK));
        });
        QVERIFY(pApp->Document().m_times.days[15] == Times(7 * 60 + 58, 16 * 60 + 2));
        QVERIFY(pApp->Document().m_times.days[16] == Times(22 * 60, 6 * 60 + 5));

        // Another month than today's: nothing to stamp.
        SetCurrentDateTimeForTesting(QDateTime(QDate(2026, 4, 1), QTime(12, 0), QTimeZone::utc()));
        OpenByKey(*pApp, [&](CDialog& d) {
            QVERIFY(!d.GetDlgItem(Dlg::kKommen)->isEnabled());
            QVERIFY(!d.GetDlgItem(Dlg::kGehen)->isEnabled());
            Click(d.GetDlgItem(IDCANCEL));
        });
    }

    // The Arbeitszeitnachweis from the "Datei" menu: printed through the print
    // dialog and saved as PDF, the same page; a refused day stops both.
    void recordPrintsAndSavesAsPdf() {
        const QString path = WriteMonth(F(), QStringLiteral("maerz.hlx"), 2026, 3, [](CHoraluxDoc& doc) {
            doc.m_times.strEmployee = "Erika Mustermann";
            doc.m_times.days[1] = Times(7 * 60, 15 * 60 + 30, 30);
            doc.m_nHours[1] = 8;
        });
        auto pApp = F().Start({path});
        Reveal(*pApp);
        CCommandBar* pBar = pApp->MainFrame()->CommandBar();
        const auto choose = [&](int nId) {
            QVERIFY(Activated(*pApp->MainFrame()));
            QTest::keyClick(pApp->MainFrame()->windowHandle(), Qt::Key_F, Qt::AltModifier);
            QMenu* pFile = pBar->FileMenu();
            QVERIFY(pFile->isVisible());
            QTest::mouseClick(pFile, Qt::LeftButton, {}, pFile->actionGeometry(pBar->Action(nId)).center());
        };
        const auto checkPage = [](const QString& pdf) {
            const CPdfText text = ReadPdfText(pdf);
            QVERIFY(text.bOk);
            QCOMPARE(text.nPages, 1);
            QVERIFY(qAbs(text.pageSize.width() - 210) < 1 && qAbs(text.pageSize.height() - 297) < 1);
            QStringList words;
            for (const CPdfWord& w : text.words)
                words << w.strText;
            for (const char* pszWord : {"ARBEITSZEITNACHWEIS", "März", "2026", "Erika", "Mustermann", "07:00",
                                        "15:30", "8:00", "16.12.2026"})
                QVERIFY2(words.contains(QString::fromUtf8(pszWord)), pszWord);
        };

        const QString printed = F().Path(QStringLiteral("gedruckt.pdf"));
        CPrintDialogSeam::SetHandlerForTesting([&printed](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            return true;
        });
        choose(ID_NACHWEIS_DRUCKEN);
        QCOMPARE(CPrintDialogSeam::ExecCount(), 1);
        checkPage(printed);

        const QString saved = F().Path(QStringLiteral("nachweis.pdf"));
        FileDialogTest::QueueAnswer(saved);
        choose(ID_NACHWEIS_PDF);
        // Offered in the month's folder.
        QCOMPARE(FileDialogTest::Shown().back().strStart, F().Path(QStringLiteral("maerz Arbeitszeitnachweis.pdf")));
        checkPage(saved);
        // It says where the file went, as the exports do.
        QCOMPARE(LastMessageBox().strText, QStringLiteral("Die Datei wurde gespeichert:\n") + saved);

        // A day begun and not ended is no record to sign.
        pApp->Document().m_times.days[4].periods[0].nBegin = 6 * 60;
        QFile::remove(saved);
        FileDialogTest::QueueAnswer(saved);
        choose(ID_NACHWEIS_PDF);
        choose(ID_NACHWEIS_DRUCKEN);
        QCOMPARE(CPrintDialogSeam::ExecCount(), 1);
        QVERIFY(!QFile::exists(saved));
        QCOMPARE(CountMessageBoxes(QStringLiteral("Der Arbeitszeitnachweis kann nicht gedruckt werden:\n\n"
                                                  "Am 05.03.2026 fehlt das Ende.")),
                 2);
    }

    // A month whose record could not be read opens with a warning, and asks
    // before a save drops the record.
    void damagedRecordAsksBeforeSaving() {
        const QString path = WriteMonth(F(), QStringLiteral("maerz.hlx"), 2026, 3, [](CHoraluxDoc& doc) {
            doc.m_times.days[0] = Times(6 * 60, 14 * 60);
        });
        // A later version of the block than this program knows.
        QByteArray bytes = Bytes(path);
        const qsizetype nMarker = bytes.indexOf("HLXTIMES");
        QVERIFY(nMarker > 0);
        bytes[nMarker + 8] = char(99);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        auto pApp = F().Start({path});
        Reveal(*pApp);
        QCOMPARE(LastMessageBox().strText,
                 QStringLiteral("Die Arbeitszeiten in %1 sind beschädigt und wurden nicht geladen.").arg(path));
        QVERIFY(pApp->Document().m_times.IsEmpty());
        Edit(*pApp);
        const QString question = QStringLiteral("Die Arbeitszeiten in maerz.hlx sind beschädigt und wurden nicht "
                                                "geladen.\nBeim Speichern gehen sie verloren. Trotzdem speichern?");
        MessageBoxTest::QueueAnswer(IDNO);
        pApp->Session().OnFileSave();
        QCOMPARE(FindMessageBox(question).nType, unsigned(MB_YESNO | MB_ICONEXCLAMATION));
        QCOMPARE(Bytes(path), bytes);
        QVERIFY(pApp->Document().IsModified());

        MessageBoxTest::QueueAnswer(IDYES);
        pApp->Session().OnFileSave();
        QCOMPARE(HoursInFile(path), 7);
        QVERIFY(!pApp->Document().IsModified());
        QVERIFY(!Bytes(path).contains("HLXTIMES"));
        // Asked once: the file no longer holds the damaged record.
        Edit(*pApp);
        pApp->Session().OnFileSave();
        QCOMPARE(CountMessageBoxes(question), 2);
    }
};

QTEST_MAIN(TestWorkTimesDialog)
#include "tst_WorkTimesDialog.moc"
