// Printing from the program: "Drucken" (by the file menu's key or the form's
// command), "Schnelldruck" on the bar and the notes pad's "Notizen Drucken",
// through the print dialog seam to PDF files that are read back. What the
// form and the boxes show is what is printed.
#include "app/HoraluxApp.h"
#include "commands/CommandIds.h"
#include "document/DocumentFile.h"
#include "document/Globals.h"
#include "document/HoraluxDoc.h"
#include "platform/Clock.h"
#include "platform/ControlTable.h"
#include "platform/Dialog.h"
#include "platform/Dlu.h"
#include "print/DisplayLines.h"
#include "print/NoteBoxLines.h"
#include "print/PrintDialogSeam.h"
#include "print/PrinterQuestion.h"
#include "shell/CommandBar.h"
#include "shell/MainFrame.h"
#include "support/AppFixture.h"
#include "support/PageCheck.h"
#include "support/PdfReader.h"
#include "support/TestSupport.h"
#include "support/UserInput.h"
#include "support/ViewFixture.h"
#include "view/GrossNotizenDlg.h"
#include "view/DayRows.h"
#include "view/HoraluxView.h"
#include "view/NotizenDlg.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

namespace {

constexpr qreal kToleranceMm = 0.5;

// The lines a shown box lays its text out in.
QStringList ShownLines(QPlainTextEdit* pBox) {
    // Lines come from the box's own layout, not from splitting at line breaks, so lines made by
    // wrapping count too. An empty paragraph yields one empty line, so even an empty box returns a
    // list of one.
    QStringList lines;
    QAbstractTextDocumentLayout* pLayout = pBox->document()->documentLayout();
    for (QTextBlock block = pBox->document()->begin(); block.isValid(); block = block.next()) {
        // A plain text layout works out blocks only when asked. Requesting the rectangle forces
        // that, else a block not yet painted could report no lines and drop out.
        pLayout->blockBoundingRect(block);
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            // Line positions count from the start of the block, not of the document, so they index
            // the block's own text.
            lines.append(block.text().mid(line.textStart(), line.textLength()));
        }
    }
    return lines;
}

// Words on one baseline, left to right, joined by single blanks.
QString LineAt(const CPdfText& pdf, qreal rBaselineMm, qreal rFromXMm = 0, qreal rToXMm = 1000) {
    // The x window picks one column of the page by where a word starts. The left limit is widened
    // by the tolerance, but the right one is strict: with 40 to 65, text of the next column that
    // starts at 65 stays out. No match gives an empty string, which the tests use to prove that a
    // place is blank.
    QList<CPdfWord> words;
    for (const CPdfWord& word : pdf.words)
        if (qAbs(BaselineMm(word) - rBaselineMm) <= kToleranceMm && word.rLeft >= rFromXMm - kToleranceMm &&
            word.rLeft < rToXMm)
            words.append(word);
    // Order on the page counts here, not the order in which the words were read back from the
    // file.
    std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return a.rLeft < b.rLeft; });
    QStringList texts;
    for (const CPdfWord& word : words)
        texts.append(word.strText);
    return texts.join(u' ');
}

// LineAt joins words by one blank and so loses the original spacing. Expected texts with double or
// trailing blanks must be reduced the same way before they are compared.
QString Simplified(const QString& text) {
    return text.simplified();
}

// A note that fits on one line of the hidden 180-unit box 1262 but takes two in
// the 179-unit box of the day-notes dialog.
QString NoteBetweenTheTwoBoxWidths() {
    // Measures with a real box built like 1262, then searches for a text instead of fixing one,
    // because what fits depends on the font of the machine.
    QWidget window;
    window.setFont(DialogFont());
    const auto controls = CreateControls(
        &window, {{1262, CtlKind::EditMultiLine, "", 0, 0, 180, 31, CS_WANTRETURN | CS_NOSCROLL}});
    auto* pBox = qobject_cast<QPlainTextEdit*>(controls.front());
    pBox->setGeometry(DluRect(0, 0, 180, 31));
    const qreal rWide = CDisplayLines::LineWidth(*pBox);
    const qreal rNarrow = CDisplayLines::LineWidth(*pBox, DluX(179));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The x letters widen the second word in coarse steps, the narrow i letters in fine ones, so
    // that one of the 59 * 30 = 1770 candidates falls between the two widths. Where the word is
    // too wide it moves down whole at the blank after "Dienst", which makes the two lines. An
    // empty result means none fell between; the caller checks for it.
    for (int a = 1; a < 60; ++a)
        for (int b = 0; b < 30; ++b) {
            const QString note = QStringLiteral("Dienst ") + QString(a, u'x') + QString(b, u'i');
            if (CDisplayLines::Break(note, DialogFont(), rWide, option).size() == 1 &&
                CDisplayLines::Break(note, DialogFont(), rNarrow, option).size() == 2)
                return note;
        }
    return QString();
}

