// The settings of the check against the Working Hours Act.
#include "app/Settings.h"

#include <QSettings>

namespace {

// Ties a key to the SArbzgLimits field it fills and the inclusive range accepted on reading.
// Loading and saving walk the same table, so a new limit needs just one more row.
struct SLimitKey {
    const char* pszKey;
    int SArbzgLimits::*pMember;
    int nMin, nMax;
};

// A value out of range (a hand-edited file) falls back to the Act's.
constexpr SLimitKey kLimitKeys[] = {
    {"WorkingHoursAct/MaxDayMinutes", &SArbzgLimits::nMaxDayMinutes, 1, 24 * 60},
    {"WorkingHoursAct/MaxWeeklyAverageMinutes", &SArbzgLimits::nMaxWeeklyAverageMinutes, 1, 168 * 60},
    {"WorkingHoursAct/MinRestMinutes", &SArbzgLimits::nMinRestMinutes, 0, 24 * 60},
    {"WorkingHoursAct/MinFreeSundays", &SArbzgLimits::nMinFreeSundays, 0, 53},
};
constexpr char kEnabledKey[] = "WorkingHoursAct/Enabled";

} // namespace

SArbzgOptions CSettings::ArbzgOptions() const {
    SArbzgOptions options;
    for (const SLimitKey& key : kLimitKeys) {
        bool bOk = false;
        // A missing key makes toInt report failure, so the default held by SArbzgOptions stays. So
        // it does for 1441 under MaxDayMinutes, where 1440 is the highest accepted.
        const int nValue = m_pStore->value(QLatin1String(key.pszKey)).toInt(&bOk);
        if (bOk && nValue >= key.nMin && nValue <= key.nMax)
            options.limits.*key.pMember = nValue;
    }
    options.bEnabled = m_pStore->value(QLatin1String(kEnabledKey), true).toBool();
    options.eState = StateFromCode(HolidayState().toStdString());
    return options;
}

// Ranges are checked on reading, not here. The state in eState is not stored either: it comes from
// HolidayState and changes through SetHolidayState.
void CSettings::SetArbzgOptions(const SArbzgOptions& options) {
    for (const SLimitKey& key : kLimitKeys)
        m_pStore->setValue(QLatin1String(key.pszKey), options.limits.*key.pMember);
    m_pStore->setValue(QLatin1String(kEnabledKey), options.bEnabled);
}
