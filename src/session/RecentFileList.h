#pragma once

#include <QString>
#include <QStringList>

#include "platform/Settings.h"

// The recent files in the settings: entries "File1" to "File6" of the group
// "Recent File List", most recent first; empty entries skipped.
struct SRecentFilesCodec {
    static QStringList Read(QSettings& store, const QString& strKey, const QStringList& def);
    static bool Write(QSettings& store, const QString& strKey, const QStringList& files);
};
inline constexpr int kRecentFiles = 6;
inline const CSetting<QStringList, SRecentFilesCodec> kRecentFilesSetting{"Recent File List", {}};

// The most recently opened or saved documents, newest first, by full path.
class CRecentFileList {
  public:
    explicit CRecentFileList(int nSize = kRecentFiles) : m_nSize(nSize) {}

    // Puts the file first; an entry for the same file moves up instead of repeating.
    void Add(const QString& path);
    void Remove(int nIndex);
    const QStringList& Files() const { return m_files; }
    int Size() const { return m_nSize; }

    // From the settings, and back.
    void ReadList();
    void WriteList() const;

    // The menu text of entry nIndex: its number as mnemonic and the file name.
    QString MenuText(int nIndex) const;

  private:
    int m_nSize;
    QStringList m_files;
};
