// The printed year as a reader gets it: the overview of a folder of months
// printed to PDF through the composition and the renderer, read back with the
// poppler tools. Every word must stand where the page model puts it, within
// half a millimetre, and the chart's colours must be where its bars are.
#include "print/PageRenderer.h"
#include "print/page/YearPage.h"
#include "support/PageCheck.h"
#include "support/PdfReader.h"
#include "year/YearFolder.h"
#include "TestPaths.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// Printed in front of the title, and the blank at its end stands between the two. The sum test
// reads both words back to the left of "HORALUX", so a new date here means new expected words
// there.
const std::string kDate = "DRUCKDATUM: 07.03.2012 ";
constexpr qreal kToleranceMm = 0.5;

// Takes the figures through the folder scan and the summary from real files of the test data, so
// the page is composed from scanned months and not from hand-made numbers.
YearSummary FolderYear(const char* pszFolder, int nYear) {
    const YearFolderScan scan = ScanYearFolder(std::string(HORALUX_TEST_DATA) + "/" + pszFolder);
    return SummarizeYear(scan.m_inputs, nYear);
}

// The printer lives only inside this function, so it is gone before a caller opens the PDF to read
// it back.
bool PrintToPdf(const CPrintPage& page, const QString& strPath) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(strPath);
    return CPageRenderer::Print(page, printer);
}

// The words on the baseline of the first word with the given text, left to right.
QStringList LineOf(const CPdfText& pdf, const QString& strFirst) {
    // Stays empty when the text is not found, so a missing row shows up as a failed comparison in
    // the caller.
    QList<CPdfWord> words;
    for (const CPdfWord& first : pdf.words) {
        if (first.strText != strFirst)
            continue;
        // The second pass over all words also meets the first word itself, so it is part of the
        // line. Baselines less than 0.3 mm apart count as one line.
        for (const CPdfWord& word : pdf.words)
            if (qAbs(BaselineMm(word) - BaselineMm(first)) < 0.3)
                words << word;
        // Only the first match counts. Going on would add a line's words again for each further
        // match on it.
        break;
    }
    // The words come in the order of the PDF text, which need not be the reading order, so the
    // left edge decides.
    std::sort(words.begin(), words.end(),
              [](const CPdfWord& a, const CPdfWord& b) { return a.rLeft < b.rLeft; });
    QStringList line;
    for (const CPdfWord& word : words)
        line << word.strText;
    return line;
}

} // namespace

// Each test prints a PDF of its own into a temporary folder that goes away with the test, so they
// can run alone or in any order.
class TestYearPrint : public QObject {
    Q_OBJECT
  private slots:
    void everyWordStandsWhereThePageModelPutsIt_data();
    void everyWordStandsWhereThePageModelPutsIt();
    void sumsReadBackAsTheFixtureWorkedThemOut();
    void barsAreGreenOverAndRedUnderTheTarget();
};

// Qt Test pairs this with the test of the same name by the ending "_data" and runs that test once
// per row. The column names must match the QFETCH names there.
void TestYearPrint::everyWordStandsWhereThePageModelPutsIt_data() {
    QTest::addColumn<QString>("strFolder");
    QTest::addColumn<int>("nYear");
    QTest::newRow("full year") << QStringLiteral("year") << 2011;
    QTest::newRow("broken, duplicate, missing, undated") << QStringLiteral("year_mixed") << 2012;
}

void TestYearPrint::everyWordStandsWhereThePageModelPutsIt() {
    QFETCH(QString, strFolder);
    QFETCH(int, nYear);
    QTemporaryDir dir;
    const QString strPdf = dir.filePath(QStringLiteral("year.pdf"));
    // The same page object is printed and later compared, so the expected positions come from the
    // model itself and not from numbers kept here.
    const CPrintPage page = ComposeYearPage(FolderYear(qPrintable(strFolder), nYear), kDate);
    QVERIFY(PrintToPdf(page, strPdf));

    const CPdfText pdf = ReadPdfText(strPdf);
    QVERIFY(pdf.bOk);
    QCOMPARE(pdf.nPages, 1);
    // A4 lying on its side, 297 by 210 mm.
    QVERIFY2(qAbs(pdf.pageSize.width() - 297) < 0.5 && qAbs(pdf.pageSize.height() - 210) < 0.5,
             qPrintable(QStringLiteral("%1 x %2").arg(pdf.pageSize.width()).arg(pdf.pageSize.height())));
    // One entry for each problem found. The message shows at most the first ten, so a shifted page
    // does not flood the log.
    const QStringList problems = CompareWithPage(page, pdf, kToleranceMm);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 10).join(QLatin1Char('\n'))));
}

