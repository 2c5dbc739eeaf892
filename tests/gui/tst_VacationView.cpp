// The vacation account on the form: button 1183, and the carry-over of the
// account into each new month's document with its question and messages.
#include "document/Globals.h"
#include "support/TestSupport.h"
#include "support/ViewFixture.h"
#include "view/UrlaubDlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// The texts are compared whole, so the blanks that pad the lines are part of what is checked.
const QString kQuestion =
    QStringLiteral("Wollen Sie die Daten im Dialog < Urlaub > \nbeibehalten?                              \n");
const QString kTakenOver = QStringLiteral("Die Daten wurden übernommen.                 \n"
                                          "                                             \n"
                                          "Das Dialogfeld < Urlaub > wird geöffnet      \n");
const QString kNoData = QStringLiteral("Es sind keine Daten im Dialogfeld        \n"
                                       "< Urlaub > vorhanden.                    \n"
                                       "                                         \n"
                                       "Öffnen Sie zuerst ein Dokument, in       \n"
                                       "dem Sie bereits Urlaubsdaten angelegt    \n"
                                       "haben. Legen Sie dann ein neues Dokument \n"
                                       "an. Die Daten werden dann übernommen.    \n");

QLineEdit* Edit(CDialog& d, int nId) { return d.Item<QLineEdit>(nId); }
void Click(CDialog& d, int nId) { QTest::mouseClick(d.Item<QPushButton>(nId), Qt::LeftButton); }

// The dialog's next opening: type into fields (id, text), then end with a button.
void QueueVacationDialog(QList<QPair<int, QString>> typing, int nButton, QString* pShownRemainder = nullptr) {
    // The handler runs later, after this function has returned, so the list and the button are
    // captured by value. The pointer is copied as well, and the string behind it must live until
    // the dialog has been opened.
    CDialog::QueueTestHandler([typing, nButton, pShownRemainder](CDialog& d) {
        // The remainder is read before anything is typed, so it is the value the dialog opened
        // with.
        if (pShownRemainder)
            *pShownRemainder = Edit(d, 1019)->text();
        for (const auto& [nId, strText] : typing) {
            // Selecting the old text first makes the typing replace it; otherwise the keys would
            // be added to a value that is already there.
            Edit(d, nId)->selectAll();
            QTest::keyClicks(Edit(d, nId), strText);
        }
        Click(d, nButton);
    });
}

// The dialog runs inside this click, so its handler has to be queued before. When the click
// returns, the dialog is closed and the view has dealt with the result.
void ClickUrlaub(CViewFixture& f) { QTest::mouseClick(qobject_cast<QPushButton*>(f.Ctl(1183)), Qt::LeftButton); }

// The document keeps the account as std::string. Converting it to a QStringList allows one
// comparison for the whole account, with a readable message on failure.
QStringList DocAccount(const CHoraluxDoc& doc) {
    QStringList account;
    for (const std::string& s : doc.m_strVacation)
        account << QString::fromStdString(s);
    return account;
}

// The account has 14 entries: the total at 0, January to December at 1 to 12 and the remainder at
// 13. The loop leaves February to December empty.
QStringList Account(const QString& total, const QString& january, const QString& remaining) {
    QStringList account{total, january};
    for (int i = 0; i < 11; ++i)
        account << QString();
    account << remaining;
    return account;
}

// The New command on the one view: a fresh document shown again.
void NewDocument(CViewFixture& f) {
    f.m_doc.OnNewDocument();
    f.View().OnInitialUpdate();
}

// The texts come in the order in which the boxes were shown, so comparing the list checks the
// sequence as well as the wording.
QStringList ShownTexts() {
    QStringList texts;
    for (const CShownMessageBox& box : MessageBoxTest::Shown())
        texts << box.strText;
    return texts;
}
} // namespace

