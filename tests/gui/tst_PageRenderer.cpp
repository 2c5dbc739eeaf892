// The renderer draws a page model onto any paint device. On an image of 254 dpi
// one pixel is one model unit (0.1 mm), so positions, sizes and colours can be
// read straight off the pixels.
#include "print/PageRenderer.h"
#include "print/PrintDialogSeam.h"
#include "print/page/PrintPage.h"
#include "support/PdfReader.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kDotsPerMeter = 10000; // 254 dpi: one pixel per 0.1 mm
// The tests draw in black, red, green and blue, so yellow cannot be mistaken for ink.
const QColor kBackground(255, 255, 0);

QImage RenderA4(const CPrintPage& page) {
    QImage image(CPrintPage::kWidth, CPrintPage::kHeight, QImage::Format_RGB32);
    // The resolution is set before the painter opens the image, because the painter works with the
    // device as it finds it. With another value a model unit would no longer be one pixel and
    // every expected position would be off.
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    image.fill(kBackground);
    QPainter painter(&image);
    CPageRenderer::Draw(painter, page);
    return image;
}

// Bounding box of every pixel that is not background, within a search area.
QRect InkBox(const QImage& image, const QRect& area) {
    // Starts as a null rectangle, which a union ignores, so the first ink pixel sets the box and
    // the later ones widen it. The area must lie inside the image: pixelColor gives an invalid
    // colour outside it, and that would count as ink.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != kBackground)
                box |= QRect(x, y, 1, 1);
    // Without any ink the box is still null, which a caller can test with isEmpty. Its right and
    // bottom are the last ink column and row, not the ones after them.
    return box;
}

// Looks for an exact match. Smoothed edges of letters mix with the background, so a caller can
// count on a pure pixel only within a stroke or an area.
bool HasPixelOf(const QImage& image, const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

} // namespace

// A test builds a page, draws it and measures the ink. In the model y is 0 at the top and falls
// going down the sheet, so a y of -1000 is pixel row 1000, while x is the pixel column unchanged.
// Alignment, colour and text height are states of the page: they hold for what is added after the
// call, so they must be set before TextOut or Line. The printer tests go through Print and read
// the result from the printer or the PDF.
class TestPageRenderer : public QObject {
    Q_OBJECT
  private slots:
    void runStandsOnItsBaseline_data();
    void runStandsOnItsBaseline();
    void characterHeightIsFourMillimetres();
    void rightAlignedRunEndsAtItsPosition();
    void runHeightTakesThePlaceOfThePageFont();
    void rectanglesAndLinesLieUnderTheTexts();
    void landscapePageGetsALandscapeSheet();
    void backgroundStaysTransparent();
    void printerGetsOneA4PortraitPage();
    void refusedPrinterPrintsNothing();
    void dialogSeamAnswersInsteadOfTheDialog();
};

// The rows put the run near the top, the middle and the foot of the sheet, so an error in scale
// that stays small near the origin would show further down.
void TestPageRenderer::runStandsOnItsBaseline_data() {
    QTest::addColumn<int>("nX");
    QTest::addColumn<int>("nY");
    QTest::addColumn<bool>("bCentre");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("left black") << 400 << -1000 << false << QColor(0, 0, 0);
    QTest::newRow("left red") << 1830 << -2315 << false << QColor(255, 0, 0);
    QTest::newRow("centred green") << 1035 << -50 << true << QColor(0, 130, 0);
    QTest::newRow("centred blue") << 1035 << -2450 << true << QColor(0, 0, 255);
    QTest::newRow("left blue low") << 1865 << -2810 << false << QColor(0, 0, 255);
}

void TestPageRenderer::runStandsOnItsBaseline() {
    QFETCH(int, nX);
    QFETCH(int, nY);
    QFETCH(bool, bCentre);
    QFETCH(QColor, colour);

    CPrintPage page;
    page.SetAlign(bCentre ? EPrintAlign::Centre : EPrintAlign::Left);
    page.SetColour(CPrintColour{colour.red(), colour.green(), colour.blue()});
    page.TextOut(nX, nY, "HHH");
    const QImage image = RenderA4(page);

    // H stands on the baseline, with small equal side bearings.
    const QRect ink = InkBox(image, image.rect());
    QVERIFY(!ink.isEmpty());
    // For nY = -1000 the letters stand on row 1000, so their last inked row is 999. Adding 1 to
    // bottom() gives 1000 again, and one pixel of rounding is allowed.
    QVERIFY2(qAbs(ink.bottom() + 1 - (-nY)) <= 1, qPrintable(QString::number(ink.bottom())));
    // A centred run has the middle of its ink at nX, a left-aligned one starts there. The ink may
    // begin up to 3 pixels late because of the H's side bearing, but never before nX.
    if (bCentre)
        QVERIFY2(qAbs(ink.center().x() - nX) <= 2, qPrintable(QString::number(ink.center().x())));
    else
        QVERIFY2(ink.left() >= nX && ink.left() - nX <= 3, qPrintable(QString::number(ink.left())));
    QVERIFY(HasPixelOf(image, ink, colour));
}

