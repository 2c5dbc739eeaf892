/*
 * Registers the program with the user's desktop by writing a MIME type, a desktop entry and an
 * icon below the user's data directory. Ensure drives the work: it first looks for a system-wide
 * installation that starts this same program file, then writes what that installation does not
 * cover and what differs from the file on disk. After a changed MIME file or desktop entry it
 * calls the refresher, so that the desktop's databases take up the new contents. Repeated runs
 * with unchanged contents write nothing.
 */
#include "app/DesktopIntegration.h"
#include "platform/Resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// A relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask: with "data" the result
// is still ".local/share" in the home directory.
QString DefaultDataHome() {
    const QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (!home.isEmpty() && !QDir::isRelativePath(home))
        return home;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

// A desktop entry's Exec value quotes a path that holds blanks or special characters.
QString ExecQuoted(const QString& strPath) {
    // The percent sign is not in this set: it is doubled with or without quotes, because a single
    // one starts a field code such as %f.
    static const QString special = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool bQuote = false;
    for (QChar c : strPath)
        bQuote = bQuote || special.contains(c);
    QString escaped = strPath;
    escaped.replace(QLatin1Char('%'), QLatin1String("%%"));
    if (!bQuote)
        return escaped;
    // Backslashes go first, or those added for the quote characters would be doubled too early.
    // The path /opt/a$b/horalux becomes /opt/a\$b/horalux in the next step and ends as
    // "/opt/a\\$b/horalux".
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    for (const char* pszChar : {"\"", "`", "$"})
        escaped.replace(QLatin1String(pszChar), QLatin1String("\\") + QLatin1String(pszChar));
    // The desktop file format reads backslashes in strings once more.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// Writes the file if its contents differ; true if it was written.
bool WriteIfChanged(const QString& strPath, const QByteArray& contents) {
    // False means either that the contents already match or that writing failed; the caller cannot
    // tell these apart.
    QFile existing(strPath);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == contents)
        return false;
    existing.close();
    if (!QDir().mkpath(QFileInfo(strPath).absolutePath()))
        return false;
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed write
    // leaves the old file as it was and makes commit() return false.
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(contents);
    return file.commit();
}

// The order is the search order. Empty parts are dropped, so an unset variable and one made of
// colons alone both lead to the two defaults.
QStringList DefaultDataDirs() {
    QStringList dirs = qEnvironmentVariable("XDG_DATA_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (dirs.isEmpty())
        dirs = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    return dirs;
}

// The program a desktop entry's Exec line starts, as a full path.
QString ExecProgram(const QString& strEntryFile) {
    QFile file(strEntryFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    bool bMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Exec lines also occur in the groups of additional actions; those are skipped, and the
        // first one in the main group decides.
        if (line.startsWith(QLatin1Char('[')))
            bMainGroup = line == QLatin1String("[Desktop Entry]");
        else if (bMainGroup && line.startsWith(QLatin1String("Exec="))) {
            QString program = line.mid(5);
            if (program.startsWith(QLatin1Char('"')))
                program = program.mid(1).section(QLatin1Char('"'), 0, 0);
            else
                program = program.section(QLatin1Char(' '), 0, 0);
            // A bare name such as "horalux" is looked up in PATH. The canonical path then resolves
            // symbolic links, so that it can be compared with the running program's file.
            if (!program.contains(QLatin1Char('/')))
                program = QStandardPaths::findExecutable(program);
            return program.isEmpty() ? QString() : QFileInfo(program).canonicalFilePath();
        }
    }
    return QString();
}

QByteArray ResourceBytes(const QString& strPath) {
    EnsureResources();
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A tool that is not installed is skipped silently. The start is detached, so nothing waits for
// the tool or learns how it ended.
void RunTool(const QString& strProgram, const QStringList& args) {
    const QString tool = QStandardPaths::findExecutable(strProgram);
    if (!tool.isEmpty())
        QProcess::startDetached(tool, args);
}

} // namespace

// An empty argument selects the default from the environment. The program path is made absolute
// here because a relative one would lose its meaning in a desktop entry.
CDesktopIntegration::CDesktopIntegration(const QString& strProgram, const QString& strDataHome,
                                         const QStringList& dataDirs)
    : m_strProgram(QFileInfo(strProgram).absoluteFilePath()),
      m_strDataHome(strDataHome.isEmpty() ? DefaultDataHome() : strDataHome),
      m_dataDirs(dataDirs.isEmpty() ? DefaultDataDirs() : dataDirs), m_refresher(RunTool) {}

// The first directory that holds the file wins. The user's data home is not added to the search,
// so files written by Ensure do not count as an installation by themselves.
QString CDesktopIntegration::Installed(const QString& strRelative) const {
    for (const QString& dir : m_dataDirs) {
        const QString path = dir + QLatin1Char('/') + strRelative;
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

bool CDesktopIntegration::InstalledEntryOpensThisProgram() const {
    const QString entry = Installed(QStringLiteral("applications/horalux.desktop"));
    return !entry.isEmpty() && ExecProgram(entry) == QFileInfo(m_strProgram).canonicalFilePath();
}

QString CDesktopIntegration::MimeFile() const {
    return m_strDataHome + QStringLiteral("/mime/packages/horalux.xml");
}

QString CDesktopIntegration::DesktopFile() const {
    return m_strDataHome + QStringLiteral("/applications/horalux.desktop");
}

QString CDesktopIntegration::IconFile() const {
    return m_strDataHome + QStringLiteral("/icons/hicolor/128x128/apps/horalux.png");
}

QByteArray CDesktopIntegration::MimeXml() {
    return ResourceBytes(QStringLiteral(":/desktop/horalux.xml"));
}

QByteArray CDesktopIntegration::DesktopEntry(const QString& strProgram) {
    QString entry = QString::fromUtf8(ResourceBytes(QStringLiteral(":/desktop/horalux.desktop")));
    // The leading line break keeps a TryExec line from matching, and the trailing blank keeps the
    // arguments apart from the path. If the template has no such line, it stays unchanged.
    entry.replace(QStringLiteral("\nExec=horalux "),
                  QStringLiteral("\nExec=") + ExecQuoted(strProgram) + QLatin1Char(' '));
    return entry.toUtf8();
}

QStringList CDesktopIntegration::Ensure() {
    QStringList written;
    // An installation of this program file has done the work already; a user
    // entry is still written for any other copy, so the desktop opens the one started last.
    const bool bInstalled = InstalledEntryOpensThisProgram();
    // Skipped when the installation both starts this program and brings its own MIME file; if it
    // lacks that file, the user's copy is still written.
    if (!(bInstalled && !Installed(QStringLiteral("mime/packages/horalux.xml")).isEmpty()) &&
        WriteIfChanged(MimeFile(), MimeXml())) {
        written << MimeFile();
        // The tool expects the directory above "packages", not the file itself.
        m_refresher(QStringLiteral("update-mime-database"), {m_strDataHome + QStringLiteral("/mime")});
    }
    const QString applications = m_strDataHome + QStringLiteral("/applications");
    // The home of a user of the installed program stays as it is, even an
    // entry of their own that names another copy: it is theirs to remove.
    if (!bInstalled && WriteIfChanged(DesktopFile(), DesktopEntry(m_strProgram))) {
        written << DesktopFile();
        m_refresher(QStringLiteral("update-desktop-database"), {applications});
    }
    // Follows the same rule as the MIME file, but no refresher runs after it.
    if (!(bInstalled && !Installed(QStringLiteral("icons/hicolor/128x128/apps/horalux.png")).isEmpty()) &&
        WriteIfChanged(IconFile(), ResourceBytes(QStringLiteral(":/shell/icon128.png"))))
        written << IconFile();
    return written;
}
