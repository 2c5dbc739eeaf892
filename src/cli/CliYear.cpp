// horalux-cli year / year-pdf: the year overview of a folder of month files,
// as a table, JSON or CSV on standard output, or printed to a one-page A4
// landscape PDF through the program's renderer.

#include "cli/CliCommand.h"
#include "cli/CliFolder.h"
#include "cli/CliSupport.h"

#include "arbzg/ArbzgFolder.h"
#include "document/DocumentFile.h"
#include "print/PdfFile.h"
#include "print/PrintDateNow.h"
#include "print/page/YearPage.h"
#include "year/YearFolder.h"
#include "year/YearOutput.h"

#include <QDate>

namespace {

int RunYear(const QStringList& args);
int RunYearPdf(const QStringList& args);

const SCliCommand kYear = {
    60,
    "year",
    "[--year JJJJ] [--format table|json|csv] [--state KÜRZEL] ORDNER",
    "Rechnet die Monate eines Jahres in ORDNER zusammen: Saldo, Urlaub, Krank-, Sonntags-,"
    " Feiertags- und Nachtstunden.",
    "Liest jede *.hlx-Datei direkt in ORDNER. Ohne --year das späteste gefundene Jahr.\n"
    "table (Vorgabe) ist für Menschen, json für Programme, csv für Tabellenkalkulationen\n"
    "(UTF-8, \";\"). Beschädigte, doppelte und undatierte Dateien werden gemeldet und nie\n"
    "gezählt; der Rückgabewert bleibt 0. Er ist 1, wenn ORDNER nicht gelesen werden kann.\n"
    "Die Spalte ArbZG zählt je Monat die Hinweise, die \"horalux-cli check ORDNER\" nennt;\n"
    "--state KÜRZEL zählt dabei wie dort die Feiertage des Landes mit.",
    RunYear,
};

const SCliCommand kYearPdf = {
    70,
    "year-pdf",
    "[--year JJJJ] [--state KÜRZEL] ORDNER AUSGABE.pdf",
    "Druckt die Jahresübersicht von ORDNER in eine PDF-Datei (eine Seite A4 quer).",
    "Die Tabelle der zwölf Monate mit ihren Summen und das Diagramm der Salden, mit dem\n"
    "heutigen Datum. --state KÜRZEL wie bei year.",
    RunYearPdf,
};

const CCliCommandRegistrar s_registerYear(kYear);
const CCliCommandRegistrar s_registerYearPdf(kYearPdf);

enum class EFormat { Table, Json, Csv };

struct SYearOptions {
    int nYear = 0; // 0: the latest found
    EFormat eFormat = EFormat::Table;
    std::optional<EState> eState; // whose holidays the column ArbZG counts, as check --state
};

// Takes --year and --format (with the value as the next argument or after
// "="), then leaves the rest to the shared parser. False with the exit status
// on wrong usage or after --help.
bool ParseYearArgs(const SCliCommand& command, const QStringList& args, bool bFormat, int nPositional,
                   SYearOptions& options, QStringList& positional, int& exitCode) {
    QStringList rest;
    QStringList given;
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString name = args[i];
        QString value;
        const bool bInline = name.contains(QLatin1Char('='));
        if (bInline) {
            value = name.section(QLatin1Char('='), 1);
            name = name.section(QLatin1Char('='), 0, 0);
        }
        const bool bKnown = name == QLatin1String("--year") || name == QLatin1String("--state") ||
                            (bFormat && name == QLatin1String("--format"));
        if (args[i] == QLatin1String("--")) {
            rest << args.mid(i);
            break;
        }
        if (!bKnown) {
            rest << args[i];
            continue;
        }
        // A second value would silently win over the first.
        if (given.contains(name)) {
            PrintErr(QStringLiteral("horalux-cli %1: %2 ist doppelt angegeben\n")
                         .arg(QLatin1String(command.szName), name) +
                     CommandUsage(command));
            exitCode = CliExit::kUsage;
            return false;
        }
        given << name;
        if (!bInline) {
            if (i + 1 >= args.size()) {
                PrintErr(QStringLiteral("horalux-cli %1: %2 braucht einen Wert\n")
                             .arg(QLatin1String(command.szName), name) +
                         CommandUsage(command));
                exitCode = CliExit::kUsage;
                return false;
            }
            value = args[++i];
        }
        bool bValid = true;
        if (name == QLatin1String("--year")) {
            const int nYear = value.toInt(&bValid);
            bValid = bValid && nYear >= 1 && nYear <= 9999;
            options.nYear = nYear;
        } else if (name == QLatin1String("--state")) {
            options.eState = StateFromCode(ToStdString(value));
            bValid = options.eState.has_value();
        } else if (value == QLatin1String("table")) {
            options.eFormat = EFormat::Table;
        } else if (value == QLatin1String("json")) {
            options.eFormat = EFormat::Json;
        } else if (value == QLatin1String("csv")) {
            options.eFormat = EFormat::Csv;
        } else {
            bValid = false;
        }
        if (!bValid) {
            PrintErr(QStringLiteral("horalux-cli %1: ungültiger Wert '%2' für %3\n")
                         .arg(QLatin1String(command.szName), value, name) +
                     CommandUsage(command));
            exitCode = CliExit::kUsage;
            return false;
        }
    }
    return ParseCommandArgs(command, rest, nPositional, positional, exitCode);
}

