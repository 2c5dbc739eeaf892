#pragma once

#include <functional>

class QPrintDialog;
class QString;
class QPrinter;
class QWidget;

// The print dialog of both print-outs. Tests answer it in advance, for
// instance by pointing the printer at a PDF file, so no test waits on it.
class CPrintDialogSeam {
  public:
    // Shows the system's print dialog for the printer, owned by pOwner; true
    // when the user chose to print, false for cancel or close. Every print-out
    // is one A4 portrait page, so the dialog offers no page size, orientation
    // or page range: the printer, the copies and printing to a file remain.
    // strPdfPath is the file the dialog offers for printing to a file (the
    // month's name with ".pdf", in the month's folder); empty: Qt's own.
    static bool Exec(QPrinter& printer, QWidget* pOwner, const QString& strPdfPath = QString());

    // Tests: every following Exec calls the handler instead of showing a dialog
    // and returns its answer. An empty handler shows the real dialog again.
    using Handler = std::function<bool(QPrinter& printer)>;
    static void SetHandlerForTesting(Handler handler);
    // Tests: every following Exec shows the real dialog without a modal loop
    // and hands it to the handler, which answers it through its buttons; a
    // dialog left open counts as cancelled. Replaces a printer handler.
    using DialogHandler = std::function<void(QPrintDialog& dialog)>;
    static void SetDialogHandlerForTesting(DialogHandler handler);
    // The default printer, or the first installed one where none is the
    // default: true with the printer pointed at it, false when no printer is
    // installed. HasPrinter says whether one is, for greying "Schnelldruck".
    static bool UseDefaultPrinter(QPrinter& printer);
    static bool HasPrinter();
    // Tests: the handler stands for the installed printers; it points the
    // printer at a file and returns true, or returns false for none installed.
    // An empty handler returns to the system's printers.
    static void SetDefaultPrinterForTesting(Handler handler);
    static bool HasPrinterHandler();

    // How many times Exec was called since a handler was last set.
    static int ExecCount();
};