// 4.0 mm is the em size: the height of the characters without internal leading.
// An H is as tall as the face's cap height in that em.
void TestPageRenderer::characterHeightIsFourMillimetres() {
    CPrintPage page;
    page.TextOut(100, -500, "H");
    const QImage image = RenderA4(page);
    const QRect ink = InkBox(image, image.rect());

    const QRawFont raw = QRawFont::fromFont(CPageRenderer::PrintFont(page.m_font));
    QVERIFY(raw.isValid());
    // The ratio is read from the face itself, so the expected height follows the font. At a cap
    // height of 0.65 em, for example, an em of 40 pixels would give an H of 26.
    const qreal rCapPerEm = raw.capHeight() / raw.pixelSize();
    QVERIFY2(qAbs(ink.height() - 40 * rCapPerEm) <= 1.0,
             qPrintable(QStringLiteral("ink %1, expected %2").arg(ink.height()).arg(40 * rCapPerEm)));
    // QFontInfo reports the font really used, not the one asked for. A substitute on a machine
    // without the font would shift the measurements of the other tests, and this line makes that
    // plain.
    QCOMPARE(QFontInfo(CPageRenderer::PrintFont(page.m_font)).family(), QStringLiteral("Liberation Serif"));
}

void TestPageRenderer::rightAlignedRunEndsAtItsPosition() {
    CPrintPage page;
    page.SetAlign(EPrintAlign::Right);
    page.TextOut(1500, -800, "HHH");
    page.TextOut(1500, -900, "H");
    const QImage image = RenderA4(page);
    // The baselines lie on rows 800 and 900. The two search areas share rows 800 to 809, but an H
    // has nothing below its baseline and the second one begins well below row 809, so each area
    // sees one run.
    const QRect wide = InkBox(image, QRect(0, 700, 2100, 110));
    const QRect narrow = InkBox(image, QRect(0, 800, 2100, 110));
    // Both end at x 1500 (less the H's small right bearing) whatever their length.
    QVERIFY2(wide.right() < 1500 && 1500 - wide.right() <= 4, qPrintable(QString::number(wide.right())));
    QCOMPARE(narrow.right(), wide.right());
    // Both runs end at the same column, so the two extra letters can only push the start to the
    // left, here by more than one em of 40 pixels.
    QVERIFY(wide.left() < narrow.left() - 40);
}

void TestPageRenderer::runHeightTakesThePlaceOfThePageFont() {
    CPrintPage page;
    page.TextOut(100, -500, "H");
    // A height of 20 replaces the page font's 40 for the runs that follow, and 0 goes back to the
    // page font. The run already added keeps its size.
    page.SetTextHeight(20);
    page.TextOut(500, -500, "H");
    page.SetTextHeight(0);
    page.TextOut(900, -500, "H");
    const QImage image = RenderA4(page);
    const QRect big = InkBox(image, QRect(50, 400, 300, 150));
    const QRect small = InkBox(image, QRect(450, 400, 300, 150));
    const QRect back = InkBox(image, QRect(850, 400, 300, 150));
    // Half the em gives half the letter height. Each height is rounded to whole pixels and the
    // smaller one is doubled, hence the tolerance of 2.
    QVERIFY2(qAbs(small.height() * 2 - big.height()) <= 2,
             qPrintable(QStringLiteral("%1 and %2").arg(small.height()).arg(big.height())));
    QCOMPARE(back.height(), big.height());
    QCOMPARE(small.bottom(), big.bottom()); // both on the baseline
}

void TestPageRenderer::rectanglesAndLinesLieUnderTheTexts() {
    CPrintPage page;
    page.FillRect(100, -1000, 400, 200, kPrintGreen); // 100..500 x, 1000..1200 down
    page.SetColour(kPrintRed);
    page.Line(100, -1500, 900, -1500, 10);
    page.SetColour(kPrintBlack);
    page.TextOut(150, -1150, "HHHH"); // over the rectangle
    const QImage image = RenderA4(page);

    const QColor green(0, 130, 0);
    // The fill must cover columns 100 to 499 and rows 1000 to 1199 exactly. The text over it
    // starts at x 150 on row 1150 and lies wholly inside, so it does not widen the box.
    QCOMPARE(InkBox(image, QRect(0, 900, 700, 400)), QRect(100, 1000, 400, 200));
    // This point lies to the left of the text and above it, so it shows the bare fill.
    QCOMPARE(image.pixelColor(120, 1020), green);
    QVERIFY(HasPixelOf(image, QRect(150, 1100, 200, 50), QColor(0, 0, 0))); // the text is on top

    const QRect line = InkBox(image, QRect(0, 1400, 1000, 200));
    // The line runs from 100 up to 900, so its last column is 899. Ends that stood out by half the
    // thickness would add 5 pixels on each side and fail the tolerance of 1.
    QVERIFY2(qAbs(line.left() - 100) <= 1 && qAbs(line.right() - 899) <= 1,
             qPrintable(QString::number(line.right())));
    QVERIFY2(qAbs(line.height() - 10) <= 2, qPrintable(QString::number(line.height())));
    // The y of a line is the middle of its thickness, so row 1500 lies inside the stroke and shows
    // its pure colour.
    QCOMPARE(image.pixelColor(500, 1500), QColor(255, 0, 0));
}

