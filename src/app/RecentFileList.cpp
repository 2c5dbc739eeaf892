/*
 * Keeps a bounded list of absolute paths, newest first. The list lives in memory: ReadList fills
 * it from CSettings, and changes reach the settings only when WriteList is called.
 */
#include "app/RecentFileList.h"

#include "app/Settings.h"

#include <QFileInfo>

namespace {
QString FullPath(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}
} // namespace

void CRecentFileList::Add(const QString& path) {
    const QString full = FullPath(path);
    // Taking the path out before it is put in front keeps it listed once. Paths are compared as
    // text, and links are not resolved.
    m_files.removeAll(full);
    m_files.prepend(full);
    while (m_files.size() > m_nSize)
        m_files.removeLast();
}

void CRecentFileList::Remove(int nIndex) {
    if (nIndex >= 0 && nIndex < m_files.size())
        m_files.removeAt(nIndex);
}

void CRecentFileList::ReadList(const CSettings& settings) {
    m_files.clear();
    for (const QString& file : settings.RecentFiles()) {
        if (m_files.size() < m_nSize && !m_files.contains(file))
            m_files.append(file);
    }
}

void CRecentFileList::WriteList(CSettings& settings) const {
    settings.SetRecentFiles(m_files);
}

QString CRecentFileList::MenuText(int nIndex) const {
    if (nIndex < 0 || nIndex >= m_files.size())
        return QString();
    QString name = QFileInfo(m_files.at(nIndex)).fileName();
    // A lone & would mark a mnemonic, so "R&D.hlx" as the first entry reads "&1 R&&D.hlx".
    name.replace(QLatin1Char('&'), QLatin1String("&&"));
    return QStringLiteral("&%1 %2").arg(nIndex + 1).arg(name);
}
