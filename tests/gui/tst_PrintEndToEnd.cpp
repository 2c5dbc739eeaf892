// The printed page as a reader gets it: a stored month printed to PDF through
// the composition and the renderer, read back with the poppler tools. Positions
// must hold within half a millimetre, colours must be the ones the texts were
// given, and the same month prints the same page twice.
#include "document/HoraluxDoc.h"
#include "print/DocumentPrint.h"
#include "print/PageRenderer.h"
#include "support/PageCheck.h"
#include "support/PdfReader.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

const std::string kDate = "DRUCKDATUM: 07.03.2010 ";
constexpr qreal kToleranceMm = 0.5;

// A month with every kind of entry, its labels short enough that no two texts
// of a row touch (touching words read back as one).
CHoraluxDoc MonthWithNotes(const char* pszLongDate) {
    static const char* const kShifts[] = {"Krank",       "Urlaub ",     "Frei",        "Tagschicht",
                                          "Frühschicht", "Spätschicht", "Nachtschicht"};
    CHoraluxDoc doc;
    doc.m_strTitle = "maerz.hlx";
    doc.m_strLongDate = pszLongDate;
    for (int d = 0; d < 31; ++d) {
        doc.m_strDayLabel[d] = QStringLiteral("%1.03.2010").arg(d + 1, 2, 10, QLatin1Char('0')).toStdString();
        doc.m_nHours[d] = d % 9;
        doc.m_nMinutes[d] = (d * 7) % 60;
        doc.m_strShift[d] = kShifts[d % 7];
    }
    doc.m_bHoliday[4] = true;
    doc.m_bHoliday[19] = true;
    doc.m_strDayNote[0] = "Arzt 9 Uhr";
    doc.m_strDayNote[3] = "Übergabe an Jürgen\r\nSchlüssel im Büro\r\n3 €";
    doc.m_strDayNote[6] = "eins\r\nzwei\r\ndrei\r\nvier\r\nfünf";
    doc.m_strDayNote[15] =
        "Schicht mit Müller getauscht, Ausgleich am Wochenende, danach Übergabe an die Spätschicht";
    doc.m_strDayNote[29] = "Tag dreißig";
    doc.m_strDayNote[30] = "Tag einunddreißig";
    doc.m_nTargetHours = 160;
    doc.m_strTotalTime = "Stunden: 156    Minuten: 40 ";
    doc.m_strBalance = "MINUS Stunden: -3    Minuten: -20 ";
    doc.m_strBalanceSign = "Minus";
    const char* const vacation[] = {"30", "2", "", "5.5", "1", "", "", "10", "", "", "", "", "", "11.5"};
    for (int i = 0; i < 14; ++i)
        doc.m_strVacation[i] = vacation[i];
    return doc;
}

bool PrintToPdf(const CPrintPage& page, const QString& strPath) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(strPath);
    return CPageRenderer::Print(page, printer);
}

// Words at a baseline, left to right.
QList<CPdfWord> WordsOnBaseline(const CPdfText& pdf, qreal rBaselineMm) {
    QList<CPdfWord> found;
    for (const CPdfWord& word : pdf.words)
        if (qAbs(BaselineMm(word) - rBaselineMm) <= kToleranceMm)
            found.append(word);
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.rLeft < b.rLeft; });
    return found;
}

// The word of that text on that baseline; with an x, the one starting there.
const CPdfWord* FindWord(const CPdfText& pdf, const QString& strText, qreal rBaselineMm, qreal rXMm = -1) {
    for (const CPdfWord& word : pdf.words)
        if (word.strText == strText && qAbs(BaselineMm(word) - rBaselineMm) <= kToleranceMm &&
            (rXMm < 0 || qAbs(word.rLeft - rXMm) <= kToleranceMm))
            return &word;
    return nullptr;
}

