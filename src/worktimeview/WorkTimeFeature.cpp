// The working-time record's commands: "Arbeitszeiten..." and its two
// print-outs, in "Datei" and on a button whose menu holds the print-outs.
#include "commands/Feature.h"
#include "worktimeview/WorkTimeCommands.h"
#include "worktimeview/WorkTimeIds.h"
#include "worktimeview/WorkTimeSettings.h"

namespace {
// The dialog over the month shown, with the shift times the settings keep.
void OnWorkTimes(IShell& shell) {
    // The dialog takes the shift texts from the view, so without one the command does nothing.
    if (!shell.View())
        return;
    // The dialog gets the stored table as it is at this moment. Changes come back through the
    // callback, which writes the setting; EditWorkTimes itself knows nothing of where the table is
    // kept.
    EditWorkTimes(shell.MainWindow(), *shell.View(), kShiftTimes.Get(),
                  [](const std::vector<SShiftTimes>& shiftTimes) { kShiftTimes.Set(shiftTimes); });
}
} // namespace

HORALUX_FEATURE(worktimeview) {
    // The group and the menu are declared here and the commands below refer to them by name, so
    // the strings must match exactly.
    registry.AddBarGroup({.pszName = "Arbeitszeiten", .nOrder = 400});
    registry.AddMenu({.pszName = "ArbeitszeitenMenu", .bToolTips = true});
    // The only one of the three commands with a shortcut and a place on the bar. The prompt is a
    // long description and, after the line break, a short title.
    registry.Add({.nId = ID_ARBEITSZEITEN,
                  .pszText = "&Arbeitszeiten...",
                  .pszPrompt =
                      "Erfasst Beginn, Ende und Pausen jedes Tages und überträgt die Arbeitszeit ins "
                      "Formular.\nArbeitszeiten",
                  .keys = QKeySequence(Qt::CTRL | Qt::Key_R),
                  .menus = {{"Datei", 2300}, {"ArbeitszeitenMenu", 0}},
                  .bar = {"Arbeitszeiten", 0},
                  .handler = &OnWorkTimes});
    // The numbers beside the menu names rise in the same order in both menus: 2300, 2310, 2320 in
    // "Datei" and 0, 10, 20 in the button's menu. The marked letters A, Z and P differ, so each
    // picks one command.
    registry.Add(
        {.nId = ID_NACHWEIS_DRUCKEN,
         .pszText = "Arbeits&zeitnachweis drucken...",
         .pszPrompt = "Druckt Beginn, Ende, Pausen und Arbeitszeit jedes Tages mit Zeilen für die "
                      "Unterschriften.\nArbeitszeitnachweis drucken",
         .menus = {{"Datei", 2310}, {"ArbeitszeitenMenu", 10}},
         .handler = [](IShell& shell) { PrintWorkTimeRecord(shell.MainWindow(), shell.Document()); }});
    registry.Add(
        {.nId = ID_NACHWEIS_PDF,
         .pszText = "Arbeitszeitnachweis als &PDF...",
         .pszPrompt = "Speichert den Arbeitszeitnachweis des Monats als PDF-Datei.\n"
                      "Arbeitszeitnachweis als PDF",
         .menus = {{"Datei", 2320}, {"ArbeitszeitenMenu", 20}},
         .handler = [](IShell& shell) { SaveWorkTimeRecordPdf(shell.MainWindow(), shell.Document()); }});
}
