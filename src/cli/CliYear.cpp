// horalux-cli year / year-pdf: the year overview of a folder of month files,
// as a table, JSON or CSV on standard output, or printed to a one-page A4
// landscape PDF through the program's renderer.

#include "cli/CliCommand.h"
#include "cli/CliFolder.h"
#include "cli/CliSurchargeRules.h"
#include "cli/CliSupport.h"

#include "arbzg/ArbzgFolder.h"
#include "csv/Csv.h"
#include "document/DocumentFile.h"
#include "print/PdfFile.h"
#include "print/PrintDateNow.h"
#include "print/page/YearPage.h"
#include "print/page/YearSurchargePage.h"
#include "year/YearFolder.h"
#include "year/YearOutput.h"
#include "year/YearSurchargeOutput.h"

#include <QDate>

namespace {

int RunYear(const QStringList& args);
int RunYearPdf(const QStringList& args);

const SCliCommand kYear = {
    60,
    "year",
    "[--year JJJJ] [--format table|json|csv] [--state KÜRZEL] [--zuschlaege [--rules DATEI]] ORDNER",
    "Rechnet die Monate eines Jahres in ORDNER zusammen: Saldo, Urlaub, Krank-, Sonntags-,"
    " Feiertags- und Nachtstunden.",
    "Liest jede *.hlx-Datei direkt in ORDNER. Ohne --year das späteste gefundene Jahr.\n"
    "table (Vorgabe) ist für Menschen, json für Programme, csv für Tabellenkalkulationen\n"
    "(UTF-8, \";\"). Beschädigte, doppelte und undatierte Dateien werden gemeldet und nie\n"
    "gezählt; der Rückgabewert bleibt 0. Er ist 1, wenn ORDNER nicht gelesen werden kann.\n"
    "Die Spalte ArbZG zählt je Monat die Hinweise, die \"horalux-cli check ORDNER\" nennt;\n"
    "--state KÜRZEL zählt dabei wie dort die Feiertage des Landes mit.\n"
    "--zuschlaege fügt je Monat die Minuten jeder Zuschlagsregel und, mit einem Stundenlohn,\n"
    "Betrag und steuerfreien Teil an, wie \"horalux-cli zuschlaege ORDNER\" sie rechnet\n"
    "(--rules DATEI wie dort).",
    RunYear,
};

const SCliCommand kYearPdf = {
    70,
    "year-pdf",
    "[--year JJJJ] [--state KÜRZEL] [--zuschlaege [--rules DATEI]] ORDNER AUSGABE.pdf",
    "Druckt die Jahresübersicht von ORDNER in eine PDF-Datei (eine Seite A4 quer).",
    "Die Tabelle der zwölf Monate mit ihren Summen und das Diagramm der Salden, mit dem\n"
    "heutigen Datum. --state KÜRZEL wie bei year. Mit --zuschlaege folgt eine zweite Seite\n"
    "mit den Zuschlägen des Jahres.",
    RunYearPdf,
};

const CCliCommandRegistrar s_registerYear(kYear);
const CCliCommandRegistrar s_registerYearPdf(kYearPdf);

struct SYearOptions {
    int nYear = 0; // 0: the latest found
    ECliFormat eFormat = ECliFormat::Table;
    std::optional<EState> eState; // whose holidays the column ArbZG counts, as check --state
    bool bSurcharges = false;     // --zuschlaege
    QString rules;                // --rules: the surcharge rules instead of the user's
};

// Takes --year, --state, --format, --zuschlaege and --rules, then leaves the
// rest to the shared parser. False with the exit status on wrong usage or
// after --help.
bool ParseYearArgs(const SCliCommand& command, const QStringList& args, bool bFormat, int nPositional,
                   SYearOptions& options, QStringList& positional, int& exitCode) {
    std::vector<SCliOption> known = {
        {"--year", true}, {"--state", true}, {"--rules", true}, {"--zuschlaege", false}};
    if (bFormat)
        known.push_back({"--format", true});
    const auto take = [&](const QString& name, const QString& value) {
        bool bValid = true;
        if (name == QLatin1String("--year")) {
            const int nYear = value.toInt(&bValid);
            bValid = bValid && nYear >= 1 && nYear <= 9999;
            options.nYear = nYear;
        } else if (name == QLatin1String("--state")) {
            options.eState = StateFromCode(ToStdString(value));
            bValid = options.eState.has_value();
        } else if (name == QLatin1String("--rules")) {
            options.rules = value;
            bValid = !value.isEmpty();
        } else if (name == QLatin1String("--zuschlaege")) {
            options.bSurcharges = true;
        } else {
            bValid = ReadCliFormat(value, options.eFormat);
        }
        return bValid;
    };
    if (!ParseCommandOptions(command, args, known, take, nPositional, positional, exitCode))
        return false;
    if (!options.rules.isEmpty() && !options.bSurcharges) {
        PrintErr(QStringLiteral("horalux-cli %1: --rules gilt nur mit --zuschlaege\n").arg(QLatin1String(command.szName)) +
                 CommandUsage(command));
        exitCode = CliExit::kUsage;
        return false;
    }
    return true;
}

// The surcharges of the summed year's months, or false after telling why the
// rules cannot be used or the folder not read.
bool YearSurcharges(const SCliCommand& command, const QString& folder, const SYearOptions& options,
                    const YearSummary& summary, SYearSurcharges& year) {
    SSurchargeSettings settings;
    if (!LoadCliSurchargeRules(command, options.rules, settings))
        return false;
    year = SummarizeYearSurcharges(SurchargesOfCountedMonths(ToFileName(folder), summary, options.eState, settings),
                                   settings.rules);
    return true;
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
    SYearSurcharges surcharges;
    if (options.bSurcharges && !YearSurcharges(kYear, positional[0], options, summary, surcharges))
        return CliExit::kUsage;
    std::string out;
    switch (options.eFormat) {
    case ECliFormat::Table:
        // The column counts hints, so the table says what they are worth.
        out = FormatYearTable(summary) + "\n" + kArbzgNotice + "\n";
        if (options.bSurcharges)
            out += "\n" + FormatYearSurchargeTable(surcharges);
        break;
    case ECliFormat::Json:
        out = FormatYearJson(summary);
        if (options.bSurcharges)
            out = AddYearSurchargeJson(out, surcharges);
        break;
    case ECliFormat::Csv:
        out = FormatYearCsv(summary);
        // A second table after an empty line, as spreadsheets read a sheet of two tables.
        if (options.bSurcharges)
            out += std::string(kCsvLineEnd) + FormatYearSurchargeCsv(surcharges);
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
    std::vector<CPrintPage> pages = {ComposeYearPage(summary, PrintDateNow())};
    if (options.bSurcharges) {
        SYearSurcharges surcharges;
        if (!YearSurcharges(kYearPdf, positional[0], options, summary, surcharges))
            return CliExit::kUsage;
        pages.push_back(ComposeYearSurchargePage(surcharges, PrintDateNow()));
    }
    std::string strReason;
    if (!WritePdfPages(pages, ToFileName(positional[1]), strReason)) {
        PrintErr(QStringLiteral("horalux-cli year-pdf: %1 kann nicht geschrieben werden: %2\n")
                     .arg(ReadableFileName(positional[1]), QString::fromLocal8Bit(strReason)));
        return CliExit::kFailed;
    }
    return CliExit::kOk;
}

} // namespace
