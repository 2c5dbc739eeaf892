// The vacation dialog on its own: layout, the remainder at every keystroke,
// the refused comma, and the colours.
#include "support/TestSupport.h"
#include "view/UrlaubDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <clocale>

namespace {
// Callers dereference the result at once, so nId has to be the number of a line edit in d.
QLineEdit* Edit(CDialog& d, int nId) {
    return d.Item<QLineEdit>(nId);
}
// Handlers use this as their last step: clicking IDOK or IDCANCEL ends the modal run, and DoModal
// then returns that button's number.
void Click(CDialog& d, int nId) {
    QTest::mouseClick(d.Item<QPushButton>(nId), Qt::LeftButton);
}
} // namespace

// Qt Test runs the private slots as tests and feeds those with a matching _data slot row by row.
// The dialog tests queue a handler before DoModal, because DoModal does not return until the
// dialog is closed. The handler works on the open widgets, and the members of dlg are read
// afterwards.
class TestVacationDialog : public QObject {
    Q_OBJECT
  private slots:
    // Runs before each test and each data row. The exact message box counts below depend on
    // starting from a clean state.
    void init() { ResetForTest(); }

    void layoutAndKeyboardOrder() {
        CUrlaubDlg dlg;
        CDialog::QueueTestHandler([](CDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Urlaub..."));
            // The pixels fit a scale of 1.5 across and 1.625 down: 273 gives 409.5, rounded to
            // 410, and 297 gives 482.6, rounded to 483.
            QCOMPARE(d.size(), QSize(410, 483)); // 273 x 297 dialog units
            QCOMPARE(d.GetDlgItem(1001)->geometry(), QRect(221, 73, 56, 23));
            QCOMPARE(d.GetDlgItem(1004)->geometry(), QRect(221, 109, 36, 23));
            // December sits 26 pixels below November although its number is the lower one, so row
            // order cannot be derived from the control numbers.
            QCOMPARE(d.GetDlgItem(1017)->geometry(), QRect(221, 395, 36, 23)); // December, last row
            QCOMPARE(d.GetDlgItem(1018)->geometry(), QRect(221, 369, 36, 23)); // November
            QCOMPARE(d.GetDlgItem(1019)->geometry(), QRect(221, 445, 56, 23));
            QCOMPARE(d.GetDlgItem(IDOK)->geometry(), QRect(228, 7, 135, 33));
            QCOMPARE(d.Item<QPushButton>(IDOK)->text(), QStringLiteral("&Übernehmen"));
            QVERIFY(d.Item<QPushButton>(IDOK)->isDefault());
            QCOMPARE(d.Item<QPushButton>(IDCANCEL)->text(), QStringLiteral("&Abbrechen"));
            QVERIFY(Edit(d, 1019)->isReadOnly());
            // alignment() also carries the vertical flag, so the horizontal part is masked out
            // before comparing.
            QCOMPARE(Edit(d, 1019)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);

            // Tab goes down the rows: total, January ... October, November (1018), December (1017).
            const QList<int> expected = {1001, 1004, 1005, 1007, 1008, 1011, 1012,
                                         1013, 1014, 1015, 1016, 1018, 1017};
            QWidget* w = d.GetDlgItem(1001);
            for (int i = 1; i < expected.size(); ++i) {
                // The focus chain also holds widgets that Tab skips, such as labels. The loop
                // steps at least once to leave the current field, then goes on to the next widget
                // that accepts Tab.
                do
                    w = w->nextInFocusChain();
                while (!(w->focusPolicy() & Qt::TabFocus));
                QCOMPARE(w->objectName(), QString::number(expected[i]));
            }
            QStringList labels;
            for (QLabel* label : d.findChildren<QLabel*>())
                labels << label->text();
            // Only membership is checked, so further labels or another order do not fail the test.
            // The texts hold umlauts and are therefore decoded as UTF-8.
            for (const char* text : {"GESAMT - URLAUB:", "Genommen Januar:", "Genommen März:",
                                     "Genommen Dezember:", "RESTURLAUB:", "Tage"})
                QVERIFY2(labels.contains(QString::fromUtf8(text)), text);
            Click(d, IDCANCEL);
        });
        QCOMPARE(dlg.DoModal(), int(IDCANCEL));
    }

