#pragma once

#include "print/page/PrintPage.h"

#include <string>

class CHoraluxDoc;

// The two print-outs of a stored month, for printing without the form: the
// document's own values stand in for the form's, the notes break as their
// dialogs' boxes show them, and the month's length comes from its long date.
CPrintPage ComposeTimeSheetFromDocument(const CHoraluxDoc& doc, const std::string& strPrintDate);
CPrintPage ComposeNotesFromDocument(const CHoraluxDoc& doc, const std::string& strPrintDate);
// The Arbeitszeitnachweis of the month; the caller refuses a record with
// refused days (DocumentTimeRecord(doc).Ok()) before.
CPrintPage ComposeTimeRecordFromDocument(const CHoraluxDoc& doc, const std::string& strPrintDate);
