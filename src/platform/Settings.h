#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <utility>

// The program's per-user settings: one store, normally the user's of
// organisation "Zeraverevevad", application "Horalux". Each value is a
// CSetting declared by the room that uses it, under one key of its own; the
// store only keeps them and tells when one changed.
class CSettingsStore : public QObject {
    Q_OBJECT
  public:
    // The one store of the process, made at first use.
    static CSettingsStore& Instance();

    QSettings& Raw() { return *m_pStore; }
    // Writes pending changes to the store now; false when they could not be
    // written. They stay pending then, for the next try.
    bool Sync();
    // Sets through apply what an OK changed, and writes the store at once.
    // When it cannot be written, every value apply changed is put back as it
    // was (those listening are told again) and false is returned.
    bool ApplyNow(const std::function<void()>& apply);
    // After a setting wrote its key: tells everyone listening.
    void NotifyChanged(const QString& strKey) { emit Changed(strKey); }

    // Tests: the store is opened anew on an INI file of their own (an empty
    // path returns to the user's store); what was kept before is forgotten.
    static void ResetForTesting(const QString& strIniFile = QString());

  signals:
    void Changed(const QString& strKey);

  private:
    explicit CSettingsStore(const QString& strIniFile);
    std::unique_ptr<QSettings> m_pStore;
    QString m_strIniFile; // empty: the user's store
};

// How a value of type T is kept under its key: as a QVariant, a value that
// does not read back as T giving the default. A type kept in several entries
// (a list of records) brings its own pair of functions.
template <typename T> struct SSettingCodec {
    static T Read(QSettings& store, const QString& strKey, const T& def) {
        const QVariant value = store.value(strKey);
        if (!value.isValid() || !value.canConvert<T>())
            return def;
        if constexpr (std::is_same_v<T, int>) {
            bool bOk = false;
            const int n = value.toInt(&bOk);
            return bOk ? n : def;
        } else {
            return value.value<T>();
        }
    }
    // False when the store held the value already: unchanged values are not
    // written again, so the file is touched only when something changed.
    static bool Write(QSettings& store, const QString& strKey, const T& value) {
        if (store.contains(strKey) && store.value(strKey) == QVariant::fromValue(value))
            return false;
        store.setValue(strKey, QVariant::fromValue(value));
        return true;
    }
};

// One typed value of the settings under one key. Declared by the room that
// owns it, e.g. in monthtools/MonthToolsSettings.h:
//     inline const CSetting<bool> kAutoTickHolidays{"Holidays/AutoTick", true};
// Set writes it to the store and, when the value changed, emits
// CSettingsStore::Changed with its key.
template <typename T, typename Codec = SSettingCodec<T>> class CSetting {
  public:
    CSetting(const char* pszKey, T def) : m_pszKey(pszKey), m_default(std::move(def)) {}

    QString Key() const { return QString::fromLatin1(m_pszKey); }
    const T& Default() const { return m_default; }

    T Get() const { return Codec::Read(CSettingsStore::Instance().Raw(), Key(), m_default); }
    void Set(const T& value) const {
        if (Codec::Write(CSettingsStore::Instance().Raw(), Key(), value))
            CSettingsStore::Instance().NotifyChanged(Key());
    }

    // Calls fn (while pContext lives) after each Set that changed this setting.
    template <typename F> QMetaObject::Connection OnChanged(QObject* pContext, F fn) const {
        return QObject::connect(&CSettingsStore::Instance(), &CSettingsStore::Changed, pContext,
                                [strKey = Key(), fn](const QString& strChanged) {
                                    if (strChanged == strKey)
                                        fn();
                                });
    }

  private:
    const char* m_pszKey;
    T m_default;
};
