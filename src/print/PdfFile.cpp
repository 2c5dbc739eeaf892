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

QPageLayout LayoutOf(const CPrintPage& page) {
    const QPageLayout::Orientation eOrientation =
        page.m_eOrientation == EPrintOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(QPageSize(QPageSize::A4), eOrientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// The file's title, author and archive form are those of the first page.
bool RenderPdf(const std::vector<CPrintPage>& pages, QByteArray& bytes) {
    if (pages.empty())
        return false;
    const CPrintPage& page = pages.front();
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
    writer.setPageLayout(LayoutOf(pages.front()));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            writer.setPageLayout(LayoutOf(pages[i]));
            if (!writer.newPage())
                return false;
        }
        CPageRenderer::Draw(painter, pages[i]);
    }
    if (!painter.end() || bytes.isEmpty())
        return false;
    buffer.close();
    return ReplacePdfInfo(bytes, info);
}

} // namespace

bool WritePdfFile(const CPrintPage& page, const std::string& path, std::string& strReason, int* pErrno) {
    return WritePdfPages({page}, path, strReason, pErrno);
}

bool WritePdfPages(const std::vector<CPrintPage>& pages, const std::string& path, std::string& strReason,
                   int* pErrno) {
    // Opened first: a target that cannot be written is refused before any drawing.
    CAtomicFile file(path);
    if (!file.Open()) {
        strReason = file.ErrorText();
        if (pErrno)
            *pErrno = file.Errno();
        return false;
    }
    QByteArray bytes;
    if (!RenderPdf(pages, bytes)) {
        strReason = "die Seite konnte nicht gezeichnet werden";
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
