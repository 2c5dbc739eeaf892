#pragma once

// Command numbers of the month tools.
enum : int {
    ID_FEIERTAGE = 32791,
    ID_BUNDESLAND = 32792,
    ID_SCHICHTFOLGE = 32793,
    ID_EXPORT_CSV = 32794,
    ID_EXPORT_ICS = 32795,
    ID_FEIERTAGE_AUTO = 32798,
};