// The program started on March 2010, stored in the fixture's folder under
// name; none when the month could not be written.
std::unique_ptr<CHoraluxApp> StartOnMarch2010(CAppFixture& app, const QString& name) {
    CHoraluxDoc doc;
    doc.OnNewDocument();
    FillMarch2010Labels(doc);
    const QString strMonth = app.Path(name);
    if (!SaveDocumentFile(strMonth.toStdString(), doc).ok)
        return nullptr;
    return app.Start({strMonth});
}

// Holds no line break of its own, so each further line it takes comes from wrapping.
const QString kLongNote =
    QStringLiteral("Schicht mit Müller getauscht, Ausgleich am Wochenende, danach Übergabe an "
                   "die Spätschicht und Rückruf beim Schichtleiter");

} // namespace

class TestPrintFromView : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void timeSheetPrintsTheFormAsItStands();
    void cancelPrintsNothing();
    void refusedPrinterEndsSilently();
    void noteLinesAreTheLinesOfTheDayNotesBox_data();
    void noteLinesAreTheLinesOfTheDayNotesBox();
    void holidayMarkFollowsTheBox();
    void shiftTypedInPartPrintsAsTheBoxCompletesIt();
    void monthLengthDecidesRows30And31_data();
    void monthLengthDecidesRows30And31();
    void notesPadPrintsWhatItsBoxShows();
    void notesPadCancelPrintsNothing();
    void quickPrintUsesTheDefaultPrinterWithoutTheDialog();
    void printDialogOffersTheMonthsNameAsPdf();

  private:
    // Answers the next print dialogs by printing to this file (or cancelling).
    void AnswerPrintDialog(const QString& strPdf, bool bPrint = true);

    // Replaced before each test, which also deletes the previous folder with its files.
    std::unique_ptr<QTemporaryDir> m_pDir;
};

// Both cancel tests use the name cancelled.pdf and check that it does not exist, so a folder
// shared between tests could carry a file from one into the other.
void TestPrintFromView::init() {
    ResetForTest();
    m_pDir = std::make_unique<QTemporaryDir>();
}

// Qt Test runs this after a failed test as well. Dialog handler and clock are global to the
// process and would otherwise leak into the next test.
void TestPrintFromView::cleanup() {
    CPrintDialogSeam::SetHandlerForTesting({});
    SetCurrentDateTimeForTesting(QDateTime());
}

// Fixes the clock along with the answer, because the expected header holds the date: a slip past
// midnight would print 08.03.2010 instead of 07.03.2010.
void TestPrintFromView::AnswerPrintDialog(const QString& strPdf, bool bPrint) {
    // Late in the evening of the day the prints are dated with.
    SetCurrentDateTimeForTesting(QDateTime(QDate(2010, 3, 7), QTime(23, 59)));
    // Captures by value, as the handler runs after this function has returned. The file name is
    // set even when cancelling, so a print that ignored the answer would leave a file the test can
    // find.
    CPrintDialogSeam::SetHandlerForTesting([strPdf, bPrint](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(strPdf);
        return bPrint;
    });
}

