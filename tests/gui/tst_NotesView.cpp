// Day notes and the notes pad on the form: the notes buttons, their icons, and
// what reaches the document.
#include "document/Globals.h"
#include "platform/DataFolder.h"
#include "platform/PictureEx.h"
#include "support/TestSupport.h"
#include "support/ViewFixture.h"
#include "view/DayRows.h"
#include "view/GrossNotizenDlg.h"
#include "view/NotizenDlg.h"
#include "TestPaths.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
QPlainTextEdit* Box(CDialog& d) { return d.Item<QPlainTextEdit>(1001); }
void Click(CDialog& d, int nId) { QTest::mouseClick(d.Item<QPushButton>(nId), Qt::LeftButton); }

// Takes the day as printed on the form, 1 to 31, and looks up the id of its button through DayRow.
// The cast gives null if the control found is no push button.
QPushButton* NotesButton(CViewFixture& f, int nDay) { return qobject_cast<QPushButton*>(f.Ctl(DayRow(nDay).nNotes)); }
void ClickNotes(CViewFixture& f, int nDay) { QTest::mouseClick(NotesButton(f, nDay), Qt::LeftButton); }

// QIcon has no comparison of its own, so icons are drawn at 16 x 16 and compared pixel by pixel.
QImage IconImage(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }
// 344 is the icon of a day with a note and 346 that of a day without one.
bool ShowsIcon(QPushButton* button, int nResource) {
    return IconImage(button->icon()) == IconImage(CHoraluxView::NoteIcon(nResource));
}
} // namespace

// The tests drive the real form: a click on a notes button opens the dialog, a queued handler
// works in it, and the document, the view and the button's icon are checked afterwards. Days count
// from 1 on the form but from 0 in m_strDayNote, so day 5 is entry 4. The document holds notes as
// std::string and the view holds its own QString copy, and the two must agree.
class TestNotesView : public QObject {
    Q_OBJECT
private slots:
    void init() {
        ResetForTest();
        // The pictures lie under res, two levels above the test data.
        SetDataFolderForTesting((QString::fromUtf8(HORALUX_TEST_DATA) + QStringLiteral("/../..")));
    }
    void cleanup() { SetDataFolderForTesting(QString()); }

    void iconsAreDrawnAndDiffer() {
        for (int n : {344, 346}) {
            const QIcon icon = CHoraluxView::NoteIcon(n);
            QVERIFY(!icon.isNull());
            // QIcon may return a smaller pixmap than asked for but does not enlarge one, so
            // getting exactly 32 x 32 shows that a picture of at least that size is there.
            QCOMPARE(icon.pixmap(32, 32).size(), QSize(32, 32));
            QCOMPARE(icon.pixmap(16, 16).size(), QSize(16, 16));
            QVERIFY(!icon.availableSizes().isEmpty());
        }
        // If both icons looked alike, ShowsIcon could not tell a day with a note from one without,
        // and the tests below would prove nothing.
        QVERIFY(IconImage(CHoraluxView::NoteIcon(344)) != IconImage(CHoraluxView::NoteIcon(346)));
    }

    void dayFiveNoteIsShownAndStoredForThatDayOnly() {
        CViewFixture f;
        FillMarch2010Labels(f.m_doc);
        // The document has to be filled before OnInitialUpdate, which brings its notes and icons
        // to the form.
        f.m_doc.m_strDayNote[4] = "Zahnarzt";
        f.View().OnInitialUpdate();
        f.Reveal();
        QVERIFY(ShowsIcon(NotesButton(f, 5), 344));
        QVERIFY(ShowsIcon(NotesButton(f, 6), 346));

        CDialog::QueueTestHandler([](CDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("05.03.2010  (Freitag)"));
            QCOMPARE(Box(d)->toPlainText(), QStringLiteral("Zahnarzt"));
            Box(d)->moveCursor(QTextCursor::End);
            QTest::keyClicks(Box(d), " 9 Uhr");
            Click(d, IDOK);
        });
        // The click returns only after the dialog has closed, so the document can be checked on
        // the next line.
        ClickNotes(f, 5);
        QCOMPARE(f.m_doc.m_strDayNote[4], std::string("Zahnarzt 9 Uhr"));
        QCOMPARE(f.View().m_strDayNote[4], QStringLiteral("Zahnarzt 9 Uhr"));
        // The other 30 days must still be empty, which would catch a note stored one entry too far
        // or too early.
        for (int d = 0; d < 31; ++d)
            if (d != 4)
                QCOMPARE(f.m_doc.m_strDayNote[d], std::string());

