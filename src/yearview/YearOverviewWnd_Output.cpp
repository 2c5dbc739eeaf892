// The year overview's three outputs: the CSV file, the printed page and the
// same page as a PDF file. Each comes whole from the core; files are written
// beside their target and renamed over it, and a failure reaches the user.
#include "yearview/YearOverviewWnd.h"

#include "document/AtomicFile.h"
#include "document/DocumentFile.h"
#include "platform/SaveToChosenFile.h"
#include "platform/FileNames.h"
#include "platform/MessageBox.h"
#include "print/PageRenderer.h"
#include "print/PdfFile.h"
#include "print/PrintDateNow.h"
#include "print/PrintDialogSeam.h"
#include "csv/Csv.h"
#include "print/page/YearPage.h"
#include "print/page/YearSurchargePage.h"
#include "year/YearOutput.h"

#include <QDir>
#include <QLabel>
#include <QPrinter>

namespace {
constexpr char kCsvCaption[] = "Exportieren (CSV)";
constexpr char kCsvFilter[] = "CSV-Dateien (*.csv)";
constexpr char kPdfCaption[] = "Als PDF speichern";
constexpr char kPdfFilter[] = "PDF-Dateien (*.pdf)";
} // namespace

QString CYearOverviewWnd::SuggestedFile(const char* pszSuffix) const {
    const QString name =
        QStringLiteral("%1 %2.%3").arg(windowTitle()).arg(Year()).arg(QLatin1String(pszSuffix));
    return m_strFolder.isEmpty() ? name : QDir(m_strFolder).filePath(name);
}

void CYearOverviewWnd::OnExportCsv() {
    // The helper says where the file went.
    SaveToChosenFile(
        this, {QString::fromUtf8(kCsvCaption), SuggestedFile("csv"), QString::fromUtf8(kCsvFilter), QStringLiteral("csv")},
        [this](const std::string& strFileName) {
            // The surcharges, when the year has any, as a second table after an empty line.
            const std::string csv = FormatYearCsv(m_summary) +
                                    (HasSurcharges() ? std::string(kCsvLineEnd) + FormatYearSurchargeCsv(m_surcharges)
                                                     : std::string());
            const int nErrno = WriteFileAtomically(strFileName, csv);
            return nErrno ? SaveErrorMessage(nErrno, strFileName) : std::string();
        });
}

namespace {

// The overview's page, and the surcharges' when the year has any.
std::vector<CPrintPage> YearPages(const YearSummary& summary, const SYearSurcharges* pSurcharges) {
    std::vector<CPrintPage> pages = {ComposeYearPage(summary, PrintDateNow())};
    if (pSurcharges)
        pages.push_back(ComposeYearSurchargePage(*pSurcharges, PrintDateNow()));
    return pages;
}

} // namespace

void CYearOverviewWnd::OnPrint() {
    const std::vector<CPrintPage> pages = YearPages(m_summary, HasSurcharges() ? &m_surcharges : nullptr);
    QPrinter printer(QPrinter::HighResolution);
    CPageRenderer::SetUpPrinter(printer, pages.front());
    if (!CPrintDialogSeam::Exec(printer, this, SuggestedFile("pdf")))
        return;
    // As with the month: a printer that refuses the document ends the command.
    CPageRenderer::PrintPages(pages, printer);
}

void CYearOverviewWnd::OnSavePdf() {
    // Made in memory and written whole: a PDF printer would not report a full disk.
    SaveToChosenFile(
        this, {QString::fromUtf8(kPdfCaption), SuggestedFile("pdf"), QString::fromUtf8(kPdfFilter), QStringLiteral("pdf")},
        [this](const std::string& strFileName) {
            std::string strReason;
            int nErrno = 0;
            return WritePdfPages(YearPages(m_summary, HasSurcharges() ? &m_surcharges : nullptr), strFileName,
                                 strReason, &nErrno)
                       ? std::string()
                       : SaveErrorMessage(nErrno, strFileName);
        });
}