// The ink pixel farthest from white in a word's band of 2.5 mm above its
// baseline, which no other line reaches: the text's own colour, where
// anti-aliasing has not mixed it with the paper.
// An underscore lies below the baseline: bWholeBox searches the word's box.
QColor InkColour(const QImage& image, const CPdfWord& word, int nDpi, bool bWholeBox = false) {
    const qreal rPixelsPerMm = nDpi / 25.4;
    const qreal rBaseline = BaselineMm(word);
    const QRect box = QRectF(QPointF(word.rLeft, bWholeBox ? word.rTop : rBaseline - 2.5) * rPixelsPerMm,
                             QPointF(word.rRight, bWholeBox ? word.rBottom : rBaseline) * rPixelsPerMm)
                          .toAlignedRect() &
                      image.rect();
    QColor best(Qt::white);
    int nBest = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int dr = 255 - c.red(), dg = 255 - c.green(), db = 255 - c.blue();
            if (dr * dr + dg * dg + db * db > nBest) {
                nBest = dr * dr + dg * dg + db * db;
                best = c;
            }
        }
    return best;
}

} // namespace

class TestPrintEndToEnd : public QObject {
    Q_OBJECT
  private slots:
    void timeSheetStandsWhereTheTablesPutIt_data();
    void timeSheetStandsWhereTheTablesPutIt();
    void charactersAreFourMillimetresHigh();
    void coloursOfTheRuns();
    void printingTwiceGivesTheSamePage();
    void notesPadPage();

  private:
    QTemporaryDir m_dir;
};

void TestPrintEndToEnd::timeSheetStandsWhereTheTablesPutIt_data() {
    QTest::addColumn<QString>("strLongDate");
    QTest::addColumn<bool>("bDay30");
    QTest::addColumn<bool>("bDay31");
    QTest::newRow("March") << "Monday, March 01, 2010" << true << true;
    QTest::newRow("April") << "Thursday, April 01, 2010" << true << false;
    QTest::newRow("February") << "Monday, February 01, 2010" << false << false;
}

void TestPrintEndToEnd::timeSheetStandsWhereTheTablesPutIt() {
    QFETCH(QString, strLongDate);
    QFETCH(bool, bDay30);
    QFETCH(bool, bDay31);

    const CPrintPage page =
        ComposeTimeSheetFromDocument(MonthWithNotes(strLongDate.toUtf8().constData()), kDate);
    const QString strPdf = m_dir.filePath(QStringLiteral("sheet-%1.pdf").arg(QTest::currentDataTag()));
    QVERIFY(PrintToPdf(page, strPdf));
    const CPdfText pdf = ReadPdfText(strPdf);
    QVERIFY2(pdf.bOk, "pdftotext (poppler-utils) is needed");
    QCOMPARE(pdf.nPages, 1);
    QVERIFY(qAbs(pdf.pageSize.width() - 210) < 0.5 && qAbs(pdf.pageSize.height() - 297) < 0.5);

    const QStringList problems = CompareWithPage(page, pdf, kToleranceMm);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));

    // A few places straight from the tables, in millimetres from the top left.
    const struct {
        const char* pszWord;
        qreal rX, rBaseline;
    } anchors[] = {
        {"DRUCKDATUM:", 5.0, 5.0},
        {"01.03.2010", 2.0, 15.0},
        {"Arzt", 2.0, 18.5},
        {"Std:", 40.0, 72.0},
        {"FT", 85.0, 72.0},
        {"Frühschicht", 65.0, 72.0},
        {"Übergabe", 2.0, 61.0},
        {"Schlüssel", 2.0, 64.5},
        {"3", 2.0, 68.0},
        {"16.03.2010", 100.0, 15.0},
        {"Schicht", 100.0, 18.5},
        {"FT", 183.0, 72.0},
        {"SOLLSTUNDEN:", 2.0, 251.0},
        {"PLUS/MINUS", 2.0, 266.0},
        {"MINUS", 45.0, 266.0},
        {"Gesamturlaub:", 105.0, 251.0},
        {"30", 137.0, 251.0},
        {"Resturlaub:", 152.0, 251.0},
        {"11.5", 186.5, 251.0},
        {"Genommen", 105.0, 281.0},
        {"Genommen", 152.0, 281.0},
    };
    for (const auto& anchor : anchors)
        QVERIFY2(FindWord(pdf, QString::fromUtf8(anchor.pszWord), anchor.rBaseline, anchor.rX),
                 anchor.pszWord);
    // Note line 3 of day 7 is "drei"; "vier" and "fünf" are not printed.
    QVERIFY(FindWord(pdf, QStringLiteral("drei"), 111.5, 2.0));
    for (const CPdfWord& word : pdf.words)
        QVERIFY(word.strText != QLatin1String("vier") && word.strText != QLatin1String("fünf"));

    // Rows 30 and 31 of the right column, note lines included, only where the month has them.
    QCOMPARE(FindWord(pdf, QStringLiteral("30.03.2010"), 217.0) != nullptr, bDay30);
    QCOMPARE(FindWord(pdf, QStringLiteral("dreißig"), 220.5) != nullptr, bDay30);
    QCOMPARE(FindWord(pdf, QStringLiteral("31.03.2010"), 231.5) != nullptr, bDay31);
    QCOMPARE(FindWord(pdf, QStringLiteral("einunddreißig"), 235.0) != nullptr, bDay31);
    QVERIFY(FindWord(pdf, QStringLiteral("29.03.2010"), 202.5));
    // The rule line, centred on 103.5 mm; its trailing blank counts to the width.
    QCOMPARE(WordsOnBaseline(pdf, 245.0).size(), 1);
}

