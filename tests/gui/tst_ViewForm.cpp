// The controls of form 101 and their data exchange with the view.
#include "document/Globals.h"
#include "platform/ControlTable.h"
#include "platform/IconButton.h"
#include "support/TestSupport.h"
#include "support/ViewFixture.h"
#include "view/DayRows.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>

namespace {
// First entry of a shift list: 18 blanks on day 1, 22 on the other days. The exact length matters,
// because item texts are compared whole and an empty shift member is shown as this entry.
const QString kBlank18 = QString(18, QLatin1Char(' '));
const QString kBlank22 = QString(22, QLatin1Char(' '));

// The keyboard order of the revealed form: controls that Tab reaches, in order.
QList<int> TabOrder(CViewFixture& f) {
    // Only controls that are visible and enabled at the moment of the call are collected, so the
    // form must be revealed first.
    QList<int> ids;
    QWidget* pForm = f.View().Form();
    QWidget* w = f.Ctl(1238);
    // The test comes after the body because the walk starts and ends at the same control; a
    // condition checked first would stop it before 1238 was recorded.
    do {
        // Qt's focus chain also holds widgets that Tab skips and the inner parts of compound
        // controls. The line edit inside an editable combo box, for example, has the combo as its
        // parent, so the parent test drops it.
        if (w->parentWidget() == pForm && ControlId(w) != -1 && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus))
            ids << ControlId(w);
        // The chain is a ring, so following it leads back to 1238 and ends the loop.
        w = w->nextInFocusChain();
    } while (w != f.Ctl(1238));
    return ids;
}

// Sets the text from code instead of by keys, which can put "x" into an hours field although typed
// letters are dropped there. With the widget's signals blocked, handlers connected to it don't run
// and the view's members stay as they were until the next UpdateData(true). Widgets other than
// line edits and combo boxes are left unchanged.
void SetTextQuietly(QWidget* w, const QString& strText) {
    const QSignalBlocker block(w);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(strText);
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->setEditText(strText);
}
} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows for the test
// of the same name, which then runs once per row.
class TestViewForm : public QObject {
    Q_OBJECT
  private slots:
    // Runs before each test and each data row. The tests share globals and the message box count,
    // so a leftover from one would change the result of the next.
    void init() { ResetForTest(); }

    void dayRowControls() {
        CViewFixture f;
        for (int d = 1; d <= 31; ++d) {
            const SDayRow& r = DayRow(d);
            QVERIFY(f.Edit(r.nLabel) && f.Edit(r.nLabel)->isReadOnly());
            QVERIFY(f.Edit(r.nHours) && f.Edit(r.nMinutes));
            // The mask removes the vertical alignment bits, so only horizontal centring is
            // compared.
            QCOMPARE(f.Edit(r.nHours)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
            QVERIFY(f.Check(r.nHoliday));
            // The notes buttons show their icon only; the caption stays their text.
            auto* pNotes = qobject_cast<CIconButton*>(f.Ctl(r.nNotes));
            // The cast yields null for any other class; QVERIFY then leaves the test before the
            // pointer is used.
            QVERIFY(pNotes);
            QCOMPARE(pNotes->text(), QStringLiteral("Notizen"));
            QVERIFY(!pNotes->icon().isNull());
            QComboBox* combo = f.Combo(r.nShift);
            QVERIFY(combo && combo->isEditable());
            // The blank after "Urlaub " belongs to the entry, and the order counts too, since
            // entries are compared by index.
            const QStringList entries = {d == 1 ? kBlank18 : kBlank22,
                                         "Krank",
                                         "Urlaub ",
                                         "Frei",
                                         "Tagschicht",
                                         QStringLiteral("Frühschicht"),
                                         QStringLiteral("Spätschicht"),
                                         "Nachtschicht"};
            QCOMPARE(combo->count(), entries.size());
            for (int i = 0; i < entries.size(); ++i)
                QCOMPARE(combo->itemText(i), entries[i]);
        }
        QCOMPARE(qobject_cast<QLabel*>(f.Ctl(1250))->text(),
                 QStringLiteral("GESAMT - STUNDEN:") + QString(36, QLatin1Char(' ')));
        QCOMPARE(qobject_cast<QPushButton*>(f.Ctl(1263))->text(),
                 QStringLiteral("Umrechnung:  Gleitkomma in Minuten"));
        QCOMPARE(qobject_cast<QPushButton*>(f.Ctl(1238))->text(), QStringLiteral("Datum wählen..."));
        QVERIFY(f.Edit(1232)->isReadOnly() && f.Edit(1233)->isReadOnly());
        QVERIFY(qobject_cast<QCalendarWidget*>(f.Ctl(1239)));
        for (int nId : {1000, 1001, 1002, 1252, 1261, 1253, 1235, 1255, 1236, 1265})
            QVERIFY2(!f.Ctl(nId)->isEnabled(), qPrintable(QString::number(nId)));
    }

    void digitsOnlyFields_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        // Unwanted characters are dropped one by one and the rest is kept: "a1b2" leaves "12". A
        // minus sign and blanks go the same way, so "1 6 0" becomes "160".
        QTest::newRow("hours") << 1004 << "a1b2"
                               << "12";
        QTest::newRow("minutes") << 1162 << "-3x"
                                 << "3";
        QTest::newRow("target hours") << 1165 << "1 6 0"
                                      << "160";
        QTest::newRow("target minutes take anything") << 1234 << "a1"
                                                      << "a1";
    }
    void digitsOnlyFields() {
        QFETCH(int, id);
        QFETCH(QString, keys);
        CViewFixture f;
        f.Reveal();
        f.Type(id, keys);
        QTEST(f.Edit(id)->text(), "text");
    }

