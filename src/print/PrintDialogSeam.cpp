#include "print/PrintDialogSeam.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {
CPrintDialogSeam::Handler g_handler;
int g_nExecCount = 0;
} // namespace

bool CPrintDialogSeam::Exec(QPrinter& printer, QWidget* pOwner) {
    ++g_nExecCount;
    if (g_handler)
        return g_handler(printer);
    QPrintDialog dialog(&printer, pOwner);
    return dialog.exec() == QDialog::Accepted;
}

void CPrintDialogSeam::SetHandlerForTesting(Handler handler) {
    g_handler = std::move(handler);
    g_nExecCount = 0;
}

int CPrintDialogSeam::ExecCount() {
    return g_nExecCount;
}
