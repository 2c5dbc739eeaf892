#include "support/TestSupport.h"

#include "document/Globals.h"
#include "platform/Clock.h"
#include "platform/Dialog.h"
#include "platform/FileDialogs.h"
#include "platform/Screen.h"
#include "print/PrintDialogSeam.h"

#include <QPrinter>

void ResetForTest() {
    ResetGlobals();
    MessageBoxTest::SetTestMode(true);
    MessageBoxTest::Clear();
    CDialog::SetTestMode(true);
    CDialog::ClearTestHandlers();
    SetScreenHeightForTesting(0);
    SetCurrentDateTimeForTesting(QDateTime());
    FileDialogTest::SetTestMode(true);
    FileDialogTest::Clear();
    // A print dialog nobody answered is cancelled rather than shown.
    CPrintDialogSeam::SetHandlerForTesting([](QPrinter&) { return false; });
}

CShownMessageBox LastMessageBox() {
    const auto& shown = MessageBoxTest::Shown();
    return shown.empty() ? CShownMessageBox{} : shown.back();
}

int MessageBoxCount() { return static_cast<int>(MessageBoxTest::Shown().size()); }