// Gives document, form and title different contents before printing, so that the page shows which
// of them each text was taken from.
void TestPrintFromView::timeSheetPrintsTheFormAsItStands() {
    CViewFixture fx(CViewFixture::EOrigin::Loaded);
    FillMarch2010Labels(fx.m_doc);
    fx.m_doc.m_strTitle = "maerz.hlx";
    fx.m_doc.m_strDayNote[0] = "Arzt 9 Uhr";
    fx.m_doc.m_strVacation[0] = "30";
    fx.m_doc.m_strVacation[13] = "28.0";
    // Loads the form from the document, so the document must be filled before this. Changes made
    // to it afterwards do not come from this load.
    fx.View().OnInitialUpdate();
    fx.Reveal();

    // Typed through the field's handler, and a text the handlers never saw.
    fx.Type(1014, QStringLiteral("7"));
    {
        // With its signals blocked the box shows 45 while the document still holds 0 for day 5.
        // The 45 on the page can then only come from the box. The scope ends the blocking before
        // the print.
        const QSignalBlocker block(fx.Edit(1028));
        fx.Edit(1028)->setText(QStringLiteral("45"));
    }
    fx.m_doc.m_strTitle = "umbenannt.hlx"; // the time sheet shows the current title

    const QString strPdf = m_pDir->filePath(QStringLiteral("sheet.pdf"));
    AnswerPrintDialog(strPdf);
    fx.View().OnCommand(32774);
    QCOMPARE(CPrintDialogSeam::ExecCount(), 1);

    const CPdfText pdf = ReadPdfText(strPdf);
    QVERIFY2(pdf.bOk, "pdftotext (poppler-utils) is needed");
    QCOMPARE(pdf.nPages, 1);
    QCOMPARE(LineAt(pdf, 5.0), QStringLiteral("DRUCKDATUM: 07.03.2010 HORALUX - umbenannt.hlx"));
    // Day 5 in the hours column: 7 came through the handler, 45 directly from the box.
    QCOMPARE(LineAt(pdf, 72.0, 40.0, 65.0), QStringLiteral("Std: 7 Min: 45"));
    QCOMPARE(LineAt(pdf, 15.0, 0.0, 39.0), Simplified(QString::fromStdString(fx.m_doc.m_strDayLabel[0])));
    QCOMPARE(LineAt(pdf, 18.5, 0.0, 100.0), QStringLiteral("Arzt 9 Uhr"));
    // A long label runs into the hours text, as on paper.
    QVERIFY(LineAt(pdf, 231.5, 100.0).startsWith(QStringLiteral("31.03.2010 (Mittwoch)")));
    QCOMPARE(LineAt(pdf, 251.0, 105.0, 150.0), QStringLiteral("Gesamturlaub: 30"));
    QCOMPARE(LineAt(pdf, 251.0, 150.0), QStringLiteral("Resturlaub: 28.0"));
    // Printing writes nothing into the document.
    QCOMPARE(fx.m_doc.m_nMinutes[4], 0);
    QCOMPARE(MessageBoxCount(), 0);
}

// The dialog count matters as much as the missing file: without it the test would also pass if the
// command never got as far as asking.
void TestPrintFromView::cancelPrintsNothing() {
    CViewFixture fx;
    const QString strPdf = m_pDir->filePath(QStringLiteral("cancelled.pdf"));
    AnswerPrintDialog(strPdf, false);
    fx.View().OnPrintTimeSheet();
    QCOMPARE(CPrintDialogSeam::ExecCount(), 1);
    QVERIFY(!QFile::exists(strPdf));
    QCOMPARE(MessageBoxCount(), 0);
    QCOMPARE(CDialog::UnansweredModalCount(), 0);
}

void TestPrintFromView::refusedPrinterEndsSilently() {
    CViewFixture fx;
    // The folder does not exist, so the painter cannot begin on the file.
    AnswerPrintDialog(m_pDir->filePath(QStringLiteral("no-such-folder/sheet.pdf")));
    // Must be announced before the print. It also makes the warning mandatory: Qt Test fails the
    // test if the message does not come, which proves that the refusal really happened.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    fx.View().OnPrintTimeSheet();
    QCOMPARE(MessageBoxCount(), 0);
}

// nPrinted counts the lines with text among the first three, not all lines: "eins", empty, "drei"
// gives 2, and five lines give 3.
void TestPrintFromView::noteLinesAreTheLinesOfTheDayNotesBox_data() {
    QTest::addColumn<QString>("strNote");
    QTest::addColumn<int>("nPrinted");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("one line") << QStringLiteral("Arzt 9 Uhr") << 1;
    QTest::newRow("three lines") << QStringLiteral("eins\r\nzwei\r\ndrei") << 3;
    QTest::newRow("five lines") << QStringLiteral("eins\r\nzwei\r\ndrei\r\nvier\r\nfünf") << 3;
    QTest::newRow("empty line inside") << QStringLiteral("eins\r\n\r\ndrei") << 2;
    QTest::newRow("wrapped") << kLongNote << 3;
    const QString strBetween = NoteBetweenTheTwoBoxWidths();
    // Stops here if the search found nothing, since an empty note could never give the two lines
    // expected below.
    QVERIFY(!strBetween.isEmpty());
    QTest::newRow("wider than the dialog's box, not than 1262") << strBetween << 2;
}

