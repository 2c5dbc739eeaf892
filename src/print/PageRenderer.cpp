/*
 * Turns a composed page model into painter calls and runs it as a print job of one page. Print
 * first gives the printer its name and layout, then starts the painter and hands it to Draw, which
 * works on whichever device the painter is active on. Draw derives its scale from that device and
 * gives the painter back in the state it came in.
 */
#include "print/PageRenderer.h"

#include "print/PdfInfo.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <optional>

namespace {

constexpr qreal kUnitsPerInch = 254.0; // model units are 0.1 mm
constexpr qreal kPointsPerInch = 72.0;

QColor ToColor(const CPrintColour& colour) {
    return QColor(colour.nRed, colour.nGreen, colour.nBlue);
}

} // namespace

QFont CPageRenderer::PrintFont(const CPrintFont& font) {
    // 254 units and 72 points both make an inch, so a height of 40 gives 40 * 72 / 254 = about
    // 11.3 points.
    QFont result(QString::fromStdString(font.strFace));
    // Points make the size follow the device's own resolution when the painter
    // resolves the font, so the em size is the same 4 mm on every device.
    result.setPointSizeF(font.nHeight * kPointsPerInch / kUnitsPerInch);
    result.setWeight(static_cast<QFont::Weight>(font.nWeight));
    result.setStyleHint(QFont::SansSerif);
    result.setItalic(false);
    result.setUnderline(false);
    result.setStrikeOut(false);
    result.setKerning(false);
    return result;
}

void CPageRenderer::Draw(QPainter& painter, const CPrintPage& page) {
    const QPaintDevice* pDevice = painter.device();
    // At 1200 dpi one unit is 1200 / 254 = about 4.72 pixels; y = -100 then lands about 472 pixels
    // below the origin, as the sign is turned for the device.
    const qreal rScaleX = pDevice->logicalDpiX() / kUnitsPerInch;
    const qreal rScaleY = pDevice->logicalDpiY() / kUnitsPerInch;
    const auto toDevice = [&](int nX, int nY) { return QPointF(nX * rScaleX, -nY * rScaleY); };

    painter.save();
    painter.setBackgroundMode(Qt::TransparentMode);

    // Shapes lie under the texts. Pages of text alone draw nothing here.
    painter.setPen(Qt::NoPen);
    // The corner goes through toDevice but the height keeps its sign, since device y already grows
    // downwards.
    for (const CPrintRect& rect : page.m_rects)
        painter.fillRect(
            QRectF(toDevice(rect.nX, rect.nY), QSizeF(rect.nWidth * rScaleX, rect.nHeight * rScaleY)),
            ToColor(rect.fill));
    if (!page.m_lines.empty())
        painter.setRenderHint(QPainter::Antialiasing, true);
    for (const CPrintLine& line : page.m_lines) {
        QPen pen(ToColor(line.colour));
        // A width of 0 stays 0, which Qt draws one pixel wide at any scale. The flat cap ends the
        // line exactly at its end points.
        pen.setWidthF(line.nWidth * rScaleX);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(toDevice(line.nX1, line.nY1), toDevice(line.nX2, line.nY2));
    }

    const QFont pageFont = PrintFont(page.m_font);
    // Differs from 0, the value for the page's font, so the first run with text sets both font and
    // metrics.
    int nCurrentHeight = -1;
    std::optional<QFontMetricsF> metrics;
    for (const CTextRun& run : page.m_runs) {
        const QString text = QString::fromUtf8(run.strText);
        if (text.isEmpty())
            continue;
        if (run.nHeight != nCurrentHeight) {
            nCurrentHeight = run.nHeight;
            CPrintFont font = page.m_font;
            if (run.nHeight > 0)
                font.nHeight = run.nHeight;
            painter.setFont(run.nHeight > 0 ? PrintFont(font) : pageFont);
            // Measured for this device, so the advances are in the same pixels as the position
            // they are taken from.
            metrics.emplace(painter.font(), pDevice);
        }
        // drawText wants the left end of the baseline: a centred text 200 pixels wide at x = 500
        // starts at 400, a right-aligned one at 300.
        QPointF at = toDevice(run.nX, run.nY);
        if (run.eAlign == EPrintAlign::Centre)
            at.rx() -= metrics->horizontalAdvance(text) / 2;
        else if (run.eAlign == EPrintAlign::Right)
            at.rx() -= metrics->horizontalAdvance(text);
        painter.setPen(ToColor(run.colour));
        painter.drawText(at, text);
    }
    painter.restore();
}

void CPageRenderer::SetUpPrinter(QPrinter& printer, const CPrintPage& page) {
    printer.setDocName(QString::fromStdString(page.m_strDocName));
    printer.setCreator(PdfCreatorName());
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(page.m_eOrientation == EPrintOrientation::Landscape ? QPageLayout::Landscape
                                                                                   : QPageLayout::Portrait);
    printer.setFullPage(false);
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

bool CPageRenderer::Print(const CPrintPage& page, QPrinter& printer) {
    SetUpPrinter(printer, page);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    Draw(painter, page);
    // A failure on finishing the job also comes back as false.
    return painter.end();
}
