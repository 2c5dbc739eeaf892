// The time-sheet print-out (command 32774): the form's current values, unsaved
// edits included, on one A4 page.
#include "view/HoraluxView.h"

#include "document/Globals.h"
#include "document/HoraluxDoc.h"
#include "print/NoteBoxLines.h"
#include "print/DocumentPrint.h"
#include "print/PageRenderer.h"
#include "print/PrintDateNow.h"
#include "print/PrintDialogSeam.h"
#include "print/TimeSheetPrintMapping.h"
#include "print/page/TimeSheetPage.h"
#include "platform/MessageBox.h"

#include <QPlainTextEdit>
#include <QPrinter>

namespace {
const char* const kNoPrinter = "Es ist kein Drucker eingerichtet.";
const char* const kPrinterRefused = "Der Drucker %1 hat den Monat nicht angenommen.";
} // namespace

CTimeSheetPrintData CHoraluxView::PreparePrintLines() {
    UpdateData(true);
    // The form's values, unsaved edits included; the sign and the month end are
    // those of the month on screen.
    CTimeSheetPrintData data = MakeTimeSheetPrintData(
        *this, m_strVacationCopy,
        {GetDocument()->m_strTitle, g_strBalanceSign, CMonthEnd{g_strHasDay30, g_strHasDay31}});

    // Each note passes through the hidden box 1262 and breaks into the lines the
    // day-notes dialog shows it in: that box, not 1262, is what the user reads.
    CNoteBoxLines noteBox(CNoteBoxLines::EBox::DayNote);
    for (int d = 0; d < kDays; ++d) {
        m_strWrapText = m_strDayNote[d];
        UpdateData(false);
        const QString strNote = m_editWrapText ? m_editWrapText->toPlainText() : m_strWrapText;
        data.m_strNoteDisplayLines[d] = ToStdLines(noteBox.Lines(strNote));
    }
    m_printText.Prepare(data);
    return data;
}

// The page of the form as it stands, titled by its month.
CPrintPage CHoraluxView::ComposeFormPage() {
    const CTimeSheetPrintData prepared = PreparePrintLines();
    // Writing the copies back lets a shift box complete what was typed into it
    // ("Kr" becomes "Krank"); the page shows the form as it stands after that.
    UpdateData(true);
    CTimeSheetPrintData data = MakeTimeSheetPrintData(
        *this, m_strVacationCopy,
        {GetDocument()->m_strTitle, g_strBalanceSign, CMonthEnd{g_strHasDay30, g_strHasDay31}});
    data.m_strNoteDisplayLines = prepared.m_strNoteDisplayLines;

    CPrintPage page = ComposeTimeSheetPage(data, m_printText, PrintDateNow());
    NameMonthPage(page, *GetDocument(), kTimeSheetTitle);
    return page;
}

void CHoraluxView::OnPrintTimeSheet() {
    const CPrintPage page = ComposeFormPage();
    QPrinter printer(QPrinter::HighResolution);
    CPageRenderer::SetUpPrinter(printer, page);
    if (!CPrintDialogSeam::Exec(printer, this, MonthPdfPath(*GetDocument())))
        return;
    // A printer that refuses the document ends the command without a message.
    CPageRenderer::Print(page, printer);
}

// "Schnelldruck": the same page on the default printer, without the dialog.
void CHoraluxView::OnQuickPrint() {
    const CPrintPage page = ComposeFormPage();
    QPrinter printer(QPrinter::HighResolution);
    if (!CPrintDialogSeam::UseDefaultPrinter(printer)) {
        AfxMessageBox(this, QString::fromUtf8(kNoPrinter), QString(), MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (!CPageRenderer::Print(page, printer))
        AfxMessageBox(this, QString::fromUtf8(kPrinterRefused).arg(printer.printerName()), QString(),
                      MB_OK | MB_ICONEXCLAMATION);
}
