// horalux-cli times / times-pdf: the month's working-time record as a table,
// JSON or CSV, and its Arbeitszeitnachweis as a one-page A4 PDF file through
// the program's renderer.

#include "cli/CliCommand.h"
#include "cli/CliSupport.h"

#include "document/HoraluxDoc.h"
#include "export/DocumentMonth.h"
#include "export/DocumentTimes.h"
#include "print/DocumentPrint.h"
#include "print/PdfFile.h"
#include "print/PrintDateNow.h"

namespace {

// Needed before the tables, which hold the functions' addresses; the functions in turn use the
// tables for their messages.
int RunTimes(const QStringList& args);
int RunTimesPdf(const QStringList& args);

const SCliCommand kTimes = {
    100,
    "times",
    "[--format table|json|csv] DATEI.hlx",
    "Die Arbeitszeiten des Monats ausgeben: Beginn, Ende, Pause und Arbeitszeit je Tag.",
    "table (Vorgabe) ist für Menschen, json für Programme, csv für Tabellenkalkulationen\n"
    "(UTF-8, \";\"). Aufgeführt wird jeder Tag mit Arbeitszeiten; die Pause ist die\n"
    "eingetragene oder, wenn keine eingetragen ist, die vorgeschlagene. Tage, deren Zeiten\n"
    "nicht gelten (etwa 02:30 am Tag der Umstellung auf Sommerzeit), werden mit ihrer\n"
    "Meldung genannt, auch auf der Standardfehlerausgabe; der Status ist dann 2.",
    RunTimes,
};

const SCliCommand kTimesPdf = {
    110,
    "times-pdf",
    "DATEI.hlx AUSGABE.pdf",
    "Den Arbeitszeitnachweis des Monats als einseitige A4-PDF-Datei drucken.",
    "Die Seite des Befehls \"Arbeitszeitnachweis drucken...\", mit dem heutigen Datum.\n"
    "Ein Monat mit Tagen, deren Zeiten nicht gelten, wird nicht gedruckt (Status 2).",
    RunTimesPdf,
};

const CCliCommandRegistrar s_registerTimes(kTimes);
const CCliCommandRegistrar s_registerTimesPdf(kTimesPdf);

enum class EFormat { Table, Json, Csv };

// Takes --format (value as the next argument or after "=") and leaves the
// rest to the shared parser.
bool ParseTimesArgs(const QStringList& args, EFormat& eFormat, QStringList& positional, int& nExit) {
    // Gathers all but --format for ParseCommandArgs, which handles --help, unknown options and the
    // number of files. With "--format csv a.hlx" TakeOptionValue moves i from 0 to 1, the loop
    // goes on at 2, and "a.hlx" alone is left here.
    QStringList rest;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--")) {
            // The "--" goes along, so that ParseCommandArgs stops looking for options at the same
            // place. Without it a file named "-x.hlx" after it would be refused as an unknown
            // option.
            rest << args.mid(i);
            break;
        }
        QString value;
        const EOptionValue eTaken = TakeOptionValue(kTimes, args, i, "--format", value);
        if (eTaken == EOptionValue::None) {
            rest << arg;
            continue;
        }
        if (eTaken == EOptionValue::Missing) {
            nExit = CliExit::kUsage;
            return false;
        }
        // Names must match exactly, so "CSV" is refused. When --format is given twice the later
        // one holds. A wrong format ends the run even if --help follows, because --help is seen
        // only by ParseCommandArgs afterwards.
        if (value == QLatin1String("table")) {
            eFormat = EFormat::Table;
        } else if (value == QLatin1String("json")) {
            eFormat = EFormat::Json;
        } else if (value == QLatin1String("csv")) {
            eFormat = EFormat::Csv;
        } else {
            // VisibleText also escapes line breaks, which PrintErr alone would let through from
            // the typed value.
            PrintErr(QStringLiteral("horalux-cli times: unbekanntes Format '%1' (table, json oder csv)\n")
                         .arg(VisibleText(value)));
            nExit = CliExit::kUsage;
            return false;
        }
    }
    return ParseCommandArgs(kTimes, rest, 1, positional, nExit);
}

