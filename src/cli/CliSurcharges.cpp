// horalux-cli zuschlaege / zuschlaege-pdf: what the night, Sunday and holiday
// hours of a month are worth under the rules the user keeps, with the part
// free of tax and of social insurance; as a table, JSON or CSV, and as the
// one-page Zuschlagsübersicht.

#include "cli/CliCommand.h"
#include "cli/CliSurchargeRules.h"
#include "cli/CliSupport.h"

#include "arbzg/ArbzgFolder.h"
#include "document/HoraluxDoc.h"
#include "export/DocumentMonth.h"
#include "print/PdfFile.h"
#include "print/PrintDateNow.h"
#include "surcharge/SurchargeOutput.h"
#include "print/page/SurchargePage.h"
#include "year/YearSurcharges.h"

#include <QDate>
#include <QFileInfo>

namespace {

// Declared ahead because each command table below points to its function, while the function
// bodies name the tables in their messages.
int RunSurcharges(const QStringList& args);
int RunSurchargesPdf(const QStringList& args);

// The options here are text for the usage and the help; ParseOptions decides what is accepted, so
// a new option belongs in both places.
const SCliCommand kSurcharges = {
    120,
    "zuschlaege",
    "[--state KÜRZEL] [--rules DATEI] [--format table|json|csv] [--year JJJJ] DATEI.hlx|ORDNER",
    "Nacht-, Sonntags- und Feiertagszuschläge eines Monats oder der Monate eines Ordners.",
    "Jede gearbeitete Minute zählt nach der Uhr; die Pause wird anteilig abgezogen. Ohne\n"
    "--rules gelten die Regeln aus $XDG_CONFIG_HOME/horalux/zuschlaege.json (sonst\n"
    "~/.config/horalux/zuschlaege.json), ohne diese Datei die\n"
    "steuerfreien Höchstsätze nach § 3b EStG. Mit einem Stundenlohn in der Datei auch\n"
    "Beträge, steuerfreier, SV-freier und steuerpflichtiger Teil. --state KÜRZEL zählt die\n"
    "Feiertage des Landes mit, sonst nur die markierten. Für einen ORDNER wählt --year das\n"
    "Jahr (sonst das späteste gefundene). Tage, deren Zeiten nicht gelten, zählen nicht und\n"
    "werden genannt, auch auf der Standardfehlerausgabe; der Status ist dann 2.",
    RunSurcharges,
};

// Without --format and --year, which ParseOptions adds for the report alone.
const SCliCommand kSurchargesPdf = {
    130,
    "zuschlaege-pdf",
    "[--state KÜRZEL] [--rules DATEI] DATEI.hlx AUSGABE.pdf",
    "Die Zuschlagsübersicht des Monats als einseitige A4-PDF-Datei drucken.",
    "Die Seite des Befehls \"Zuschläge...\", mit dem heutigen Datum; --state und --rules\n"
    "wie bei zuschlaege.",
    RunSurchargesPdf,
};

// Built during static initialisation, before main runs. Within one file that goes from top to
// bottom, so the table has to stand above its registrar.
const CCliCommandRegistrar s_registerSurcharges(kSurcharges);
const CCliCommandRegistrar s_registerSurchargesPdf(kSurchargesPdf);

// The defaults stand for options not given. ParseOptions takes years from 1 to 9999, so nYear 0
// can only mean that --year is missing.
struct SOptions {
    ECliFormat eFormat = ECliFormat::Table;
    int nYear = 0;
    std::optional<EState> state;
    QString rules; // empty: the user's file
};

// For misuse that shows only after the arguments are parsed. The result is false in every case;
// the status goes to nExit.
bool UsageError(const SCliCommand& command, const QString& strWhy, int& nExit) {
    PrintErr(QStringLiteral("horalux-cli %1: %2\n").arg(QLatin1String(command.szName), strWhy) +
             CommandUsage(command));
    nExit = CliExit::kUsage;
    return false;
}

// Hands ParseCommandOptions the known options and a callback that stores a value and returns
// whether it is valid. bReport adds the two options of the printed report. On false the command
// ends with nExit.
bool ParseOptions(const SCliCommand& command, const QStringList& args, bool bReport, int nPositional,
                  SOptions& options, QStringList& positional, int& nExit) {
    std::vector<SCliOption> known = {{"--state", true}, {"--rules", true}};
    if (bReport)
        known.insert(known.end(), {{"--format", true}, {"--year", true}});
    const auto take = [&](const QString& name, const QString& value) {
        bool bValid = true;
        if (name == QLatin1String("--state")) {
            // An unknown code leaves the optional empty. It has to be refused, because an empty
            // state means "marked holidays only" and the totals would differ without a word.
            options.state = StateFromCode(ToStdString(value));
            bValid = options.state.has_value();
        } else if (name == QLatin1String("--rules")) {
            options.rules = value;
            // LoadCliSurchargeRules reads an empty name as "no --rules" and would take the user's
            // own file instead.
            bValid = !value.isEmpty();
        } else if (name == QLatin1String("--year")) {
            options.nYear = value.toInt(&bValid);
            // toInt clears bValid for text such as "20x5"; "0" and "10000" are numbers but fail
            // the range.
            bValid = bValid && options.nYear >= 1 && options.nYear <= 9999;
        } else {
            // The remaining name is --format. A further option needs its own branch above, or its
            // value would be read as a format.
            bValid = ReadCliFormat(value, options.eFormat);
        }
        return bValid;
    };
    return ParseCommandOptions(command, args, known, take, nPositional, positional, nExit);
}

// The month of one file, or false after telling why there is none.
bool LoadMonth(const SCliCommand& command, const QString& path, const SOptions& options,
               const SSurchargeSettings& settings, SMonthSurcharges& month) {
    CHoraluxDoc doc;
    if (!LoadOrReport(path, doc))
        return false;
    // The load has said that the times are damaged; their hours alone would be no record.
    if (doc.m_bTimesDamaged) {
        PrintErr(QStringLiteral("horalux-cli %1: %2: %3\n")
                     .arg(QLatin1String(command.szName), ReadableFileName(path),
                          QString::fromUtf8(kArbzgTimesDamaged)));
        return false;
    }
    const MonthPlace place = DocumentMonth(doc);
    // Year 0 marks a document without a usable month, so there are no dates to count surcharges
    // for.
    if (place.m_nYear == 0) {
        PrintErr(QStringLiteral("horalux-cli %1: %2\n")
                     .arg(QLatin1String(command.szName), ToQString(kNoMonthMessage)));
        return false;
    }
    month = DocumentSurcharges(doc, place.m_nYear, place.m_nMonth, options.state, settings);
    // DocumentSurcharges is not given the path, so the name is added here; ReportRefused puts it
    // before each message.
    month.strFile = ToStdString(QFileInfo(path).fileName());
    return true;
}

// Each message carries its file's name, so that the months of a folder can be told apart. Months
// without errors print nothing.
void ReportRefused(const SCliCommand& command, const std::vector<SMonthSurcharges>& months) {
    for (const SMonthSurcharges& m : months)
        for (const std::string& strError : m.errors)
            PrintErr(QStringLiteral("horalux-cli %1: %2: %3\n")
                         .arg(QLatin1String(command.szName), ToQString(m.strFile), ToQString(strError)));
}

// A folder and a single file both end up in the list of months, which the output and the status
// are then made from. Files that a folder scan leaves out are named on standard error but do not
// change the status; refused days within a counted month do.
int RunSurcharges(const QStringList& args) {
    SOptions options;
    QStringList positional;
    int nExit = 0;
    if (!ParseOptions(kSurcharges, args, true, 1, options, positional, nExit))
        return nExit;
    // Read before any month, so unusable rules end the command with nothing on standard output.
    SSurchargeSettings settings;
    if (!LoadCliSurchargeRules(kSurcharges, options.rules, settings))
        return CliExit::kUsage;
    std::vector<SMonthSurcharges> months;
    if (QFileInfo(positional[0]).isDir()) {
        const SFolderSurcharges folder = ScanFolderSurcharges(ToFileName(positional[0]), options.nYear,
                                                              QDate::currentDate().year(), options.state, settings);
        if (!folder.m_bOk) {
            PrintErr(QStringLiteral("horalux-cli zuschlaege: %1\n").arg(ToQString(folder.m_strMessage)));
            return CliExit::kFailed;
        }
        // What the overview does not count is said, never summed.
        for (const YearMonth& m : folder.m_summary.m_months)
            if (m.m_eStatus == EMonthStatus::Error || m.m_eStatus == EMonthStatus::Duplicate)
                for (const std::string& strFile : m.m_strFiles)
                    PrintErr(QStringLiteral("horalux-cli zuschlaege: %1: %2\n")
                                 .arg(VisibleText(ToQString(strFile)), ToQString(m.m_strMessage)));
        for (const std::string& strFile : folder.m_timesDamaged)
            PrintErr(QStringLiteral("horalux-cli zuschlaege: %1: %2\n")
                         .arg(VisibleText(ToQString(strFile)), QString::fromUtf8(kArbzgTimesDamaged)));
        months = folder.m_months;
    } else {
        if (options.nYear != 0) {
            // Refused rather than ignored, since a single file brings its own year.
            UsageError(kSurcharges, QStringLiteral("--year gilt nur für einen Ordner"), nExit);
            return nExit;
        }
        SMonthSurcharges month;
        if (!LoadMonth(kSurcharges, positional[0], options, settings, month))
            return CliExit::kFailed;
        months.push_back(std::move(month));
    }
    switch (options.eFormat) {
    case ECliFormat::Table: {
        // Split before escaping: VisibleText turns a line break into \x0A too, which would run the
        // whole table into one line.
        QStringList lines = ToQString(FormatSurchargesTable(months)).split(QLatin1Char('\n'));
        for (QString& line : lines)
            line = VisibleText(line);
        PrintOut(lines.join(QLatin1Char('\n')));
        break;
    }
    case ECliFormat::Json:
        // VisibleText would not do here: its \x escapes are not JSON, and it would replace the
        // line breaks between the values.
        PrintOut(TerminalSafeJson(ToQString(FormatSurchargesJson(settings.rules, months))));
        break;
    case ECliFormat::Csv:
        // Goes out as bytes because QString::fromUtf8 drops a leading byte-order mark.
        PrintOutBytes(FormatSurchargesCsv(settings.rules, months));
        break;
    }
    // Comes after the result, so the valid days are printed even when others are refused. On
    // standard error the messages stay out of a redirected JSON or CSV.
    ReportRefused(kSurcharges, months);
    const bool bRefused = std::any_of(months.begin(), months.end(),
                                      [](const SMonthSurcharges& m) { return !m.errors.empty(); });
    return bRefused ? CliExit::kUsage : CliExit::kOk;
}

int RunSurchargesPdf(const QStringList& args) {
    SOptions options;
    QStringList positional;
    int nExit = 0;
    if (!ParseOptions(kSurchargesPdf, args, false, 2, options, positional, nExit))
        return nExit;
    SSurchargeSettings settings;
    if (!LoadCliSurchargeRules(kSurchargesPdf, options.rules, settings))
        return CliExit::kUsage;
    SMonthSurcharges month;
    if (!LoadMonth(kSurchargesPdf, positional[0], options, settings, month))
        return CliExit::kFailed;
    std::string strReason;
    // strReason is read in the local 8-bit encoding, unlike the document and rules messages, which
    // go through ToQString as UTF-8.
    if (!WritePdfFile(ComposeSurchargePage(month, PrintDateNow()), ToFileName(positional[1]), strReason)) {
        PrintErr(QStringLiteral("horalux-cli zuschlaege-pdf: %1 kann nicht geschrieben werden: %2\n")
                     .arg(ReadableFileName(positional[1]), QString::fromLocal8Bit(strReason)));
        return CliExit::kFailed;
    }
    // The page lists the refused days with their messages; the terminal hears of them too.
    ReportRefused(kSurchargesPdf, {month});
    // The page has been written, so refused days leave the status at kOk here, while RunSurcharges
    // ends with kUsage.
    return CliExit::kOk;
}

} // namespace