    // Typed key by key, as a user does; every keystroke recomputes.
    void remainderFollowsTyping_data() {
        // ids and texts are parallel lists: texts[i] is typed into field ids[i], so both need the
        // same length in every row.
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("remaining");
        QTest::newRow("total only") << QList<int>{1001} << QStringList{"24"} << "24.0";
        QTest::newRow("January 2.5") << QList<int>{1001, 1004} << QStringList{"24", "2.5"} << "21.5";
        // 20 - 10 - 10 - 2.5 = -2.5: the remainder is not clamped at zero.
        QTest::newRow("negative") << QList<int>{1001, 1004, 1005, 1017}
                                  << QStringList{"20", "10", "10", "2.5"} << "-2.5";
        // Only the leading number counts: "1.5Tage" is taken as 1.5, and 24 - 1.5 = 22.5.
        QTest::newRow("days with a word") << QList<int>{1001, 1018} << QStringList{"24", "1.5Tage"} << "22.5";
        QTest::newRow("letters count nothing") << QList<int>{1001, 1008} << QStringList{"24", "ab"} << "24.0";
        // "--3" is worth 0 and not 3 or -3, which leaves 24 - 2.5 = 21.5.
        QTest::newRow("two minus signs count nothing")
            << QList<int>{1001, 1004, 1017} << QStringList{"24", "2.5", "--3"} << "21.5";
        QTest::newRow("plus then minus counts nothing")
            << QList<int>{1001, 1004, 1017} << QStringList{"24", "2.5", "+-3"} << "21.5";
        // A single minus is a valid number, so the taken days add to the remainder: 24 - (-3) =
        // 27.
        QTest::newRow("one minus sign counts") << QList<int>{1001, 1017} << QStringList{"24", "-3"} << "27.0";
    }
    void remainderFollowsTyping() {
        QFETCH(QList<int>, ids);
        QFETCH(QStringList, texts);
        QFETCH(QString, remaining);
        CUrlaubDlg dlg;
        CDialog::QueueTestHandler([&](CDialog& d) {
            for (int i = 0; i < ids.size(); ++i) {
                Edit(d, ids[i])->setFocus();
                // Single key events make the dialog compute on unfinished texts too, such as "2."
                // before "2.5" or a lone "-" before "-3".
                QTest::keyClicks(Edit(d, ids[i]), texts[i]);
                // Letters and signs stay in the field as typed; they merely count for nothing in
                // the sum.
                QCOMPARE(Edit(d, ids[i])->text(), texts[i]);
            }
            QCOMPARE(Edit(d, 1019)->text(), remaining);
            Click(d, IDOK);
        });
        QCOMPARE(dlg.DoModal(), int(IDOK));
        QCOMPARE(dlg.m_strRemaining, remaining);
        QCOMPARE(dlg.m_strChanged, QStringLiteral("OK"));
        QCOMPARE(MessageBoxCount(), 0);
    }

    void commaIsRefusedWithAMessage() {
        CUrlaubDlg dlg;
        CDialog::QueueTestHandler([](CDialog& d) {
            QTest::keyClicks(Edit(d, 1001), "24");
            QTest::keyClicks(Edit(d, 1004), "2,");
            // The comma is taken out again and the "2" before it survives, so the remainder is 24
            // - 2 = 22.0. Removing it raises no second message.
            QCOMPARE(Edit(d, 1004)->text(), QStringLiteral("2"));
            QCOMPARE(Edit(d, 1019)->text(), QStringLiteral("22.0"));
            QCOMPARE(MessageBoxCount(), 1);
            const CShownMessageBox box = LastMessageBox();
            QCOMPARE(
                box.strText,
                QStringLiteral("Geben Sie Bitte einen Punkt für die \nKommastellen ein. Beispiel: 99.99"));
            QCOMPARE(box.strCaption, QStringLiteral("Falsches Zeichen..."));
            QCOMPARE(box.nType, unsigned(MB_ICONINFORMATION));
            QCOMPARE(box.strOwner, QStringLiteral("314"));
            Click(d, IDOK);
        });
        QCOMPARE(dlg.DoModal(), int(IDOK));
        // m_strTaken is indexed by month from 0, so field 1004, January, is entry 0.
        QCOMPARE(dlg.m_strTaken[0], QStringLiteral("2"));
        QCOMPARE(dlg.m_strRemaining, QStringLiteral("22.0"));
    }

