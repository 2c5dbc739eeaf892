/*
 * Builds print pages from a stored document alone. For the time sheet and the notes, the texts are
 * first broken into display lines by a CNoteBoxLayout, then prepared, composed into a page and
 * finally given a title and author. The time record takes a shorter path, straight from the
 * document's record to its page.
 */
#include "print/DocumentPrint.h"

#include "calendar/MonthCalendar.h"
#include "document/HoraluxDoc.h"
#include "export/DocumentMonth.h"
#include "export/DocumentTimes.h"
#include "print/NoteBoxLayout.h"
#include "print/TimeSheetPrintMapping.h"
#include "print/page/NotesPage.h"
#include "print/page/NotesPrintLines.h"
#include "print/page/TimeRecordPage.h"
#include "print/page/TimeSheetPage.h"
#include "print/page/TimeSheetPrintData.h"
#include "print/page/TimeSheetPrintText.h"
#include "platform/FileNames.h"

#include <QDir>
#include <QFileInfo>

void NameMonthPage(CPrintPage& page, const CHoraluxDoc& doc, std::string_view strWhat) {
    const MonthPlace month = DocumentMonth(doc);
    page.m_strDocName = MonthDocumentTitle(month.m_nYear, month.m_nMonth, strWhat, doc.m_times.strEmployee);
    page.m_strAuthor = doc.m_times.strEmployee;
}

CPrintPage ComposeTimeSheetFromDocument(const CHoraluxDoc& doc, const std::string& strPrintDate) {
    CTimeSheetPrintData data = MakeTimeSheetPrintData(
        doc, doc.m_strVacation, {doc.m_strTitle, doc.m_strBalanceSign, MonthEndOf(doc.m_strLongDate)});
    // One layout serves all the days, since font, width and wrapping depend only on the kind of
    // box. The lines must be in data before Prepare and ComposeTimeSheetPage receive it.
    const CNoteBoxLayout noteBox(CNoteBoxLines::EBox::DayNote);
    for (int d = 0; d < CTimeSheetPrintData::kDays; ++d)
        data.m_strNoteDisplayLines[d] =
            ToStdLines(noteBox.Lines(QString::fromStdString(doc.m_strDayNote[d])));

    TimeSheetPrintText text;
    text.Prepare(data);
    CPrintPage page = ComposeTimeSheetPage(data, text, strPrintDate);
    NameMonthPage(page, doc, kTimeSheetTitle);
    return page;
}

CPrintPage ComposeNotesFromDocument(const CHoraluxDoc& doc, const std::string& strPrintDate) {
    const CNoteBoxLayout padBox(CNoteBoxLines::EBox::NotesPad);
    CNotesPrintLines lines;
    lines.Prepare(ToStdLines(padBox.Lines(QString::fromStdString(doc.m_strNotesPad))));
    CPrintPage page = ComposeNotesPage(doc.m_strTitle, lines, strPrintDate);
    NameMonthPage(page, doc, kNotesTitle);
    return page;
}

CPrintPage ComposeTimeRecordFromDocument(const CHoraluxDoc& doc, const std::string& strPrintDate) {
    return ComposeTimeRecordPage(DocumentTimeRecord(doc), strPrintDate);
}

QString MonthPdfPath(const CHoraluxDoc& doc, const char* pszEnding) {
    const QString strEnding = QString::fromUtf8(pszEnding);
    if (!doc.m_strPathName.empty()) {
        // Only the last extension is dropped: "Mai.2024.dat" with the ending ".pdf" gives
        // "Mai.2024.pdf".
        const QFileInfo file(FromFileName(doc.m_strPathName));
        return file.absoluteDir().filePath(file.completeBaseName() + strEnding);
    }
    // Without a path the title passes through the same cut, so text after its last point is lost
    // here too.
    return QDir::home().filePath(QFileInfo(QString::fromStdString(doc.m_strTitle)).completeBaseName() + strEnding);
}
