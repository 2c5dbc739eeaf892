// horalux-cli: a month's hours outside the program, for people and scripts.
// Needs no display. Each sub-command lives in its own Cli*.cpp file.

#include "platform/ProgramVersion.h"
#include "cli/CliApplication.h"
#include "cli/CliCommand.h"
#include "cli/CliSupport.h"

#include <QCoreApplication>

#include <csignal>

namespace {

QString GeneralHelp() {
    QString help = QStringLiteral("Aufruf: horalux-cli BEFEHL [ARGUMENTE]\n"
                                  "        horalux-cli --help | --version\n\n"
                                  "Liest und schreibt Stundenzettel von Horalux (.hlx-Dateien).\n\n"
                                  "Befehle:\n");
    for (const SCliCommand& c : CliCommands()) {
        const QString call =
            QStringLiteral("%1 %2").arg(QLatin1String(c.szName), QString::fromUtf8(c.szArguments));
        help += QStringLiteral("  %1  %2\n").arg(call, -30).arg(QString::fromUtf8(c.szSummary));
    }
    help += QStringLiteral(
        "\n\"horalux-cli BEFEHL --help\" beschreibt einen Befehl.\n"
        "Rückgabewert: 0 Erfolg, 1 eine Datei konnte nicht gelesen oder geschrieben werden,\n"
        "2 falscher Aufruf oder falsche Eingabe.\n");
    return help;
}

int Run(const QStringList& args) {
    if (args.isEmpty()) {
        PrintErr(GeneralHelp());
        return CliExit::kUsage;
    }
    const QString& first = args.first();
    if (first == QLatin1String("--help") || first == QLatin1String("-h") || first == QLatin1String("help")) {
        PrintOut(GeneralHelp());
        return CliExit::kOk;
    }
    if (first == QLatin1String("--version") || first == QLatin1String("-V")) {
        PrintOut(ProgramVersionText() + QLatin1Char('\n'));
        return CliExit::kOk;
    }
    for (const SCliCommand& c : CliCommands()) {
        if (first == QLatin1String(c.szName))
            return c.run(args.mid(1));
    }
    PrintErr(QStringLiteral("horalux-cli: unbekannter Befehl '%1'\n\"horalux-cli --help\" zeigt die Befehle.\n")
                 .arg(ReadableFileName(first)));
    return CliExit::kUsage;
}

} // namespace

int main(int argc, char** argv) {
    // Past a file size limit a write then fails with EFBIG and is reported,
    // instead of the signal ending the tool with a temporary file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::unique_ptr<QCoreApplication> pApp = CreateCliApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("horalux-cli"));
    QCoreApplication::setApplicationVersion(ProgramVersion());

    // Every command ends here, so none can lose its output unnoticed.
    return FinishOutput(Run(ArgumentsOf(argc, argv).mid(1)));
}
