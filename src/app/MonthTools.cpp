// Command routing of the month tools, and the two exports.
#include "app/MonthTools.h"

#include "app/CommandBar.h"
#include "app/CommandTable.h"
#include "app/HoraluxApp.h"
#include "app/MainFrame.h"
#include "document/HoraluxDoc.h"
#include "export/ExportFile.h"
#include "export/MonthCsv.h"
#include "export/MonthIcs.h"
#include "platform/Clock.h"
#include "platform/FileDialogs.h"
#include "platform/FileNames.h"
#include "platform/MessageBox.h"

#include "view/FormUndo.h"
#include "view/HoraluxView.h"
#include "worktimeview/WorkTimeCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {
constexpr char kExportCaption[] = "Exportieren";
constexpr char kCsvFilter[] = "Tabellen (*.csv)";
constexpr char kIcsFilter[] = "Kalender (*.ics)";
constexpr char kExportWritten[] = "Die Datei wurde gespeichert:\n%1";
} // namespace

// True means that the command belongs to the tools, not that it succeeded: a cancelled dialog or a
// failed export returns true as well.
bool CMonthTools::OnCommand(int nId) {
    switch (nId) {
    case ID_FEIERTAGE:
        OnEnterHolidays();
        return true;
    case ID_BUNDESLAND:
        OnChooseState();
        return true;
    case ID_SCHICHTFOLGE:
        OnShiftRota();
        return true;
    case ID_EXPORT_CSV:
        OnExportCsv();
        return true;
    case ID_EXPORT_ICS:
        OnExportIcs();
        return true;
    case ID_ARBEITSZEITEN:
        OnWorkTimes();
        return true;
    case ID_NACHWEIS_DRUCKEN:
        PrintWorkTimeRecord(m_app.MainFrame(), m_app.Document());
        return true;
    case ID_NACHWEIS_PDF:
        SaveWorkTimeRecordPdf(m_app.MainFrame(), m_app.Document());
        return true;
    case ID_FEIERTAGE_AUTO:
        OnToggleAutoTick();
        return true;
    case ID_EDIT_UNDO:
        OnUndo();
        return true;
    default:
        return false;
    }
}

// The undo record belongs to the view, so without a view there is nothing to take back.
void CMonthTools::OnUndo() {
    if (CHoraluxView* pView = m_app.View())
        pView->Undo().Undo();
}

// Needs the frame and its command bar to exist. The lambdas keep a pointer to this object, which
// must stay valid as long as the menus can open.
void CMonthTools::Attach() {
    CCommandBar* pBar = m_app.MainFrame()->CommandBar();
    AttachHolidays(*pBar);
    QAction* pUndo = pBar->Action(ID_EDIT_UNDO);
    // The view is looked up at each opening instead of being captured, so a missing view simply
    // greys the entry.
    QObject::connect(pBar->FileMenu(), &QMenu::aboutToShow, pUndo, [this, pUndo] {
        CHoraluxView* pView = m_app.View();
        pUndo->setEnabled(pView && pView->Undo().CanUndo());
    });
    // Strg+Z reaches a disabled action not at all; outside the menu the view
    // decides whether there is anything to undo.
    QObject::connect(pBar->FileMenu(), &QMenu::aboutToHide, pUndo, [pUndo] { pUndo->setEnabled(true); });
}

// The caller has already built the bytes, so nothing here depends on the format except filter and
// suffix. Cancelling the file dialog ends it without a message.
void CMonthTools::Export(const QString& strFilter, const QString& strSuffix, const std::string& bytes) {
    // Suggested: the month's file name with the export's extension, in the
    // month's folder.
    const CHoraluxDoc& doc = m_app.Document();
    const QFileInfo month(FromFileName(doc.m_strPathName));
    // Only the last extension is dropped: a month stored as "2024.05.abc" suggests "2024.05.csv".
    // A month never saved suggests its title, without a folder.
    QString suggested = doc.m_strPathName.empty() ? QString::fromStdString(doc.m_strTitle)
                                                  : month.dir().filePath(month.completeBaseName());
    suggested += QLatin1Char('.') + strSuffix;
    QString path = getSaveFileName(m_app.MainFrame(), QString::fromUtf8(kExportCaption), suggested, strFilter,
                                   strSuffix);
    if (path.isEmpty())
        return;
    // Only a name without any extension gets one: "Mai" becomes "Mai.csv", while "Mai.txt" stays
    // as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + strSuffix;
    // Made absolute so that the file written and the path named in the message are the same.
    const SaveResult result = WriteExportFile(ToFileName(QFileInfo(path).absoluteFilePath()), bytes);
    // The form has no status line: where the file went is said in a box.
    if (!result.ok)
        AfxMessageBox(m_app.MainFrame(), QString::fromStdString(result.message), QString(),
                      MB_OK | MB_ICONEXCLAMATION);
    else
        AfxMessageBox(m_app.MainFrame(),
                      QString::fromUtf8(kExportWritten).arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
                      QString(), MB_OK | MB_ICONINFORMATION);
}

// The whole table is built before the file dialog opens, even if the user then cancels.
void CMonthTools::OnExportCsv() {
    Export(QString::fromUtf8(kCsvFilter), QStringLiteral("csv"), MonthToCsv(m_app.Document()));
}

void CMonthTools::OnExportIcs() {
    // The clock is read once, so date and time belong to the same moment, and converted to UTC
    // before it is split into fields.
    const QDateTime now = CurrentDateTime().toUTC();
    const CDateTime stamp{now.date().year(), now.date().month(),  now.date().day(),
                          now.time().hour(), now.time().minute(), now.time().second()};
    const SIcsResult ics = MonthToIcs(m_app.Document(), stamp);
    // A month that cannot be turned into a calendar is reported here, before the user is asked for
    // a file name.
    if (!ics.bOk) {
        AfxMessageBox(m_app.MainFrame(), QString::fromStdString(ics.strError), QString(),
                      MB_OK | MB_ICONINFORMATION);
        return;
    }
    Export(QString::fromUtf8(kIcsFilter), QStringLiteral("ics"), ics.strText);
}
