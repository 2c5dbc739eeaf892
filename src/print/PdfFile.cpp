/*
 * Draws one page into a PDF held in memory and puts it on disk in a single commit. WritePdfFile
 * opens the target, has RenderPdf produce the bytes, and writes them only when they are complete.
 * RenderPdf paints through CPageRenderer and then has the document information replaced.
 */
#include "print/PdfFile.h"

#include "document/AtomicFile.h"
#include "print/PageRenderer.h"
#include "print/PdfInfo.h"

#include <QBuffer>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cerrno>

namespace {

// The printer's high resolution, so a file looks as "Print to File" makes it.
constexpr int kPdfDpi = 1200;

bool RenderPdf(const CPrintPage& page, QByteArray& bytes) {
    // Filled once and used for both the XMP packet and the information dictionary, so the two
    // agree, down to the creation time.
    SPdfInfo info;
    info.strTitle = QString::fromStdString(page.m_strDocName);
    info.strAuthor = QString::fromStdString(page.m_strAuthor);
    info.strCreator = PdfCreatorName();
    info.strProducer = QStringLiteral("Qt ") + QLatin1String(qVersion());
    info.created = PdfCreationTime();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(info.strTitle);
    writer.setCreator(info.strCreator);
    if (page.m_bArchive) {
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        writer.setDocumentXmpMetadata(ArchiveXmpMetadata(info));
    }
    writer.setResolution(kPdfDpi);
    const QPageLayout::Orientation eOrientation =
        page.m_eOrientation == EPrintOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    // Without margins the painter's origin is the corner of the sheet.
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), eOrientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    CPageRenderer::Draw(painter, page);
    // Ending the painter is what completes the PDF with its cross-reference table, which
    // ReplacePdfInfo has to find.
    if (!painter.end() || bytes.isEmpty())
        return false;
    buffer.close();
    return ReplacePdfInfo(bytes, info);
}

} // namespace

bool WritePdfFile(const CPrintPage& page, const std::string& path, std::string& strReason, int* pErrno) {
    // Opened first: a target that cannot be written is refused before any drawing.
    CAtomicFile file(path);
    if (!file.Open()) {
        strReason = file.ErrorText();
        if (pErrno)
            *pErrno = file.Errno();
        return false;
    }
    QByteArray bytes;
    if (!RenderPdf(page, bytes)) {
        strReason = "die Seite konnte nicht gezeichnet werden";
        // Drawing leaves no errno of its own, so a general I/O error stands for it.
        if (pErrno)
            *pErrno = EIO;
        return false;
    }
    file.Write(bytes.constData(), size_t(bytes.size()));
    if (!file.Commit()) {
        strReason = file.ErrorText();
        if (pErrno)
            *pErrno = file.Errno();
        return false;
    }
    return true;
}
