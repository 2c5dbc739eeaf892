/*
 * Moves text between the commands and the terminal: output, arguments and the messages of a
 * document load. Everything printed ends in PrintBytes, which notes the first failure on standard
 * output in g_nOutErrno; FinishOutput reads that note and closes the stream, so it has to run
 * after the last PrintOut or PrintOutBytes. PrintErr escapes its text itself, while PrintOut
 * leaves that to its callers, who have VisibleText and TerminalSafeJson for it. TakeOptionValue
 * picks one option out of the arguments before ParseCommandArgs refuses the unknown ones.
 */
#include "cli/CliSupport.h"

#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The first failed write to standard output; stdio forgets the reason.
int g_nOutErrno = 0;

// The last two ranges print nothing themselves but reorder the text around them, so a name holding
// one could look like another.
bool IsControl(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

QString Escaped(const QString& text, bool bKeepLineBreaks) {
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (!IsControl(c) || (bKeepLineBreaks && c == u'\n'))
            out += ch;
        else
            out += (c <= 0xFF ? QStringLiteral("\\x") : QStringLiteral("\\u")) +
                   QString::number(uint(c), 16).toUpper().rightJustified(c <= 0xFF ? 2 : 4, QLatin1Char('0'));
    }
    return out;
}

void PrintBytes(std::FILE* stream, const char* pData, size_t nSize) {
    // A failure on standard error is not noted, since FinishOutput would have to report it there.
    if (std::fwrite(pData, 1, nSize, stream) != nSize && stream == stdout && g_nOutErrno == 0)
        g_nOutErrno = errno != 0 ? errno : EIO;
}

void Print(std::FILE* stream, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    PrintBytes(stream, utf8.constData(), size_t(utf8.size()));
}

} // namespace

void PrintOut(const QString& text) {
    Print(stdout, text);
}
void PrintOutBytes(const std::string& bytes) {
    PrintBytes(stdout, bytes.data(), bytes.size());
}
void PrintErr(const QString& text) {
    Print(stderr, Escaped(text, true));
}

QString TerminalSafeJson(const QString& json) {
    QString out;
    out.reserve(json.size());
    for (const QChar ch : json) {
        const char16_t c = ch.unicode();
        // C0 controls are not tested: JSON requires them escaped inside strings, and the line
        // breaks between values must stay.
        if ((c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069))
            out += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
        else
            out += ch;
    }
    return out;
}

QString VisibleText(const QString& text) {
    return Escaped(text, false);
}

int FinishOutput(int nExit) {
    // Cleared so that a reason left by an earlier call is not taken for this one.
    errno = 0;
    if (std::fflush(stdout) != 0 && g_nOutErrno == 0)
        g_nOutErrno = errno != 0 ? errno : EIO;
    if (std::ferror(stdout) && g_nOutErrno == 0)
        g_nOutErrno = EIO;
    // Closing reports what a network file system only finds out then.
    errno = 0;
    // EBADF means the descriptor was closed already; had there been output waiting, the flush
    // above would have noted the failure.
    if (std::fclose(stdout) != 0 && g_nOutErrno == 0 && errno != EBADF)
        g_nOutErrno = errno != 0 ? errno : EIO;
    if (g_nOutErrno == 0)
        return nExit;
    PrintErr(QStringLiteral("horalux-cli: die Standardausgabe kann nicht geschrieben werden: %1\n")
                 .arg(QString::fromLocal8Bit(std::strerror(g_nOutErrno))));
    return nExit != CliExit::kOk ? nExit : CliExit::kFailed;
}

QString CommandUsage(const SCliCommand& command) {
    return QStringLiteral("Aufruf: horalux-cli %1 %2\n")
        .arg(QLatin1String(command.szName), QString::fromUtf8(command.szArguments));
}

bool ParseCommandArgs(const SCliCommand& command, const QStringList& args, int nPositional,
                      QStringList& positional, int& exitCode) {
    positional.clear();
    bool bOptionsDone = false;
    for (const QString& arg : args) {
        // After the first "--" each argument counts as a file, even "-x" or another "--". A lone
        // "-" is a file in any place.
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
            PrintErr(QStringLiteral("horalux-cli %1: unbekannte Option '%2'\n")
                         .arg(QLatin1String(command.szName), ReadableFileName(arg)) +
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

EOptionValue TakeOptionValue(const SCliCommand& command, const QStringList& args, qsizetype& i, const char* szName,
                             QString& value) {
    const QString name = QLatin1String(szName);
    // "--format=csv" gives "csv" from position 9; "--format=" gives an empty value for the caller
    // to judge; "--formats" matches neither test and is None.
    if (args[i].startsWith(name + QLatin1Char('='))) {
        value = args[i].mid(name.size() + 1);
        return EOptionValue::Taken;
    }
    if (args[i] != name)
        return EOptionValue::None;
    if (i + 1 >= args.size()) {
        PrintErr(QStringLiteral("horalux-cli %1: %2 braucht einen Wert\n").arg(QLatin1String(command.szName), name) +
                 CommandUsage(command));
        return EOptionValue::Missing;
    }
    // Leaves i on the value, so the caller's loop steps past it. The value may itself begin with
    // "-".
    value = args[++i];
    return EOptionValue::Taken;
}

bool LoadOrReport(const QString& path, CHoraluxDoc& doc) {
    // Earlier contents of doc are given up even when the load then fails.
    doc.OnNewDocument();
    const LoadResult result = LoadDocumentFile(ToFileName(path), doc);
    // A loaded month may still bring a warning: its times were damaged.
    if (!result.message.empty())
        PrintErr(ToQString(result.message) + QLatin1Char('\n'));
    return result.ok;
}
