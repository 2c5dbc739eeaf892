/*
 * Predicts where each word of a page model should stand and matches the prediction with the words
 * read from the PDF. Runs are split at white space, measured with the renderer's own font and
 * converted to millimetres; vertical positions are recovered from the word boxes through the
 * face's ascent and descent. Differences are collected as text, so one call reports them all.
 */
#include "support/PageCheck.h"

#include "print/PageRenderer.h"
#include "print/page/PrintPage.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <QRawFont>

namespace {

// Both values are fractions of the em size, so they apply to text of any height.
struct CFaceRatios {
    qreal rAscent; // per em
    qreal rDescent;
};

CFaceRatios FaceRatios() {
    QRawFont raw = QRawFont::fromFont(CPageRenderer::PrintFont(CPrintFont()));
    raw.setPixelSize(1000); // large, so that rounding to pixels does not show
    return {raw.ascent() / raw.pixelSize(), raw.descent() / raw.pixelSize()};
}

struct CExpectedWord {
    QString strText;
    qreal rLeft;
    qreal rBaseline;
};

} // namespace

// With an ascent of 0.9 and a descent of 0.2, a box from 10 to 15.5 mm has its baseline at 10 +
// 5.5 * 0.9 / 1.1 = 14.5 mm.
qreal BaselineMm(const CPdfWord& word) {
    const CFaceRatios face = FaceRatios();
    return word.rTop + (word.rBottom - word.rTop) * face.rAscent / (face.rAscent + face.rDescent);
}

qreal EmSizeMm(const CPdfWord& word) {
    const CFaceRatios face = FaceRatios();
    return (word.rBottom - word.rTop) / (face.rAscent + face.rDescent);
}

QStringList CompareWithPage(const CPrintPage& page, const CPdfText& pdf, qreal rToleranceMm) {
    QStringList problems;
    if (!pdf.bOk)
        return {QStringLiteral("the PDF could not be read")};

    // Advances as the PDF device measures them, in the run's own height.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // 25.4 mm to the inch, divided by the device's pixels per inch.
    const qreal rMmPerPixel = 25.4 / printer.logicalDpiX();

    QList<CExpectedWord> expected;
    for (const CTextRun& run : page.m_runs) {
        CPrintFont font = page.m_font;
        // A height of zero or less means that the run uses the page's font height.
        if (run.nHeight > 0)
            font.nHeight = run.nHeight;
        const QFontMetricsF metrics(CPageRenderer::PrintFont(font), &printer);
        const QString text = QString::fromUtf8(run.strText);
        // Positions are in tenths of a millimetre, so 250 is 25 mm. For centred and right-aligned
        // runs this is the middle or the right end, hence the subtraction of half or all of the
        // width.
        qreal rLeft = run.nX / 10.0;
        if (run.eAlign == EPrintAlign::Centre)
            rLeft -= metrics.horizontalAdvance(text) * rMmPerPixel / 2;
        else if (run.eAlign == EPrintAlign::Right)
            rLeft -= metrics.horizontalAdvance(text) * rMmPerPixel;
        qsizetype nStart = 0;
        while (nStart < text.size()) {
            while (nStart < text.size() && text.at(nStart).isSpace())
                ++nStart;
            qsizetype nEnd = nStart;
            while (nEnd < text.size() && !text.at(nEnd).isSpace())
                ++nEnd;
            // Trailing blanks leave an empty stretch, which is not a word. The offset is measured
            // over the entire text before the word, blanks included.
            if (nEnd > nStart)
                expected.append({text.mid(nStart, nEnd - nStart),
                                 rLeft + metrics.horizontalAdvance(text.left(nStart)) * rMmPerPixel,
                                 -run.nY / 10.0});
            nStart = nEnd;
        }
    }

    // Each PDF word can satisfy one expectation only, so a word printed once but expected twice is
    // reported.
    QList<bool> used(pdf.words.size(), false);
    for (const CExpectedWord& want : expected) {
        bool bFound = false;
        for (qsizetype i = 0; i < pdf.words.size() && !bFound; ++i) {
            const CPdfWord& word = pdf.words[i];
            if (used[i] || word.strText != want.strText)
                continue;
            if (qAbs(word.rLeft - want.rLeft) <= rToleranceMm &&
                qAbs(BaselineMm(word) - want.rBaseline) <= rToleranceMm)
                used[i] = bFound = true;
        }
        if (!bFound)
            problems.append(QStringLiteral("'%1' not found at x %2 mm, baseline %3 mm")
                                .arg(want.strText)
                                .arg(want.rLeft, 0, 'f', 2)
                                .arg(want.rBaseline, 0, 'f', 2));
    }
    // Whatever was not claimed above is surplus print.
    for (qsizetype i = 0; i < pdf.words.size(); ++i)
        if (!used[i])
            problems.append(QStringLiteral("unexpected '%1' at x %2 mm, baseline %3 mm")
                                .arg(pdf.words[i].strText)
                                .arg(pdf.words[i].rLeft, 0, 'f', 2)
                                .arg(BaselineMm(pdf.words[i]), 0, 'f', 2));
    return problems;
}
