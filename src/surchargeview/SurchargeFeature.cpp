// The surcharges: "Zuschläge..." in "Datei" and in the menu of the command
// bar's "Arbeitszeiten" button (Strg+U)
// opens the window for the month shown; the state whose holidays count is
// the one the month tools tick.
#include "commands/Feature.h"
#include "monthtools/MonthToolsSettings.h"
#include "surchargeview/SurchargeIds.h"
#include "surchargeview/SurchargeSettings.h"
#include "surchargeview/SurchargeWnd.h"

#include <QWidget>

namespace {

std::optional<EState> HolidayState() {
    return StateFromCode(kHolidayState.Get().toStdString());
}

// One window per main window, its child: shown again when open.
void ShowSurcharges(IShell& shell) {
    QWidget* pMain = shell.MainWindow();
    CSurchargeWnd* pWnd = pMain->findChild<CSurchargeWnd*>(QStringLiteral("SurchargeWnd"));
    if (!pWnd) {
        pWnd = new CSurchargeWnd(shell.Document(), HolidayState, pMain);
        if (!kSurchargeWindowGeometry.Get().isEmpty())
            pWnd->restoreGeometry(kSurchargeWindowGeometry.Get());
        QObject::connect(pWnd, &CSurchargeWnd::Closed, pWnd,
                         [pWnd] { kSurchargeWindowGeometry.Set(pWnd->saveGeometry()); });
    } else {
        pWnd->Reload();
    }
    pWnd->show();
    pWnd->raise();
    pWnd->activateWindow();
}

} // namespace

HORALUX_FEATURE(surchargeview) {
    // On the bar in the menu of the "Arbeitszeiten" button, beside the record it is
    // computed from: a button of its own would push the bar past a small window's width.
    registry.Add({.nId = ID_ZUSCHLAEGE,
                  .pszText = "Zus&chläge...",
                  .pszPrompt = "Zeigt, was die Nacht-, Sonntags- und Feiertagsstunden des Monats wert sind, mit "
                               "dem steuerfreien Teil.\nZuschläge",
                  .keys = QKeySequence(Qt::CTRL | Qt::Key_U),
                  .menus = {{"Datei", 2350}, {"ArbeitszeitenMenu", 30}},
                  .handler = ShowSurcharges});
    // A new state's holidays show at once in an open window.
    registry.OnWindowReady([](IShell& shell) {
        kHolidayState.OnChanged(shell.MainWindow(), [&shell] {
            if (auto* pWnd = shell.MainWindow()->findChild<CSurchargeWnd*>(QStringLiteral("SurchargeWnd")))
                pWnd->Reload();
        });
    });
}
