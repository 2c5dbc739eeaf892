// horalux-cli check: a month or a folder of months against the Working Hours
// Act, as hints in a table or as JSON.

#include "cli/CliCommand.h"
#include "cli/CliFolder.h"
#include "cli/CliSupport.h"

#include "arbzg/ArbzgDay.h"
#include "arbzg/ArbzgFolder.h"
#include "arbzg/ArbzgOutput.h"
#include "arbzg/ArbzgRefused.h"
#include "document/HoraluxDoc.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {

// Declared ahead because kCheck stores its address, while the body needs kCheck in turn:
// ParseCheckArgs and UsageError read the usage text from it. The body parses the options, gathers
// months from a folder or from one file and its neighbours, checks them together, narrows the
// hints and prints them.
int RunCheck(const QStringList& args);

const SCliCommand kCheck = {
    65,
    "check",
    "[--year JJJJ] [--format table|json|csv] [--state KÜRZEL] PFAD",
    "Prüft Monate gegen das Arbeitszeitgesetz: lange Tage, Pausen, Ruhezeiten, Sonntage.",
    "PFAD ist eine Monatsdatei oder ein Ordner. Bei einer Datei werden die übrigen Monate\n"
    "ihres Ordners mitgelesen und die Hinweise ihres Monats ausgegeben; bei einem Ordner\n"
    "alle Hinweise, mit --year nur die eines Jahres. Grenzen sind die des Gesetzes.\n"
    "--state KÜRZEL (BW BY BE BB HB HH HE MV NI NW RP SL SN ST SH TH) zählt die\n"
    "Feiertage des Landes mit; sonst nur die angekreuzten.\n"
    "Monate, die nicht geprüft werden können (beschädigt, doppelt, ohne Datum, mit\n"
    "beschädigten Arbeitszeiten), werden mit ihrem Grund aufgeführt.\n"
    "Der Rückgabewert ist 0 mit und ohne Hinweise, 1 wenn PFAD nicht gelesen werden\n"
    "kann, 2 bei falschem Aufruf.",
    RunCheck,
};

// Runs during static initialisation, before main. kCheck holds only constants, so it is ready by
// then and the registry can copy it.
const CCliCommandRegistrar s_register(kCheck);

enum class EFormat { Table, Json, Csv };

struct SCheckOptions {
    int nYear = 0; // 0: every year
    EFormat eFormat = EFormat::Table;
    std::optional<EState> eState;
};

// Returns the exit status so that a caller can report and leave in one statement.
int UsageError(const QString& strMessage) {
    PrintErr(QStringLiteral("horalux-cli check: %1\n").arg(strMessage) + CommandUsage(kCheck));
    return CliExit::kUsage;
}

// Takes --year, --format and --state (with the value after a blank or "="),
// then leaves the rest to the shared parser.
bool ParseCheckArgs(const QStringList& args, SCheckOptions& options, QStringList& positional, int& nExit) {
    const std::vector<SCliOption> known = {{"--year", true}, {"--format", true}, {"--state", true}};
    const auto take = [&](const QString& name, const QString& value) {
        bool bValid = true;
        if (name == QLatin1String("--year")) {
            options.nYear = value.toInt(&bValid);
            bValid = bValid && options.nYear >= 1 && options.nYear <= 9999;
        } else if (name == QLatin1String("--format")) {
            bValid = value == QLatin1String("table") || value == QLatin1String("json") ||
                     value == QLatin1String("csv");
            options.eFormat = value == QLatin1String("json")  ? EFormat::Json
                              : value == QLatin1String("csv") ? EFormat::Csv
                                                              : EFormat::Table;
        } else {
            options.eState = StateFromCode(ToStdString(value));
            bValid = options.eState.has_value();
        }
        return bValid;
    };
    return ParseCommandOptions(kCheck, args, known, take, 1, positional, nExit);
}

// The table for people: date, rule, the hint after its date, then the count
// and the notice. Padding counts characters, not bytes ("§" is two).
// "  FILE: TEXT" per entry under a heading.
QString FileLines(const QString& heading, const std::vector<SArbzgNotChecked>& files) {
    QString out = heading + QLatin1Char('\n');
    for (const SArbzgNotChecked& file : files)
        out += QStringLiteral("  ") + VisibleText(ToQString(file.m_strFile)) + QStringLiteral(": ") +
               VisibleText(ToQString(file.m_strReason)) + QLatin1Char('\n');
    return out;
}

