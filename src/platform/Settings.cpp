#include "platform/Settings.h"

#include <map>

namespace {
QString g_strTestFile;

std::unique_ptr<QSettings> OpenStore(const QString& strIniFile) {
    if (strIniFile.isEmpty())
        return std::make_unique<QSettings>(QStringLiteral("Zeraverevevad"), QStringLiteral("Horalux"));
    return std::make_unique<QSettings>(strIniFile, QSettings::IniFormat);
}

std::map<QString, QVariant> AllValues(const QSettings& store) {
    std::map<QString, QVariant> values;
    for (const QString& strKey : store.allKeys())
        values.emplace(strKey, store.value(strKey));
    return values;
}

// Makes store hold values, writing only what differs.
void PutValues(QSettings& store, const std::map<QString, QVariant>& values) {
    for (const QString& strKey : store.allKeys())
        if (!values.contains(strKey))
            store.remove(strKey);
    for (const auto& [strKey, value] : values)
        if (!store.contains(strKey) || store.value(strKey) != value)
            store.setValue(strKey, value);
}
} // namespace

CSettingsStore::CSettingsStore(const QString& strIniFile)
    : m_pStore(OpenStore(strIniFile)), m_strIniFile(strIniFile) {}

bool CSettingsStore::Sync() {
    // QSettings keeps a failure for good, a failed read at its opening too,
    // so that a write that works would still be reported as failed: a store
    // in error is opened anew first, with what was not written still pending.
    if (m_pStore->status() != QSettings::NoError) {
        const std::map<QString, QVariant> values = AllValues(*m_pStore);
        m_pStore = OpenStore(m_strIniFile);
        PutValues(*m_pStore, values);
    }
    m_pStore->sync();
    return m_pStore->status() == QSettings::NoError;
}

bool CSettingsStore::ApplyNow(const std::function<void()>& apply) {
    const std::map<QString, QVariant> before = AllValues(*m_pStore);
    QStringList changed;
    const QMetaObject::Connection listen =
        connect(this, &CSettingsStore::Changed, this, [&changed](const QString& strKey) { changed << strKey; });
    apply();
    disconnect(listen);
    if (Sync())
        return true;
    PutValues(*m_pStore, before);
    changed.removeDuplicates();
    for (const QString& strKey : changed)
        emit Changed(strKey);
    return false;
}

CSettingsStore& CSettingsStore::Instance() {
    static CSettingsStore store(g_strTestFile);
    return store;
}

void CSettingsStore::ResetForTesting(const QString& strIniFile) {
    g_strTestFile = strIniFile;
    CSettingsStore& store = Instance();
    store.m_pStore->sync();
    store.m_pStore = OpenStore(strIniFile);
    store.m_strIniFile = strIniFile;
}
