/*
 * Prints the notes pad in one pass: the lines are fetched and prepared, the printer is set up and
 * offered in the print dialog, and only then is the page composed and rendered.
 */
#include "view/GrossNotizenDlg_Print.h"

#include "print/DisplayLines.h"
#include "print/NoteBoxLines.h"
#include "print/PageRenderer.h"
#include "print/PrintDateNow.h"
#include "print/PrintDialogSeam.h"
#include "print/page/NotesPage.h"
#include "print/page/NotesPrintLines.h"
#include "view/GrossNotizenDlg.h"

#include <QPlainTextEdit>
#include <QPrinter>

void PrintNotesPad(CGrossNotizenDlg& dlg) {
    // Brings m_strText up to date, which the fallback below breaks into lines when no text box is
    // attached.
    dlg.UpdateData(true);
    const QStringList shown = dlg.m_editText
                                  ? CDisplayLines::OfBox(*dlg.m_editText)
                                  : CNoteBoxLines(CNoteBoxLines::EBox::NotesPad).Lines(dlg.m_strText);
    CNotesPrintLines lines;
    lines.Prepare(ToStdLines(shown));

    const CPrintPage setup;
    QPrinter printer(QPrinter::HighResolution);
    CPageRenderer::SetUpPrinter(printer, setup);
    // Cancelling ends the command before anything is sent to the printer.
    if (!CPrintDialogSeam::Exec(printer, &dlg))
        return;
    // A printer that refuses the document ends the command without a message.
    CPageRenderer::Print(ComposeNotesPage(dlg.m_strTitle.toStdString(), lines, PrintDateNow()), printer);
}
