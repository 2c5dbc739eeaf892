// horalux-cli to-csv / to-ics: a stored month for spreadsheets and calendars,
// the same files as the program's "Exportieren" commands.

#include "cli/CliCommand.h"
#include "cli/CliSupport.h"

#include "export/ExportFile.h"
#include "export/MonthExports.h"
#include "ical/IcalWriter.h"

#include <QDateTime>

namespace {

// Both run functions are declared ahead because the command tables store their addresses, while
// the bodies pass those same tables to LoadArgs.
int RunToCsv(const QStringList& args);
int RunToIcs(const QStringList& args);

const SCliCommand kToCsv = {
    80,
    "to-csv",
    "DATEI.hlx AUSGABE.csv",
    "Schreibt den Monat als Tabelle für Tabellenkalkulationen (CSV).",
    "Eine Zeile je Tag des Monats, dann \"Summe\", \"Sollzeit\" und \"Plus/Minus\", wie das\n"
    "Formular sie berechnet. UTF-8 mit Byte-Order-Mark, \";\" zwischen den Feldern,\n"
    "Zeilenenden CRLF.\n"
    "Hat der Monat Arbeitszeiten, folgen die Spalten Beginn, Ende, Beginn 2, Ende 2 und Pause.",
    RunToCsv,
};

const SCliCommand kToIcs = {
    90,
    "to-ics",
    "DATEI.hlx AUSGABE.ics",
    "Schreibt die Schichten des Monats als iCalendar-Datei.",
    "Ein ganztägiger Termin je Tag mit Schicht; die Notiz des Tages ist seine Beschreibung.\n"
    "Wird die Datei erneut eingelesen, werden die Termine aktualisiert. DTSTAMP ist die Zeit\n"
    "des Aufrufs oder SOURCE_DATE_EPOCH, wenn das gesetzt ist.\n"
    "Ein Tag mit Arbeitszeiten wird ein Termin je Zeitraum mit Beginn und Ende in deutscher\n"
    "Zeit (Europe/Berlin); gilt die Zeit eines Tages nicht, wird nichts geschrieben.",
    RunToIcs,
};

const CCliCommandRegistrar s_registerCsv(kToCsv);
const CCliCommandRegistrar s_registerIcs(kToIcs);

// The month file named first, read whole, as the exports take it.
bool ReadArgs(const SCliCommand& command, const QStringList& args, QStringList& files, CMonthFileBytes& bytes,
              int& nExit) {
    if (!ParseCommandArgs(command, args, 2, files, nExit))
        return false;
    std::string strMessage;
    if (!ReadDocumentFileBytes(ToFileName(files[0]), bytes, strMessage)) {
        PrintErr(ToQString(strMessage) + QLatin1Char('\n'));
        nExit = CliExit::kFailed;
        return false;
    }
    return true;
}

// The month's exports; false (reported) when it did not load. A loaded month
// may still bring a warning: its times were damaged.
bool Export(const QStringList& files, const CMonthFileBytes& bytes, EMonthExport eKind, const CDateTime& stampUtc,
            SMonthExport& out) {
    out = ExportMonth({ToFileName(files[0]), bytes.Bytes()}, eKind, stampUtc);
    if (!out.load.message.empty())
        PrintErr(ToQString(out.load.message) + QLatin1Char('\n'));
    return out.load.ok;
}

// Turns the result of the write into an exit status. The message is printed as it comes, without
// the command's name in front.
int Write(const QString& path, const std::string& bytes) {
    const SaveResult result = WriteExportFile(ToFileName(path), bytes);
    if (!result.ok) {
        PrintErr(ToQString(result.message) + QLatin1Char('\n'));
        return CliExit::kFailed;
    }
    return CliExit::kOk;
}

// Reproducible files for builds and tests: the stamp of SOURCE_DATE_EPOCH.
// False, with the message, when that lies outside the years a calendar can hold.
bool StampUtc(CDateTime& stamp, QString& strError) {
    QDateTime now = QDateTime::currentDateTimeUtc();
    bool bOk = false;
    const qint64 nEpoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&bOk);
    if (bOk)
        now = QDateTime::fromSecsSinceEpoch(nEpoch, Qt::UTC);
    const QDate date = now.date();
    if (!now.isValid() || date.year() < 1 || date.year() > Ical::kLastWritableYear) {
        strError =
            QStringLiteral("horalux-cli to-ics: SOURCE_DATE_EPOCH=%1 liegt nicht in den Jahren 1 bis 3000.\n")
                .arg(qEnvironmentVariable("SOURCE_DATE_EPOCH"));
        return false;
    }
    const QTime time = now.time();
    stamp = {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
    return true;
}

int RunToCsv(const QStringList& args) {
    QStringList files;
    CMonthFileBytes bytes;
    int nExit = 0;
    SMonthExport out;
    if (!ReadArgs(kToCsv, args, files, bytes, nExit))
        return nExit;
    if (!Export(files, bytes, EMonthExport::Csv, {}, out))
        return CliExit::kFailed;
    return Write(files[1], out.strCsv);
}

int RunToIcs(const QStringList& args) {
    QStringList files;
    CMonthFileBytes bytes;
    int nExit = 0;
    SMonthExport out;
    if (!ReadArgs(kToIcs, args, files, bytes, nExit))
        return nExit;
    // A month that does not load is said before a stamp out of range (whose
    // calendar is not looked at).
    CDateTime stamp;
    QString strStampError;
    const bool bStamp = StampUtc(stamp, strStampError);
    if (!Export(files, bytes, EMonthExport::Ics, stamp, out))
        return CliExit::kFailed;
    if (!bStamp) {
        PrintErr(strStampError);
        return CliExit::kFailed;
    }
    if (!out.ics.bOk) {
        PrintErr(QStringLiteral("horalux-cli to-ics: %1\n").arg(ToQString(out.ics.strError)));
        return CliExit::kFailed;
    }
    return Write(files[1], out.ics.strText);
}

} // namespace
