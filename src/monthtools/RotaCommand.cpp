// "Schichtfolge eintragen...": a repeating sequence of shifts filled into the
// shift boxes of the month shown, as choosing each from its list would.
#include "monthtools/MonthTools.h"

#include "commands/Command.h"
#include "monthtools/MonthToolsSettings.h"
#include "platform/MessageBox.h"
#include "calendar/DateText.h"
#include "calendar/MonthCalendar.h"
#include "document/HoraluxDoc.h"
#include "export/DocumentMonth.h"
#include "rota/ShiftRota.h"
#include "view/DayRows.h"
#include "view/FormUndo.h"
#include "view/HoraluxView.h"
#include "monthtools/SchichtfolgeDlg.h"

#include <QFileInfo>

namespace {
// The folder in which last month's file is looked for: the shown month's
// folder, else that of the month opened last: a new month that was never
// saved usually belongs beside it.
QString MonthFolder(IShell& shell) {
    const std::string& path = shell.Document().m_strPathName;
    if (!path.empty())
        return QFileInfo(QString::fromStdString(path)).absolutePath();
    const QStringList recent = shell.RecentFiles();
    return recent.isEmpty() ? QString() : QFileInfo(recent.first()).absolutePath();
}
} // namespace

void OnShiftRota(IShell& shell) {
    CHoraluxView* pView = shell.View();
    if (!pView)
        return;
    const CHoraluxDoc& doc = shell.Document();
    const MonthPlace month = DocumentMonth(doc);

    // What the boxes show, typed text not yet stored included.
    std::array<std::string, 31> current;
    for (int d = 1; d <= CHoraluxView::kDays; ++d)
        current[size_t(d - 1)] = pView->GetDlgItemText(DayRow(d).nShift).toStdString();

    CSchichtfolgeDlg dlg(shell.MainWindow());
    dlg.m_shiftList = pView->ShiftListEntries();
    dlg.m_currentShifts = current;
    // Only the days the month has: the form keeps a row 29 in every February.
    dlg.m_nDays =
        month.m_nYear != 0 ? DaysInMonth(month.m_nYear, month.m_nMonth) : ShownDayRows(doc.m_strLongDate);
    dlg.m_sequences = kRotaSequences.Get();
    const QString strFolder = MonthFolder(shell);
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
    kRotaSequences.Set(dlg.m_sequences);
    CSettingsStore::Instance().Sync();
    if (nResult != IDOK)
        return;

    std::vector<std::pair<int, QString>> fills;
    for (const SRotaFill& fill : PlanRota(dlg.m_sequence, dlg.m_nStartDay, dlg.m_nStartPosition, dlg.m_nDays,
                                          current, dlg.m_bOverwrite))
        fills.emplace_back(fill.nDay, QString::fromStdString(fill.strShift));
    CFormUndo::CRecord record(pView->Undo());
    pView->ChooseShifts(fills);
}
