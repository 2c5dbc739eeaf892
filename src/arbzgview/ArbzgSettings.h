#pragma once

#include "arbzg/ArbzgCheck.h"
#include "platform/Settings.h"

// The limits of the check against the Working Hours Act (the Act's until
// changed) and whether it is on, under "WorkingHoursAct/"; a value out of
// range (a hand-edited file) falls back to the Act's.
struct SArbzgLimitsCodec {
    static SArbzgOptions Read(QSettings& store, const QString& strKey, const SArbzgOptions& def);
    static bool Write(QSettings& store, const QString& strKey, const SArbzgOptions& options);
};
inline const CSetting<SArbzgOptions, SArbzgLimitsCodec> kArbzgLimits{"WorkingHoursAct", {}};

// What the check runs with: the limits above and the holiday state of the
// month tools, whose holidays count as days off.
SArbzgOptions ArbzgOptions();