    void pastedTextLosesOnlyItsLastComma() {
        CUrlaubDlg dlg;
        CDialog::QueueTestHandler([](CDialog& d) {
            QTest::keyClicks(Edit(d, 1001), "30");
            // setText delivers the whole text as one change. Typed key by key, each comma would be
            // refused on its own and two could never stand in the field together.
            Edit(d, 1005)->setText(QStringLiteral("1,2,5"));
            QCOMPARE(Edit(d, 1005)->text(), QStringLiteral("1,25"));
            QCOMPARE(Edit(d, 1019)->text(), QStringLiteral("29.0")); // counts up to the first comma
            Click(d, IDOK);
        });
        dlg.DoModal();
        QCOMPARE(MessageBoxCount(), 1);
    }

    // The change handler is public; a number that is no edit of the dialog
    // must neither reach past its fields nor change one.
    void changeOfAnUnknownFieldChangesNothing() {
        CUrlaubDlg dlg;
        // dlg is captured because the handler's parameter has only the base type CDialog, while
        // the calls below belong to CUrlaubDlg.
        CDialog::QueueTestHandler([&dlg](CDialog& d) {
            QTest::keyClicks(Edit(d, 1001), "30");
            // The comma raises the one message expected below, so a count still at 1 shows that
            // the unknown numbers added none.
            QTest::keyClicks(Edit(d, 1017), "2,");
            const std::array<QString, 14> before = dlg.Account();
            // The numbers cover a gap between the edits, one past the last edit, one below the
            // first, and a negative one.
            for (int nId : {1002, 1020, 999, -1})
                dlg.OnChangeVacationField(nId);
            QCOMPARE(dlg.Account(), before);
            QCOMPARE(MessageBoxCount(), 1);
            Click(d, IDOK);
        });
        QCOMPARE(dlg.DoModal(), int(IDOK));
        QCOMPARE(dlg.m_strTaken[11], QStringLiteral("2"));
    }

    void cancelKeepsTypedMembersButReportsCancel() {
        CUrlaubDlg dlg;
        dlg.m_strTotal = QStringLiteral("30");
        CDialog::QueueTestHandler([](CDialog& d) {
            QCOMPARE(Edit(d, 1001)->text(), QStringLiteral("30"));
            QCOMPARE(Edit(d, 1019)->text(), QStringLiteral("0.0")); // not recomputed on opening
            // The first change brings the preset total into the sum: 30 - 3 = 27.0.
            QTest::keyClicks(Edit(d, 1007), "3");
            Click(d, IDCANCEL);
        });
        QCOMPARE(dlg.DoModal(), int(IDCANCEL));
        // Each change was read into the members before the cancel.
        QCOMPARE(dlg.m_strTaken[2], QStringLiteral("3"));
        QCOMPARE(dlg.m_strRemaining, QStringLiteral("27.0"));
    }

