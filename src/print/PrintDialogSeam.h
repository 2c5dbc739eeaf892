#pragma once

#include <functional>

class QPrinter;
class QWidget;

// The print dialog of both print-outs. Tests answer it in advance, for
// instance by pointing the printer at a PDF file, so no test waits on it.
class CPrintDialogSeam {
  public:
    // Shows the system's print dialog for the printer, owned by pOwner; true
    // when the user chose to print, false for cancel or close.
    static bool Exec(QPrinter& printer, QWidget* pOwner);

    // Tests: every following Exec calls the handler instead of showing a dialog
    // and returns its answer. An empty handler shows the real dialog again.
    using Handler = std::function<bool(QPrinter& printer)>;
    static void SetHandlerForTesting(Handler handler);
    // How many times Exec was called since the handler was last set.
    static int ExecCount();
};