// Escapes row by row, because VisibleText would turn the line breaks of the table into \x0A. An
// empty last piece keeps a final line break in place.
QString VisibleLines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = VisibleText(line);
    return lines.join(QLatin1Char('\n'));
}

// The month's record, or false after telling why there is none.
bool LoadRecord(const SCliCommand& command, const QString& path, SMonthRecord& record) {
    CHoraluxDoc doc;
    if (!LoadOrReport(path, doc))
        return false;
    record = DocumentTimeRecord(doc);
    // Year 0 is the sign of a document without a usable month; the record is then not to be used.
    if (record.nYear == 0) {
        PrintErr(QStringLiteral("horalux-cli %1: %2\n")
                     .arg(QLatin1String(command.szName), ToQString(kNoMonthMessage)));
        return false;
    }
    return true;
}

// Prints nothing for a record without errors, so RunTimes can call it without asking first.
void ReportRefusedDays(const SCliCommand& command, const SMonthRecord& record) {
    for (const std::string& strError : record.errors)
        PrintErr(
            QStringLiteral("horalux-cli %1: %2\n").arg(QLatin1String(command.szName), ToQString(strError)));
}

// Refused days do not hold back the output: the record is printed first, then the messages. A file
// that cannot be used gives kFailed and refused days give kUsage, so a script can tell the two
// apart.
int RunTimes(const QStringList& args) {
    EFormat eFormat = EFormat::Table;
    QStringList files;
    int nExit = 0;
    if (!ParseTimesArgs(args, eFormat, files, nExit))
        return nExit;
    SMonthRecord record;
    if (!LoadRecord(kTimes, files.first(), record))
        return CliExit::kFailed;
    switch (eFormat) {
    case EFormat::Table:
        // The terminal shows texts from the file, never obeys them.
        PrintOut(VisibleLines(ToQString(FormatTimesTable(record))));
        break;
    case EFormat::Json:
        PrintOut(TerminalSafeJson(ToQString(FormatTimesJson(record))));
        break;
    case EFormat::Csv:
        PrintOut(ToQString(FormatTimesCsv(record)));
        break;
    }
    ReportRefusedDays(kTimes, record);
    return record.Ok() ? CliExit::kOk : CliExit::kUsage;
}

int RunTimesPdf(const QStringList& args) {
    QStringList files;
    int nExit = 0;
    if (!ParseCommandArgs(kTimesPdf, args, 2, files, nExit))
        return nExit;
    // Loads the document itself instead of calling LoadRecord, because
    // ComposeTimeRecordFromDocument needs the document, and LoadRecord hands back the record
    // alone.
    CHoraluxDoc doc;
    if (!LoadOrReport(files[0], doc))
        return CliExit::kFailed;
    const SMonthRecord record = DocumentTimeRecord(doc);
    if (record.nYear == 0) {
        PrintErr(QStringLiteral("horalux-cli times-pdf: %1\n").arg(ToQString(kNoMonthMessage)));
        return CliExit::kFailed;
    }
    // Stands before WritePdfFile, so a month with refused days leaves a file already at the output
    // path as it was. RunTimes, by contrast, prints such a month.
    if (!record.Ok()) {
        ReportRefusedDays(kTimesPdf, record);
        return CliExit::kUsage;
    }
    std::string strReason;
    if (!WritePdfFile(ComposeTimeRecordFromDocument(doc, PrintDateNow()), ToFileName(files[1]), strReason)) {
        PrintErr(QStringLiteral("horalux-cli times-pdf: %1 kann nicht geschrieben werden: %2\n")
                     .arg(ReadableFileName(files[1]), QString::fromLocal8Bit(strReason)));
        return CliExit::kFailed;
    }
    return CliExit::kOk;
}

} // namespace
