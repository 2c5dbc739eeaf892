/*
 * Composes the notes page from text runs alone, top to bottom: header, rule, pad lines, rule.
 * Alignment and colour persist on the page, so the print date, which sets only its alignment,
 * stays green like the title.
 */
#include "print/page/NotesPage.h"

#include "print/page/NotesPrintLines.h"

namespace {

const char* const kNotesRuleLine = "___________________________________________________________";

} // namespace

CPrintPage ComposeNotesPage(const std::string& strTitle, const CNotesPrintLines& lines,
                            const std::string& strPrintDate) {
    CPrintPage page;

    page.SetAlign(EPrintAlign::Centre);
    page.SetColour(kPrintGreen);
    page.TextOut(1035, -50, "HORALUX - NOTIZEN - " + strTitle);
    page.SetAlign(EPrintAlign::Left);
    page.TextOut(50, -50, strPrintDate);

    page.SetAlign(EPrintAlign::Centre);
    page.SetColour(kPrintBlue);
    page.TextOut(1035, -250, kNotesRuleLine);

    // An empty line keeps its slot, so the lines after it stay where they are.
    page.SetAlign(EPrintAlign::Left);
    page.SetColour(kPrintBlack);
    // Slots are 40 units apart: the first baseline is at -500 and the last, i = 31, at -1740,
    // clear of the lower rule at -1990.
    for (int i = 0; i < CNotesPrintLines::kLines; ++i)
        if (lines.m_bLine[i])
            page.TextOut(400, -500 - 40 * i, lines.m_strLine[i]);

    page.SetAlign(EPrintAlign::Centre);
    page.SetColour(kPrintBlue);
    page.TextOut(1035, -1990, kNotesRuleLine);
    return page;
}
