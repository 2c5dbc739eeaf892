#pragma once

#include "print/page/PrintPage.h"

#include <string>
#include <string_view>

class CHoraluxDoc;

// The two print-outs of a stored month, for printing without the form: the
// document's own values stand in for the form's, the notes break as their
// dialogs' boxes show them, and the month's length comes from its long date.
CPrintPage ComposeTimeSheetFromDocument(const CHoraluxDoc& doc, const std::string& strPrintDate);
CPrintPage ComposeNotesFromDocument(const CHoraluxDoc& doc, const std::string& strPrintDate);
// The Arbeitszeitnachweis of the month; the caller refuses a record with
// refused days (DocumentTimeRecord(doc).Ok()) before.
CPrintPage ComposeTimeRecordFromDocument(const CHoraluxDoc& doc, const std::string& strPrintDate);

// Titles the page by the month and what it holds, and names the month's
// employee as its author.
void NameMonthPage(CPrintPage& page, const CHoraluxDoc& doc, std::string_view strWhat);
inline constexpr char kTimeSheetTitle[] = "Stundenzettel";
inline constexpr char kNotesTitle[] = "Notizen";

// The file a print-out of the month is offered as: the month's file name with
// strEnding (" Arbeitszeitnachweis.pdf"), in the month's folder; a month never
// saved takes its title in the home folder.
class QString;
QString MonthPdfPath(const CHoraluxDoc& doc, const char* pszEnding = ".pdf");
