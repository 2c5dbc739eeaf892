// The roster import: "Dienstplan importieren..." in "Datei" and in the menu of
// the rota's button (both fill the month's shifts; the bar has no room for a
// button of its own at the window's smallest width), and the mapping it keeps
// in the settings.
#include "commands/Feature.h"
#include "monthtools/MonthToolsIds.h"
#include "rosterview/RosterIds.h"
#include "rosterview/RosterImportCommand.h"
#include "rosterview/RosterSettings.h"
#include "view/HoraluxView.h"

#include <QAction>
#include <QMenu>

namespace {

void OnImportRoster(IShell& shell) {
    CHoraluxView* pView = shell.View();
    if (!pView)
        return;
    std::vector<SRosterMapping> table;
    std::string strError;
    // A mapping damaged in the settings file gives way to the program's own.
    if (!ParseRosterMap(kRosterMapping.Get().toStdString(), table, strError) || table.empty())
        table = DefaultRosterMap();
    if (ImportRoster(shell.MainWindow(), *pView, table))
        kRosterMapping.Set(QString::fromStdString(FormatRosterMap(table)));
}

} // namespace

HORALUX_FEATURE(rosterview) {
    registry.AddMenu({.pszName = "SchichtfolgeMenu"});
    registry.Add({.nId = ID_DIENSTPLAN_IMPORT,
                  .pszText = "Dienstplan i&mportieren...",
                  .pszPrompt = "Trägt die Schichten und Zeiten eines Dienstplans aus einer Kalenderdatei (.ics) "
                               "in den Monat ein.\nDienstplan importieren",
                  .menus = {{"Datei", 2225}, {"SchichtfolgeMenu", 10}},
                  .bar = {"Schichtfolge", 10},
                  .handler = &OnImportRoster});
    // The button's own command heads its menu, as the holidays' does.
    registry.OnWindowReady([](IShell& shell) {
        QMenu* pMenu = shell.Menu(QStringLiteral("SchichtfolgeMenu"));
        QAction* pRota = shell.Action(ID_SCHICHTFOLGE);
        if (pMenu && pRota && !pMenu->actions().contains(pRota))
            pMenu->insertAction(pMenu->actions().value(0), pRota);
    });
}