// Compares two independent results for the same note: the lines prepared for printing and those
// the visible dialog lays out. Index 8 is day 9.
void TestPrintFromView::noteLinesAreTheLinesOfTheDayNotesBox() {
    QFETCH(QString, strNote);
    QFETCH(int, nPrinted);

    CViewFixture fx;
    fx.m_doc.m_strDayNote[8] = strNote.toStdString();
    // Gives the last day a known text, so the check at the end can tell which note the hidden box
    // broke last.
    fx.m_doc.m_strDayNote[30] = "letzter Tag";
    fx.View().OnInitialUpdate();
    fx.View().PreparePrintLines();

    // What the user sees in the day-notes dialog of day 9.
    QStringList shown;
    CDialog::QueueTestHandler([&](CDialog& dlg) {
        // The box has its final width only once the dialog is shown, and the line breaks depend on
        // that width.
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        shown = ShownLines(static_cast<CNotizenDlg&>(dlg).TextBox());
    });
    fx.View().OnDayNotes(9);
    // Even an empty note shows one empty line, so an empty list means that the handler never ran.
    QVERIFY(!shown.isEmpty());

    const TimeSheetPrintText& text = fx.View().m_printText;
    int nFlagged = 0;
    for (int i = 0; i < 3; ++i) {
        // Past the end of the list value() gives an empty string, so unused lines are expected to
        // be empty and unflagged.
        QCOMPARE(QString::fromStdString(text.m_strNoteLine[8][i]), shown.value(i));
        QCOMPARE(text.m_bNoteLine[8][i], !shown.value(i).isEmpty());
        nFlagged += text.m_bNoteLine[8][i];
    }
    QCOMPARE(nFlagged, nPrinted);
    // The hidden box keeps the last note it broke.
    QCOMPARE(fx.View().m_strWrapText, QStringLiteral("letzter Tag"));
}

// Field 1012 and tick 1040 belong to day 3, index 2 in the print texts. The lines are prepared
// again after the second click, to show that a mark set earlier is cleared and not just left
// standing.
void TestPrintFromView::holidayMarkFollowsTheBox() {
    CViewFixture fx;
    fx.Reveal();
    fx.Type(1012, QStringLiteral("8")); // day 3 has time, so its tick stays
    QTest::mouseClick(fx.Check(1040), Qt::LeftButton);
    QVERIFY(fx.Check(1040)->isChecked());
    fx.View().PreparePrintLines();
    QCOMPARE(fx.View().m_printText.m_strHolidayMark[2], std::string("FT"));
    QTest::mouseClick(fx.Check(1040), Qt::LeftButton);
    fx.View().PreparePrintLines();
    QCOMPARE(fx.View().m_printText.m_strHolidayMark[2], std::string());
}

// Writing the form's copies back completes a shift typed in part to the first
// list entry that begins with it; the page shows what the box then shows.
void TestPrintFromView::shiftTypedInPartPrintsAsTheBoxCompletesIt() {
    CViewFixture fx(CViewFixture::EOrigin::Loaded);
    FillMarch2010Labels(fx.m_doc);
    fx.View().OnInitialUpdate();
    fx.Reveal();
    fx.Type(DayRow(1).nShift, QStringLiteral("Kr"));
    fx.Type(DayRow(2).nShift, QStringLiteral("frei"));
    fx.Type(DayRow(3).nShift, QStringLiteral("Bereitschaft")); // no entry begins so: stays as typed
    // Typing alone completes nothing; the box changes only with the print below.
    QCOMPARE(fx.Combo(DayRow(1).nShift)->currentText(), QStringLiteral("Kr"));

    const QString strPdf = m_pDir->filePath(QStringLiteral("shifts.pdf"));
    AnswerPrintDialog(strPdf);
    fx.View().OnCommand(32774);
    const CPdfText pdf = ReadPdfText(strPdf);
    QVERIFY2(pdf.bOk, "pdftotext (poppler-utils) is needed");
    // Shift column of the left half, days 1 to 3.
    QCOMPARE(LineAt(pdf, 15.0, 65.0, 85.0), QStringLiteral("Krank"));
    // Typed as "frei": the match ignores case, and the spelling of the list entry is printed.
    QCOMPARE(LineAt(pdf, 28.5, 65.0, 85.0), QStringLiteral("Frei"));
    QCOMPARE(LineAt(pdf, 43.0, 65.0, 85.0), QStringLiteral("Bereitschaft"));
    // The completion reaches the box on screen, not only the page.
    QCOMPARE(fx.Combo(DayRow(1).nShift)->currentText(), QStringLiteral("Krank"));
}

