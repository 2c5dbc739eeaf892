#pragma once

#include "platform/Settings.h"
#include "worktime/ShiftTimes.h"

#include <vector>

// The usual times per shift name ("Schichtzeiten"), in the order saved. Clock
// times are kept as "06:00", readable and editable by hand; an entry whose
// times do not read back is left out rather than offered wrong.
struct SShiftTimesCodec {
    static std::vector<SShiftTimes> Read(QSettings& store, const QString& strKey,
                                         const std::vector<SShiftTimes>& def);
    static bool Write(QSettings& store, const QString& strKey, const std::vector<SShiftTimes>& table);
};
inline const CSetting<std::vector<SShiftTimes>, SShiftTimesCodec> kShiftTimes{"WorkTimes/Shifts", {}};
