#pragma once

#include <QString>
#include <QStringList>

#include <string>

// File names between Qt and the file functions of the core. Qt decodes a name
// that is not UTF-8 (from an old Latin-1 folder) into U+FFFD and so loses the
// file; these keep every byte (see document/FileName.h).
QString FromFileName(const std::string& bytes);
std::string ToFileName(const QString& path);

// The name for the user to read: "M\xe4rz.hlx" reads "März.hlx".
QString ReadableFileName(const QString& path);

// The command line, with file names kept as FromFileName keeps them.
QStringList ArgumentsOf(int argc, char** argv);