void TestPrintFromView::monthLengthDecidesRows30And31_data() {
    QTest::addColumn<QString>("strLongDate");
    QTest::addColumn<bool>("bDay30");
    QTest::addColumn<bool>("bDay31");
    QTest::newRow("March") << "Monday, March 01, 2010" << true << true;
    QTest::newRow("April") << "Thursday, April 01, 2010" << true << false;
    QTest::newRow("February") << "Monday, February 01, 2010" << false << false;
}

// Days 30 and 31 get notes in every month, so a blank place proves that the row was left out and
// not merely that it had nothing to show.
void TestPrintFromView::monthLengthDecidesRows30And31() {
    QFETCH(QString, strLongDate);
    QFETCH(bool, bDay30);
    QFETCH(bool, bDay31);

    CViewFixture fx(CViewFixture::EOrigin::Loaded);
    fx.m_doc.m_strLongDate = strLongDate.toStdString();
    fx.m_doc.m_strDayNote[29] = "dreißig";
    fx.m_doc.m_strDayNote[30] = "einunddreißig";
    fx.View().OnInitialUpdate();
    fx.Reveal();
    const QString strPdf = m_pDir->filePath(QStringLiteral("month.pdf"));
    AnswerPrintDialog(strPdf);
    fx.View().OnPrintTimeSheet();

    const CPdfText pdf = ReadPdfText(strPdf);
    // A day without time still prints zeros, which makes this text a reliable sign that a row
    // exists. February 2010 has 28 days, yet row 29 is expected there too.
    QCOMPARE(LineAt(pdf, 202.5, 138.0, 163.0), QStringLiteral("Std: 0 Min: 0")); // day 29 always
    QCOMPARE(LineAt(pdf, 217.0, 138.0, 163.0), bDay30 ? QStringLiteral("Std: 0 Min: 0") : QString());
    QCOMPARE(LineAt(pdf, 220.5, 100.0), bDay30 ? QStringLiteral("dreißig") : QString());
    QCOMPARE(LineAt(pdf, 231.5, 138.0, 163.0), bDay31 ? QStringLiteral("Std: 0 Min: 0") : QString());
    QCOMPARE(LineAt(pdf, 235.0, 100.0), bDay31 ? QStringLiteral("einunddreißig") : QString());
}

