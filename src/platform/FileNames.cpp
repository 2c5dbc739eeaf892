/*
 * Converts file names between Qt strings and bytes by way of UTF-16, leaving the mapping to
 * FileName so that arguments and readable names follow the same rules.
 */
#include "platform/FileNames.h"

#include "document/FileName.h"

QString FromFileName(const std::string& bytes) {
    return QString::fromStdU16String(FileName::ToUtf16(bytes));
}

std::string ToFileName(const QString& path) {
    return FileName::FromUtf16(path.toStdU16String());
}

QString ReadableFileName(const QString& path) {
    return QString::fromStdString(FileName::Readable(ToFileName(path)));
}

QStringList ArgumentsOf(int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << FromFileName(argv[i]);
    return args;
}
