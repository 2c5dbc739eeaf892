#pragma once

#include "platform/Settings.h"
#include "rota/ShiftRota.h"

#include <vector>

// The German state whose public holidays are ticked: its code ("BY"), empty
// until the user has chosen one. The check against the Working Hours Act
// counts the same state's holidays.
inline const CSetting<QString> kHolidayState{"Holidays/State", QString()};
// Whether typing time into a public holiday of that state ticks its box; on
// unless the user switched it off.
inline const CSetting<bool> kAutoTickHolidays{"Holidays/AutoTick", true};

// The named shift sequences of the rota dialog, in the order saved; a damaged
// entry is left out rather than offered empty.
struct SRotaSequencesCodec {
    static std::vector<SRotaSequence> Read(QSettings& store, const QString& strKey,
                                           const std::vector<SRotaSequence>& def);
    static bool Write(QSettings& store, const QString& strKey, const std::vector<SRotaSequence>& sequences);
};
inline const CSetting<std::vector<SRotaSequence>, SRotaSequencesCodec> kRotaSequences{"Rota/Sequences", {}};
