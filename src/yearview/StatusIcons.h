#pragma once

#include "year/YearSummary.h"

#include <QIcon>

// The small marks of a month's status in the year table, drawn here: a green
// tick for a counted month, a grey ring for a missing one, a red cross for a
// file that does not load, an orange "2" for a month with several files, and
// an orange "!" for a counted month whose stored totals disagree with its rows.
QIcon MonthStatusIcon(EMonthStatus eStatus);
QIcon StoredTotalDiffersIcon();