// The account exists in three places: in the members of the view's dialog, in the view's working
// copy and in the document. OK on the dialog passes it on to the copy and the document, while
// after a cancel it stays in the dialog. A mouse move over the form can still bring the dialog's
// values into a new document, but not into a loaded one. The tests follow the values through these
// places, because they may differ at any moment.
class TestVacationView : public QObject {
    Q_OBJECT
private slots:
    void init() { ResetForTest(); }

    void dialogResultGoesIntoDocumentAndCopy() {
        CViewFixture f;
        f.Reveal();
        // The start value differs from the expected empty string, so the check also proves that
        // the handler ran.
        QString strShown = QStringLiteral("unset");
        QueueVacationDialog({{1001, "24"}, {1004, "2.5"}}, IDOK, &strShown);
        ClickUrlaub(f);
        // The start-up document's working copy is empty, remainder included.
        QCOMPARE(strShown, QString());
        const QStringList expected = Account("24", "2.5", "21.5");
        QCOMPARE(DocAccount(f.m_doc), expected);
        QCOMPARE(QStringList(f.View().m_strVacationCopy.begin(), f.View().m_strVacationCopy.end()), expected);
        QCOMPARE(f.View().m_strVacationChanged, QStringLiteral("OK"));
        QVERIFY(!f.m_doc.IsModified()); // a new document is never marked here
        QCOMPARE(MessageBoxCount(), 0);
    }