void TestPrintEndToEnd::charactersAreFourMillimetresHigh() {
    const CPrintPage page = ComposeTimeSheetFromDocument(MonthWithNotes("Monday, March 01, 2010"), kDate);
    const QString strPdf = m_dir.filePath(QStringLiteral("height.pdf"));
    QVERIFY(PrintToPdf(page, strPdf));
    const CPdfText pdf = ReadPdfText(strPdf);
    QVERIFY(!pdf.words.isEmpty());
    for (const CPdfWord& word : pdf.words)
        QVERIFY2(qAbs(EmSizeMm(word) - 4.0) <= 0.05, qPrintable(word.strText));
}

void TestPrintEndToEnd::coloursOfTheRuns() {
    const CPrintPage page = ComposeTimeSheetFromDocument(MonthWithNotes("Monday, March 01, 2010"), kDate);
    const QString strPdf = m_dir.filePath(QStringLiteral("colours.pdf"));
    QVERIFY(PrintToPdf(page, strPdf));
    const CPdfText pdf = ReadPdfText(strPdf);
    constexpr int kDpi = 300;
    const QImage image = RenderPdfPage(strPdf, kDpi);
    QVERIFY2(!image.isNull(), "pdftoppm (poppler-utils) is needed");

    const struct {
        const char* pszWord;
        qreal rBaseline;
        QColor colour;
    } runs[] = {
        {"HORALUX", 5.0, QColor(0, 130, 0)},
        {"DRUCKDATUM:", 5.0, QColor(0, 130, 0)},
        {"01.03.2010", 15.0, QColor(0, 0, 0)},
        {"Std:", 15.0, QColor(0, 0, 0)},
        {"Krank", 15.0, QColor(0, 0, 0)},
        {"FT", 72.0, QColor(255, 0, 0)},
        {"Arzt", 18.5, QColor(0, 0, 255)},
        {"SOLLSTUNDEN:", 251.0, QColor(0, 0, 255)},
        {"Stunden:", 251.0, QColor(0, 0, 255)},
        {"MINUS", 266.0, QColor(255, 0, 0)},
        {"Gesamturlaub:", 251.0, QColor(0, 0, 255)},
        {"Resturlaub:", 251.0, QColor(0, 0, 255)},
        {"30", 251.0, QColor(0, 0, 0)},
        {"Januar:", 256.0, QColor(0, 0, 0)},
    };
    for (const auto& run : runs) {
        const CPdfWord* pWord = FindWord(pdf, QString::fromUtf8(run.pszWord), run.rBaseline);
        QVERIFY2(pWord, run.pszWord);
        const QColor ink = InkColour(image, *pWord, kDpi);
        QVERIFY2(qAbs(ink.red() - run.colour.red()) <= 6 && qAbs(ink.green() - run.colour.green()) <= 6 &&
                     qAbs(ink.blue() - run.colour.blue()) <= 6,
                 qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(run.pszWord), ink.name())));
    }
    const QList<CPdfWord> rule = WordsOnBaseline(pdf, 245.0);
    QCOMPARE(rule.size(), 1);
    QCOMPARE(InkColour(image, rule.front(), kDpi, true), QColor(0, 0, 255));
}