QString FindingsTable(const std::vector<SArbzgFinding>& findings, int nMonths,
                      const std::vector<SArbzgNotChecked>& notChecked,
                      const std::vector<SArbzgNotChecked>& refusedDays) {
    QString out;
    for (const SArbzgFinding& f : findings) {
        const QString text = ToQString(f.Text());
        const qsizetype nColon = text.indexOf(QLatin1String(": "));
        out += text.left(nColon) + QStringLiteral("  ") +
               QString::fromUtf8(f.strRule).leftJustified(7, QLatin1Char(' ')) + VisibleText(text.mid(nColon + 2)) +
               QLatin1Char('\n');
    }
    QString notes;
    if (!notChecked.empty())
        notes += FileLines(QStringLiteral("Nicht geprüft:"), notChecked);
    if (!refusedDays.empty())
        notes += FileLines(QStringLiteral("Tage mit ungültigen Zeiten (geprüft mit den Stunden des Formulars):"),
                           refusedDays);
    if (!notes.isEmpty())
        out += (findings.empty() ? QString() : QStringLiteral("\n")) + notes + (findings.empty() ? QStringLiteral("\n") : QString());
    const QString strMonths = nMonths == 1 ? QStringLiteral("1 Monat") : QStringLiteral("%1 Monaten").arg(nMonths);
    if (findings.empty())
        out += QStringLiteral("Keine Hinweise in %1.\n").arg(strMonths);
    else
        out += QStringLiteral("\n%1 in %2.\n")
                   .arg(findings.size() == 1 ? QStringLiteral("1 Hinweis")
                                             : QStringLiteral("%1 Hinweise").arg(findings.size()),
                        strMonths);
    return out + QString::fromUtf8(kArbzgNotice) + QLatin1Char('\n');
}

// A file not checked belongs to the year asked for when its month, as the
// overview places it, lies in that year; a file with no month belongs to every year.
bool InYear(const SArbzgFolderScan& scan, const SArbzgNotChecked& file, int nYear) {
    for (const YearMonthInput& input : scan.m_inputs)
        if (input.m_strFile == file.m_strFile)
            return input.m_nYear == 0 || input.m_nYear == nYear;
    return true;
}

// One file's month among the other months of its folder, which are a help,
// not a need: a folder that cannot be listed leaves the month on its own.
// Where the folder counts the file's month (its only file there), the
// folder's own months are checked, so that a first day whose work begins
// before the month before's last day ended is refused as in the folder's
// check, and so is the next month's first day against this month's last.
void CheckOneFile(const QFileInfo& info, const CHoraluxDoc& doc, const YearMonthInput& placed,
                  const SCheckOptions& options, std::vector<SArbzgFinding>& findings,
                  std::vector<SArbzgNotChecked>& notChecked, std::vector<SArbzgNotChecked>& refusedDays) {
    const std::string strFile = ToFileName(info.fileName());
    SArbzgFolderScan scan;
    if (doc.m_bTimesDamaged) {
        // Checked without its times, the month would pass as one without findings.
        ReadMonthFolder(kCheck, info.absolutePath(), scan, info.fileName(), false);
        notChecked.push_back({strFile, kArbzgTimesDamaged});
        return;
    }
    ReadMonthFolder(kCheck, info.absolutePath(), scan, {}, false);
    const auto counted = std::find_if(scan.m_inputs.begin(), scan.m_inputs.end(), [&](const YearMonthInput& input) {
        return input.m_strFile == strFile && input.m_nYear == placed.m_nYear && input.m_nMonth == placed.m_nMonth;
    });
    const bool bCounted =
        counted != scan.m_inputs.end() &&
        std::any_of(scan.m_months.begin(), scan.m_months.end(), [&](const SArbzgMonth& m) {
            return m.nYear == placed.m_nYear && m.nMonth == placed.m_nMonth;
        });
    std::vector<SArbzgMonth> months;
    if (bCounted) {
        months = std::move(scan.m_months);
        for (const SArbzgNotChecked& day : scan.m_refusedDays)
            if (day.m_strFile == strFile)
                refusedDays.push_back(day);
    } else {
        // Another file of the folder holds the month too, so the folder
        // counts neither: this one is checked in the month's place, after
        // the folder's month before.
        SArbzgMonth month = ArbzgMonthFromDocument(doc, placed.m_nYear, placed.m_nMonth);
        const int nBefore = placed.m_nYear * 12 + placed.m_nMonth - 2;
        const auto before = std::find_if(scan.m_months.begin(), scan.m_months.end(), [&](const SArbzgMonth& m) {
            return m.nYear * 12 + m.nMonth - 1 == nBefore;
        });
        const bool bFirstRefused =
            before != scan.m_months.end() &&
            RefuseOverlapWithMonthBefore(*before, month, int64_t(doc.m_nHours[0]) * 60 + doc.m_nMinutes[0]);
        for (const SArbzgRefusedDay& day : RefusedDays(doc, placed.m_nYear, placed.m_nMonth))
            refusedDays.push_back({strFile, day.strMessage});
        if (bFirstRefused)
            refusedDays.push_back({strFile, DayBeforeOverlapError(placed.m_nYear, placed.m_nMonth, 1)});
        months = WithMonth(std::move(scan.m_months), month);
    }
    findings = FindingsWithin(CheckWorkingHoursAct(months, SArbzgLimits{}, options.eState), placed.m_nYear,
                              placed.m_nMonth);
}

