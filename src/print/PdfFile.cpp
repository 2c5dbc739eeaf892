#include "print/PdfFile.h"

#include "document/AtomicFile.h"
#include "print/PageRenderer.h"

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

bool RenderPdf(const std::vector<CPrintPage>& pages, QByteArray& bytes) {
    if (pages.empty())
        return false;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(QString::fromStdString(pages.front().m_strDocName));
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
    return painter.end() && !bytes.isEmpty();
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
