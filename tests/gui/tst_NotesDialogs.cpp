// The day-notes and notes-pad dialogs on their own: captions, the delete
// buttons, the question before deleting the pad, and boxes that keep to the
// lines they can show.
#include "support/TestSupport.h"
#include "view/GrossNotizenDlg.h"
#include "view/NotizenDlg.h"
#include "view/VisibleLinesLimit.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Both dialogs give their text box the number 1001, so one helper serves the day notes and the
// notes pad.
QPlainTextEdit* Box(CDialog& d) {
    return d.Item<QPlainTextEdit>(1001);
}
// The click goes through the real button, so the dialog's own handlers run; nId is a control
// number or IDOK / IDCANCEL.
void Click(CDialog& d, int nId) {
    QTest::mouseClick(d.Item<QPushButton>(nId), Qt::LeftButton);
}
} // namespace

// The usual course of a test: set the dialog's members, queue a handler, call DoModal(), then read
// the members back. The handler works on the open dialog and ends with a click on OK or Cancel,
// which lets DoModal() return.
class TestNotesDialogs : public QObject {
    Q_OBJECT
  private slots:
    // QTest runs init() before each test function and each data row. The exact message box counts
    // expected below depend on every row starting from zero.
    void init() { ResetForTest(); }

    void dayNotesLayout() {
        CNotizenDlg dlg;
        // Queued before DoModal(), because that call does not return until the dialog is closed.
        CDialog::QueueTestHandler([](CDialog& d) {
            // The sizes come out at 1.5 pixels per horizontal unit and 1.625 per vertical one,
            // rounded: 283 * 1.5 = 424.5 gives 425, 103 * 1.625 = 167.375 gives 167.
            QCOMPARE(d.size(), QSize(425, 167));      // 283 x 103 dialog units
            QCOMPARE(Box(d)->size(), QSize(269, 50)); // 179 x 31
            QCOMPARE(d.Item<QPushButton>(1000)->text(), QStringLiteral("&Löschen"));
            QCOMPARE(d.Item<QPushButton>(IDOK)->text(), QStringLiteral("&Übernehmen"));
            QVERIFY(d.Item<QPushButton>(IDOK)->isDefault());
            QCOMPARE(d.Item<QPushButton>(IDCANCEL)->text(), QStringLiteral("&Abbrechen"));
            QCOMPARE(Box(d)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            // These three lines are the limit that the typing and pasting tests below run into.
            QCOMPARE(CVisibleLinesLimit::VisibleLines(Box(d)), 3);
            Click(d, IDCANCEL);
        });
        dlg.DoModal();
    }

    // The dialog is green, its buttons are white to their very corners
    // around the bevel: each control's own background is painted under it.
    void buttonsHaveTheirBackgroundOnTheGreenDialog() {
        CNotizenDlg dlg;
        CDialog::QueueTestHandler([](CDialog& d) {
            // grab() draws the dialog with its child controls into an image, so a pixel shows the
            // finished result of both.
            const QImage shot = d.grab().toImage();
            QCOMPARE(QColor(shot.pixel(2, 2)), QColor(0, 255, 0));
            for (int nId : {IDOK, IDCANCEL}) {
                // geometry() is in the dialog's coordinates, which are those of the image. QRect's
                // bottomRight() is the last pixel inside the rectangle, so both corners still
                // belong to the button.
                const QRect button = d.Item<QPushButton>(nId)->geometry();
                QCOMPARE(QColor(shot.pixel(button.topLeft())), QColor(255, 255, 255));
                QCOMPARE(QColor(shot.pixel(button.bottomRight())), QColor(255, 255, 255));
            }
            Click(d, IDCANCEL);
        });
        dlg.DoModal();
    }

    void captionIsTheDayLabelOnlyWhenOpenedForADay() {
        CNotizenDlg dlg;
        dlg.m_nDay = 5;
        dlg.m_strCaption = QStringLiteral("05.03.2010  (Freitag)");
        CDialog::QueueTestHandler([](CDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("05.03.2010  (Freitag)"));
            Click(d, IDCANCEL);
        });
        dlg.DoModal();
        // The day is reset by the time DoModal() returns, even after Cancel; a dialog object
        // opened again must be given its day anew.
        QCOMPARE(dlg.m_nDay, 0);

        // With neither day nor caption set, the dialog shows its own title.
        CNotizenDlg fresh;
        CDialog::QueueTestHandler([](CDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Notizen"));
            Click(d, IDCANCEL);
        });
        fresh.DoModal();
    }

