// The Arbeitszeitnachweis of the month shown: printed through the print
// dialog, or written whole as a PDF file, both from the one page model.
#include "worktimeview/WorkTimeCommands.h"

#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"
#include "export/DocumentMonth.h"
#include "export/DocumentTimes.h"
#include "platform/FileNames.h"
#include "platform/MessageBox.h"
#include "platform/SaveToChosenFile.h"
#include "print/DocumentPrint.h"
#include "print/PageRenderer.h"
#include "print/PdfFile.h"
#include "print/PrintDateNow.h"
#include "print/PrintDialogSeam.h"

#include <QFileInfo>
#include <QPrinter>
#include <optional>

namespace {
constexpr char kPrintCaption[] = "Arbeitszeitnachweis";
constexpr char kPdfCaption[] = "Arbeitszeitnachweis als PDF";
constexpr char kPdfFilter[] = "PDF-Dateien (*.pdf)";
const char* const kRefusedDays = "Der Arbeitszeitnachweis kann nicht gedruckt werden:\n\n%1";

// The page of the month, or none when the month has no date or a day's
// times are refused; the user is told which.
std::optional<CPrintPage> Page(QWidget* pOwner, const CHoraluxDoc& doc) {
    const SMonthRecord record = DocumentTimeRecord(doc);
    QString strRefusal;
    if (record.nYear == 0) {
        strRefusal = QString::fromUtf8(kNoMonthMessage);
    } else if (!record.Ok()) {
        QStringList errors;
        for (const std::string& strError : record.errors)
            errors << QString::fromStdString(strError);
        strRefusal = QString::fromUtf8(kRefusedDays).arg(errors.join(QLatin1Char('\n')));
    }
    if (!strRefusal.isEmpty()) {
        AfxMessageBox(pOwner, strRefusal, QString::fromUtf8(kPrintCaption), MB_OK | MB_ICONINFORMATION);
        return std::nullopt;
    }
    return ComposeTimeRecordFromDocument(doc, PrintDateNow());
}
} // namespace

void PrintWorkTimeRecord(QWidget* pOwner, const CHoraluxDoc& doc) {
    const std::optional<CPrintPage> page = Page(pOwner, doc);
    if (!page)
        return;
    QPrinter printer(QPrinter::HighResolution);
    CPageRenderer::SetUpPrinter(printer, *page);
    if (!CPrintDialogSeam::Exec(printer, pOwner, MonthPdfPath(doc, " Arbeitszeitnachweis.pdf")))
        return;
    // As with the month: a printer that refuses the document ends the command.
    CPageRenderer::Print(*page, printer);
}

void SaveWorkTimeRecordPdf(QWidget* pOwner, const CHoraluxDoc& doc) {
    const std::optional<CPrintPage> page = Page(pOwner, doc);
    if (!page)
        return;
    const QString base = doc.m_strPathName.empty()
                             ? QString::fromStdString(doc.m_strTitle)
                             : QFileInfo(FromFileName(doc.m_strPathName)).completeBaseName();
    // Made in memory and written whole: a PDF printer would not report a full
    // disk. The helper says where the file went.
    SaveToChosenFile(pOwner,
                     {QString::fromUtf8(kPdfCaption), base + QStringLiteral(" Arbeitszeitnachweis.pdf"),
                      QString::fromUtf8(kPdfFilter), QStringLiteral("pdf")},
                     [&page](const std::string& strFileName) {
                         std::string strReason;
                         int nErrno = 0;
                         return WritePdfFile(*page, strFileName, strReason, &nErrno)
                                    ? std::string()
                                    : SaveErrorMessage(nErrno, strFileName);
                     });
}
