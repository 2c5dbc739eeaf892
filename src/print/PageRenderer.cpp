#include "print/PageRenderer.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace {

constexpr qreal kUnitsPerInch = 254.0; // model units are 0.1 mm
constexpr qreal kPointsPerInch = 72.0;

QColor ToColor(const CPrintColour& colour) {
    return QColor(colour.nRed, colour.nGreen, colour.nBlue);
}

} // namespace

QFont CPageRenderer::PrintFont(const CPrintFont& font) {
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
    const qreal rScaleX = pDevice->logicalDpiX() / kUnitsPerInch;
    const qreal rScaleY = pDevice->logicalDpiY() / kUnitsPerInch;

    painter.save();
    painter.setFont(PrintFont(page.m_font));
    painter.setBackgroundMode(Qt::TransparentMode);
    const QFontMetricsF metrics(painter.font(), pDevice);
    for (const CTextRun& run : page.m_runs) {
        const QString text = QString::fromUtf8(run.strText);
        if (text.isEmpty())
            continue;
        qreal rX = run.nX * rScaleX;
        const qreal rY = -run.nY * rScaleY;
        if (run.eAlign == EPrintAlign::Centre)
            rX -= metrics.horizontalAdvance(text) / 2;
        painter.setPen(ToColor(run.colour));
        painter.drawText(QPointF(rX, rY), text);
    }
    painter.restore();
}

void CPageRenderer::SetUpPrinter(QPrinter& printer, const CPrintPage& page) {
    printer.setDocName(QString::fromStdString(page.m_strDocName));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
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
    return painter.end();
}
