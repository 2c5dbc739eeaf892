// The month tools' commands: holidays, the state, the rota, the two exports
// and "Rückgängig", in "Datei" and on their buttons.
#include "commands/CommandIds.h"
#include "commands/Feature.h"
#include "document/HoraluxDoc.h"
#include "export/ExportFile.h"
#include "export/MonthCsv.h"
#include "export/MonthIcs.h"
#include "monthtools/MonthTools.h"
#include "monthtools/MonthToolsIds.h"
#include "platform/Clock.h"
#include "platform/FileNames.h"
#include "platform/MessageBox.h"
#include "platform/SaveToChosenFile.h"
#include "view/FormUndo.h"
#include "view/HoraluxView.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {
constexpr char kExportCaption[] = "Exportieren";
constexpr char kCsvFilter[] = "Tabellen (*.csv)";
constexpr char kIcsFilter[] = "Kalender (*.ics)";

// Asks for the export's file name and writes it; the helper says where it went.
void Export(IShell& shell, const QString& strFilter, const QString& strSuffix, const std::string& bytes) {
    // Suggested: the month's file name with the export's extension, in the
    // month's folder.
    const CHoraluxDoc& doc = shell.Document();
    // A month never saved has an empty path. The suggestion is then the document's title without a
    // folder, and this QFileInfo goes unused.
    const QFileInfo month(FromFileName(doc.m_strPathName));
    // completeBaseName drops only the last extension, so dots inside the month's name survive:
    // "Zeiten/2024.05.abc" becomes "Zeiten/2024.05", and with the suffix "csv" the suggestion is
    // "Zeiten/2024.05.csv".
    QString suggested = doc.m_strPathName.empty() ? QString::fromStdString(doc.m_strTitle)
                                                  : month.dir().filePath(month.completeBaseName());
    // The dot is added here, so callers pass the suffix without one.
    suggested += QLatin1Char('.') + strSuffix;
    // The callback holds bytes by reference, so it has to run before Export returns. It answers
    // with an empty string when the file was written and with the error message otherwise.
    SaveToChosenFile(
        shell.MainWindow(), {QString::fromUtf8(kExportCaption), suggested, strFilter, strSuffix},
        [&bytes](const std::string& strFileName) {
            const SaveResult result = WriteExportFile(strFileName, bytes);
            return result.ok ? std::string() : result.message;
        });
}

// The table is built in full before a file name is asked for, so the file holds the month as it
// stood when the command was chosen.
void OnExportCsv(IShell& shell) {
    Export(shell, QString::fromUtf8(kCsvFilter), QStringLiteral("csv"), MonthToCsv(shell.Document()));
}

void OnExportIcs(IShell& shell) {
    // The clock is read once, so that date and time of the stamp belong together even at midnight.
    // The conversion to UTC comes before the split into fields because it can change the date:
    // 00:30 on 1 May in German summer time becomes 22:30 on 30 April.
    const QDateTime now = CurrentDateTime().toUTC();
    const CDateTime stamp{now.date().year(), now.date().month(),  now.date().day(),
                          now.time().hour(), now.time().minute(), now.time().second()};
    const SIcsResult ics = MonthToIcs(shell.Document(), stamp);
    // A month that cannot be turned into a calendar ends here with its reason, before the user is
    // asked for a file name.
    if (!ics.bOk) {
        AfxMessageBox(shell.MainWindow(), QString::fromStdString(ics.strError), QString(),
                      MB_OK | MB_ICONINFORMATION);
        return;
    }
    Export(shell, QString::fromUtf8(kIcsFilter), QStringLiteral("ics"), ics.strText);
}

// "Rückgängig" greyed while there is nothing to undo.
void AttachUndo(IShell& shell) {
    // The action is the context object of both connections, so they end with it. The first one
    // also keeps a reference to the shell, which must therefore outlive the action.
    QAction* pUndo = shell.Action(ID_EDIT_UNDO);
    QMenu* pFileMenu = shell.Menu(QStringLiteral("Datei"));
    QObject::connect(pFileMenu, &QMenu::aboutToShow, pUndo, [&shell, pUndo] {
        // The view is fetched anew at each opening, as there may be none; the entry is then greyed
        // too.
        CHoraluxView* pView = shell.View();
        pUndo->setEnabled(pView && pView->Undo().CanUndo());
    });
    // Strg+Z reaches a disabled action not at all; outside the menu the view
    // decides whether there is anything to undo.
    QObject::connect(pFileMenu, &QMenu::aboutToHide, pUndo, [pUndo] { pUndo->setEnabled(true); });
}
} // namespace

