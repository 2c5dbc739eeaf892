// Commands of the form that live on the bar and in "Datei": "Schnelldruck",
// which prints the month on the default printer without the dialog, and
// "Hilfe zum Programm" (F1, which the form itself answers).
#include "commands/CommandIds.h"
#include "commands/Feature.h"
#include "platform/AfterFirstPaint.h"
#include "print/PrinterQuestion.h"
#include "view/HoraluxView.h"

#include <QAction>

namespace {
void RunOnForm(IShell& shell, int nId) {
    if (CHoraluxView* pView = shell.View())
        pView->OnCommand(nId);
}
} // namespace

HORALUX_FEATURE(formcommands) {
    registry.Add({.nId = ID_FILE_PRINT_DIRECT,
                  .pszText = "Schnelldruck",
                  .pszPrompt = "Druckt den Monat ohne Rückfrage auf dem Standarddrucker.\nSchnelldruck",
                  .pszIcon = "printdirect",
                  .bar = {kQuickAccess, 30},
                  .handler = [](IShell& shell) { RunOnForm(shell, ID_FILE_PRINT_DIRECT); }});
    // The key is the form's own (F1 in any of its fields); the menu shows it.
    registry.Add({.nId = ID_HILFE,
                  .pszText = "&Hilfe zum Programm\tF1",
                  .pszPrompt = "Öffnet die Hilfe zu Horalux im Browser.\nHilfe zum Programm",
                  .menus = {{"Datei", 3010}},
                  .handler = [](IShell& shell) { RunOnForm(shell, ID_HILFE); }});
    // Greyed only where no printer is installed. The window is drawn with
    // the command greyed and asks once it is up: the answer is the printing
    // system's, which the start need not wait for.
    registry.OnWindowReady([](IShell& shell) {
        QAction* pQuickPrint = shell.Action(ID_FILE_PRINT_DIRECT);
        if (!pQuickPrint)
            return;
        pQuickPrint->setEnabled(false);
        QObject::connect(&CPrinterQuestion::Instance(), &CPrinterQuestion::Answered, pQuickPrint,
                         &QAction::setEnabled);
        AfterFirstPaint(shell.MainWindow(), [] { CPrinterQuestion::Instance().Ask(); });
    });
}