int RunCheck(const QStringList& args) {
    SCheckOptions options;
    QStringList positional;
    int nExit = 0;
    if (!ParseCheckArgs(args, options, positional, nExit))
        return nExit;
    const QString path = positional[0];
    const QFileInfo info(path);

    std::vector<SArbzgFinding> findings;
    std::vector<SArbzgNotChecked> notChecked;
    std::vector<SArbzgNotChecked> refusedDays;
    int nMonths = 0;
    if (info.isDir()) {
        SArbzgFolderScan scan;
        if (!ReadMonthFolder(kCheck, path, scan))
            return CliExit::kFailed;
        notChecked = scan.m_notChecked;
        refusedDays = scan.m_refusedDays;
        if (options.nYear != 0) {
            const auto outside = [&](const SArbzgNotChecked& file) { return !InYear(scan, file, options.nYear); };
            std::erase_if(notChecked, outside);
            std::erase_if(refusedDays, outside);
        }
        findings = CheckWorkingHoursAct(scan.m_months, SArbzgLimits{}, options.eState);
        if (options.nYear != 0)
            findings = FindingsWithin(findings, options.nYear);
        for (const SArbzgMonth& m : scan.m_months)
            nMonths += options.nYear == 0 || m.nYear == options.nYear ? 1 : 0;
    } else {
        if (options.nYear != 0)
            return UsageError(QStringLiteral("--year gilt nur für einen Ordner"));
        CHoraluxDoc doc;
        if (!LoadOrReport(path, doc))
            return CliExit::kFailed;
        const YearMonthInput placed = MonthInputFromDocument(doc, ToStdString(info.fileName()));
        if (placed.m_nYear == 0) {
            PrintErr(QStringLiteral("horalux-cli check: %1: %2\n")
                         .arg(ReadableFileName(path), QString::fromUtf8(YearMessages::kNoDate)));
            return CliExit::kFailed;
        }
        CheckOneFile(info, doc, placed, options, findings, notChecked, refusedDays);
        nMonths = notChecked.empty() ? 1 : 0;
    }

    // A failed write is reported once, with its reason, by FinishOutput.
    switch (options.eFormat) {
    case EFormat::Table:
        PrintOut(FindingsTable(findings, nMonths, notChecked, refusedDays));
        break;
    case EFormat::Json:
        PrintOutBytes(FormatArbzgJson(findings, nMonths, notChecked, refusedDays));
        break;
    case EFormat::Csv:
        PrintOutBytes(FormatArbzgCsv(findings, notChecked, refusedDays));
        break;
    }
    return CliExit::kOk;
}

} // namespace
