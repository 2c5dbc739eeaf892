// horalux-cli import-ics: a roster calendar placed in a folder's month files.

#include "cli/CliCommand.h"
#include "cli/CliSupport.h"

#include "ical/IcalCalendar.h"
#include "roster/RosterFolder.h"
#include "roster/RosterReport.h"

#include <QDateTime>

namespace {

// Declared ahead because kImportIcs stores its address, while the argument parser needs
// kImportIcs.
int RunImportIcs(const QStringList& args);

const SCliCommand kImportIcs = {
    95,
    "import-ics",
    "DIENSTPLAN.ics ORDNER [--map DATEI] [--dry-run] [--format table|json]",
    "Trägt einen Dienstplan aus einer Kalenderdatei in die Monate eines Ordners ein.",
    "Jeder Termin gehört zu dem Tag, an dem er beginnt (ganztägige Termine zu jedem ihrer Tage):\n"
    "sein Titel wird die Schicht (über die Zuordnung, sonst wie er lautet), ein Termin mit\n"
    "Uhrzeiten der erste Zeitraum des Tages, ein zweiter der zweite; die Pause bleibt leer.\n"
    "Ein Monat, den der Ordner nicht hat, wird angelegt und benannt wie die anderen\n"
    "Monate des Ordners (sonst JJJJ-MM.hlx). Tage mit Schicht, Zeiten oder Stunden bleiben,\n"
    "wie sie sind, und werden genannt. Wiederholungen ohne Ende gelten bis zum letzten\n"
    "Monat der übrigen Termine, sonst ein Jahr lang.\n"
    "--map DATEI: die Zuordnung \"Titel=Schicht\" je Zeile statt der vorgegebenen.\n"
    "--dry-run: zeigt, was eingetragen würde, und schreibt nichts.",
    RunImportIcs,
};

const CCliCommandRegistrar s_registerImportIcs(kImportIcs);

// Months a roster may reach over: a file beyond this is no roster.
constexpr int kMaxMonths = 120;

struct SOptions {
    // Empty means no --map was given, and the default mapping stays.
    QString mapPath;
    bool bDryRun = false;
    bool bJson = false;
};

// Takes out this command's own options and collects everything else in order in rest, which the
// shared parser then checks for the two paths. When an option is repeated, the last one wins. On
// false, nExit holds the status to return.
bool ParseImportArgs(const QStringList& args, SOptions& options, QStringList& positional, int& nExit) {
    QStringList rest;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // The marker itself is passed on with all that follows, so a later "--dry-run" is not
        // taken as an option here.
        if (arg == QLatin1String("--")) {
            rest << args.mid(i);
            break;
        }
        if (arg == QLatin1String("--dry-run")) {
            options.bDryRun = true;
            continue;
        }
        QString value;
        EOptionValue eMap = TakeOptionValue(kImportIcs, args, i, "--map", value);
        if (eMap == EOptionValue::Taken) {
            options.mapPath = value;
            continue;
        }
        // --format is tried only when the argument was not --map. A --map without its value
        // carries its Missing over into eFormat, so the one test below ends the parse for both
        // options.
        const EOptionValue eFormat =
            eMap == EOptionValue::None ? TakeOptionValue(kImportIcs, args, i, "--format", value) : eMap;
        if (eFormat == EOptionValue::None) {
            rest << arg;
            continue;
        }
        if (eFormat == EOptionValue::Missing) {
            nExit = CliExit::kUsage;
            return false;
        }
        if (value != QLatin1String("table") && value != QLatin1String("json")) {
            PrintErr(QStringLiteral("horalux-cli import-ics: unbekanntes Format '%1' (table oder json)\n")
                         .arg(VisibleText(value)));
            nExit = CliExit::kUsage;
            return false;
        }
        options.bJson = value == QLatin1String("json");
    }
    return ParseCommandArgs(kImportIcs, rest, 2, positional, nExit);
}

// Hands nExit back so that a caller can report and leave in one statement.
int Refuse(const std::string& strMessage, int nExit) {
    PrintErr(QStringLiteral("horalux-cli import-ics: ") + ToQString(strMessage) + QLatin1Char('\n'));
    return nExit;
}

// The mapping and the calendar are read and parsed in full before the folder is planned or
// written, so a refusal up to there leaves the folder untouched. A file that cannot be read ends
// with kFailed, one whose content cannot be used with kUsage.
int RunImportIcs(const QStringList& args) {
    SOptions options;
    QStringList files;
    int nExit = CliExit::kOk;
    if (!ParseImportArgs(args, options, files, nExit))
        return nExit;
    std::vector<SRosterMapping> table = DefaultRosterMap();
    std::string strError, bytes;
    if (!options.mapPath.isEmpty()) {
        std::string mapText;
        if (!Ical::ReadCalendarFile(ToFileName(options.mapPath), mapText, strError))
            return Refuse(strError, CliExit::kFailed);
        if (!ParseRosterMap(mapText, table, strError))
            return Refuse(ReadableFileName(options.mapPath).toStdString() + ": " + strError, CliExit::kUsage);
    }
    if (!Ical::ReadCalendarFile(ToFileName(files[0]), bytes, strError))
        return Refuse(strError, CliExit::kFailed);
    Ical::CCalendar calendar;
    if (!calendar.Parse(bytes))
        return Refuse(calendar.Error(), CliExit::kUsage);
    Ical::SMonthSpan span;
    std::vector<Ical::SEvent> events;
    // A calendar without a span of its own is not refused: events stays empty and the plan is made
    // from that.
    if (calendar.OwnSpan(span)) {
        // The difference is one less than the months covered: January 2010 to December 2019 gives
        // 119 and passes, January 2020 as the end gives 120 and is refused. Testing before Expand
        // keeps repeating events from being laid out over an overlong span.
        if (Ical::MonthIndex(span.to) - Ical::MonthIndex(span.from) >= kMaxMonths)
            return Refuse("Die Termine reichen über mehr als " + std::to_string(kMaxMonths / 12) +
                              " Jahre; so weit reicht kein Dienstplan. Nichts wurde eingetragen.",
                          CliExit::kUsage);
        if (!calendar.Expand(span, events))
            return Refuse(calendar.Error(), CliExit::kUsage);
    }
    const std::vector<SRosterMonth> plan = PlanRoster(events, table, span);
    const std::string folder = ToFileName(files[1]);
    // Planning is the same with and without --dry-run; only the write below is skipped, so both
    // report from the same import. A failed write leaves its reason in import.strError.
    SFolderImport import = PlanFolderImport(folder, plan);
    if (!import.bOk)
        return Refuse(import.strError, CliExit::kFailed);
    if (!options.bDryRun && !WriteFolderImport(folder, import, QDateTime::currentSecsSinceEpoch()))
        return Refuse(import.strError, CliExit::kFailed);
    // Reached only after the write succeeded or was left out. The table goes through VisibleText
    // line by line and each line gets its break back afterwards; empty lines are dropped.
    if (options.bJson)
        PrintOut(TerminalSafeJson(ToQString(FormatImportJson(import, options.bDryRun))));
    else
        for (const QString& line : ToQString(FormatImportTable(import, options.bDryRun)).split(QLatin1Char('\n')))
            if (!line.isEmpty())
                PrintOut(VisibleText(line) + QLatin1Char('\n'));
    return CliExit::kOk;
}

} // namespace
