// The renderer draws a page model onto any paint device. On an image of 254 dpi
// one pixel is one model unit (0.1 mm), so positions, sizes and colours can be
// read straight off the pixels.
#include "print/PageRenderer.h"
#include "print/PrintDialogSeam.h"
#include "print/page/PrintPage.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kDotsPerMeter = 10000; // 254 dpi: one pixel per 0.1 mm
const QColor kBackground(255, 255, 0);

QImage RenderA4(const CPrintPage& page) {
    QImage image(CPrintPage::kWidth, CPrintPage::kHeight, QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    image.fill(kBackground);
    QPainter painter(&image);
    CPageRenderer::Draw(painter, page);
    return image;
}

// Bounding box of every pixel that is not background, within a search area.
QRect InkBox(const QImage& image, const QRect& area) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != kBackground)
                box |= QRect(x, y, 1, 1);
    return box;
}

bool HasPixelOf(const QImage& image, const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

} // namespace

class TestPageRenderer : public QObject {
    Q_OBJECT
  private slots:
    void runStandsOnItsBaseline_data();
    void runStandsOnItsBaseline();
    void characterHeightIsFourMillimetres();
    void backgroundStaysTransparent();
    void printerGetsOneA4PortraitPage();
    void refusedPrinterPrintsNothing();
    void dialogSeamAnswersInsteadOfTheDialog();
};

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
    QVERIFY2(qAbs(ink.bottom() + 1 - (-nY)) <= 1, qPrintable(QString::number(ink.bottom())));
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
    const qreal rCapPerEm = raw.capHeight() / raw.pixelSize();
    QVERIFY2(qAbs(ink.height() - 40 * rCapPerEm) <= 1.0,
             qPrintable(QStringLiteral("ink %1, expected %2").arg(ink.height()).arg(40 * rCapPerEm)));
    QCOMPARE(QFontInfo(CPageRenderer::PrintFont(page.m_font)).family(), QStringLiteral("Liberation Serif"));
}

void TestPageRenderer::backgroundStaysTransparent() {
    CPrintPage page;
    page.TextOut(100, -500, "HHHH");
    page.SetColour(kPrintRed);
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
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageSize(QPageSize(QPageSize::Letter));

    CPrintPage page;
    page.TextOut(50, -50, "x");
    QVERIFY(CPageRenderer::Print(page, printer));
    QCOMPARE(printer.docName(), QStringLiteral("Horalux"));
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
    QCOMPARE(printer.pageRect(QPrinter::Millimeter).topLeft(), QPointF(0, 0));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("page.pdf"))).size() > 0);
}

void TestPageRenderer::refusedPrinterPrintsNothing() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/nonexistent-folder/page.pdf"));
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
    printer.setDocName(QStringLiteral("probe"));
    QVERIFY(!CPrintDialogSeam::Exec(printer, nullptr));
    QCOMPARE(strSeenDocName, QStringLiteral("probe"));
    CPrintDialogSeam::SetHandlerForTesting([](QPrinter&) { return true; });
    QVERIFY(CPrintDialogSeam::Exec(printer, nullptr));
    QVERIFY(CPrintDialogSeam::Exec(printer, nullptr));
    QCOMPARE(CPrintDialogSeam::ExecCount(), 2);
    CPrintDialogSeam::SetHandlerForTesting({});
}

QTEST_MAIN(TestPageRenderer)
#include "tst_PageRenderer.moc"
