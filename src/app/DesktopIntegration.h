#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// Makes the user's desktop know the document type ".hlx" and this program as
// its opener: a MIME type, a desktop entry and the icon, written as user files
// under $XDG_DATA_HOME when they are missing or name another program file.
// What an installation already provides in $XDG_DATA_DIRS for this very
// program file is not written again, and then nothing in $XDG_DATA_HOME is
// touched at all. Runs at every start, as the registration
// it stands in for did.
class CDesktopIntegration {
  public:
    static constexpr char kMimeType[] = "application/x-horalux";
    static constexpr char kTypeName[] = "Horalux.Document";

    // strDataHome: empty for $XDG_DATA_HOME (else ~/.local/share); dataDirs:
    // empty for $XDG_DATA_DIRS (else /usr/local/share and /usr/share).
    explicit CDesktopIntegration(const QString& strProgram, const QString& strDataHome = QString(),
                                 const QStringList& dataDirs = QStringList());

    // Writes what is missing or out of date. Returns the files written.
    QStringList Ensure();

    // The desktop databases are refreshed through this after a change; by
    // default it runs the freedesktop tools if they are installed.
    using Refresher = std::function<void(const QString& strProgram, const QStringList& args)>;
    void SetRefresher(Refresher refresher) { m_refresher = std::move(refresher); }

    QString MimeFile() const;
    QString DesktopFile() const;
    QString IconFile() const;

    // The installed files' contents; the user's desktop entry names the
    // program by its full path.
    static QByteArray MimeXml();
    static QByteArray DesktopEntry(const QString& strProgram);

  private:
    // The installed file at a path below one of the data folders, or empty.
    QString Installed(const QString& strRelative) const;
    bool InstalledEntryOpensThisProgram() const;

    QString m_strProgram;
    QString m_strDataHome;
    QStringList m_dataDirs;
    Refresher m_refresher;
};
