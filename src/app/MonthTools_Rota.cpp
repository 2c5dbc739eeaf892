// "Schichtfolge eintragen...": a repeating sequence of shifts filled into the
// shift boxes of the month shown, as choosing each from its list would.
#include "app/MonthTools.h"

#include "app/HoraluxApp.h"
#include "app/MainFrame.h"
#include "calendar/DateText.h"
#include "calendar/MonthCalendar.h"
#include "document/HoraluxDoc.h"
#include "export/DocumentMonth.h"
#include "rota/ShiftRota.h"
#include "view/DayRows.h"
#include "view/FormUndo.h"
#include "view/HoraluxView.h"
#include "view/SchichtfolgeDlg.h"

#include <QFileInfo>

QString CMonthTools::MonthFolder() const {
    // The shown month's folder, else that of the month opened last: a new
    // month that was never saved usually belongs beside it.
    const std::string& path = m_app.Document().m_strPathName;
    if (!path.empty())
        return QFileInfo(QString::fromStdString(path)).absolutePath();
    const QStringList recent = m_app.RecentFiles().Files();
    return recent.isEmpty() ? QString() : QFileInfo(recent.first()).absolutePath();
}

void CMonthTools::OnShiftRota() {
    CHoraluxView* pView = m_app.View();
    if (!pView)
        return;
    const CHoraluxDoc& doc = m_app.Document();
    const MonthPlace month = DocumentMonth(doc);

    // What the boxes show, typed text not yet stored included.
    std::array<std::string, 31> current;
    for (int d = 1; d <= CHoraluxView::kDays; ++d)
        current[size_t(d - 1)] = pView->GetDlgItemText(DayRow(d).nShift).toStdString();

    CSchichtfolgeDlg dlg(m_app.MainFrame());
    dlg.m_shiftList = pView->ShiftListEntries();
    dlg.m_currentShifts = current;
    // Only the days the month has: the form keeps a row 29 in every February.
    dlg.m_nDays =
        month.m_nYear != 0 ? DaysInMonth(month.m_nYear, month.m_nMonth) : ShownDayRows(doc.m_strLongDate);
    dlg.m_sequences = m_app.Settings().RotaSequences();
    const QString strFolder = MonthFolder();
    if (month.m_nYear != 0 && !strFolder.isEmpty()) {
        const SYearMonth previous = PreviousMonth(month.m_nYear, month.m_nMonth);
        CHoraluxDoc previousDoc;
        std::string strFile;
        if (FindMonthDocument(strFolder.toStdString(), previous.nYear, previous.nMonth, previousDoc,
                              strFile)) {
            dlg.m_previousShifts = previousDoc.m_strShift;
            dlg.m_nPreviousDays = DaysInMonth(previous.nYear, previous.nMonth);
            dlg.m_strPreviousFile = QString::fromStdString(strFile);
        }
    }
    const int nResult = dlg.DoModal();
    // Saving and deleting sequences took effect in the dialog at once.
    m_app.Settings().SetRotaSequences(dlg.m_sequences);
    m_app.Settings().Sync();
    if (nResult != IDOK)
        return;

    std::vector<std::pair<int, QString>> fills;
    for (const SRotaFill& fill : PlanRota(dlg.m_sequence, dlg.m_nStartDay, dlg.m_nStartPosition, dlg.m_nDays,
                                          current, dlg.m_bOverwrite))
        fills.emplace_back(fill.nDay, QString::fromStdString(fill.strShift));
    CFormUndo::CRecord record(pView->Undo());
    pView->ChooseShifts(fills);
}
