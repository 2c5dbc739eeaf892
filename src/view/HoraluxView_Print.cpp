// The time-sheet print-out (command 32774): the form's current values, unsaved
// edits included, on one A4 page.
#include "view/HoraluxView.h"

#include "document/Globals.h"
#include "document/HoraluxDoc.h"
#include "print/NoteBoxLines.h"
#include "print/PageRenderer.h"
#include "print/PrintDateNow.h"
#include "print/PrintDialogSeam.h"
#include "print/page/TimeSheetPage.h"
#include "print/page/TimeSheetPrintData.h"
#include "view/GrossNotizenDlg_Print.h"

#include <QPlainTextEdit>
#include <QPrinter>

namespace {

// The notes pad prints through its dialog's button; the hook lives with the
// print-outs so the dialog needs no printing code of its own.
const bool g_bNotesPrintInstalled = InstallNotesPadPrinting();

// Everything but the note lines, which PreparePrintLines has put into the
// print text set.
CTimeSheetPrintData PrintData(const CHoraluxView& view) {
    CTimeSheetPrintData data;
    data.m_strTitle = view.GetDocument()->m_strTitle;
    for (int d = 0; d < CHoraluxView::kDays; ++d) {
        data.m_strDayLabel[d] = view.m_strDayLabel[d].toStdString();
        data.m_nHours[d] = view.m_nHours[d];
        data.m_nMinutes[d] = view.m_nMinutes[d];
        data.m_bHoliday[d] = view.m_bHoliday[d];
        data.m_strShift[d] = view.m_strShift[d].toStdString();
    }
    data.m_strHasDay30 = g_strHasDay30;
    data.m_strHasDay31 = g_strHasDay31;
    data.m_nTargetHours = view.m_nTargetHours;
    data.m_nTargetMinutes = view.m_nTargetMinutes;
    data.m_strTotalTime = view.m_strTotalTime.toStdString();
    data.m_strBalance = view.m_strBalance.toStdString();
    data.m_strBalanceSign = g_strBalanceSign;
    for (int i = 0; i < CTimeSheetPrintData::kVacationEntries; ++i)
        data.m_strVacation[i] = view.m_strVacationCopy[i].toStdString();
    return data;
}

} // namespace

void CHoraluxView::PreparePrintLines() {
    UpdateData(true);
    CTimeSheetPrintData data = PrintData(*this);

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
}

void CHoraluxView::OnPrintTimeSheet() {
    PreparePrintLines();
    UpdateData(true);

    const CPrintPage setup;
    QPrinter printer(QPrinter::HighResolution);
    CPageRenderer::SetUpPrinter(printer, setup);
    if (!CPrintDialogSeam::Exec(printer, this))
        return;
    // A printer that refuses the document ends the command without a message.
    CPageRenderer::Print(ComposeTimeSheetPage(PrintData(*this), m_printText, PrintDateNow()), printer);
}
