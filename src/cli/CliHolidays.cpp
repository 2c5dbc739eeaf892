// horalux-cli holidays: the statewide public holidays of a year in one German
// state, as the program ticks them.

#include "cli/CliCommand.h"
#include "cli/CliSupport.h"

#include "holidays/Holidays.h"

namespace {

// Declared ahead because kHolidays stores its address, while the body prints usage errors from
// kHolidays.
int RunHolidays(const QStringList& args);

const SCliCommand kHolidays = {
    70,
    "holidays",
    "JAHR --state LAND",
    "Listet die gesetzlichen Feiertage eines Jahres (1995 bis 2100) in einem Bundesland.",
    "Eine Zeile je Feiertag, \"JJJJ-MM-TT<TAB>Name\", nach Datum geordnet. LAND ist eines von\n"
    "BW BY BE BB HB HH HE MV NI NW RP SL SN ST SH TH. Feiertage, die nur einige Gemeinden\n"
    "eines Landes begehen, stehen nicht in der Liste.",
    RunHolidays,
};

const CCliCommandRegistrar s_register(kHolidays);

// Tells RunHolidays which message to print. Ok also covers a missing --state, which shows later as
// an empty code.
enum class EStateOption { Ok, NoValue, Twice };

// Takes "--state CODE" or "--state=CODE" out of the arguments. Given twice,
// it is refused: which of the two was meant cannot be told.
EStateOption TakeStateOption(QStringList& args, QString& strCode) {
    bool bGiven = false;
    // The header has no increment: removing an argument moves the next one into place i, so i
    // advances only past arguments that are kept.
    for (qsizetype i = 0; i < args.size();) {
        if (args[i] == QLatin1String("--"))
            break;
        const bool bInline = args[i].startsWith(QLatin1String("--state="));
        if (!bInline && args[i] != QLatin1String("--state")) {
            ++i;
            continue;
        }
        if (bGiven)
            return EStateOption::Twice;
        bGiven = true;
        if (bInline) {
            // 8 is the length of "--state=", so "--state=BY" leaves "BY".
            strCode = args[i].mid(8);
            args.removeAt(i);
        } else {
            if (i + 1 >= args.size())
                return EStateOption::NoValue;
            strCode = args[i + 1];
            // Option and value go together: "2025 --state BY" becomes "2025", and i then stands at
            // the end of the list.
            args.remove(i, 2);
        }
    }
    return EStateOption::Ok;
}

int UsageError(const QString& strMessage) {
    PrintErr(QStringLiteral("horalux-cli holidays: %1\n").arg(strMessage) + CommandUsage(kHolidays));
    return CliExit::kUsage;
}

int RunHolidays(const QStringList& argsIn) {
    // A working copy, since TakeStateOption removes what it has read. The shared parser below then
    // finds the year alone and does not take the state's code for a second positional argument.
    QStringList args = argsIn;
    QString strCode;
    switch (TakeStateOption(args, strCode)) {
    case EStateOption::NoValue:
        return UsageError(QStringLiteral("--state braucht ein Länderkürzel"));
    case EStateOption::Twice:
        return UsageError(QStringLiteral("--state ist doppelt angegeben"));
    case EStateOption::Ok:
        break;
    }
    QStringList positional;
    int nExit = 0;
    if (!ParseCommandArgs(kHolidays, args, 1, positional, nExit))
        return nExit;
    // Catches both a missing option and "--state=" with nothing behind it.
    if (strCode.isEmpty())
        return UsageError(QStringLiteral("--state LAND fehlt"));
    const std::optional<EState> state = StateFromCode(ToStdString(strCode));
    if (!state)
        return UsageError(QStringLiteral("unbekanntes Länderkürzel '%1'").arg(strCode));
    bool bOk = false;
    // toInt takes the whole text or nothing: "2025x" clears bOk and is refused like a year outside
    // the range.
    const int nYear = positional.first().toInt(&bOk);
    if (!bOk || nYear < kFirstHolidayYear || nYear > kLastHolidayYear)
        return UsageError(QStringLiteral("JAHR muss ein Jahr von %1 bis %2 sein, nicht '%3'")
                              .arg(kFirstHolidayYear)
                              .arg(kLastHolidayYear)
                              .arg(positional.first()));

    QString out;
    for (const SHoliday& h : PublicHolidays(nYear, *state)) {
        // Month and day are filled with zeros to two digits, so 6 January 2025 becomes
        // "2025-01-06" and the lines also sort as plain text.
        out += QStringLiteral("%1-%2-%3\t")
                   .arg(h.date.nYear, 4, 10, QLatin1Char('0'))
                   .arg(h.date.nMonth, 2, 10, QLatin1Char('0'))
                   .arg(h.date.nDay, 2, 10, QLatin1Char('0'));
        // The name is passed with its length, so it needs no terminating null.
        out += QString::fromUtf8(h.strName.data(), qsizetype(h.strName.size())) + QLatin1Char('\n');
    }
    PrintOut(out);
    return CliExit::kOk;
}

} // namespace
