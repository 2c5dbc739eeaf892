#pragma once

#include "cli/CliCommand.h"

#include <QString>
#include <QStringList>

#include <string>

class CHoraluxDoc;

// Helpers shared by the commands of horalux-cli.

inline QString ToQString(const std::string& s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
inline std::string ToStdString(const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    return std::string(utf8.constData(), size_t(utf8.size()));
}

void PrintOut(const QString& text);
void PrintErr(const QString& text);

// "Usage: horalux-cli show FILE.hlx"
QString CommandUsage(const SCliCommand& command);

// Takes the command's arguments apart: "--help" prints the command's help,
// an unknown option or a wrong number of file arguments prints the usage.
// Returns true when the command should run with `positional`; otherwise
// exitCode holds the status to end with.
bool ParseCommandArgs(const SCliCommand& command, const QStringList& args, int nPositional,
                      QStringList& positional, int& exitCode);

// Opens a document file; on failure prints the program's message on standard
// error and returns false.
bool LoadOrReport(const QString& path, CHoraluxDoc& doc);