    void modifiedFlagOfALoadedDocument_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("typeFirst");
        QTest::addColumn<bool>("modified");
        QTest::newRow("OK after typing") << int(IDOK) << true << true;
        QTest::newRow("cancel after typing") << int(IDCANCEL) << true << true;
        // What decides on a cancel is whether something was typed: with no change in the dialog, a
        // loaded document stays unmodified.
        QTest::newRow("cancel, nothing typed this run") << int(IDCANCEL) << false << false;
    }
    void modifiedFlagOfALoadedDocument() {
        QFETCH(int, button);
        QFETCH(bool, typeFirst);
        QFETCH(bool, modified);
        CViewFixture f(CViewFixture::EOrigin::New);
        // The fixture starts with a new document. The marker and the account are filled in by
        // hand, and OnInitialUpdate() then treats it as one read from a file and takes its account
        // into the working copy.
        f.m_doc.m_strSavedMarker = "OK";
        f.m_doc.m_strVacation[0] = "30";
        f.m_doc.m_strVacation[13] = "30.0";
        f.View().OnInitialUpdate(); // shown as a document from a file
        f.Reveal();
        QVERIFY(!f.m_doc.IsModified());
        QueueVacationDialog(typeFirst ? QList<QPair<int, QString>>{{1004, "4"}} : QList<QPair<int, QString>>{},
                            button);
        ClickUrlaub(f);
        QCOMPARE(f.m_doc.IsModified(), modified);
        // After OK the remainder is 30 - 4 = 26.0. After a cancel the document keeps its old
        // account, even in the row where typing marked it as modified.
        const QStringList expected = button == IDOK ? Account("30", "4", "26.0") : Account("30", "", "30.0");
        QCOMPARE(DocAccount(f.m_doc), expected);
        QCOMPARE(f.View().m_strVacationCopy[1], expected[1]);
    }

    void cancelledTypingReachesANewDocumentByMouseMove() {
        CViewFixture f;
        f.Reveal();
        QueueVacationDialog({{1001, "20"}}, IDCANCEL);
        ClickUrlaub(f);
        // The cancel leaves both the copy and the document empty; the 20 is now held by the dialog
        // alone.
        QCOMPARE(f.View().m_strVacationCopy[0], QString()); // working copy unchanged
        QCOMPARE(f.m_doc.m_strVacation[0], std::string());
        f.MoveMouseOverForm();
        // The move takes over the dialog's whole account, including the remainder that was
        // computed while typing.
        QCOMPARE(DocAccount(f.m_doc), Account("20", "", "20.0"));
    }

    void mouseMoveLeavesALoadedDocumentAlone() {
        CViewFixture f(CViewFixture::EOrigin::Loaded);
        f.Reveal();
        // The dialog member is set directly, so a value is waiting that a mouse move would carry
        // over if the document were new.
        f.View().m_dlgUrlaub->m_strTotal = QStringLiteral("99");
        f.MoveMouseOverForm();
        QCOMPARE(f.m_doc.m_strVacation[0], std::string());
    }

    void neitherStartUpNorAFileIsAsked() {
        CViewFixture f; // the start-up document
        // The first document counts as one load. It is shown without the question, which is meant
        // for the months started after it.
        QCOMPARE(g_nDocumentLoads, 1);
        // The marker makes the next OnInitialUpdate() take the document for one from a file: its
        // account goes into the working copy and no question is asked.
        f.m_doc.m_strSavedMarker = "OK";
        f.m_doc.m_strVacation[0] = "25";
        f.m_doc.m_strVacation[13] = "25.0";
        f.View().OnInitialUpdate(); // a document opened from a file
        QCOMPARE(MessageBoxCount(), 0);
        QCOMPARE(f.View().m_strVacationCopy[0], QStringLiteral("25"));
        QCOMPARE(f.View().m_strVacationCopy[13], QStringLiteral("25.0"));
        QCOMPARE(g_strNewDocument, std::string());
    }

    void carryOverWithYesOpensTheDialog() {
        CViewFixture f;
        f.Reveal();
        QueueVacationDialog({{1001, "24"}, {1004, "2.5"}}, IDOK);
        ClickUrlaub(f);

        // The answer and the dialog's handler are both queued before the new document is created,
        // since the question, the message and the dialog all run inside NewDocument().
        MessageBoxTest::QueueAnswer(IDYES);
        QString strShown;
        // With nothing to type, the handler records the remainder shown on opening and confirms
        // the account as it was carried over.
        QueueVacationDialog({}, IDOK, &strShown);
        NewDocument(f);

        QCOMPARE(ShownTexts(), (QStringList{kQuestion, kTakenOver}));
        const auto& shown = MessageBoxTest::Shown();
        QCOMPARE(shown[0].strCaption, QStringLiteral("Daten Urlaub..."));
        QCOMPARE(shown[0].nType, unsigned(MB_ICONQUESTION | MB_YESNO));
        QCOMPARE(shown[1].strCaption, QStringLiteral("Daten Urlaub..."));
        QCOMPARE(shown[1].nType, unsigned(MB_ICONINFORMATION));
        QCOMPARE(strShown, QStringLiteral("21.5")); // the dialog showed the previous account
        QCOMPARE(DocAccount(f.m_doc), Account("24", "2.5", "21.5"));
        QCOMPARE(g_strHandoverDialogShown, std::string("OK"));
        QCOMPARE(g_strNewDocument, std::string());
        // An empty queue proves that the dialog was really opened during NewDocument() and used up
        // its handler.
        QVERIFY(!CDialog::HasQueuedTestHandlers());
    }

    void carryOverWithNoEmptiesTheCopy() {
        CViewFixture f;
        f.Reveal();
        QueueVacationDialog({{1001, "24"}}, IDOK);
        ClickUrlaub(f);

        MessageBoxTest::QueueAnswer(IDNO);
        NewDocument(f);
        QCOMPARE(ShownTexts(), QStringList{kQuestion});
        // The remainder is emptied too and becomes an empty string, not "0.0".
        QCOMPARE(DocAccount(f.m_doc), Account("", "", ""));
        QCOMPARE(f.View().m_strVacationCopy[0], QString());
        QCOMPARE(CDialog::UnansweredModalCount(), 0); // no dialog opened
        // The dialog still holds the old values, and a new document takes them on a mouse move.
        f.MoveMouseOverForm();
        QCOMPARE(DocAccount(f.m_doc), Account("24", "", "24.0"));
    }

    void carryOverOfAnEmptyAccountWarns() {
        CViewFixture f; // nothing ever entered: the dialog's remainder is "0.0"
        MessageBoxTest::QueueAnswer(IDYES);
        NewDocument(f);
        QCOMPARE(ShownTexts(), (QStringList{kQuestion, kNoData}));
        QCOMPARE(MessageBoxTest::Shown()[1].nType, unsigned(MB_ICONWARNING));
        QCOMPARE(MessageBoxTest::Shown()[1].strCaption, QStringLiteral("Daten Urlaub..."));
        // The warning doesn't stop the copying: the dialog's initial remainder "0.0" reaches the
        // new document although nothing was ever entered.
        QCOMPARE(f.m_doc.m_strVacation[13], std::string("0.0"));
        // The flag stays empty because the dialog was not opened; the next test but one shows what
        // a set flag does.
        QCOMPARE(g_strHandoverDialogShown, std::string());
    }

    void usedUpAccountIsCopiedWithoutDialog() {
        CViewFixture f;
        f.Reveal();
        QueueVacationDialog({{1001, "2.5"}, {1004, "2.5"}}, IDOK);
        ClickUrlaub(f);
        // The remainder is 2.5 - 2.5 = 0.0, the same text as in an account that was never filled.
        QCOMPARE(f.View().m_strVacationCopy[13], QStringLiteral("0.0"));

        MessageBoxTest::QueueAnswer(IDYES);
        NewDocument(f);
        // The warning goes by the remainder and not by whether there are entries, so a used-up
        // account gets it as well. Its values are copied all the same, as the last check shows.
        QCOMPARE(ShownTexts(), (QStringList{kQuestion, kNoData}));
        QCOMPARE(CDialog::UnansweredModalCount(), 0);
        QCOMPARE(DocAccount(f.m_doc), Account("2.5", "2.5", "0.0"));
    }

    void flagFromAnOpenedCarryOverSilencesTheNextWarning() {
        CViewFixture f;
        f.Reveal();
        QueueVacationDialog({{1001, "24"}, {1004, "2.5"}}, IDOK);
        ClickUrlaub(f);
        MessageBoxTest::QueueAnswer(IDYES);
        QueueVacationDialog({}, IDOK);
        NewDocument(f);
        // Opening the dialog during the carry-over sets this flag, and it is still set when the
        // third document is created.
        QCOMPARE(g_strHandoverDialogShown, std::string("OK"));

        // Use the rest up in the second month, then start a third.
        QueueVacationDialog({{1005, "21.5"}}, IDOK);
        ClickUrlaub(f);
        QCOMPARE(f.View().m_strVacationCopy[13], QStringLiteral("0.0"));
        // The boxes of the second month are dropped, so that the list below holds those of the
        // third month alone.
        MessageBoxTest::Clear();
        MessageBoxTest::QueueAnswer(IDYES);
        NewDocument(f);
        QCOMPARE(ShownTexts(), QStringList{kQuestion}); // no warning this time
        // The flag works once: the carry-over that finds it set leaves out the warning and empties
        // it. The account is still copied, as the remainder in the document shows.
        QCOMPARE(g_strHandoverDialogShown, std::string());
        QCOMPARE(f.m_doc.m_strVacation[13], std::string("0.0"));
    }

    void cancelledCarryOverDialogKeepsTheCopiedMembers() {
        CViewFixture f;
        f.Reveal();
        QueueVacationDialog({{1001, "24"}, {1004, "2.5"}}, IDOK);
        ClickUrlaub(f);
        MessageBoxTest::QueueAnswer(IDYES);
        QueueVacationDialog({}, IDCANCEL);
        NewDocument(f);
        // The account was copied into the document before the dialog opened, so a cancel does not
        // take it back. The flag is set by the opening itself, whichever button ends the dialog.
        QCOMPARE(DocAccount(f.m_doc), Account("24", "2.5", "21.5"));
        QCOMPARE(g_strHandoverDialogShown, std::string("OK"));
    }
};

QTEST_MAIN(TestVacationView)
#include "tst_VacationView.moc"
