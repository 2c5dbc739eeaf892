#pragma once

#include "cli/CliCommand.h"
#include "platform/FileNames.h"

#include <QString>
#include <QStringList>

#include <string>

class CHoraluxDoc;

// Helpers shared by the commands of horalux-cli. File arguments keep names
// that are not UTF-8 (platform/FileNames.h): open them with ToFileName(),
// name them in messages with ReadableFileName().

inline QString ToQString(const std::string& s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
inline std::string ToStdString(const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    return std::string(utf8.constData(), size_t(utf8.size()));
}

// Standard output is buffered: a failed write shows at the latest in
// FinishOutput. Standard error shows control characters other than line
// breaks as visible escapes, so a file name cannot drive the terminal.
void PrintOut(const QString& text);
// Bytes as they are (a CSV's byte-order mark); a failure is reported as PrintOut's.
void PrintOutBytes(const std::string& bytes);
void PrintErr(const QString& text);

// Where every run of horalux-cli ends (the commands' statuses pass through it):
// flushes and closes standard output and turns a lost write (a full disk,
// /dev/full, a size limit, a closed pipe) into status 1 with a message on
// standard error. A status that already tells a failure stays.
int FinishOutput(int nExit);

// Texts from a file as the terminal is to show them: control characters
// (C0 but the tab, DEL, C1) and the bidirectional overrides become escapes
// like \x1B and \u202E; a backslash stays as it is.
QString VisibleText(const QString& text);

// JSON for a terminal: DEL, C1 and the bidirectional overrides (which JSON
// writers leave as they are) as \u escapes. Outside strings JSON has none of
// them, so the value stays the same.
QString TerminalSafeJson(const QString& json);

// "Usage: horalux-cli show FILE.hlx"
QString CommandUsage(const SCliCommand& command);

// Takes the command's arguments apart: "--help" prints the command's help,
// an unknown option or a wrong number of file arguments prints the usage.
// Returns true when the command should run with `positional`; otherwise
// exitCode holds the status to end with.
bool ParseCommandArgs(const SCliCommand& command, const QStringList& args, int nPositional,
                      QStringList& positional, int& exitCode);

// An option with a value at args[i]: "--name VALUE" or "--name=VALUE". Taken
// moves i past it and gives the value; Missing (reported with the usage) is a
// "--name" at the end; None leaves args[i] to the caller.
enum class EOptionValue { None, Taken, Missing };
EOptionValue TakeOptionValue(const SCliCommand& command, const QStringList& args, qsizetype& i, const char* szName,
                             QString& value);

// Opens a document file; on failure prints the program's message on standard
// error and returns false. A warning of a loaded file (its working times were
// damaged and dropped) is printed as well, and the month is used.
bool LoadOrReport(const QString& path, CHoraluxDoc& doc);
