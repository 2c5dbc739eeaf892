#include "session/RecentFileList.h"

#include <QFileInfo>

namespace {
QString RecentKey(int n) {
    return QStringLiteral("File%1").arg(n);
}

QString FullPath(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}
} // namespace

void CRecentFileList::Add(const QString& path) {
    const QString full = FullPath(path);
    m_files.removeAll(full);
    m_files.prepend(full);
    while (m_files.size() > m_nSize)
        m_files.removeLast();
}

void CRecentFileList::Remove(int nIndex) {
    if (nIndex >= 0 && nIndex < m_files.size())
        m_files.removeAt(nIndex);
}

QStringList SRecentFilesCodec::Read(QSettings& store, const QString& strKey, const QStringList&) {
    QStringList files;
    store.beginGroup(strKey);
    for (int n = 1; n <= kRecentFiles; ++n) {
        const QString file = store.value(RecentKey(n)).toString();
        if (!file.isEmpty())
            files.append(file);
    }
    store.endGroup();
    return files;
}

bool SRecentFilesCodec::Write(QSettings& store, const QString& strKey, const QStringList& files) {
    // Unchanged: nothing is written and nobody is told.
    if (Read(store, strKey, {}) == files)
        return false;
    store.beginGroup(strKey);
    // Every slot is written, so a shorter list leaves no stale names behind.
    for (int n = 1; n <= kRecentFiles; ++n) {
        if (n <= files.size())
            store.setValue(RecentKey(n), files.at(n - 1));
        else
            store.remove(RecentKey(n));
    }
    store.endGroup();
    return true;
}

void CRecentFileList::ReadList() {
    m_files.clear();
    for (const QString& file : kRecentFilesSetting.Get()) {
        if (m_files.size() < m_nSize && !m_files.contains(file))
            m_files.append(file);
    }
}

void CRecentFileList::WriteList() const {
    kRecentFilesSetting.Set(m_files);
}

QString CRecentFileList::MenuText(int nIndex) const {
    if (nIndex < 0 || nIndex >= m_files.size())
        return QString();
    QString name = QFileInfo(m_files.at(nIndex)).fileName();
    name.replace(QLatin1Char('&'), QLatin1String("&&"));
    return QStringLiteral("&%1 %2").arg(nIndex + 1).arg(name);
}
