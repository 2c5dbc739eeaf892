#pragma once

#include "platform/Settings.h"
#include "roster/RosterMap.h"

// The mapping from event titles to shift texts, as its "Titel=Schicht" lines;
// the program's own table until the user changes it in the import's preview.
inline const CSetting<QString> kRosterMapping{"Roster/Mapping",
                                              QString::fromStdString(FormatRosterMap(DefaultRosterMap()))};