        // A first note on another day changes that button's icon.
        CDialog::QueueTestHandler([](CDialog& d) {
            QTest::keyClicks(Box(d), "Frei");
            Click(d, IDOK);
        });
        ClickNotes(f, 20);
        QVERIFY(ShowsIcon(NotesButton(f, 20), 344));
    }

    void deleteThenOkOrCancel_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("icon");
        QTest::newRow("Löschen, Übernehmen") << int(IDOK) << "" << 346;
        QTest::newRow("Löschen, Abbrechen") << int(IDCANCEL) << "Schicht getauscht" << 344;
    }
    void deleteThenOkOrCancel() {
        QFETCH(int, button);
        QFETCH(QString, note);
        QFETCH(int, icon);
        CViewFixture f;
        f.m_doc.m_strDayNote[11] = "Schicht getauscht";
        f.View().OnInitialUpdate();
        f.Reveal();
        CDialog::QueueTestHandler([button](CDialog& d) {
            // The delete click empties the box and nothing else. Only Übernehmen carries the empty
            // text on to the document, the view and the icon, which then falls back to 346.
            Click(d, 1000);
            Click(d, button);
        });
        ClickNotes(f, 12);
        QCOMPARE(QString::fromStdString(f.m_doc.m_strDayNote[11]), note);
        QCOMPARE(f.View().m_strDayNote[11], note);
        QVERIFY(ShowsIcon(NotesButton(f, 12), icon));
    }

    // Storing a note and marking the document as modified are separate steps. A new document takes
    // the note but stays unmodified; a loaded one becomes modified, and then only through OK. Day
    // notes and the pad follow the same rule.
    void editsFollowTheSavedDocumentRule_data() {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("pad");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("modified");
        QTest::newRow("new, day note") << false << false << int(IDOK) << false;
        QTest::newRow("new, pad") << false << true << int(IDOK) << false;
        QTest::newRow("loaded, day note") << true << false << int(IDOK) << true;
        QTest::newRow("loaded, pad") << true << true << int(IDOK) << true;
        QTest::newRow("loaded, day note cancelled") << true << false << int(IDCANCEL) << false;
        QTest::newRow("loaded, pad cancelled") << true << true << int(IDCANCEL) << false;
    }
    void editsFollowTheSavedDocumentRule() {
        QFETCH(bool, loaded);
        QFETCH(bool, pad);
        QFETCH(int, button);
        QFETCH(bool, modified);
        CViewFixture f(loaded ? CViewFixture::EOrigin::Loaded : CViewFixture::EOrigin::New);
        f.Reveal();
        CDialog::QueueTestHandler([button](CDialog& d) {
            QTest::keyClicks(Box(d), "Notiz");
            Click(d, button);
        });
        // 1264 is the button that opens the notes pad. The other branch uses day 3, which is entry
        // 2 below.
        if (pad)
            QTest::mouseClick(qobject_cast<QPushButton*>(f.Ctl(1264)), Qt::LeftButton);
        else
            ClickNotes(f, 3);
        QCOMPARE(f.m_doc.IsModified(), modified);
        // What is stored depends on the button alone. The rows for new and loaded documents expect
        // the same text and differ only in the modified flag.
        const std::string stored = pad ? f.m_doc.m_strNotesPad : f.m_doc.m_strDayNote[2];
        QCOMPARE(stored, std::string(button == IDOK ? "Notiz" : ""));
    }

    void iconsFollowEachLoadedDocument() {
        CViewFixture f;
        f.Reveal();
        f.m_doc.m_strSavedMarker = "OK";
        f.m_doc.m_strDayNote[2] = "a";
        f.m_doc.m_strDayNote[15] = "b";
        f.m_doc.m_strDayNote[30] = "c";
        f.View().OnInitialUpdate();
        // The entries 2, 15 and 30 filled above are the days 3, 16 and 31, the last one at the end
        // of the array. The conditional applies to the whole chain of comparisons, and a failure
        // names the day.
        for (int d = 1; d <= 31; ++d)
            QVERIFY2(ShowsIcon(NotesButton(f, d), d == 3 || d == 16 || d == 31 ? 344 : 346), qPrintable(QString::number(d)));
        // The next document has no notes: every icon changes back.
        f.m_doc.OnNewDocument();
        MessageBoxTest::QueueAnswer(IDNO);
        f.View().OnInitialUpdate();
        // The three days that had a note are the ones that matter here: an update that only ever
        // set icon 344 would leave them wrong.
        for (int d = 1; d <= 31; ++d)
            QVERIFY(ShowsIcon(NotesButton(f, d), 346));
    }

    // Two conditions must meet, day 1 and OK. Day 2 with OK and day 1 with a cancel are tried
    // first, while the picture is still at rest, since a running animation would hide a wrong
    // start.
    void dayOneRestartsTheAnimation() {
        CViewFixture f;
        f.Reveal();
        CDialog::QueueTestHandler([](CDialog& d) { Click(d, IDOK); });
        ClickNotes(f, 2);
        QVERIFY(!f.View().m_picStart->IsPlaying());
        CDialog::QueueTestHandler([](CDialog& d) { Click(d, IDCANCEL); });
        ClickNotes(f, 1);
        QVERIFY(!f.View().m_picStart->IsPlaying()); // only after OK
        CDialog::QueueTestHandler([](CDialog& d) { Click(d, IDOK); });
        ClickNotes(f, 1);
        QVERIFY(f.View().m_picStart->IsPlaying());
    }

    // The pad is emptied in the document only if the question is answered with Yes and the dialog
    // is then closed with Übernehmen. Either one alone leaves the list in place.
    void padDeleteEmptiesTheDocumentOnlyWithOk_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("pad");
        QTest::newRow("Yes, Übernehmen") << int(IDYES) << int(IDOK) << "";
        QTest::newRow("Yes, Abbrechen") << int(IDYES) << int(IDCANCEL) << "Einkaufsliste";
        QTest::newRow("No, Übernehmen") << int(IDNO) << int(IDOK) << "Einkaufsliste";
    }
    void padDeleteEmptiesTheDocumentOnlyWithOk() {
        QFETCH(int, answer);
        QFETCH(int, button);
        CViewFixture f(CViewFixture::EOrigin::Loaded);
        f.m_doc.m_strNotesPad = "Einkaufsliste";
        f.m_doc.m_strTitle = "Maerz.hlx";
        f.View().OnInitialUpdate();
        f.Reveal();
        MessageBoxTest::QueueAnswer(answer);
        CDialog::QueueTestHandler([&f, button](CDialog& d) {
            QCOMPARE(Box(d)->toPlainText(), QStringLiteral("Einkaufsliste"));
            // The view hands the document's title to the pad dialog before opening it, so it is
            // already there when the handler runs.
            QCOMPARE(f.View().m_dlgGrossNotizen->m_strTitle, QStringLiteral("Maerz.hlx"));
            Click(d, 1168);
            Click(d, button);
        });
        QTest::mouseClick(qobject_cast<QPushButton*>(f.Ctl(1264)), Qt::LeftButton);
        // QTEST compares with the "pad" column of the current row directly, so that column needs
        // no QFETCH.
        QTEST(QString::fromStdString(f.m_doc.m_strNotesPad), "pad");
        QCOMPARE(MessageBoxCount(), 1);
    }
};

QTEST_MAIN(TestNotesView)
#include "tst_NotesView.moc"
