#pragma once

#include "calendar/DateText.h"
#include "document/DocumentFile.h"
#include "export/MonthIcs.h"

#include <string>
#include <vector>

// The exports of months given as bytes, as to-csv and to-ics make them from
// a month's file: each is loaded as its file (its name in messages) and,
// when it loads, made into its table or its calendar.
enum class EMonthExport { Csv, Ics };

struct SMonthExport {
    LoadResult load;     // how the month loaded; a loaded month may bring a warning
    std::string strCsv;  // the table, when it loaded and was asked for
    SIcsResult ics;      // the calendar, when it loaded and was asked for
};

// stampUtc: the calendar's DTSTAMP.
SMonthExport ExportMonth(const SMonthBytes& month, EMonthExport eKind, const CDateTime& stampUtc = {});
// Each month loaded into doc in turn (what it held before does not count): a
// caller that exports again and again keeps the room of its texts.
std::vector<SMonthExport> ExportMonths(const std::vector<SMonthBytes>& months, EMonthExport eKind,
                                       const CDateTime& stampUtc, CHoraluxDoc& doc);