void TestPrintFromView::notesPadPrintsWhatItsBoxShows() {
    CViewFixture fx(CViewFixture::EOrigin::Loaded);
    fx.m_doc.m_strTitle = "juni.hlx";
    // One short line, one empty line and a paragraph long enough to wrap: at least four lines, as
    // checked below.
    fx.m_doc.m_strNotesPad = "Einkaufen\r\n\r\n" + kLongNote.toStdString() + " " + kLongNote.toStdString();
    fx.View().OnInitialUpdate();
    fx.m_doc.m_strTitle = "juli.hlx"; // saved under a new name since the last load

    const QString strPdf = m_pDir->filePath(QStringLiteral("notes.pdf"));
    AnswerPrintDialog(strPdf);
    QStringList shown;
    QString strBoxText;
    bool bOpenAfterPrint = false;
    // Runs while OnNotesPad is showing the dialog, so it must be queued first. Results go out
    // through captured locals and are checked after the call returns.
    CDialog::QueueTestHandler([&](CDialog& dlg) {
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto* pBox = dlg.findChild<QPlainTextEdit*>(QStringLiteral("1001"));
        QVERIFY(pBox);
        // Typed but not confirmed with "Übernehmen".
        pBox->moveCursor(QTextCursor::End);
        QTest::keyClicks(pBox, QStringLiteral(" ungespeichert"));
        // Taken after typing and before the click, so it is exactly what the box shows at the
        // moment of printing.
        shown = ShownLines(pBox);
        strBoxText = pBox->toPlainText();
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("1000")), Qt::LeftButton);
        // Read right after the click, to show that printing does not close the pad.
        bOpenAfterPrint = dlg.isVisible();
    });
    fx.View().OnNotesPad();
    QVERIFY(bOpenAfterPrint);
    QCOMPARE(CPrintDialogSeam::ExecCount(), 1);
    QVERIFY(shown.size() >= 4);
    QVERIFY(shown.last().endsWith(QStringLiteral("ungespeichert")));
    // horalux-cli notes-pdf, without a dialog, breaks the pad the same way.
    QCOMPARE(CNoteBoxLines(CNoteBoxLines::EBox::NotesPad).Lines(strBoxText), shown);

    const CPdfText pdf = ReadPdfText(strPdf);
    QCOMPARE(pdf.nPages, 1);
    QCOMPARE(LineAt(pdf, 5.0), QStringLiteral("DRUCKDATUM: 07.03.2010 HORALUX - NOTIZEN - juni.hlx"));
    QCOMPARE(LineAt(pdf, 25.0), QString(59, u'_'));
    QCOMPARE(LineAt(pdf, 199.0), QString(59, u'_'));
    // Checks all 32 slots, from 50.0 to 50.0 + 4.0 * 31 = 174.0. Slots beyond the shown lines are
    // expected blank, as is the second one at 54.0, which belongs to the empty line.
    for (int i = 0; i < 32; ++i)
        QCOMPARE(LineAt(pdf, 50.0 + 4.0 * i, 40.0), Simplified(shown.value(i)));
    // The pad in the document is untouched until "Übernehmen".
    QVERIFY(fx.m_doc.m_strNotesPad.find("ungespeichert") == std::string::npos);
}

// Same proof as for the time sheet: the dialog was asked once and no file appeared, and here the
// pad must also stay open after the refusal.
void TestPrintFromView::notesPadCancelPrintsNothing() {
    CViewFixture fx;
    const QString strPdf = m_pDir->filePath(QStringLiteral("cancelled.pdf"));
    AnswerPrintDialog(strPdf, false);
    bool bOpenAfterPrint = false;
    CDialog::QueueTestHandler([&](CDialog& dlg) {
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("1000")), Qt::LeftButton);
        bOpenAfterPrint = dlg.isVisible();
    });
    fx.View().OnNotesPad();
    QVERIFY(bOpenAfterPrint);
    QCOMPARE(CPrintDialogSeam::ExecCount(), 1);
    QVERIFY(!QFile::exists(strPdf));
    QCOMPARE(MessageBoxCount(), 0);
}

