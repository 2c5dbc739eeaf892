#pragma once

#include <QString>
#include <QStringList>

class CSettings;

// The most recently opened or saved documents, newest first, by full path.
class CRecentFileList {
  public:
    explicit CRecentFileList(int nSize) : m_nSize(nSize) {}

    // Puts the file first; an entry for the same file moves up instead of repeating.
    void Add(const QString& path);
    void Remove(int nIndex);
    const QStringList& Files() const { return m_files; }
    int Size() const { return m_nSize; }

    void ReadList(const CSettings& settings);
    void WriteList(CSettings& settings) const;

    // The menu text of entry nIndex: its number as mnemonic and the file name.
    QString MenuText(int nIndex) const;

  private:
    int m_nSize;
    QStringList m_files;
};
