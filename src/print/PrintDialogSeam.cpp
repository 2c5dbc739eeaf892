/*
 * Asks the user for a printer, or lets a preset handler answer, and finds a printer for printing
 * without a dialog. The handlers and the call count are shared by the whole process. Exec tries
 * the printer handler first, then the dialog handler, then the modal dialog; setting either of
 * those two clears the other, while the default-printer handler is independent of both.
 */
#include "print/PrintDialogSeam.h"

#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

namespace {
CPrintDialogSeam::Handler g_handler;
CPrintDialogSeam::DialogHandler g_dialogHandler;
int g_nExecCount = 0;
CPrintDialogSeam::Handler g_defaultPrinter;

QPrinterInfo InstalledPrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull())
        return info;
    const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
    return all.isEmpty() ? QPrinterInfo() : all.first();
}

// Without the page-size option Qt leaves out the printer properties, whose
// paper size and orientation the page would ignore; one page has no range.
void OfferOnlyWhatWorks(QPrintDialog& dialog) {
    dialog.setMinMax(1, 1);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
}
} // namespace

bool CPrintDialogSeam::Exec(QPrinter& printer, QWidget* pOwner, const QString& strPdfPath) {
    ++g_nExecCount;
    // Answers before any dialog is built, so the owner and the path play no part here.
    if (g_handler)
        return g_handler(printer);
    QPrintDialog dialog(&printer, pOwner);
    OfferOnlyWhatWorks(dialog);
    // Qt offers the document's name in the working folder; setting the
    // printer's output file instead would preselect printing to a file.
    if (auto* pFileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename")); pFileName && !strPdfPath.isEmpty())
        pFileName->setText(strPdfPath);
    if (g_dialogHandler) {
        // show returns at once, so the handler runs on an open dialog; rejecting one still visible
        // makes its result a cancel.
        dialog.show();
        g_dialogHandler(dialog);
        if (dialog.isVisible())
            dialog.reject();
        return dialog.result() == QDialog::Accepted;
    }
    return dialog.exec() == QDialog::Accepted;
}

void CPrintDialogSeam::SetHandlerForTesting(Handler handler) {
    // An empty handler clears the dialog handler as well, which brings back the modal dialog.
    g_handler = std::move(handler);
    g_dialogHandler = nullptr;
    g_nExecCount = 0;
}

void CPrintDialogSeam::SetDialogHandlerForTesting(DialogHandler handler) {
    g_dialogHandler = std::move(handler);
    g_handler = nullptr;
    g_nExecCount = 0;
}

int CPrintDialogSeam::ExecCount() {
    return g_nExecCount;
}

bool CPrintDialogSeam::UseDefaultPrinter(QPrinter& printer) {
    if (g_defaultPrinter)
        return g_defaultPrinter(printer);
    const QPrinterInfo info = InstalledPrinter();
    if (info.isNull())
        return false;
    printer.setPrinterName(info.printerName());
    return true;
}

bool CPrintDialogSeam::HasPrinter() {
    if (g_defaultPrinter) {
        // The handler needs a printer to set up; this one takes its changes and is then dropped.
        QPrinter probe;
        return g_defaultPrinter(probe);
    }
    return !InstalledPrinter().isNull();
}

void CPrintDialogSeam::SetDefaultPrinterForTesting(Handler handler) {
    g_defaultPrinter = std::move(handler);
}

bool CPrintDialogSeam::HasPrinterHandler() {
    return static_cast<bool>(g_defaultPrinter);
}
