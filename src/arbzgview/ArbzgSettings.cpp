/*
 * Keeps the limits of the working-hours check in a settings group and puts together the options
 * the check runs with. Reading and writing walk the same key table, so a numeric limit added there
 * is both stored and range-checked. The switches are handled one by one beside it. The holiday
 * state is not stored in this group; it is joined in last, from its own setting.
 */
#include "arbzgview/ArbzgSettings.h"

#include "holidays/States.h"
#include "monthtools/MonthToolsSettings.h"

namespace {

struct SLimitKey {
    const char* pszKey;
    // Pointer to the member the key fills, so one loop serves all limits; the bounds that follow
    // are both inclusive.
    int SArbzgLimits::*pMember;
    int nMin, nMax;
};

// A value out of range (a hand-edited file) falls back to the Act's.
constexpr SLimitKey kLimitKeys[] = {
    {"MaxDayMinutes", &SArbzgLimits::nMaxDayMinutes, 1, 24 * 60},
    {"MaxWeeklyAverageMinutes", &SArbzgLimits::nMaxWeeklyAverageMinutes, 1, 168 * 60},
    {"MinRestMinutes", &SArbzgLimits::nMinRestMinutes, 0, 24 * 60},
    {"MinFreeSundays", &SArbzgLimits::nMinFreeSundays, 0, 53},
    {"SundayShiftMinutes", &SArbzgLimits::nSundayShiftMinutes, -SArbzgLimits::kMaxSundayShift,
     SArbzgLimits::kMaxSundayShift},
};
constexpr char kEnabledKey[] = "Enabled";
// Night work in alternating shifts: a night worker whatever the count of nights.
constexpr char kNightWorkerKey[] = "NightWorker";
constexpr char kNightFourWeeksKey[] = "NightFourWeeks";

} // namespace

SArbzgOptions SArbzgLimitsCodec::Read(QSettings& store, const QString& strKey, const SArbzgOptions& def) {
    SArbzgOptions options = def;
    store.beginGroup(strKey);
    for (const SLimitKey& key : kLimitKeys) {
        bool bOk = false;
        const int nValue = store.value(QLatin1String(key.pszKey)).toInt(&bOk);
        // A missing or non-numeric entry leaves bOk false, so the value from def stays, as it does
        // for a number out of range: 1441 for MaxDayMinutes is passed over, 1440 is taken.
        if (bOk && nValue >= key.nMin && nValue <= key.nMax)
            options.limits.*key.pMember = nValue;
    }
    // Unlike the numbers, a missing switch does not take its value from def: the check counts as
    // on, the two night switches as off.
    options.bEnabled = store.value(QLatin1String(kEnabledKey), true).toBool();
    options.limits.bNightWorker = store.value(QLatin1String(kNightWorkerKey), false).toBool();
    options.limits.bNightFourWeeks = store.value(QLatin1String(kNightFourWeeksKey), false).toBool();
    store.endGroup();
    return options;
}

bool SArbzgLimitsCodec::Write(QSettings& store, const QString& strKey, const SArbzgOptions& options) {
    store.beginGroup(strKey);
    for (const SLimitKey& key : kLimitKeys)
        store.setValue(QLatin1String(key.pszKey), options.limits.*key.pMember);
    store.setValue(QLatin1String(kEnabledKey), options.bEnabled);
    store.setValue(QLatin1String(kNightWorkerKey), options.limits.bNightWorker);
    store.setValue(QLatin1String(kNightFourWeeksKey), options.limits.bNightFourWeeks);
    store.endGroup();
    return true;
}

SArbzgOptions ArbzgOptions() {
    SArbzgOptions options = kArbzgLimits.Get();
    // Read on each call, so a changed state applies the next time the options are fetched.
    options.eState = StateFromCode(kHolidayState.Get().toStdString());
    return options;
}