    void keyboardOrder() {
        CViewFixture f;
        f.Reveal();
        // Tab passes through the entry fields day by day before it reaches the first notes button.
        // The read-only labels and totals are still Tab stops, which is why they appear near the
        // end.
        QList<int> expected = {1238};
        for (const SDayRow& r : kDayRows)
            expected << r.nHours << r.nMinutes << r.nHoliday << r.nShift;
        for (const SDayRow& r : kDayRows)
            expected << r.nNotes;
        expected << 1184 << 1183 << 1165 << 1234;
        for (const SDayRow& r : kDayRows)
            expected << r.nLabel;
        expected << 1232 << 1233 << 1263 << 1264 << 1239;
        QCOMPARE(TabOrder(f), expected);
    }

    void comboTextIsWrittenAsTheListHasIt_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("shown");
        // An entry is found by its beginning, whatever the case: "Kr" gives "Krank" and "frei"
        // gives "Frei". "Seminar" begins no entry and stays as it is.
        QTest::newRow("Urlaub without its blank") << 2 << "Urlaub"
                                                  << "Urlaub ";
        QTest::newRow("lower case") << 3 << "frei"
                                    << "Frei";
        QTest::newRow("first letters") << 9 << "Kr"
                                       << "Krank";
        QTest::newRow("empty, day 1") << 1 << "" << kBlank18;
        QTest::newRow("empty, day 17") << 17 << "" << kBlank22;
        QTest::newRow("not in the list") << 20 << "Seminar"
                                         << "Seminar";
    }
    void comboTextIsWrittenAsTheListHasIt() {
        QFETCH(int, day);
        QFETCH(QString, member);
        CViewFixture f;
        f.View().m_strShift[day - 1] = member;
        f.View().UpdateData(false);
        QTEST(f.Combo(DayRow(day).nShift)->currentText(), "shown");
        // Reading back changes the member itself: it held "Kr" before the round trip and holds
        // "Krank" after it.
        QVERIFY(f.View().UpdateData(true));
        QTEST(f.View().m_strShift[day - 1], "shown");
    }

    void integersAreReadFromTheStartOfTheText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("digit and letters") << "7 Stunden" << 7;
        QTest::newRow("leading blanks") << "   12" << 12;
        QTest::newRow("sign") << "-4" << -4;
    }
    void integersAreReadFromTheStartOfTheText() {
        QFETCH(QString, text);
        CViewFixture f;
        // 1014 is the hours field of day 5, hence index 4 below. The text is set directly because
        // typed letters, blanks and signs would not all arrive in an hours field.
        SetTextQuietly(f.Ctl(1014), text);
        QVERIFY(f.View().UpdateData(true));
        QTEST(f.View().m_nHours[4], "value");
    }

    // A failed read stops there: members before it are read, later ones keep
    // their values, the focus goes into the field with its text selected.
    void failedIntegerReadStopsTheTransfer() {
        CViewFixture f;
        f.Reveal();
        // These members are not written to the form, so they differ from the field texts set
        // below. A read that went on past the failure would replace 160 with 99 and "Krank" with
        // "Frei".
        f.View().m_nTargetHours = 160;
        f.View().m_strShift[0] = "Krank";
        SetTextQuietly(f.Ctl(1201), "geändert"); // label of day 1: read before
        SetTextQuietly(f.Ctl(1012), "x");        // hours of day 3: fails
        SetTextQuietly(f.Ctl(1165), "99");       // target hours: after
        SetTextQuietly(f.Ctl(1006), "Frei");     // shift of day 1: after
        // Focus starts elsewhere, so finding it in 1012 afterwards proves that the failed read
        // moved it.
        f.Ctl(1238)->setFocus();

        QVERIFY(!f.View().UpdateData(true));
        QCOMPARE(MessageBoxCount(), 1);
        QCOMPARE(LastMessageBox().strText, QStringLiteral("Geben Sie eine ganze Zahl ein."));
        // The mask leaves only the button set, so icon flags don't affect the comparison.
        QCOMPARE(LastMessageBox().nType & MB_TYPEMASK, unsigned(MB_OK));
        QCOMPARE(f.View().m_strDayLabel[0], QStringLiteral("geändert"));
        QCOMPARE(f.View().m_nTargetHours, 160);
        QCOMPARE(f.View().m_strShift[0], QStringLiteral("Krank"));
        QCOMPARE(QApplication::focusWidget(), f.Ctl(1012));
        QCOMPARE(f.Edit(1012)->selectedText(), QStringLiteral("x"));
    }

    // Writing the form notifies no handler: nothing reaches the document.
    void transfersRunNoHandler() {
        CViewFixture f;
        f.Reveal();
        f.View().m_nHours[4] = 9;
        f.View().m_nMinutes[4] = 75;
        f.View().m_bHoliday[4] = 1;
        f.View().m_strShift[4] = "Frei";
        f.View().UpdateData(false);
        QCOMPARE(f.Edit(1014)->text(), QStringLiteral("9"));
        QVERIFY(f.Check(1042)->isChecked());
        // The view's members for day 5 now differ from the document's. A handler run by the write
        // would have carried 9, 75 and the tick across, or filled the total in 1232.
        QCOMPARE(f.m_doc.m_nHours[4], 0);
        QCOMPARE(f.m_doc.m_nMinutes[4], 0);
        QVERIFY(!f.m_doc.m_bHoliday[4]);
        QVERIFY(f.Edit(1232)->text().isEmpty());
        QCOMPARE(MessageBoxCount(), 0);
        QVERIFY(!f.m_doc.IsModified());
        QVERIFY(g_strComboClosed.empty());
    }

    // The document's rows reach the form; a check state outside 0 to 2 shows unticked.
    void documentIsShownInTheForm() {
        CViewFixture f;
        // Array indices are one less than the day: index 30 is day 31 with hours field 1161, index
        // 25 is day 26 with box 1104, and index 15 is day 16 with combo 1010.
        f.m_doc.m_nHours[30] = 7;
        f.m_doc.m_nMinutes[12] = 15; // day 13: minutes are 1037
        f.m_doc.m_bHoliday[25] = true;
        f.m_doc.m_strShift[15] = "Tagschicht";
        f.m_doc.m_nTargetHours = 160;
        f.m_doc.m_nTargetMinutes = 30;
        f.View().OnInitialUpdate();
        QCOMPARE(f.Edit(1161)->text(), QStringLiteral("7"));
        QCOMPARE(f.Edit(1037)->text(), QStringLiteral("15"));
        QVERIFY(f.Check(1104)->isChecked());
        QCOMPARE(f.Combo(1010)->currentText(), QStringLiteral("Tagschicht"));
        QCOMPARE(f.Edit(1165)->text(), QStringLiteral("160"));
        QCOMPARE(f.Edit(1234)->text(), QStringLiteral("30"));
        // The box is ticked at this point, so the write has to clear it. UpdateData(false) also
        // corrects the member, turning 3 into 0, although it otherwise carries data towards the
        // form.
        f.View().m_bHoliday[25] = 3;
        f.View().UpdateData(false);
        QVERIFY(!f.Check(1104)->isChecked());
        QCOMPARE(f.View().m_bHoliday[25], 0);
    }
};

// Supplies main() with the QApplication that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestViewForm)
#include "tst_ViewForm.moc"
