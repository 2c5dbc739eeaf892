/*
 * Resolves data paths to existing files, looking first from the working directory and then below
 * one data folder. Backslashes become slashes before any lookup, and a test override, while it is
 * not empty, replaces the compiled-in folder.
 */
#include "platform/DataFolder.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString g_strDataFolderOverride;
} // namespace

QString DataFolder() {
    if (!g_strDataFolderOverride.isEmpty())
        return g_strDataFolderOverride;
    return QStringLiteral(HORALUX_DATADIR);
}

void SetDataFolderForTesting(const QString& strFolder) { g_strDataFolderOverride = strFolder; }

QString NativeRelativePath(const QString& strPath) {
    QString s = strPath;
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return s;
}

QString FindDataFile(const QString& strPath) {
    const QString strRelative = NativeRelativePath(strPath);
    if (strRelative.isEmpty())
        return QString();
    // A program started from a desktop menu has no useful working directory,
    // so the installed copy is the fallback.
    if (QFileInfo(strRelative).isAbsolute())
        return QFileInfo(strRelative).isFile() ? strRelative : QString();
    // Only a file counts here: a folder of the same name is passed over and the search goes on to
    // the data folder.
    if (QFileInfo(strRelative).isFile())
        return strRelative;
    const QString strInstalled = QDir(DataFolder()).filePath(strRelative);
    return QFileInfo(strInstalled).isFile() ? strInstalled : QString();
}
