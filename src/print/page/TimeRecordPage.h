#pragma once

#include "print/page/PrintPage.h"

#include <string>

struct SMonthRecord;

// The Arbeitszeitnachweis of one month on one A4 portrait page: the heading
// with the month in German and the employee's name, a row for every day the
// month has (date, weekday, begin, end, the second period's, break, working
// time, shift), the month's sum, and the lines for both signatures.
// strPrintDate is PrintDateText() of the moment of printing. The record is
// printed as it stands: a refused day shows what was entered and no working
// time, so callers refuse to print such a month first.
CPrintPage ComposeTimeRecordPage(const SMonthRecord& record, const std::string& strPrintDate);