void TestYearPrint::sumsReadBackAsTheFixtureWorkedThemOut() {
    QTemporaryDir dir;
    const QString strPdf = dir.filePath(QStringLiteral("year.pdf"));
    QVERIFY(PrintToPdf(ComposeYearPage(FolderYear("year", 2011), kDate), strPdf));
    const CPdfText pdf = ReadPdfText(strPdf);

    // Only the first four words are fixed here. The next check asks just that the line ends with
    // the year.
    QCOMPARE(LineOf(pdf, QStringLiteral("HORALUX")).mid(0, 4),
             (QStringList{QStringLiteral("DRUCKDATUM:"), QStringLiteral("07.03.2012"),
                          QStringLiteral("HORALUX"), QStringLiteral("-")}));
    QVERIFY(LineOf(pdf, QStringLiteral("HORALUX")).endsWith(QStringLiteral("2011")));
    // The third figure follows from the first two: 1907:00 less 2074:30 is -167:30.
    QCOMPARE(LineOf(pdf, QStringLiteral("Summe")),
             (QStringList{QStringLiteral("Summe"), QStringLiteral("2074:30"), QStringLiteral("1907:00"),
                          QStringLiteral("-167:30"), QStringLiteral("17"), QStringLiteral("3"),
                          QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("8"), QStringLiteral("28:00"),
                          QStringLiteral("23:15"), QStringLiteral("11:00")}));
    // The state after December is no sum: a row of its own, numbers in German form.
    QCOMPARE(LineOf(pdf, QStringLiteral("Stand")),
             (QStringList{QStringLiteral("Stand"), QStringLiteral("Dezember"), QStringLiteral("-167:30"),
                          QStringLiteral("3,5")}));
    // Here too the difference can be worked out: 191:45 less 184:00 is 7:45. The umlaut must
    // survive the way through the PDF, or the row is not found.
    QCOMPARE(LineOf(pdf, QStringLiteral("März")),
             (QStringList{QStringLiteral("März"), QStringLiteral("OK"), QStringLiteral("184:00"),
                          QStringLiteral("191:45"), QStringLiteral("7:45"), QStringLiteral("-24:30"),
                          QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("6"),
                          QStringLiteral("0"), QStringLiteral("0:00"), QStringLiteral("7:45"),
                          QStringLiteral("9:00"), QStringLiteral("25,0")}));
}

void TestYearPrint::barsAreGreenOverAndRedUnderTheTarget() {
    QTemporaryDir dir;
    const QString strPdf = dir.filePath(QStringLiteral("year.pdf"));
    const CPrintPage page = ComposeYearPage(FolderYear("year", 2011), kDate);
    QVERIFY(PrintToPdf(page, strPdf));
    const QImage image = RenderPdfPage(strPdf, 254); // one pixel per 0.1 mm
    // 254 dots per inch at 25.4 mm per inch make ten pixels per mm, so 297 by 210 mm become 2970
    // by 2100. One pixel either way is left for rounding.
    QVERIFY2(qAbs(image.width() - 2970) <= 1 && qAbs(image.height() - 2100) <= 1,
             qPrintable(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height())));

    // The middle of every bar of some height has the bar's colour on paper.
    bool bGreen = false, bRed = false;
    for (const CPrintRect& rect : page.m_rects) {
        // Leaves out what is narrower than 8 mm or lower than 2 mm, where the middle pixel could
        // catch an edge.
        if (rect.nWidth < 80 || rect.nHeight < 20)
            continue;
        // Page units serve directly as pixels, but the model counts downwards as negative. A bar
        // at nX 100, nY -500, 90 wide and 40 high is read at pixel 145, 520.
        const QColor colour = image.pixelColor(rect.nX + rect.nWidth / 2, -rect.nY + rect.nHeight / 2);
        const QColor want(rect.fill.nRed, rect.fill.nGreen, rect.fill.nBlue);
        // The differences of the three channels are added up: 10 + 10 + 9 still passes, 30 does
        // not.
        QVERIFY2(qAbs(colour.red() - want.red()) + qAbs(colour.green() - want.green()) +
                         qAbs(colour.blue() - want.blue()) <
                     30,
                 qPrintable(colour.name() + QStringLiteral(" for ") + want.name()));
        // Without these flags the test would also pass on a page with no bars, because the loop
        // would check nothing.
        bGreen = bGreen || rect.fill == kPrintGreen;
        bRed = bRed || rect.fill == kPrintRed;
    }
    // 2011 has months over the target (March) and under it (January).
    QVERIFY(bGreen);
    QVERIFY(bRed);
}

// The include below is needed because the class with Q_OBJECT stands in a source file, not in a
// header.
QTEST_MAIN(TestYearPrint)
#include "tst_YearPrint.moc"