void TestPageRenderer::landscapePageGetsALandscapeSheet() {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("page.pdf")));
    CPrintPage page;
    page.m_eOrientation = EPrintOrientation::Landscape;
    // 2800 units are 280 mm, while a portrait sheet is 210 mm wide. The word can only be on the
    // page if the sheet was really turned.
    page.TextOut(2800, -2000, "x"); // beyond a portrait page's width
    QVERIFY(CPageRenderer::Print(page, printer));
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    // The file is read back after Print has returned, when the document is complete. CPdfText
    // gives sizes and positions in millimetres, so the expected 280 below is 2800 / 10.
    const CPdfText pdf = ReadPdfText(dir.filePath(QStringLiteral("page.pdf")));
    QVERIFY(pdf.bOk);
    QCOMPARE(pdf.nPages, 1);
    QVERIFY2(qAbs(pdf.pageSize.width() - 297) < 0.5 && qAbs(pdf.pageSize.height() - 210) < 0.5,
             qPrintable(QStringLiteral("%1 x %2").arg(pdf.pageSize.width()).arg(pdf.pageSize.height())));
    QCOMPARE(pdf.words.size(), 1);
    QVERIFY2(qAbs(pdf.words[0].rLeft - 280) < 0.5, qPrintable(QString::number(pdf.words[0].rLeft)));
}

void TestPageRenderer::backgroundStaysTransparent() {
    CPrintPage page;
    page.TextOut(100, -500, "HHHH");
    page.SetColour(kPrintRed);
    // The second run covers the area of the first. If text were drawn with a filled background, it
    // would wipe out the black letters, which are looked for below.
    page.TextOut(100, -500, "____"); // over the same place: neither clears the other
    const QImage image = RenderA4(page);
    const QRect ink = InkBox(image, image.rect());
    // Between the tops of the stems and the line's ascent nothing is painted.
    QCOMPARE(image.pixelColor(ink.left() + 5, ink.top() - 3), kBackground);
    QVERIFY(HasPixelOf(image, ink, QColor(0, 0, 0)));
    QVERIFY(HasPixelOf(image, ink, QColor(255, 0, 0)));
}

void TestPageRenderer::printerGetsOneA4PortraitPage() {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("page.pdf")));
    // The printer is set to a wrong orientation and a wrong paper size on purpose, so the checks
    // below show that Print sets both itself and does not rely on what it is given.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageSize(QPageSize(QPageSize::Letter));

    CPrintPage page;
    page.TextOut(50, -50, "x");
    QVERIFY(CPageRenderer::Print(page, printer));
    QCOMPARE(printer.docName(), QStringLiteral("Horalux"));
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
    // The printable area has to start at the corner of the sheet. With margins, every position of
    // the model would be shifted by them.
    QCOMPARE(printer.pageRect(QPrinter::Millimeter).topLeft(), QPointF(0, 0));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("page.pdf"))).size() > 0);
}

void TestPageRenderer::refusedPrinterPrintsNothing() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/nonexistent-folder/page.pdf"));
    // This announces the warning Qt gives when the painter cannot open the file in the missing
    // folder. The test would also fail if the warning did not come, so it confirms that begin()
    // was really refused.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    CPrintPage page;
    page.TextOut(50, -50, "x");
    QVERIFY(!CPageRenderer::Print(page, printer));
}

void TestPageRenderer::dialogSeamAnswersInsteadOfTheDialog() {
    QString strSeenDocName;
    CPrintDialogSeam::SetHandlerForTesting([&](QPrinter& printer) {
        strSeenDocName = printer.docName();
        return false;
    });
    QPrinter printer;
    // The name set here is how the handler recognises that it was given this very printer.
    printer.setDocName(QStringLiteral("probe"));
    QVERIFY(!CPrintDialogSeam::Exec(printer, nullptr));
    QCOMPARE(strSeenDocName, QStringLiteral("probe"));
    CPrintDialogSeam::SetHandlerForTesting([](QPrinter&) { return true; });
    QVERIFY(CPrintDialogSeam::Exec(printer, nullptr));
    QVERIFY(CPrintDialogSeam::Exec(printer, nullptr));
    // Exec has run three times by now, but once with the first handler. Setting a handler starts
    // the count again, which leaves 2.
    QCOMPARE(CPrintDialogSeam::ExecCount(), 2);
    // The handler is held outside this test, so it is taken away before the test ends.
    CPrintDialogSeam::SetHandlerForTesting({});
}

QTEST_MAIN(TestPageRenderer)
#include "tst_PageRenderer.moc"