void TestPrintEndToEnd::printingTwiceGivesTheSamePage() {
    const CHoraluxDoc doc = MonthWithNotes("Monday, March 01, 2010");
    const QString strFirst = m_dir.filePath(QStringLiteral("first.pdf"));
    const QString strSecond = m_dir.filePath(QStringLiteral("second.pdf"));
    QVERIFY(PrintToPdf(ComposeTimeSheetFromDocument(doc, kDate), strFirst));
    QVERIFY(PrintToPdf(ComposeTimeSheetFromDocument(doc, kDate), strSecond));
    const CPdfText first = ReadPdfText(strFirst);
    QVERIFY(first.words.size() > 100);
    QCOMPARE(ReadPdfText(strSecond).words, first.words);
    QCOMPARE(RenderPdfPage(strSecond, 100), RenderPdfPage(strFirst, 100));
}

void TestPrintEndToEnd::notesPadPage() {
    CHoraluxDoc doc;
    doc.m_strTitle = "juni.hlx";
    QString text = QStringLiteral(
        "Einkaufen\r\n\r\nAuto zur Werkstatt bringen, danach die Reifen wechseln lassen und den "
        "Ölstand prüfen, bevor die Urlaubsfahrt nach Österreich beginnt\r\n");
    for (int i = 1; i <= 40; ++i)
        text += QStringLiteral("Zeile %1\r\n").arg(i);
    doc.m_strNotesPad = text.toStdString();

    const CPrintPage page = ComposeNotesFromDocument(doc, kDate);
    const QString strPdf = m_dir.filePath(QStringLiteral("notes.pdf"));
    QVERIFY(PrintToPdf(page, strPdf));
    const CPdfText pdf = ReadPdfText(strPdf);
    QCOMPARE(pdf.nPages, 1);
    const QStringList problems = CompareWithPage(page, pdf, kToleranceMm);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));

    QVERIFY(FindWord(pdf, QStringLiteral("NOTIZEN"), 5.0));
    QVERIFY(FindWord(pdf, QStringLiteral("juni.hlx"), 5.0));
    QCOMPARE(WordsOnBaseline(pdf, 25.0).size(), 1);  // rule line
    QCOMPARE(WordsOnBaseline(pdf, 199.0).size(), 1); // closing rule line
    const CPdfWord* pFirst = FindWord(pdf, QStringLiteral("Einkaufen"), 50.0);
    QVERIFY(pFirst);
    QVERIFY(qAbs(pFirst->rLeft - 40.0) <= kToleranceMm);
    QVERIFY(WordsOnBaseline(pdf, 54.0).isEmpty()); // the empty line keeps its slot
    QVERIFY(FindWord(pdf, QStringLiteral("Auto"), 58.0));
    // The long line wraps in the pad's box: its end comes on the next slot.
    QVERIFY(!WordsOnBaseline(pdf, 62.0).isEmpty());
    QVERIFY(!FindWord(pdf, QStringLiteral("Zeile"), 62.0));
    // 32 slots: the last at 174 mm, nothing between it and the closing rule.
    QVERIFY(!WordsOnBaseline(pdf, 174.0).isEmpty());
    for (qreal y = 178.0; y < 199.0; y += 4.0)
        QVERIFY(WordsOnBaseline(pdf, y).isEmpty());
}

QTEST_MAIN(TestPrintEndToEnd)
#include "tst_PrintEndToEnd.moc"
