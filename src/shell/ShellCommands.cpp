/*
 * Fills the command registry with the shell's commands, each a row of number, texts, places and a
 * handler that runs later. File handlers call the session whose pointer they captured at
 * registration, while the others work on the shell passed to them when they run: printing goes to
 * its current view, about and exit to its main window. The look commands come from a table and
 * differ only in number and texts, so one handler form serves them all.
 */
#include "shell/ShellCommands.h"

#include "commands/CommandIds.h"
#include "commands/CommandRegistry.h"
#include "session/DocumentSession.h"
#include "shell/AboutDlg.h"
#include "shell/MainFrame.h"
#include "view/HoraluxView.h"

namespace {
// The handlers here run in the shell's own window.
CMainFrame& Frame(IShell& shell) {
    // The cast is unchecked: a shell that is not a CMainFrame gives undefined behaviour here. Only
    // the look commands go through it; the other handlers use IShell alone and work with any
    // implementation.
    return static_cast<CMainFrame&>(shell);
}

struct SLookRow {
    int nId;
    const char* pszText;
    const char* pszPrompt;
};
// The order of the rows is the order of the "Stil" menu. A prompt has two parts divided by the
// line break, a full sentence and then a short title, as in the other commands' prompts.
constexpr SLookRow kLooks[] = {
    {ID_LOOK_OFFICE_2007_BLUE, "Office 2007 (Stil '&Blau')",
     "Zeigt das Fenster im Stil Office 2007, Farbe Blau.\nBlau"},
    {ID_LOOK_OFFICE_2007_BLACK, "Office 2007 (Stil 'S&chwarz')",
     "Zeigt das Fenster im Stil Office 2007, Farbe Schwarz.\nSchwarz"},
    {ID_LOOK_OFFICE_2007_SILVER, "Office 2007 (Stil '&Silber')",
     "Zeigt das Fenster im Stil Office 2007, Farbe Silber.\nSilber"},
    {ID_LOOK_OFFICE_2007_AQUA, "Office 2007 (Stil '&Aqua')",
     "Zeigt das Fenster im Stil Office 2007, Farbe Aqua.\nAqua"},
    {ID_LOOK_WINDOWS_7, "Win&dows 7", "Zeigt das Fenster im Stil Windows 7.\nWindows 7"},
};
} // namespace

void AddShellCommands(CCommandRegistry& registry, CDocumentSession& session) {
    // Each file handler copies this pointer and uses it long after this function has returned, so
    // the session must live as long as the handlers can be called.
    CDocumentSession* pSession = &session;
    registry.AddBarGroup({.pszName = kQuickAccess, .nOrder = 100});
    registry.Add({.nId = ID_FILE_NEW,
                  .pszText = "&Neu",
                  .pszPrompt = "Legt einen neuen, leeren Monat an.\nNeu",
                  .keys = QKeySequence(Qt::CTRL | Qt::Key_N),
                  .pszIcon = "new",
                  .menus = {{"Datei", 1000}},
                  .bar = {kQuickAccess, 0},
                  .handler = [pSession](IShell&) { pSession->OnFileNew(); }});
    registry.Add({.nId = ID_FILE_OPEN,
                  .pszText = "Öff&nen...",
                  .pszPrompt = "Öffnet einen gespeicherten Monat.\nÖffnen",
                  .keys = QKeySequence(Qt::CTRL | Qt::Key_O),
                  .pszIcon = "open",
                  .menus = {{"Datei", 1010}},
                  .bar = {kQuickAccess, 10},
                  .handler = [pSession](IShell&) { pSession->OnFileOpen(); }});
    registry.Add({.nId = ID_FILE_SAVE,
                  .pszText = "&Speichern",
                  .pszPrompt = "Speichert den Monat in seiner Datei.\nSpeichern",
                  .keys = QKeySequence(Qt::CTRL | Qt::Key_S),
                  .pszIcon = "save",
                  .menus = {{"Datei", 1020}},
                  .bar = {kQuickAccess, 20},
                  .handler = [pSession](IShell&) { pSession->OnFileSave(); }});
    registry.Add({.nId = ID_FILE_SAVE_AS,
                  .pszText = "Speichern &unter...",
                  .pszPrompt = "Speichert den Monat unter einem neuen Namen.\nSpeichern unter",
                  .pszIcon = "saveas",
                  .menus = {{"Datei", 1030}},
                  .handler = [pSession](IShell&) { pSession->OnFileSaveAs(); }});
    registry.Add({.nId = ID_DRUCKEN,
                  .pszText = "&Drucken",
                  .pszPrompt = "Druckt das aktive Dokument.\nDrucken",
                  .pszIcon = "print",
                  .menus = {{"Datei", 1040}},
                  .handler = [](IShell& shell) {
                      // There may be no view, and then the command does nothing.
                      if (CHoraluxView* pView = shell.View())
                          pView->OnCommand(ID_DRUCKEN);
                  }});
    // "Schnelldruck" (bar, after "Drucken") and "Hilfe zum Programm": src/formcommands.
    registry.Add({.nId = ID_APP_ABOUT,
                  .pszText = "&Info",
                  .pszPrompt = "Zeigt Programminformationen und die Versionsnummer an.\nInfo über Horalux",
                  .pszIcon = "about",
                  .menus = {{"Datei", 3000}},
                  .handler = [](IShell& shell) {
                      CAboutDlg aboutDlg(shell.MainWindow());
                      aboutDlg.DoModal();
                  }});
    // Leaving goes through the main window's close() rather than ending the application directly,
    // so its close event still gets the chance to refuse.
    registry.Add({.nId = ID_APP_EXIT,
                  .pszText = "&Beenden",
                  .pszPrompt = "Beendet Horalux; geänderte Daten können vorher gespeichert werden.\nBeenden",
                  .pszIcon = "exit",
                  .menus = {{"Datei", 9000}},
                  .handler = [](IShell& shell) { shell.MainWindow()->close(); }});
    int nOrder = 0;
    // The order grows by 10 before each use, so the five looks get 10, 20, 30, 40 and 50. A row
    // inserted in the table renumbers those after it.
    for (const SLookRow& look : kLooks) {
        // Captured by value, so each handler keeps the number of its own look.
        const int nId = look.nId;
        registry.Add({.nId = nId,
                      .pszText = look.pszText,
                      .pszPrompt = look.pszPrompt,
                      .menus = {{"Stil", nOrder += 10}},
                      .handler = [nId](IShell& shell) { Frame(shell).OnChooseLook(nId); },
                      .flags = SCommand::kCheckable});
    }
}