HORALUX_FEATURE(monthtools) {
    // A focused text field keeps Strg+Z for its own text.
    registry.Add(
        {.nId = ID_EDIT_UNDO,
         .pszText = "&Rückgängig",
         .pszPrompt = "Nimmt zurück, was das letzte Monatswerkzeug im Monat geändert hat.\nRückgängig",
         .keys = QKeySequence(Qt::CTRL | Qt::Key_Z),
         .menus = {{"Datei", 2000}},
         .handler = [](IShell& shell) {
             if (CHoraluxView* pView = shell.View())
                 pView->Undo().Undo();
         }});
    // The state is chosen rarely: it sits in the holiday button's own menu.
    registry.AddBarGroup({.pszName = "Feiertage", .nOrder = 300, .bSeparatorBefore = true});
    // Commands join a menu by its name, so the "FeiertageMenu" in their menus lists must match
    // this one exactly.
    registry.AddMenu({.pszName = "FeiertageMenu"});
    registry.Add({.nId = ID_FEIERTAGE,
                  .pszText = "&Feiertage eintragen",
                  .pszPrompt = "Kreuzt die gesetzlichen Feiertage des Monats im gewählten Bundesland an.\n"
                               "Feiertage eintragen",
                  .keys = QKeySequence(Qt::CTRL | Qt::Key_F),
                  .menus = {{"Datei", 2200}, {"FeiertageMenu", 0}},
                  .bar = {"Feiertage", 0},
                  .handler = &OnEnterHolidays});
    // OnChooseState reports whether a state was chosen. A menu command has no use for that, so the
    // lambda drops the result to fit the handler's form.
    registry.Add({.nId = ID_BUNDESLAND,
                  .pszText = "Bundesland &wählen...",
                  .pszPrompt = "Legt fest, nach welchem Bundesland die Feiertage eingetragen werden.\n"
                               "Bundesland wählen",
                  .menus = {{"Datei", 2210}, {"FeiertageMenu", 10}},
                  .handler = [](IShell& shell) { OnChooseState(shell); }});
    // Unlike its neighbours this entry is not in "Datei": its tick is brought up to date when the
    // holiday menu opens.
    registry.Add({.nId = ID_FEIERTAGE_AUTO,
                  .pszText = "Feiertage &automatisch ankreuzen",
                  .pszPrompt = "Kreuzt einen Feiertag des Bundeslands an, sobald für ihn Stunden eingetragen "
                               "werden.\nFeiertage automatisch ankreuzen",
                  .menus = {{"FeiertageMenu", 20}},
                  .handler = &OnToggleAutoTick,
                  .flags = SCommand::kCheckable});
    registry.AddBarGroup({.pszName = "Schichtfolge", .nOrder = 310});
    registry.Add({.nId = ID_SCHICHTFOLGE,
                  .pszText = "Schich&tfolge eintragen...",
                  .pszPrompt =
                      "Trägt eine sich wiederholende Folge von Schichten in die Tage des Monats ein.\n"
                      "Schichtfolge eintragen",
                  .keys = QKeySequence(Qt::CTRL | Qt::Key_T),
                  .menus = {{"Datei", 2220}},
                  .bar = {"Schichtfolge", 0},
                  .handler = &OnShiftRota});
    // A submenu of "Datei", tied to it by the parent's name; the two exports below name
    // "Exportieren" in turn.
    registry.AddMenu({.pszName = "Exportieren",
                      .pszTitle = "&Exportieren",
                      .pszParent = "Datei",
                      .nOrder = 2230,
                      .bToolTips = true});
    registry.Add(
        {.nId = ID_EXPORT_CSV,
         .pszText = "&Tabelle (CSV)...",
         .pszPrompt = "Speichert den Monat als Tabelle für Tabellenkalkulationen.\nAls Tabelle exportieren",
         .menus = {{"Exportieren", 0}},
         .handler = &OnExportCsv});
    registry.Add(
        {.nId = ID_EXPORT_ICS,
         .pszText = "&Kalender (iCalendar)...",
         .pszPrompt = "Speichert die Schichten des Monats als Kalenderdatei.\nAls Kalender exportieren",
         .menus = {{"Exportieren", 10}},
         .handler = &OnExportIcs});
    // This waits for the window because AttachUndo looks up the "Datei" menu and the undo action
    // and connects them without a null check, so both must exist by then.
    registry.OnWindowReady([](IShell& shell) {
        AttachHolidays(shell);
        AttachUndo(shell);
    });
}