    void germanLocaleDoesNotChangeTheNumbers() {
        const char* old = std::setlocale(LC_ALL, nullptr);
        // The text is copied because a later setlocale call may overwrite the buffer that old
        // points to.
        const QByteArray saved = old ? QByteArray(old) : QByteArray("C");
        // A failed setlocale leaves the locale as it was, so skipping here needs no restore.
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            QSKIP("no German locale installed (scripts/install-deps.sh generates de_DE.UTF-8)");
        CUrlaubDlg dlg;
        CDialog::QueueTestHandler([](CDialog& d) {
            QTest::keyClicks(Edit(d, 1001), "24");
            // German uses a decimal comma, so parsing that followed the C locale would stop at the
            // point and read 2 instead of 2.5.
            QTest::keyClicks(Edit(d, 1004), "2.5");
            QCOMPARE(Edit(d, 1019)->text(), QStringLiteral("21.5"));
            QTest::keyClicks(Edit(d, 1005), "1.5Tage");
            QCOMPARE(Edit(d, 1019)->text(), QStringLiteral("20.0"));
            Click(d, IDOK);
        });
        dlg.DoModal();
        // Restored before the comparison, because a failing QCOMPARE leaves the function and later
        // tests would run under the German locale.
        std::setlocale(LC_ALL, saved.constData());
        QCOMPARE(dlg.m_strRemaining, QStringLiteral("20.0"));
    }

    void colours_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<QColor>("text");
        const QColor green(0, 255, 0), white(255, 255, 255), blue(0, 0, 255);
        // An invalid QColor() means that no colour is set for that part.
        QTest::newRow("background") << 0 << int(ECtlColorKind::Dialog) << green << QColor();
        QTest::newRow("label") << -1 << int(ECtlColorKind::Static) << green << blue;
        // The read-only remainder is asked for as Static, and so gets the label colours instead of
        // an edit's white.
        QTest::newRow("remainder is static") << 1019 << int(ECtlColorKind::Static) << green << blue;
        QTest::newRow("total") << 1001 << int(ECtlColorKind::Edit) << white << QColor();
        QTest::newRow("December") << 1017 << int(ECtlColorKind::Edit) << white << QColor();
        QTest::newRow("OK") << 1 << int(ECtlColorKind::Button) << white << QColor();
        // Same kind as the total but no colour: the number decides as well as the kind.
        QTest::newRow("other") << 999 << int(ECtlColorKind::Edit) << QColor() << QColor();
    }
    void colours() {
        QFETCH(int, id);
        QFETCH(int, kind);
        QFETCH(QColor, back);
        QFETCH(QColor, text);
        // CtlColor is static, so the rules are checked without opening a dialog. The kind travels
        // through the table as an int and is cast back here.
        const CCtlColor c = CUrlaubDlg::CtlColor(id, static_cast<ECtlColorKind>(kind));
        QCOMPARE(c.m_clrBack, back);
        QCOMPARE(c.m_clrText, text);
    }

    // The second opening starts in the total, as the first, though the first
    // ended with a click on "Übernehmen".
    void everyOpeningFocusesTheTotal() {
        CUrlaubDlg dlg;
        // The same dialog object is passed for all openings, so focus left over from an earlier
        // one would show.
        VerifyEveryOpeningFocuses(dlg, 1001);
    }

    void widgetsShowTheirColours() {
        CUrlaubDlg dlg;
        CDialog::QueueTestHandler([](CDialog& d) {
            // The background as painted, between the heading and the first label.
            const QImage shot = d.grab().toImage();
            QCOMPARE(QColor(shot.pixel(4, d.height() / 2)), QColor(0, 255, 0));
            // The offset of 5 and 10 pixels lands past the frame, at about half the field's height
            // of 23, where the background shows.
            QCOMPARE(QColor(shot.pixel(Edit(d, 1001)->geometry().topLeft() + QPoint(5, 10))),
                     QColor(255, 255, 255));
            QCOMPARE(QColor(shot.pixel(Edit(d, 1019)->geometry().topLeft() + QPoint(5, 10))),
                     QColor(0, 255, 0));
            QCOMPARE(Edit(d, 1019)->palette().color(QPalette::Base), QColor(0, 255, 0));
            // The pixels above prove only backgrounds; the text colour is checked through the
            // palette.
            QCOMPARE(Edit(d, 1019)->palette().color(QPalette::Text), QColor(0, 0, 255));
            QCOMPARE(Edit(d, 1001)->palette().color(QPalette::Base), QColor(255, 255, 255));
            Click(d, IDCANCEL);
        });
        dlg.DoModal();
    }
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestVacationDialog)
#include "tst_VacationDialog.moc"
