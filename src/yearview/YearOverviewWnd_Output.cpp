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
#include "print/page/YearPage.h"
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
            const int nErrno = WriteFileAtomically(strFileName, FormatYearCsv(m_summary));
            return nErrno ? SaveErrorMessage(nErrno, strFileName) : std::string();
        });
}

void CYearOverviewWnd::OnPrint() {
    const CPrintPage page = ComposeYearPage(m_summary, PrintDateNow());
    QPrinter printer(QPrinter::HighResolution);
    CPageRenderer::SetUpPrinter(printer, page);
    if (!CPrintDialogSeam::Exec(printer, this, SuggestedFile("pdf")))
        return;
    // As with the month: a printer that refuses the document ends the command.
    CPageRenderer::Print(page, printer);
}

void CYearOverviewWnd::OnSavePdf() {
    // Made in memory and written whole: a PDF printer would not report a full disk.
    SaveToChosenFile(
        this, {QString::fromUtf8(kPdfCaption), SuggestedFile("pdf"), QString::fromUtf8(kPdfFilter), QStringLiteral("pdf")},
        [this](const std::string& strFileName) {
            std::string strReason;
            int nErrno = 0;
            return WritePdfFile(ComposeYearPage(m_summary, PrintDateNow()), strFileName, strReason, &nErrno)
                       ? std::string()
                       : SaveErrorMessage(nErrno, strFileName);
        });
}
