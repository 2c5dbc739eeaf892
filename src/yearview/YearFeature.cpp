// The year overview command: the window over the months of a folder, whose
// double click opens a month in the main window through the usual save question.
#include "arbzgview/ArbzgSettings.h"
#include "commands/CommandIds.h"
#include "commands/Feature.h"
#include "document/HoraluxDoc.h"
#include "export/DocumentMonth.h"
#include "monthtools/MonthToolsSettings.h"
#include "yearview/YearOverviewWnd.h"
#include "yearview/YearSettings.h"

#include <QFileInfo>
#include <QIcon>

namespace {
constexpr char kPrompt[] = "Zeigt Soll, Ist, Saldo und Fehltage aller Monate eines Jahres aus einem Ordner.\n"
                           "Jahresübersicht";

CYearOverviewWnd* MakeYearOverview(IShell& shell) {
    QWidget* pMain = shell.MainWindow();
    auto* pYear = new CYearOverviewWnd(pMain);
    pYear->SetArbzgOptions(ArbzgOptions());
    pYear->setWindowTitle(QString::fromUtf8(kPrompt).section(QLatin1Char('\n'), 1, 1));
    pYear->setWindowIcon(QIcon(QStringLiteral(":/shell/year32.png")));
    QObject::connect(pYear, &CYearOverviewWnd::FolderChanged, pYear,
                     [](const QString& strFolder) { kYearOverviewFolder.Set(strFolder); });
    QObject::connect(pYear, &CYearOverviewWnd::OpenMonth, pYear, [&shell, pMain](const QString& strPath) {
        if (shell.OpenDocumentFile(strPath)) {
            pMain->raise();
            pMain->activateWindow();
        }
    });
    QObject::connect(pYear, &CYearOverviewWnd::Closing, pYear,
                     [](const QByteArray& geometry) { kYearOverviewGeometry.Set(geometry); });
    // The state's holidays and the limits count in the check: its column follows them.
    const auto follow = [pYear] { pYear->SetArbzgOptions(ArbzgOptions()); };
    kArbzgLimits.OnChanged(pYear, follow);
    kHolidayState.OnChanged(pYear, follow);
    pYear->PlaceWindow(kYearOverviewGeometry.Get(), pMain);
    return pYear;
}

// Opens the year overview on the current document's folder, else on the
// folder it showed last; while it is open the command brings it forward.
void OnYearOverview(IShell& shell) {
    const CHoraluxDoc& doc = shell.Document();
    const bool bSaved = !doc.m_strPathName.empty();
    const QString folder = bSaved ? QFileInfo(QString::fromStdString(doc.m_strPathName)).absolutePath()
                                  : kYearOverviewFolder.Get();
    const int nYear = bSaved ? DocumentMonth(doc).m_nYear : 0;
    CYearOverviewWnd* pYear = FindYearOverview(shell.MainWindow());
    if (!pYear) {
        pYear = MakeYearOverview(shell);
        pYear->ShowFolder(folder, nYear);
    } else if (bSaved) {
        // Already open: it follows the month shown.
        pYear->ShowFolder(folder, nYear);
    }
    pYear->show();
    pYear->raise();
    pYear->activateWindow();
}
} // namespace

CYearOverviewWnd* FindYearOverview(QWidget* pMainWindow) {
    return pMainWindow ? pMainWindow->findChild<CYearOverviewWnd*>(QString(), Qt::FindDirectChildrenOnly)
                       : nullptr;
}

HORALUX_FEATURE(yearview) {
    registry.Add({.nId = ID_JAHRESUEBERSICHT,
                  .pszText = "&Jahresübersicht...",
                  .pszPrompt = kPrompt,
                  .keys = QKeySequence(Qt::CTRL | Qt::Key_J),
                  .pszIcon = "year",
                  .menus = {{"Datei", 2100}},
                  .bar = {kQuickAccess, 40},
                  .handler = &OnYearOverview});
}
