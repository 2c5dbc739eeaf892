// The check against the Working Hours Act: "Arbeitszeitgesetz prüfen..." in
// "Datei", and its button with the limits in the button's menu.
#include "arbzgview/ArbzgCommands.h"
#include "arbzgview/ArbzgIds.h"
#include "arbzgview/ArbzgSettings.h"
#include "commands/Feature.h"

HORALUX_FEATURE(arbzgview) {
    // The limits are set rarely: they sit in the button's own menu.
    registry.AddBarGroup({.pszName = "Arbzg", .nOrder = 500});
    registry.AddMenu({.pszName = "ArbzgMenu"});
    registry.Add({.nId = ID_ARBZG_PRUEFEN,
                  .pszText = "Arbeitszeit&gesetz prüfen...",
                  .pszPrompt =
                      "Zeigt, wo der Monat die Grenzen des Arbeitszeitgesetzes überschreitet: lange Tage, "
                      "Pausen, Ruhezeiten, Sonntage.\nArbeitszeitgesetz prüfen",
                  .menus = {{"Datei", 2400}, {"ArbzgMenu", 0}},
                  .bar = {"Arbzg", 0},
                  .handler =
                      [](IShell& shell) {
                          if (CHoraluxView* pView = shell.View())
                              OnArbzgCheck(*pView, ArbzgOptions());
                      },
                  // The Act's common short name keeps the bar within a small
                  // screen's width; the menu entry and the tooltip say it in full.
                  .pszIconText = "ArbZG prüfen"});
    registry.Add({.nId = ID_ARBZG_GRENZEN,
                  .pszText = "Grenzen nach Arbeitszeitgesetz...",
                  .pszPrompt =
                      "Legt die Grenzen der Prüfung fest (etwa nach Tarifvertrag) oder schaltet sie aus.\n"
                      "Grenzen nach Arbeitszeitgesetz",
                  .menus = {{"ArbzgMenu", 10}},
                  .handler = [](IShell& shell) {
                      // An open year overview follows the new limits.
                      SArbzgOptions options = ArbzgOptions();
                      OnArbzgLimits(shell.MainWindow(), options,
                                    [](const SArbzgOptions& chosen) { kArbzgLimits.Set(chosen); });
                  }});
}
