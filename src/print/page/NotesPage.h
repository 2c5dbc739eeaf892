#pragma once

#include "print/page/PrintPage.h"

#include <string>

struct CNotesPrintLines;

// The notes pad on one A4 page: green header with strTitle and the print date,
// two blue rule lines and between them the pad's lines, 4 mm apart.
CPrintPage ComposeNotesPage(const std::string& strTitle, const CNotesPrintLines& lines,
                            const std::string& strPrintDate);
