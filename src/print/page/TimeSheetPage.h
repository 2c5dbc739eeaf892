#pragma once

#include "print/page/PrintPage.h"

#include <string>

struct CTimeSheetPrintData;
struct TimeSheetPrintText;

// The time sheet of one month on one A4 page: green header, the day entries in
// two columns with their note lines, the rule line, the totals block at the left
// and the vacation block at the right. strPrintDate is PrintDateText() of the
// moment of printing.
CPrintPage ComposeTimeSheetPage(const CTimeSheetPrintData& data, const TimeSheetPrintText& text,
                                const std::string& strPrintDate);
