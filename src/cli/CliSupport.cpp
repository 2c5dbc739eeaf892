#include "cli/CliSupport.h"

#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"

#include <cstdio>

namespace {

void Print(std::FILE* stream, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stream);
}

} // namespace

void PrintOut(const QString& text) {
    Print(stdout, text);
}
void PrintErr(const QString& text) {
    Print(stderr, text);
}

QString CommandUsage(const SCliCommand& command) {
    return QStringLiteral("Usage: horalux-cli %1 %2\n")
        .arg(QLatin1String(command.szName), QLatin1String(command.szArguments));
}

bool ParseCommandArgs(const SCliCommand& command, const QStringList& args, int nPositional,
                      QStringList& positional, int& exitCode) {
    positional.clear();
    bool bOptionsDone = false;
    for (const QString& arg : args) {
        if (!bOptionsDone && arg == QLatin1String("--")) {
            bOptionsDone = true;
        } else if (!bOptionsDone && (arg == QLatin1String("--help") || arg == QLatin1String("-h"))) {
            QString help = CommandUsage(command) + QLatin1Char('\n') + QString::fromUtf8(command.szSummary) +
                           QLatin1Char('\n');
            if (*command.szHelp)
                help += QLatin1Char('\n') + QString::fromUtf8(command.szHelp) + QLatin1Char('\n');
            PrintOut(help);
            exitCode = CliExit::kOk;
            return false;
        } else if (!bOptionsDone && arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            PrintErr(QStringLiteral("horalux-cli %1: unknown option '%2'\n")
                         .arg(QLatin1String(command.szName), arg) +
                     CommandUsage(command));
            exitCode = CliExit::kUsage;
            return false;
        } else {
            positional << arg;
        }
    }
    if (positional.size() != nPositional) {
        PrintErr(CommandUsage(command));
        exitCode = CliExit::kUsage;
        return false;
    }
    return true;
}

bool LoadOrReport(const QString& path, CHoraluxDoc& doc) {
    doc.OnNewDocument();
    const LoadResult result = LoadDocumentFile(ToStdString(path), doc);
    if (!result.ok)
        PrintErr(ToQString(result.message) + QLatin1Char('\n'));
    return result.ok;
}