    void deleteButtonFollowsTheText() {
        CNotizenDlg dlg;
        CDialog::QueueTestHandler([](CDialog& d) {
            auto* del = d.Item<QPushButton>(1000);
            QVERIFY(!del->isEnabled());
            // One character and its removal take the box from empty to filled and back, so the
            // button has to follow each change and not just the text at opening.
            QTest::keyClicks(Box(d), "F");
            QVERIFY(del->isEnabled());
            QTest::keyClick(Box(d), Qt::Key_Backspace);
            QVERIFY(!del->isEnabled());
            Click(d, IDCANCEL);
        });
        dlg.DoModal();
    }

    void deleteThenOkOrCancel_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("note");
        QTest::newRow("Übernehmen") << int(IDOK) << int(IDOK) << "";
        QTest::newRow("Abbrechen") << int(IDCANCEL) << int(IDCANCEL) << "Arzt 10 Uhr";
    }
    // Delete only empties the box; the button pressed afterwards decides whether m_strNote takes
    // that over.
    void deleteThenOkOrCancel() {
        QFETCH(int, button);
        QFETCH(int, result);
        QFETCH(QString, note);
        CNotizenDlg dlg;
        // A text set before DoModal() is what the box opens with.
        dlg.m_strNote = QStringLiteral("Arzt 10 Uhr");
        CDialog::QueueTestHandler([button](CDialog& d) {
            QCOMPARE(Box(d)->toPlainText(), QStringLiteral("Arzt 10 Uhr"));
            QVERIFY(d.Item<QPushButton>(1000)->isEnabled());
            Click(d, 1000);
            QVERIFY(d.isVisible()); // deleting does not close
            QCOMPARE(Box(d)->toPlainText(), QString());
            QVERIFY(!d.Item<QPushButton>(1000)->isEnabled());
            Click(d, button);
        });
        QCOMPARE(dlg.DoModal(), result);
        if (result == IDOK)
            QCOMPARE(dlg.m_strNote, note);
        QCOMPARE(MessageBoxCount(), 0); // no question for a day note
    }

    void dayNoteStopsAtTheLastVisibleLine() {
        CNotizenDlg dlg;
        // Carries the text out of the handler, since the box is checked against m_strNote only
        // after the dialog has closed.
        QString strShown;
        CDialog::QueueTestHandler([&strShown](CDialog& d) {
            QPlainTextEdit* box = Box(d);
            QTest::keyClicks(box, "eins");
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClicks(box, "zwei");
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClicks(box, "drei");
            QTest::keyClick(box, Qt::Key_Return); // a fourth line is refused
            QTest::keyClicks(box, " ende");
            // The refused Return leaves the cursor where it was, so " ende" continues the third
            // line.
            QCOMPARE(box->toPlainText(), QStringLiteral("eins\nzwei\ndrei ende"));
            // A long word wraps onto lines of its own; it stops where the box ends.
            const QString strLong(400, QLatin1Char('x'));
            QTest::keyClicks(box, strLong);
            QVERIFY(box->toPlainText().startsWith(QStringLiteral("eins\nzwei\ndrei ende")));
            // Counts lines as laid out, wrapped ones included; the text itself holds only two line
            // breaks.
            QVERIFY(CVisibleLinesLimit::DisplayLines(box) <= 3);
            // Without the limit there would be 19 + 400 = 419 characters, so a size below 400
            // proves that at least 20 keystrokes were refused.
            QVERIFY(box->toPlainText().size() < 400);
            strShown = box->toPlainText();
            Click(d, IDOK);
        });
        QCOMPARE(dlg.DoModal(), int(IDOK));
        QCOMPARE(dlg.m_strNote, strShown);
    }

    void pasteBeyondTheBoxIsRefused() {
        CNotizenDlg dlg;
        CDialog::QueueTestHandler([](CDialog& d) {
            QPlainTextEdit* box = Box(d);
            QTest::keyClicks(box, "kurz");
            // Five lines cannot fit into three. The paste is dropped as a whole, not cut to the
            // part that would fit, so "kurz" stays alone.
            QApplication::clipboard()->setText(QStringLiteral("a\nb\nc\nd\ne"));
            box->setFocus();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(box->toPlainText(), QStringLiteral("kurz"));
            // A refused paste must not block the next one: this text fits on the first line and is
            // taken.
            QApplication::clipboard()->setText(QStringLiteral(" und gut"));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(box->toPlainText(), QStringLiteral("kurz und gut"));
            Click(d, IDOK);
        });
        dlg.DoModal();
        QCOMPARE(dlg.m_strNote, QStringLiteral("kurz und gut"));
    }

    void storedTextLongerThanTheBoxIsNotCut() {
        // A note from a file keeps every line, even one the box cannot show.
        CNotizenDlg dlg;
        // Two lines more than the box can show. The limit applies to input in the box, not to text
        // loaded from the member, and OK hands back all five.
        dlg.m_strNote = QStringLiteral("1\n2\n3\n4\n5");
        CDialog::QueueTestHandler([](CDialog& d) {
            QCOMPARE(Box(d)->toPlainText(), QStringLiteral("1\n2\n3\n4\n5"));
            Click(d, IDOK);
        });
        dlg.DoModal();
        QCOMPARE(dlg.m_strNote, QStringLiteral("1\n2\n3\n4\n5"));
    }

    void padLayout() {
        CGrossNotizenDlg dlg;
        CDialog::QueueTestHandler([&dlg](CDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Notizen..."));
            QCOMPARE(d.size(), QSize(597, 606));       // 398 x 373
            QCOMPARE(Box(d)->size(), QSize(504, 429)); // 336 x 264
            // The member and the control found by its number must be the same widget, since the
            // print hook reads the text through m_editText.
            QCOMPARE(dlg.m_editText, Box(d));
            // Number 1000 prints here but deletes in the day-notes dialog; the pad's delete button
            // is 1168.
            QCOMPARE(d.Item<QPushButton>(1000)->text(), QStringLiteral("&Notizen Drucken"));
            QCOMPARE(d.Item<QPushButton>(1168)->text(), QStringLiteral("Notizen &Löschen"));
            QVERIFY(!d.Item<QPushButton>(1168)->isEnabled());
            QTest::keyClicks(Box(d), "x");
            QVERIFY(d.Item<QPushButton>(1168)->isEnabled());
            Click(d, IDCANCEL);
        });
        dlg.DoModal();
    }

    void padDeleteAsksFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<bool>("deleteEnabled");
        QTest::newRow("Yes empties the box") << int(IDYES) << "" << false;
        QTest::newRow("No keeps it, typing too") << int(IDNO) << "Einkauf Milch" << true;
    }
    void padDeleteAsksFirst() {
        QFETCH(int, answer);
        QFETCH(QString, boxText);
        QFETCH(bool, deleteEnabled);
        CGrossNotizenDlg dlg;
        dlg.m_strText = QStringLiteral("Einkauf");
        // The answer has to wait in the queue beforehand, because the question opens and closes
        // within the click on 1168.
        MessageBoxTest::QueueAnswer(answer);
        CDialog::QueueTestHandler([&](CDialog& d) {
            // Puts the cursor behind "Einkauf", so that the typed text is appended and gives
            // "Einkauf Milch".
            Box(d)->moveCursor(QTextCursor::End);
            QTest::keyClicks(Box(d), " Milch");
            Click(d, 1168);
            QVERIFY(d.isVisible());
            QCOMPARE(Box(d)->toPlainText(), boxText);
            // m_strText already matches the box while the dialog is open, whichever answer was
            // given; with No it has picked up the typed " Milch" as well.
            QCOMPARE(dlg.m_strText, boxText);
            QCOMPARE(d.Item<QPushButton>(1168)->isEnabled(), deleteEnabled);
            Click(d, IDCANCEL);
        });
        QCOMPARE(dlg.DoModal(), int(IDCANCEL));
        QCOMPARE(MessageBoxCount(), 1);
        const CShownMessageBox box = LastMessageBox();
        // The blanks and line breaks belong to the text and are compared exactly.
        QCOMPARE(box.strText,
                 QStringLiteral(
                     "Sollen die eingegebenen Daten wirklich \ngelöscht werden?                       \n"));
        QCOMPARE(box.strCaption, QStringLiteral("Notizen löschen..."));
        QCOMPARE(box.nType, unsigned(MB_ICONQUESTION | MB_YESNO));
        QCOMPARE(box.strOwner, QStringLiteral("348"));
    }

    void padPrintButtonHandsTheOpenDialogToThePrintOut() {
        // Static, so that the hook's lambda can use them without capturing anything.
        static CGrossNotizenDlg* s_pSeen = nullptr;
        static QString s_strSeen;
        CGrossNotizenDlg dlg;
        dlg.m_pfnPrintNotes = [](CGrossNotizenDlg& d) {
            // The hook gets the open dialog itself, so it can read what the box shows at that
            // moment.
            s_pSeen = &d;
            s_strSeen = d.m_editText->toPlainText();
        };
        dlg.m_strText = QStringLiteral("Seite");
        CDialog::QueueTestHandler([](CDialog& d) {
            Click(d, 1000);
            QVERIFY(d.isVisible());
            Click(d, IDCANCEL);
        });
        dlg.DoModal();
        QCOMPARE(s_pSeen, &dlg);
        QCOMPARE(s_strSeen, QStringLiteral("Seite"));
    }

    // Every opening puts the focus into the text, as the first does, though the
    // last one ended with a click on "Übernehmen".
    void everyOpeningFocusesTheText_data() {
        QTest::addColumn<bool>("pad");
        QTest::newRow("day notes") << false;
        QTest::newRow("notes pad") << true;
    }
    void everyOpeningFocusesTheText() {
        QFETCH(bool, pad);
        CNotizenDlg notes;
        CGrossNotizenDlg padDlg;
        // The cast makes both branches a CDialog&. The two dialog types have no common type of
        // their own, and a reference avoids a copy.
        VerifyEveryOpeningFocuses(pad ? static_cast<CDialog&>(padDlg) : notes, 1001);
    }

    // An invalid QColor() in a row means that CtlColor() is expected to leave that colour unset.
    // The kind travels as an int and is cast back to ECtlColorKind in the test.
    void colours_data() {
        QTest::addColumn<bool>("pad");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<QColor>("text");
        const QColor green(0, 255, 0), white(255, 255, 255), blue(0, 0, 255), light(255, 255, 145);
        QTest::newRow("notes background") << false << 0 << int(ECtlColorKind::Dialog) << green << QColor();
        QTest::newRow("notes static") << false << -1 << int(ECtlColorKind::Static) << green << blue;
        QTest::newRow("notes box") << false << 1001 << int(ECtlColorKind::Edit) << white << QColor();
        QTest::newRow("notes delete") << false << 1000 << int(ECtlColorKind::Button) << white << QColor();
        QTest::newRow("pad background") << true << 0 << int(ECtlColorKind::Dialog) << green << QColor();
        QTest::newRow("pad box") << true << 1001 << int(ECtlColorKind::Edit) << light << QColor();
        QTest::newRow("pad delete") << true << 1168 << int(ECtlColorKind::Button) << light << QColor();
        QTest::newRow("pad OK") << true << 1 << int(ECtlColorKind::Button) << light << QColor();
        // A control the pad has no rule for gets neither colour.
        QTest::newRow("pad other") << true << 5 << int(ECtlColorKind::Static) << QColor() << QColor();
    }
    void colours() {
        QFETCH(bool, pad);
        QFETCH(int, id);
        QFETCH(int, kind);
        QFETCH(QColor, back);
        QFETCH(QColor, text);
        const auto k = static_cast<ECtlColorKind>(kind);
        // CtlColor() is called on the class, so the colour rules are checked without opening a
        // dialog.
        const CCtlColor c = pad ? CGrossNotizenDlg::CtlColor(id, k) : CNotizenDlg::CtlColor(id, k);
        QCOMPARE(c.m_clrBack, back);
        QCOMPARE(c.m_clrText, text);
    }
};

// Supplies main() with the QApplication that widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestNotesDialogs)
#include "tst_NotesDialogs.moc"
