#include "platform/Settings.h"

namespace {
QString g_strTestFile;

std::unique_ptr<QSettings> OpenStore(const QString& strIniFile) {
    if (strIniFile.isEmpty())
        return std::make_unique<QSettings>(QStringLiteral("Zeraverevevad"), QStringLiteral("Horalux"));
    return std::make_unique<QSettings>(strIniFile, QSettings::IniFormat);
}
} // namespace

CSettingsStore::CSettingsStore(const QString& strIniFile) : m_pStore(OpenStore(strIniFile)) {}

CSettingsStore& CSettingsStore::Instance() {
    static CSettingsStore store(g_strTestFile);
    return store;
}

void CSettingsStore::ResetForTesting(const QString& strIniFile) {
    g_strTestFile = strIniFile;
    CSettingsStore& store = Instance();
    store.m_pStore->sync();
    store.m_pStore = OpenStore(strIniFile);
}