// "Schnelldruck" on the bar prints the form to the default printer without
// asking; a day ticked without time prints its "FT"; with the printer gone
// since the start the user is told and nothing is printed.
void TestPrintFromView::quickPrintUsesTheDefaultPrinterWithoutTheDialog() {
    CAppFixture app;
    const QString strPdf = m_pDir->filePath(QStringLiteral("quick.pdf"));
    const auto printToPdf = [strPdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(strPdf);
        return true;
    };
    CPrintDialogSeam::SetDefaultPrinterForTesting(printToPdf);
    CPrintDialogSeam::SetHandlerForTesting([](QPrinter&) { return false; });
    SetCurrentDateTimeForTesting(QDateTime(QDate(2010, 3, 7), QTime(12, 0)));
    // The bar learns of the printer once the window is up.
    QSignalSpy printerAnswered(&CPrinterQuestion::Instance(), &CPrinterQuestion::Answered);
    std::unique_ptr<CHoraluxApp> pApp = StartOnMarch2010(app, QStringLiteral("2010-03.hlx"));
    QVERIFY(pApp);
    while (g_strRevealDone != "NO" && g_nRevealTicks < 10)
        pApp->View()->OnTimer(2);
    CCommandBar* pBar = pApp->MainFrame()->CommandBar();
    QWidget* pQuick = pBar->widgetForAction(pBar->Action(ID_FILE_PRINT_DIRECT));
    QVERIFY(!printerAnswered.isEmpty() || printerAnswered.wait(20000));
    QVERIFY(pQuick && pQuick->isVisible() && pQuick->isEnabled());
    ClickInWindow(pApp->View()->GetDlgItem(1040)); // day 3, no time
    QVERIFY(qobject_cast<QCheckBox*>(pApp->View()->GetDlgItem(1040))->isChecked());

    // The printer was taken away since the start.
    CPrintDialogSeam::SetDefaultPrinterForTesting([](QPrinter&) { return false; });
    QVERIFY(!CPrintDialogSeam::HasPrinter());
    ClickInWindow(pQuick);
    QCOMPARE(MessageBoxCount(), 1);
    QCOMPARE(LastMessageBox().strText, QStringLiteral("Es ist kein Drucker eingerichtet."));
    QVERIFY(!QFile::exists(strPdf));

    CPrintDialogSeam::SetDefaultPrinterForTesting(printToPdf);
    QVERIFY(CPrintDialogSeam::HasPrinter());
    ClickInWindow(pQuick);
    QCOMPARE(CPrintDialogSeam::ExecCount(), 0);
    QCOMPARE(MessageBoxCount(), 1);
    const CPdfText pdf = ReadPdfText(strPdf);
    QVERIFY2(pdf.bOk, "pdftotext (poppler-utils) is needed");
    QCOMPARE(pdf.nPages, 1);
    QVERIFY(LineAt(pdf, 5.0).startsWith(QStringLiteral("DRUCKDATUM: 07.03.2010")));
    // One "FT", in the row of the 3rd: level with its date.
    QList<CPdfWord> marks, dates;
    for (const CPdfWord& word : pdf.words) {
        if (word.strText == QLatin1String("FT"))
            marks << word;
        if (word.strText == QLatin1String("03.03.2010"))
            dates << word;
    }
    QCOMPARE(marks.size(), 1);
    QCOMPARE(dates.size(), 1);
    QVERIFY(std::abs(marks[0].rBottom - dates[0].rBottom) < 3.0);
    CPrintDialogSeam::SetDefaultPrinterForTesting([](QPrinter&) { return false; });
    // The tick changed the month: the save question at the end is answered "Nein".
    MessageBoxTest::QueueAnswer(IDNO);
    pApp->MainFrame()->close();
    pApp->ExitInstance();
}

// Printing to a file, the dialog offers the month's own name with ".pdf" in
// the month's folder; accepted as offered, the page is written there.
void TestPrintFromView::printDialogOffersTheMonthsNameAsPdf() {
    CAppFixture app;
    std::unique_ptr<CHoraluxApp> pApp = StartOnMarch2010(app, QStringLiteral("Maerz 2010.hlx"));
    QVERIFY(pApp);
    const QString strExpected = app.Path(QStringLiteral("Maerz 2010.pdf"));
    QString strOffered;
    CPrintDialogSeam::SetDialogHandlerForTesting([&](QPrintDialog& d) {
        auto* pPrinters = d.findChild<QComboBox*>(QStringLiteral("printers"));
        QVERIFY(pPrinters);
        pPrinters->setFocus();
        QTest::keyClick(pPrinters, Qt::Key_End); // the file printer, the list's last entry
        auto* pFile = d.findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(pFile);
        strOffered = pFile->text();
        auto* pBox = d.findChild<QDialogButtonBox*>();
        for (QAbstractButton* pButton : pBox->buttons())
            if (pBox->buttonRole(pButton) == QDialogButtonBox::AcceptRole)
                QTest::mouseClick(pButton, Qt::LeftButton);
    });
    // "Drucken" from the file menu by its key.
    ChooseFromFileMenu(*pApp, Qt::Key_D);
    QCOMPARE(strOffered, strExpected);
    QVERIFY(QFile::exists(strExpected));
    QCOMPARE(ReadPdfText(strExpected).nPages, 1);
    CPrintDialogSeam::SetHandlerForTesting({});
}

QTEST_MAIN(TestPrintFromView)
#include "tst_PrintFromView.moc"
