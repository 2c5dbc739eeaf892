// Day-row editing on the real form: typing into the fields, clicking the
// holiday boxes, picking shifts, and what reaches the document.
#include "document/Globals.h"
#include "support/TestSupport.h"
#include "support/ViewFixture.h"
#include "view/DayRows.h"
#include "view/UrlaubDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {
// The member calls bind before the plus, so the prefix is added after the numbers are filled in.
// The four blanks in the middle and the trailing blank are part of the compared text. The numbers
// keep their own sign beside the prefix word: ("MINUS ", 0, -20) gives "MINUS Stunden: 0
// Minuten: -20 ".
QString HoursMinutes(const QString& strPrefix, int h, int m) {
    return strPrefix + QStringLiteral("Stunden: %1    Minuten: %2 ").arg(h).arg(m);
}

// nDay counts from 1, while the document's arrays count from 0, so comparisons use nDay - 1. It
// stays a plain aggregate because the rows below build it from brace lists such as {d, 8, 0}.
struct SDayEntry {
    int nDay;
    int nHours;
    int nMinutes;
};
} // namespace
// Makes the list known to Qt's meta-type system, so that it can be a data column and be fetched by
// its type. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<SDayEntry>)

class TestViewRows : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls init() before each data row as well as before each test function, so global
    // state such as g_strBalanceSign or the shown message boxes is reset between rows too.
    void init() { ResetForTest(); }

    void totalsFromTypedDays_data() {
        QTest::addColumn<QString>("targetHours");
        QTest::addColumn<QString>("targetMinutes");
        QTest::addColumn<QList<SDayEntry>>("days");
        // The last three columns are not fetched in the test body; QTEST looks them up by name, so
        // a renamed column must be renamed there as well.
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("sign");

        QList<SDayEntry> twenty;
        for (int d = 1; d <= 20; ++d)
            twenty.append({d, 8, 0});
        // 19 x 8 h is 152 h, and two half hours carry into one more: 153 h, which is 7 h short of
        // a target of 160.
        QList<SDayEntry> nineteenAndTwoHalves;
        for (int d = 1; d <= 19; ++d)
            nineteenAndTwoHalves.append({d, 8, 0});
        nineteenAndTwoHalves.append({20, 0, 30});
        nineteenAndTwoHalves.append({21, 0, 30});
        // A copy, so the extra day does not leak into the "20 x 8 h" row, which still uses the
        // plain list.
        QList<SDayEntry> twentyAndThreeQuarters = twenty;
        twentyAndThreeQuarters.append({21, 0, 45});

        // Without target hours the balance is a fixed sentence instead of a difference, and the
        // sign is "Minus".
        QTest::newRow("nothing, target 0")
            << "0"
            << "" << QList<SDayEntry>{} << HoursMinutes("", 0, 0) << "Keine Sollstunden vorhanden!"
            << "Minus";
        // 160 - 160 is 0: an even balance has its own sentence and counts as "Plus".
        QTest::newRow("20 x 8 h") << "160"
                                  << "" << twenty << HoursMinutes("", 160, 0) << "Stunden sind ausgeglichen."
                                  << "Plus";
        QTest::newRow("plus 45 min") << "160"
                                     << "" << twentyAndThreeQuarters << HoursMinutes("", 160, 45)
                                     << HoursMinutes("PLUS ", 0, 45) << "Plus";
        QTest::newRow("minus 7 h") << "160"
                                   << "" << nineteenAndTwoHalves << HoursMinutes("", 153, 0)
                                   << HoursMinutes("MINUS ", -7, 0) << "Minus";
        // Target minutes alone do not make a target. 8:30 + 8:30 carries to 17:00, yet the balance
        // still reports that no target hours exist.
        QTest::newRow("target without hours") << "0"
                                              << "30" << QList<SDayEntry>{{3, 8, 30}, {4, 8, 30}}
                                              << HoursMinutes("", 17, 0) << "Keine Sollstunden vorhanden!"
                                              << "Minus";
        // 59 + 59 is 118 minutes, shown as 1:58; less the target of 1 h, 58 minutes remain.
        QTest::newRow("hidden day 31 counts, minutes carry")
            << "1"
            << "" << QList<SDayEntry>{{30, 0, 59}, {31, 0, 59}} << HoursMinutes("", 1, 58)
            << HoursMinutes("PLUS ", 0, 58) << "Plus";
        // 40 minutes against 60 leave -20. The hours part is 0 and can show no sign, so the
        // minutes carry it.
        QTest::newRow("deficit of 20 min") << "1"
                                           << "" << QList<SDayEntry>{{16, 0, 40}} << HoursMinutes("", 0, 40)
                                           << HoursMinutes("MINUS ", 0, -20) << "Minus";
    }
    void totalsFromTypedDays() {
        QFETCH(QString, targetHours);
        QFETCH(QString, targetMinutes);
        QFETCH(QList<SDayEntry>, days);
        CViewFixture f;
        f.Reveal();
        f.Type(1165, targetHours);
        // An empty column means the field is not touched at all, which differs from typing a 0
        // into it.
        if (!targetMinutes.isEmpty())
            f.Type(1234, targetMinutes);
        for (const SDayEntry& e : days) {
            f.Type(DayRow(e.nDay).nHours, QString::number(e.nHours));
            f.Type(DayRow(e.nDay).nMinutes, QString::number(e.nMinutes));
        }
        QTEST(f.Edit(1232)->text(), "total");
        QTEST(f.Edit(1233)->text(), "balance");
        // The sign is kept in a global as well as in the document; both are checked, here and
        // below.
        QTEST(QString::fromStdString(g_strBalanceSign), "sign");
        // The document holds what the form shows.
        QTEST(QString::fromStdString(f.m_doc.m_strTotalTime), "total");
        QTEST(QString::fromStdString(f.m_doc.m_strBalance), "balance");
        QTEST(QString::fromStdString(f.m_doc.m_strBalanceSign), "sign");
        // Typing one day must not disturb another, so the stored rows are compared again after the
        // last key.
        for (const SDayEntry& e : days) {
            QCOMPARE(f.m_doc.m_nHours[e.nDay - 1], e.nHours);
            QCOMPARE(f.m_doc.m_nMinutes[e.nDay - 1], e.nMinutes);
        }
    }

    // One key stroke is enough: the total and the red minus balance show at once.
    void oneKeystrokeShowsTotalsAtOnce() {
        CViewFixture f;
        f.Reveal();
        f.Type(1165, "160");
        f.Type(1014, "8");
        QCOMPARE(f.Edit(1232)->text(), HoursMinutes("", 8, 0));
        // 8 h worked less 160 h of target is -152 h.
        QCOMPARE(f.Edit(1233)->text(), HoursMinutes("MINUS ", -152, 0));
        QCOMPARE(f.Edit(1233)->palette().color(QPalette::Text), QColor(255, 0, 0));
        QVERIFY(f.m_doc.IsModified());
    }

    // "boxes" is the number of messages expected, "field" the text left in the edit, "stored" the
    // number left in document and view.
    void minutesAboveFiftyNineAreRefused_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("stored");
        QTest::newRow("5") << "5" << 0 << "5" << 5;
        QTest::newRow("59") << "59" << 0 << "59" << 59;
        // The 6 alone is accepted; the second digit makes 60 and is refused. The field then falls
        // back to 0, not to the 6 that stood there before.
        QTest::newRow("60") << "60" << 1 << "0" << 0;
        QTest::newRow("75: refused at the second digit") << "75" << 1 << "0" << 0;
    }
    void minutesAboveFiftyNineAreRefused() {
        QFETCH(QString, keys);
        QFETCH(int, boxes);
        QFETCH(int, stored);
        CViewFixture f;
        f.Reveal();
        f.Type(1028, keys); // minutes of day 5
        QCOMPARE(MessageBoxCount(), boxes);
        QTEST(f.Edit(1028)->text(), "field");
        QCOMPARE(f.m_doc.m_nMinutes[4], stored);
        // View and document keep separate copies of the minutes, and a refusal has to reset both.
        // Index 4 is day 5.
        QCOMPARE(f.View().m_nMinutes[4], stored);
        // No hours are typed, so the total equals the stored minutes; after a refusal it must be
        // back at 0 too.
        QCOMPARE(f.Edit(1232)->text(), HoursMinutes("", 0, stored));
        if (boxes) {
            const CShownMessageBox box = LastMessageBox();
            QCOMPARE(box.strCaption, QStringLiteral("Falsche Eingabe..."));
            // The blanks that pad the lines are part of the message and are compared exactly.
            QCOMPARE(box.strText, QStringLiteral("Es können keine 60 Minuten eingegeben      \n"
                                                 "werden!                                    \n"
                                                 "Geben Sie dafür 1 Stunde mehr ein.         \n"));
            QCOMPARE(box.nType, unsigned(MB_OK | MB_ICONINFORMATION));
            QCOMPARE(box.strOwner, f.View().objectName());
        }
    }

    // The tick goes when three things meet: the day is one of the first four, its label names
    // Sunday, and the hours are not 0. The rows with "true" each break one of these conditions.
    void sundayRuleOfTheFirstFourDays_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("weekday");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("day 1, Sunday, 8 h") << 1 << "Sonntag"
                                            << "8" << false;
        QTest::newRow("day 2, Sunday, 8 h") << 2 << "Sonntag"
                                            << "8" << false;
        // Two digits arrive as two edits: the 1 is already a time other than 0, and the 0 then
        // makes it 10. The tick must be gone and the field must still read 10.
        QTest::newRow("day 4, Sunday, 10 h") << 4 << "Sonntag"
                                             << "10" << false;
        QTest::newRow("day 3, Sunday, 0 h") << 3 << "Sonntag"
                                            << "0" << true;
        QTest::newRow("day 2, Saturday, 8 h") << 2 << "Samstag"
                                              << "8" << true;
        QTest::newRow("day 5, Sunday, 8 h") << 5 << "Sonntag"
                                            << "8" << true;
        QTest::newRow("day 7, Sunday, 8 h") << 7 << "Sonntag"
                                            << "8" << true;
    }
    void sundayRuleOfTheFirstFourDays() {
        QFETCH(int, day);
        QFETCH(QString, weekday);
        QFETCH(QString, hours);
        QFETCH(bool, ticked);
        CViewFixture f;
        // The weekday is taken from the label's text, not from the calendar: the rows call both
        // day 1 and day 2 a Sunday. The fixed leading 0 suits the one-digit days used here.
        f.m_doc.m_strDayLabel[day - 1] =
            QStringLiteral("0%1.05.2010  (%2)").arg(day).arg(weekday).toStdString();
        f.m_doc.m_bHoliday[day - 1] = true;
        // Label and tick are set in the document first, because this call carries them into the
        // form; the check below proves that the box starts ticked.
        f.View().OnInitialUpdate();
        f.Reveal();
        QVERIFY(f.Check(DayRow(day).nHoliday)->isChecked());

        f.Type(DayRow(day).nHours, hours);
        QCOMPARE(f.Check(DayRow(day).nHoliday)->isChecked(), ticked);
        QCOMPARE(f.m_doc.m_bHoliday[day - 1], ticked);
        // The field keeps what was typed, digit after digit.
        QCOMPARE(f.Edit(DayRow(day).nHours)->text(), hours);
        QCOMPARE(f.m_doc.m_nHours[day - 1], hours.toInt());
    }

    // A holiday tick stays on a day with or without time, through mouse moves
    // over the form: the box, the document and the print-out agree.
    void holidayTickAndDaysWithoutTime_data() {
        QTest::addColumn<QString>("hours");
        QTest::newRow("no time") << "";
        QTest::newRow("8 hours") << "8";
    }
    void holidayTickAndDaysWithoutTime() {
        QFETCH(QString, hours);
        CViewFixture f;
        f.Reveal();
        f.Type(1165, "160");
        if (!hours.isEmpty())
            f.Type(1019, hours); // day 10
        // Taken before the click, since a holiday tick must leave the total alone with and without
        // time on the day.
        const QString total = f.Edit(1232)->text();
        // Typing the target has already marked the document. Without this reset the later
        // IsModified() check would pass even if the click did nothing.
        f.m_doc.SetModifiedFlag(false);

        QTest::mouseClick(f.Check(1047), Qt::LeftButton);
        QVERIFY(f.Check(1047)->isChecked());
        QCOMPARE(f.m_doc.m_bHoliday[9], true);
        QCOMPARE(f.Edit(1232)->text(), total);
        QVERIFY(f.m_doc.IsModified()); // the totals always mark it

        f.MoveMouseOverForm();
        f.MoveMouseOverForm();
        QVERIFY(f.Check(1047)->isChecked());
        QCOMPARE(f.m_doc.m_bHoliday[9], true);
        f.View().PreparePrintLines();
        QCOMPARE(f.View().m_printText.m_strHolidayMark[9], std::string("FT"));
        QCOMPARE(MessageBoxCount(), 0);
    }

    // A move over a field is the field's own: the vacation synchronisation
    // does not run.
    void mouseOverAFieldIsNotTheForm() {
        CViewFixture f;
        f.Reveal();
        // Serves as a tracer: if the vacation synchronisation ran, this 30 would turn up in the
        // document's first vacation entry.
        f.View().m_dlgUrlaub->m_strTotal = QStringLiteral("30");
        QWidget* pForm = f.View().Form();
        const QPoint overHours = f.Ctl(1004)->geometry().center();
        // The event goes straight to the form, but at a point inside the hours field. The form
        // therefore has to decide by position, not by who receives the event.
        QMouseEvent move(QEvent::MouseMove, QPointF(overHours), pForm->mapToGlobal(QPointF(overHours)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pForm, &move);
        QCOMPARE(f.m_doc.m_strVacation[0], std::string());
    }

    // Static texts and lines belong to the form: a move over them, as Qt
    // delivers it through the window, is a move over the form. Fields, boxes
    // and buttons keep their moves.
    void moveOverStaticsReachesTheForm_data() {
        QTest::addColumn<int>("over");
        QTest::addColumn<bool>("reachesForm");
        QTest::newRow("SOLL - STUNDEN:") << 1249 << true;
        QTest::newRow("caption Stunden, left") << 1256 << true;
        QTest::newRow("caption Schicht, right") << 1248 << true;
        QTest::newRow("caption Minuten of the target") << 1260 << true;
        QTest::newRow("line between the columns") << 1257 << true;
        QTest::newRow("line before the totals") << 1258 << true;
        QTest::newRow("hours field") << 1004 << false;
        QTest::newRow("holiday box") << 1003 << false;
        QTest::newRow("button Urlaub") << 1183 << false;
    }
    void moveOverStaticsReachesTheForm() {
        QFETCH(int, over);
        QFETCH(bool, reachesForm);
        CViewFixture f;
        f.Reveal();
        f.View().m_dlgUrlaub->m_strTotal = QStringLiteral("30");
        QWidget* pOver = f.Ctl(over);
        QVERIFY(pOver->isVisible());
        // Unlike the test above, the move goes to the control itself, so the result depends on
        // whether that control lets the move through to the form.
        f.MoveMouseTo(pOver, pOver->rect().center());
        // The vacation synchronisation ran, or not.
        QCOMPARE(f.m_doc.m_strVacation[0], std::string(reachesForm ? "30" : ""));
    }

    // Picking from the list is committed on the next 300 ms tick.
    void pickedShiftIsCommittedOnTheNextTick_data() {
        QTest::addColumn<bool>("loaded");
        QTest::newRow("new document") << false;
        QTest::newRow("loaded document") << true;
    }
    void pickedShiftIsCommittedOnTheNextTick() {
        QFETCH(bool, loaded);
        CViewFixture f(loaded ? CViewFixture::EOrigin::Loaded : CViewFixture::EOrigin::New);
        f.Reveal();
        f.Type(1070, "7"); // hours of day 20
        // Typing the hours marked the document; the flag is cleared so that the check after the
        // tick speaks for the picked shift.
        f.m_doc.SetModifiedFlag(false);

        f.PickShift(1112, QStringLiteral("Nachtschicht"));
        // Picking only raises this flag. The document still has no shift until the tick consumes
        // the flag, stores the text and empties it again.
        QCOMPARE(QString::fromStdString(g_strComboClosed), QStringLiteral("OK"));
        QCOMPARE(f.m_doc.m_strShift[19], std::string());

        f.Tick(2);
        QCOMPARE(f.m_doc.m_strShift[19], std::string("Nachtschicht"));
        QCOMPARE(f.View().m_strShift[19], QStringLiteral("Nachtschicht"));
        // The commit also moves the focus away from the combo box.
        QCOMPARE(QApplication::focusWidget(), f.Ctl(1168));
        QVERIFY(g_strComboClosed.empty());
        QVERIFY(f.m_doc.IsModified());
        // The row's other values stay.
        QCOMPARE(f.m_doc.m_nHours[19], 7);
        // Committing a shift must not rewrite the hours typed earlier in the same row or change
        // the total.
        QCOMPARE(f.Edit(1070)->text(), QStringLiteral("7"));
        QCOMPARE(f.Edit(1232)->text(), HoursMinutes("", 7, 0));
    }

    // Typed text is stored when the box loses the focus, by the saved-document rule.
    // The first letters of an entry stay those letters: nothing completes them.
    void typedShiftIsStoredOnLeavingTheBox_data() {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("modified");
        QTest::newRow("new document") << false << "Seminar" << false;
        QTest::newRow("loaded document") << true << "Seminar" << true;
        QTest::newRow("first letters of an entry") << false << "Kr" << false;
        QTest::newRow("first letters, other case") << true << "fr" << true;
        // A single blank is a text of its own and is stored as typed, not trimmed to nothing.
        QTest::newRow("one blank") << false << " " << false;
        QTest::newRow("an entry without its blank") << false << "Urlaub" << false;
    }
    void typedShiftIsStoredOnLeavingTheBox() {
        QFETCH(bool, loaded);
        QFETCH(QString, keys);
        CViewFixture f(loaded ? CViewFixture::EOrigin::Loaded : CViewFixture::EOrigin::New);
        f.Reveal();
        f.Type(1058, keys); // shift of day 7
        QCOMPARE(f.Combo(1058)->currentText(), keys);
        // While the box has the focus the document is unchanged; the Tab below is what stores the
        // text.
        QCOMPARE(f.m_doc.m_strShift[6], std::string());
        QTest::keyClick(f.Ctl(1058), Qt::Key_Tab);
        QCOMPARE(QString::fromStdString(f.m_doc.m_strShift[6]), keys);
        QCOMPARE(f.Combo(1058)->currentText(), keys);
        QTEST(f.m_doc.IsModified(), "modified");
        // Typed text takes a different way from a picked entry: the flag that the tick waits for
        // is not raised.
        QVERIFY(g_strComboClosed.empty());
    }

    // Edits that do not reach the totals go by the saved-document rule; every
    // edit that does marks the document modified.
    void modifiedFlagOfNewAndLoadedDocuments_data() {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<int>("control");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("modified");
        // The controls in these rows feed the totals, so the mark is expected for new and loaded
        // documents alike.
        QTest::newRow("new, hours") << false << 1011 << "8" << true;
        QTest::newRow("new, minutes") << false << 1025 << "5" << true;
        QTest::newRow("new, target minutes") << false << 1234 << "5" << true;
        QTest::newRow("loaded, hours") << true << 1011 << "8" << true;
        QTest::newRow("loaded, target hours") << true << 1165 << "150" << true;
    }
    void modifiedFlagOfNewAndLoadedDocuments() {
        QFETCH(bool, loaded);
        QFETCH(int, control);
        QFETCH(QString, keys);
        CViewFixture f(loaded ? CViewFixture::EOrigin::Loaded : CViewFixture::EOrigin::New);
        f.Reveal();
        // Opening and revealing the form must leave the document unmarked, or the check after
        // typing would prove nothing.
        QVERIFY(!f.m_doc.IsModified());
        f.Type(control, keys);
        QTEST(f.m_doc.IsModified(), "modified");
    }

    // Typing counts what the C library reads; the next read of the whole form
    // refuses a text that holds no whole number.
    void targetMinutesAreNotLimited_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<bool>("refusedOnRead");
        // 1 h and 75 min of target is 2:15. With nothing worked the balance is -2 h and -15 min,
        // both parts negative.
        QTest::newRow("75 minutes") << "75" << 75 << HoursMinutes("MINUS ", -2, -15) << false;
        QTest::newRow("letters count 0") << "ab" << 0 << HoursMinutes("MINUS ", -1, 0) << true;
        // A single minus is a valid number: 1 h less 30 min leaves a target of 30 min, hence a
        // balance of 0 h and -30 min.
        QTest::newRow("minus 30") << "-30" << -30 << HoursMinutes("MINUS ", 0, -30) << false;
        QTest::newRow("two minus signs count 0") << "--30" << 0 << HoursMinutes("MINUS ", -1, 0) << true;
        QTest::newRow("plus then minus counts 0") << "+-30" << 0 << HoursMinutes("MINUS ", -1, 0) << true;
        QTest::newRow("two signs and too large")
            << "--9999999999" << 0 << HoursMinutes("MINUS ", -1, 0) << true;
        // The value exceeds a 32-bit int, counts as 0 while typing, and is refused when the whole
        // form is read.
        QTest::newRow("too large") << "9999999999" << 0 << HoursMinutes("MINUS ", -1, 0) << true;
    }
    void targetMinutesAreNotLimited() {
        QFETCH(QString, keys);
        QFETCH(bool, refusedOnRead);
        CViewFixture f;
        f.Reveal();
        // One target hour is needed so that the balance shows a difference rather than the
        // sentence for a missing target.
        f.Type(1165, "1");
        f.Type(1234, keys);
        QCOMPARE(MessageBoxCount(), 0);
        QCOMPARE(f.Edit(1234)->text(), keys);
        QTEST(f.m_doc.m_nTargetMinutes, "stored");
        QTEST(f.Edit(1233)->text(), "balance");

        // The focus is moved elsewhere first; finding it back in the field afterwards shows that
        // the refused read put it there. The mouse move is what starts that read.
        f.Ctl(1238)->setFocus();
        f.MoveMouseOverForm();
        QCOMPARE(MessageBoxCount(), refusedOnRead ? 1 : 0);
        if (refusedOnRead) {
            QCOMPARE(LastMessageBox().strText, QStringLiteral("Geben Sie eine ganze Zahl ein."));
            QCOMPARE(QApplication::focusWidget(), f.Ctl(1234));
        }
    }

    // A cleared hours field counts 0; the next read of the form stops at it.
    void clearedHoursFieldStopsTheNextRead() {
        CViewFixture f;
        f.Reveal();
        f.Type(1012, "6"); // day 3
        QLineEdit* pHours = f.Edit(1012);
        // The field holds one digit, so one Backspace empties it. The edit counts as 0 at once and
        // shows no message yet.
        QTest::keyClick(pHours, Qt::Key_Backspace);
        QCOMPARE(pHours->text(), QString());
        QCOMPARE(f.m_doc.m_nHours[2], 0);
        QCOMPARE(MessageBoxCount(), 0);

        f.Ctl(1238)->setFocus();
        f.MoveMouseOverForm();
        QCOMPARE(MessageBoxCount(), 1);
        QCOMPARE(LastMessageBox().strText, QStringLiteral("Geben Sie eine ganze Zahl ein."));
        QCOMPARE(QApplication::focusWidget(), pHours);
    }
};

// The test drives widgets, so main() has to create a QApplication, which this macro does. The moc
// include follows because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestViewRows)
#include "tst_ViewRows.moc"
