// The date dialog, the conversion table and the night-hours dialog on their own.
#include "document/Globals.h"
#include "platform/Clock.h"
#include "support/TestSupport.h"
#include "view/DatumDlg.h"
#include "view/NachtDlg.h"
#include "view/UmrechnungDlg.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Finds the button by its control id and clicks its centre. mouseClick delivers press and release
// before it returns, so a handler can check the outcome on its next line.
void Click(CDialog& d, int nId) { QTest::mouseClick(d.Item<QPushButton>(nId), Qt::LeftButton); }
// The time of day is fixed at 9:30, so two calls with the same date compare equal as whole
// QDateTime values, as the check of m_date needs.
QDateTime At(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(9, 30)); }
} // namespace

// Drives each dialog through its real modal loop: a test queues a handler, calls DoModal, and the
// handler inspects the open dialog and closes it with a click. Checks on the dialog object after
// DoModal then show what outlives the window. The handler has to be queued first, because DoModal
// does not return until the dialog has ended.
class TestSideDialogs : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this before each test function and again before each data row, so no test builds
    // on what an earlier one left.
    void init() { ResetForTest(); }

    void dateDialogLayout() {
        // Set before the dialog is constructed, since the constructor is what reads the clock.
        SetCurrentDateTimeForTesting(At(2010, 3, 17));
        CDatumDlg dlg;
        QCOMPARE(dlg.m_date, At(2010, 3, 17)); // today's date at construction
        CDialog::QueueTestHandler([](CDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Datum wählen"));
            QCOMPARE(d.size(), QSize(477, 340));
            QCOMPARE(d.GetDlgItem(1002)->geometry(), QRect(135, 81, 209, 24));
            QCOMPARE(d.Item<QDateEdit>(1002)->date(), QDate(2010, 3, 17));
            QVERIFY(d.Item<QDateEdit>(1002)->calendarPopup());
            // The leading blanks belong to the title and are compared with it.
            QCOMPARE(d.Item<QGroupBox>(1267)->title(), QStringLiteral("       Hinweis:"));
            QCOMPARE(d.Item<QLabel>(1266)->text(),
                     QStringLiteral("Wählen Sie immer den ersten Tag (01.) des Monates für den Zeraverevevad aus."));
            QCOMPARE(d.Item<QPushButton>(IDOK)->text(), QStringLiteral("&Übernehmen"));
            QCOMPARE(d.Item<QPushButton>(IDCANCEL)->text(), QStringLiteral("&Abbrechen"));
            Click(d, IDCANCEL);
        });
        QCOMPARE(dlg.DoModal(), int(IDCANCEL));
        QVERIFY(dlg.m_strDateWeekday.isEmpty()); // nothing derived without a change
    }

    void hintFrameBlinks() {
        CDatumDlg dlg;
        CDialog::QueueTestHandler([&dlg](CDialog& d) {
            QWidget* frame = d.GetDlgItem(1267);
            QWidget* hint = d.GetDlgItem(1266);
            QCOMPARE(g_nHintTicks, 0);
            // Ticks are fed in by hand to follow the counter: the first takes it from 0 to 1 with
            // the frame shown, the second back to 0 with the frame hidden. The hint text stays
            // visible throughout.
            dlg.OnTimer(3);
            QVERIFY(frame->isVisible());
            QCOMPARE(g_nHintTicks, 1);
            dlg.OnTimer(3);
            QVERIFY(!frame->isVisible());
            QVERIFY(hint->isVisible());
            QCOMPARE(g_nHintTicks, 0);
            dlg.OnTimer(7); // other timers leave the hint alone
            QVERIFY(!frame->isVisible());
            QCOMPARE(g_nHintTicks, 0);
            // This third tick shows the frame again, which leaves the next one to hide it. The
            // wait below therefore passes only once the running timer has delivered a tick by
            // itself.
            dlg.OnTimer(3);
            QVERIFY(frame->isVisible());
            // The real timer runs at 750 ms.
            QTRY_VERIFY_WITH_TIMEOUT(!frame->isVisible(), 5000);
            Click(d, IDCANCEL);
        });
        dlg.DoModal();
    }

    void changingThePickerDerivesBothTexts() {
        SetCurrentDateTimeForTesting(At(2010, 2, 17));
        CDatumDlg dlg;
        CDialog::QueueTestHandler([&dlg](CDialog& d) {
            // The new date differs from the 17 February the picker opened on, so the change is
            // signalled and both texts are already derived on the next line, before any button is
            // pressed.
            d.Item<QDateEdit>(1002)->setDate(QDate(2010, 3, 1));
            QCOMPARE(dlg.m_strDateWeekday, QStringLiteral("01.03.2010   (Monday)"));
            QCOMPARE(dlg.m_strLongDate, QStringLiteral("Monday, March 01, 2010"));
            Click(d, IDCANCEL);
        });
        QCOMPARE(dlg.DoModal(), int(IDCANCEL));
        // Cancel keeps the last change: the picker reopens on it.
        QCOMPARE(dlg.m_date.date(), QDate(2010, 3, 1));
        CDialog::QueueTestHandler([](CDialog& d) {
            QCOMPARE(d.Item<QDateEdit>(1002)->date(), QDate(2010, 3, 1));
            Click(d, IDCANCEL);
        });
        dlg.DoModal();
    }

    void confirmingTodayUntouchedDescribesIt() {
        SetCurrentDateTimeForTesting(At(2010, 4, 1));
        CDatumDlg dlg;
        // OK derives the texts even though the picker was not touched, whereas Cancel without a
        // change leaves them empty.
        CDialog::QueueTestHandler([](CDialog& d) { Click(d, IDOK); });
        QCOMPARE(dlg.DoModal(), int(IDOK));
        QCOMPARE(dlg.m_strDateWeekday, QStringLiteral("01.04.2010   (Thursday)"));
        QCOMPARE(dlg.m_strLongDate, QStringLiteral("Thursday, April 01, 2010"));
        QCOMPARE(dlg.PickedDate().m_nDay, 1);
    }

    // Supplies the rows for dateDialogColours, which runs once for each. The kind travels as an
    // int and is cast back to the enum there.
    void dateDialogColours_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QColor>("back");
        const QColor green(0, 255, 0), white(255, 255, 255);
        QTest::newRow("background") << 0 << int(ECtlColorKind::Dialog) << green;
        QTest::newRow("hint") << 1266 << int(ECtlColorKind::Static) << green;
        QTest::newRow("OK") << 1 << int(ECtlColorKind::Button) << white;
        QTest::newRow("picker") << 1002 << int(ECtlColorKind::Edit) << white;
        // Same kind as the picker's row but another id: the id decides, and an invalid QColor
        // stands for no background of its own.
        QTest::newRow("other") << 77 << int(ECtlColorKind::Edit) << QColor();
    }
    void dateDialogColours() {
        QFETCH(int, id);
        QFETCH(int, kind);
        QFETCH(QColor, back);
        const CCtlColor c = CDatumDlg::CtlColor(id, static_cast<ECtlColorKind>(kind));
        QCOMPARE(c.m_clrBack, back);
        QVERIFY(!c.m_clrText.isValid());
    }

    // The frame starts shown at every opening, also when the last one ended
    // while it blinked off.
    void hintFrameStartsShownAtEveryOpening() {
        CDatumDlg dlg;
        // One dialog object is opened twice. The two ticks of the first pass leave the frame
        // hidden, so the second pass shows that opening restores it.
        for (int nOpening = 1; nOpening <= 2; ++nOpening) {
            CDialog::QueueTestHandler([&dlg, nOpening](CDialog& d) {
                QWidget* frame = d.GetDlgItem(1267);
                QVERIFY2(frame->isVisible(), qPrintable(QString::number(nOpening)));
                dlg.OnTimer(3);
                dlg.OnTimer(3);
                QVERIFY(!frame->isVisible());
                Click(d, IDCANCEL);
            });
            QCOMPARE(dlg.DoModal(), int(IDCANCEL));
        }
    }

    void conversionTableLines() {
        CUmrechnungDlg dlg;
        CDialog::QueueTestHandler([](CDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Umrechnung..."));
            QCOMPARE(d.size(), QSize(479, 460)); // 319 x 283
            // Each entry pairs a line's vertical position in dialog units with its text, listed
            // from top to bottom. The texts are compared exactly, including the extra blanks after
            // 0.5.
            const QList<QPair<int, QString>> expected = {
                {21, "Hilfe zum Umrechnen von Gleitkommazahlen auf der Lohnabrechnung"},
                {32, "in Minuten ( Eingabe der Sollstunden - Sollminuten )."},
                {43, "Beispiel:  160.50 = 160 Stunden  -  30 Minuten"},
                {64, "0.08 = 5 Minuten"},   {80, "0.17 = 10 Minuten"},  {96, "0.25 = 15 Minuten"},
                {112, "0.33 = 20 Minuten"}, {128, "0.42 = 25 Minuten"}, {144, "0.5   = 30 Minuten"},
                {160, "0.58 = 35 Minuten"}, {176, "0.67 = 40 Minuten"}, {192, "0.75 = 45 Minuten"},
                {208, "0.83 = 50 Minuten"}, {224, "0.92 = 55 Minuten"}};
            QList<QLabel*> labels = d.findChildren<QLabel*>();
            // findChildren does not order by position, so the labels are sorted by height to line
            // up with the expected list. The size check that follows keeps the index within both
            // lists.
            std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
            QCOMPARE(labels.size(), expected.size());
            for (int i = 0; i < labels.size(); ++i) {
                QCOMPARE(labels[i]->text(), expected[i].second);
                // Converts vertical dialog units to pixels at 13/8, the added 4 rounding to the
                // nearest: 43 gives (559 + 4) / 8 = 70, where plain division would give 69.
                QCOMPARE(labels[i]->pos(), QPoint(72, (expected[i].first * 13 + 4) / 8));
                QCOMPARE(labels[i]->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            }
            auto* ok = d.Item<QPushButton>(IDOK);
            QCOMPARE(ok->text(), QStringLiteral("&OK"));
            QCOMPARE(ok->geometry(), QRect(11, 418, 458, 31));
            // The Cancel button still exists as a control, but is both hidden and disabled.
            QVERIFY(!d.GetDlgItem(IDCANCEL)->isVisible());
            QVERIFY(!d.GetDlgItem(IDCANCEL)->isEnabled());
            Click(d, IDOK);
        });
        QCOMPARE(dlg.DoModal(), int(IDOK));
    }

    void nightDialogLayout() {
        CNachtDlg dlg;
        CDialog::QueueTestHandler([](CDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Eingabe: Betrieblich anerkannte Nachtstunden..."));
            QCOMPARE(d.size(), QSize(405, 237));
            QCOMPARE(d.GetDlgItem(1001)->geometry(), QRect(102, 174, 33, 23));
            QCOMPARE(d.GetDlgItem(1004)->geometry(), QRect(164, 174, 33, 23));
            QStringList texts;
            // The labels are gathered into one list and searched by text, so their order does not
            // matter.
            for (QLabel* label : d.findChildren<QLabel*>())
                texts << label->text();
            QVERIFY(texts.contains(QStringLiteral("Geben Sie die Anzahl der Nachtstunden ( Minuten ) an, die Ihnen")));
            QVERIFY(texts.contains(QStringLiteral("von Ihrem Betrieb pro Nachtschicht berechnet werden.")));
            QVERIFY(texts.contains(QStringLiteral("Siehe \"Hilfe zum Programm -> Berechnung Nachtstunden\"")));
            QVERIFY(texts.contains(QStringLiteral("Stunden")));
            QVERIFY(texts.contains(QStringLiteral("Minuten")));
            // Peach background; the fields the rules leave alone stay white
            // inside, their own colours not taken from the dialog.
            const QImage shot = d.grab().toImage();
            // Samples the left margin at half height, away from the controls. Widget coordinates
            // serve as image pixels here, which holds at a device pixel ratio of 1.
            QCOMPARE(QColor(shot.pixel(4, d.height() / 2)), QColor(255, 217, 183));
            for (int nId : {1001, 1004}) {
                QWidget* pEdit = d.GetDlgItem(nId);
                // Reads a point 5 pixels in from the left edge at half height, inside the field's
                // border: for 1001 that is (107, 185).
                QCOMPARE(QColor(shot.pixel(pEdit->geometry().topLeft() + QPoint(5, pEdit->height() / 2))),
                         QApplication::palette(pEdit).color(QPalette::Base));
                // Compared with the application's palette for this widget, so a peach Window
                // colour inherited from the dialog would fail here.
                QCOMPARE(pEdit->palette().color(QPalette::Window),
                         QApplication::palette(pEdit).color(QPalette::Window));
            }
            Click(d, IDCANCEL);
        });
        dlg.DoModal();
    }

    void nightDialogRefusesANonNumber() {
        CNachtDlg dlg;
        // Starting values that differ from what is typed later, so the final check proves that OK
        // wrote the field back.
        dlg.m_nAllowanceHours = 1;
        dlg.m_nAllowanceMinutes = 2;
        CDialog::QueueTestHandler([](CDialog& d) {
            // OK on a non-number leaves the dialog open with a message, so the same handler can
            // correct the field and confirm again.
            d.Item<QLineEdit>(1004)->setText(QStringLiteral("x"));
            Click(d, IDOK);
            QVERIFY(d.isVisible());
            QCOMPARE(LastMessageBox().strText, QStringLiteral("Geben Sie eine ganze Zahl ein."));
            d.Item<QLineEdit>(1004)->setText(QStringLiteral("-90"));
            Click(d, IDOK);
        });
        QCOMPARE(dlg.DoModal(), int(IDOK));
        // Only a whole number is demanded: -90 is stored as typed, with neither its sign nor its
        // size beyond 59 refused or adjusted.
        QCOMPARE(dlg.m_nAllowanceMinutes, -90);
    }
};

// Supplies main() with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSideDialogs)
#include "tst_SideDialogs.moc"