// Reads the folder and sums the chosen year; false (reported) when the folder
// cannot be read.
bool Summarize(const SCliCommand& command, const QString& folder, const SYearOptions& options,
               YearSummary& summary) {
    // The column of the Working Hours Act counts with the Act's limits, as
    // "horalux-cli check" finds them.
    SArbzgFolderScan scan;
    if (!ReadMonthFolder(command, folder, scan))
        return false;
    int nYear = options.nYear != 0 ? options.nYear : LatestYear(scan.m_inputs);
    // A folder without any dated month shows the current year, all months missing.
    if (nYear == 0)
        nYear = QDate::currentDate().year();
    summary = SummarizeYear(scan.m_inputs, nYear);
    CountArbzgFindings(summary, CheckWorkingHoursAct(scan.m_months, SArbzgLimits{}, options.eState),
                       scan.m_notChecked);
    return true;
}

int RunYear(const QStringList& args) {
    SYearOptions options;
    QStringList positional;
    int nExit = 0;
    if (!ParseYearArgs(kYear, args, true, 1, options, positional, nExit))
        return nExit;
    YearSummary summary;
    if (!Summarize(kYear, positional[0], options, summary))
        return CliExit::kFailed;
    std::string out;
    switch (options.eFormat) {
    case EFormat::Table:
        // The column counts hints, so the table says what they are worth.
        out = FormatYearTable(summary) + "\n" + kArbzgNotice + "\n";
        break;
    case EFormat::Json:
        out = FormatYearJson(summary);
        break;
    case EFormat::Csv:
        out = FormatYearCsv(summary);
        break;
    }
    // The bytes as they are: a detour through QString would drop the CSV's
    // byte-order mark. A failed write is reported once, by FinishOutput.
    PrintOutBytes(out);
    return CliExit::kOk;
}

int RunYearPdf(const QStringList& args) {
    SYearOptions options;
    QStringList positional;
    int nExit = 0;
    if (!ParseYearArgs(kYearPdf, args, false, 2, options, positional, nExit))
        return nExit;
    YearSummary summary;
    if (!Summarize(kYearPdf, positional[0], options, summary))
        return CliExit::kFailed;
    std::string strReason;
    if (!WritePdfFile(ComposeYearPage(summary, PrintDateNow()), ToFileName(positional[1]), strReason)) {
        PrintErr(QStringLiteral("horalux-cli year-pdf: %1 kann nicht geschrieben werden: %2\n")
                     .arg(ReadableFileName(positional[1]), QString::fromLocal8Bit(strReason)));
        return CliExit::kFailed;
    }
    return CliExit::kOk;
}

} // namespace
