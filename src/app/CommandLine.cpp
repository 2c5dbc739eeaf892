/*
 * Turns the argument list into one action, with a file name or an error text beside it, and gives
 * the text to print for that action. Parse runs Qt's command line parser over the program's own
 * options and a table of Qt's options, and Output then words the result. Nothing is printed here
 * and the program is not ended; both are left to the caller.
 */
#include "app/CommandLine.h"

#include "platform/ProgramVersion.h"

#include <QCommandLineParser>

namespace {

struct SQtOption {
    // Written without dashes, as the parser expects its option names.
    const char* szName;
    // Decides whether the next argument belongs to the option. In "-style fusion a.hlx" the word
    // "fusion" is taken as the value; without the flag it would count as a second file and be
    // refused.
    bool bTakesValue;
};

// The options QGuiApplication and QApplication take off the command line
// themselves; they are accepted here and left to them.
constexpr SQtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},        {"qwindowtitle", true},  {"session", true},
    {"display", true},         {"geometry", true},           {"style", true},         {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},           {"widgetcount", false},  {"nograb", false},
    {"dograb", false},
};

QString HelpText() {
    return QStringLiteral("Aufruf: horalux [OPTIONEN] [DATEI.hlx]\n"
                          "\n"
                          "Öffnet DATEI.hlx oder beginnt einen neuen Monat.\n"
                          "\n"
                          "Optionen:\n"
                          "  -h, --help     zeigt diese Hilfe an\n"
                          "  -v, --version  zeigt die Versionsnummer an\n"
                          "\n"
                          "Dazu die Optionen, die jedes Qt-Programm kennt (etwa -platform, -style).\n"
                          "Monate ohne Fenster bearbeitet horalux-cli. Mehr in \"man horalux\".\n");
}

// The option as the user typed it ("-x", "--foo", "--foo=1"), found by the name the parser reports.
QString AsTyped(const QStringList& args, const QString& strName) {
    for (const QString& arg : args.mid(1)) {
        if (arg == QLatin1String("--"))
            break;
        // All leading dashes go, then everything from the first "=" on: "--foo=1" becomes "foo=1"
        // and compares as "foo", while the whole "--foo=1" is returned.
        QString name = arg;
        while (name.startsWith(QLatin1Char('-')))
            name.remove(0, 1);
        // The dash is tested on the argument itself, so a file called "foo" is not mistaken for
        // the option.
        if (arg.startsWith(QLatin1Char('-')) && name.section(QLatin1Char('='), 0, 0) == strName)
            return arg;
    }
    return strName;
}

} // namespace

CCommandLine CCommandLine::Parse(const QStringList& args) {
    QCommandLineParser parser;
    // Qt's own options are single-dash words; "-hv" is not a short form here.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const SQtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.szName));
        // A value name is what makes QCommandLineOption expect a value.
        if (qt.bTakesValue)
            option.setValueName(QStringLiteral("value"));
        parser.addOption(option);
    }

    CCommandLine result;
    // Unlike process(), parse() reports a failure to its caller instead of printing it and
    // exiting.
    if (!parser.parse(args)) {
        result.m_action = Action::Error;
        const QStringList unknown = parser.unknownOptionNames();
        // No unknown name means another kind of error, such as a value missing after "-style", and
        // the parser's own text is used.
        result.m_strError =
            unknown.isEmpty()
                ? parser.errorText()
                : QStringLiteral("unbekannte Option \"%1\"").arg(AsTyped(args, unknown.first()));
        return result;
    }
    // Help comes before version and both before the file count, so "--help a.hlx b.hlx" still
    // shows the help.
    if (parser.isSet(help)) {
        result.m_action = Action::Help;
        return result;
    }
    if (parser.isSet(version)) {
        result.m_action = Action::Version;
        return result;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        result.m_action = Action::Error;
        result.m_strError = QStringLiteral("nur eine Datei kann geöffnet werden");
        return result;
    }
    if (!files.isEmpty())
        result.m_strFile = files.first();
    return result;
}

QString CCommandLine::Output() const {
    switch (m_action) {
    case Action::Help:
        return HelpText();
    case Action::Version:
        return ProgramVersionText() + QLatin1Char('\n');
    case Action::Error:
        return QStringLiteral("horalux: %1\nHilfe: horalux --help\n").arg(m_strError);
    case Action::Run:
        // Run has nothing to print and gives an empty string.
        break;
    }
    return QString();
}
