// The year overview window: reading the folder, choosing the year, following
// changes to the files and opening a month by double click.
#include "yearview/YearOverviewWnd.h"

#include "arbzg/ArbzgFolder.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "year/YearColumns.h"
#include "chart/YearChartModule.h"
#include "yearview/YearScanner.h"
#include "yearview/YearTableModel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr char kChooseFolderCaption[] = "Ordner mit Monatsdateien wählen";
constexpr char kReadText[] = "%1 Dateien gelesen.";
constexpr char kCancelledText[] = "Abgebrochen nach %1 von %2 Dateien.";
constexpr char kReadFailedText[] = "Der Ordner konnte nicht gelesen werden: %1";
constexpr char kMissingMonth[] = "Für %1 liegt in diesem Ordner keine Monatsdatei.";
constexpr char kDuplicateMonth[] =
    "Für %1 liegen mehrere Dateien in diesem Ordner:\n\n%2\n\nKeine wird gezählt, keine von hier geöffnet. "
    "Bitte lassen Sie nur eine davon im Ordner.";
constexpr char kBrokenMonth[] =
    "Die Datei für %1 lässt sich nicht laden und wird nicht geöffnet:\n\n%2\n%3";
constexpr char kNoMonthsText[] = "In diesem Ordner liegt keine Monatsdatei mit Datum.";
constexpr char kUnassignedText[] = "Ohne Monat: %1";

// Saving a month renames a temporary file into the folder: several changes
// in a row, read once.
constexpr int kRescanDelayMs = 300;
// Twelve months and a few second copies.
constexpr qsizetype kMaxWatchedFiles = 64;
} // namespace

CYearOverviewWnd::CYearOverviewWnd(QWidget* pParent) : QWidget(pParent, Qt::Window) {
    setObjectName(QStringLiteral("YearOverview"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_pScanner = new CYearScanner(this);
    m_pModel = new CYearTableModel(this);
    BuildLayout();

    connect(m_pScanner, &CYearScanner::Progress, this, &CYearOverviewWnd::OnScanProgress);
    connect(m_pScanner, &CYearScanner::Finished, this, &CYearOverviewWnd::OnScanFinished);
    connect(m_pScanner, &CYearScanner::Cancelled, this, &CYearOverviewWnd::OnScanCancelled);
    m_rescanTimer.setSingleShot(true);
    m_rescanTimer.setInterval(kRescanDelayMs);
    connect(&m_rescanTimer, &QTimer::timeout, this, &CYearOverviewWnd::Rescan);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_rescanTimer, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_rescanTimer, qOverload<>(&QTimer::start));
    SetReading(false);
}

CYearOverviewWnd::~CYearOverviewWnd() = default;

bool CYearOverviewWnd::IsReading() const {
    return m_pScanner->IsRunning();
}

QString CYearOverviewWnd::FolderInHand() const {
    // A reading that was cancelled but has not told so yet is no longer the
    // folder the user works on.
    return IsReading() && !m_pScanner->IsCancelling() ? m_strReading : m_strFolder;
}

void CYearOverviewWnd::ShowFolder(const QString& strFolder, int nYear) {
    const QString folder = strFolder.isEmpty() ? QString() : QFileInfo(strFolder).absoluteFilePath();
    if (folder == FolderInHand()) {
        if (nYear != 0 && IsReading())
            m_nWantedYear = nYear;
        else if (nYear != 0 && m_pYearCombo->findData(nYear) >= 0)
            m_pYearCombo->setCurrentIndex(m_pYearCombo->findData(nYear));
        return;
    }
    m_nWantedYear = nYear;
    StartReading(folder);
}

void CYearOverviewWnd::OnFolderEntered() {
    const QString typed = m_pFolderEdit->text().trimmed();
    if (!typed.isEmpty())
        ShowFolder(QDir::fromNativeSeparators(typed));
}

void CYearOverviewWnd::PlaceWindow(const QByteArray& savedGeometry, const QWidget* pMainWindow) {
    if (!savedGeometry.isEmpty() && restoreGeometry(savedGeometry))
        return;
    if (!pMainWindow)
        return;
    const QRect main = pMainWindow->frameGeometry();
    const QScreen* pScreen = pMainWindow->screen() ? pMainWindow->screen() : QGuiApplication::primaryScreen();
    if (!pScreen)
        return;
    const QRect avail = pScreen->availableGeometry();
    // The frame adds a little to the size the window is given.
    const QSize size = this->size().boundedTo(avail.size() - QSize(16, 40));
    resize(size);
    int nX = main.right() + 8; // to the right if there is room, else to the left
    if (nX + size.width() > avail.right())
        nX = main.left() - 8 - size.width();
    if (nX < avail.left())
        nX = avail.right() - size.width(); // no room on either side: at the far edge
    const int nY = std::clamp(main.top(), avail.top(), std::max(avail.top(), avail.bottom() - size.height()));
    move(std::max(nX, avail.left()), nY);
}

void CYearOverviewWnd::keyPressEvent(QKeyEvent* pEvent) {
    // Reaches here when the focused control has no use for the key.
    if (pEvent->key() == Qt::Key_Escape && pEvent->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(pEvent);
}

void CYearOverviewWnd::closeEvent(QCloseEvent* pEvent) {
    emit Closing(saveGeometry());
    QWidget::closeEvent(pEvent);
}

void CYearOverviewWnd::OnChooseFolder() {
    const QString folder = getExistingDirectory(this, QString::fromUtf8(kChooseFolderCaption), FolderInHand());
    if (!folder.isEmpty())
        ShowFolder(folder);
}

void CYearOverviewWnd::Rescan() {
    StartReading(FolderInHand());
}

void CYearOverviewWnd::StartReading(const QString& strFolder) {
    m_rescanTimer.stop();
    if (strFolder.isEmpty())
        return;
    m_strReading = strFolder;
    m_pFolderEdit->setText(QDir::toNativeSeparators(strFolder));
    SetReading(true);
    m_pScanner->Start(strFolder);
}

void CYearOverviewWnd::SetReading(bool bReading) {
    m_pProgress->setVisible(bReading);
    m_pCancelButton->setVisible(bReading);
    if (bReading) {
        m_pProgress->setRange(0, 0);
        m_pProgress->setValue(0);
    }
    const bool bYear = m_summary.m_nYear != 0;
    m_pCsvButton->setEnabled(bYear);
    m_pPrintButton->setEnabled(bYear);
    m_pPdfButton->setEnabled(bYear);
}

void CYearOverviewWnd::OnScanProgress(int nDone, int nTotal) {
    if (m_pProgress->maximum() != nTotal)
        m_pProgress->setRange(0, nTotal);
    m_pProgress->setValue(nDone);
}

void CYearOverviewWnd::SetArbzgOptions(const SArbzgOptions& options) {
    m_pScanner->SetArbzgOptions(options);
    // Shown with the old limits, the column would contradict the dialog.
    Rescan();
}

void CYearOverviewWnd::OnScanFinished(const QString& strFolder, const YearFolderScan& scan) {
    // The year shown stays when the same folder is read again and still has it.
    const bool bSameFolder = strFolder == m_strFolder;
    m_strFolder = strFolder;
    m_inputs = scan.m_inputs;
    m_bArbzgChecked = m_pScanner->ArbzgChecked();
    m_arbzgFindings = m_pScanner->ArbzgFindings();
    m_arbzgNotChecked = m_pScanner->ArbzgNotChecked();
    if (!scan.m_bOk) {
        m_pStateLabel->setText(QString::fromUtf8(kReadFailedText).arg(QString::fromStdString(scan.m_strMessage)));
        m_inputs.clear();
    } else {
        m_pStateLabel->setText(QString::fromUtf8(kReadText).arg(m_inputs.size()));
    }

    const std::vector<int> years = YearsFound(m_inputs);
    const auto found = [&years](int nFound) {
        return std::find(years.begin(), years.end(), nFound) != years.end();
    };
    const int nShown = m_summary.m_nYear;
    const int nYear = found(m_nWantedYear)                ? m_nWantedYear
                      : bSameFolder && found(nShown) ? nShown
                                                     : LatestYear(m_inputs);
    m_nWantedYear = 0;
    {
        const QSignalBlocker block(m_pYearCombo);
        m_pYearCombo->clear();
        for (int nFound : years)
            m_pYearCombo->addItem(QString::number(nFound), nFound);
        m_pYearCombo->setCurrentIndex(m_pYearCombo->findData(nYear));
    }
    if (scan.m_bOk && years.empty())
        m_pStateLabel->setText(QString::fromUtf8(kNoMonthsText));
    ShowYear(nYear);
    SetReading(false);
    if (!bSameFolder && scan.m_bOk)
        emit FolderChanged(m_strFolder);
}

void CYearOverviewWnd::OnScanCancelled(const QString& /*strFolder*/, int nDone, int nTotal) {
    // What is shown stays, and with it the folder it came from.
    m_pFolderEdit->setText(QDir::toNativeSeparators(m_strFolder));
    m_pStateLabel->setText(QString::fromUtf8(kCancelledText).arg(nDone).arg(nTotal));
    SetReading(false);
}

void CYearOverviewWnd::OnYearChosen(int nIndex) {
    if (nIndex >= 0)
        ShowYear(m_pYearCombo->itemData(nIndex).toInt());
}

void CYearOverviewWnd::ShowYear(int nYear) {
    m_summary = SummarizeYear(m_inputs, nYear);
    if (m_bArbzgChecked)
        CountArbzgFindings(m_summary, m_arbzgFindings, m_arbzgNotChecked);
    m_pModel->SetSummary(m_summary, FindingsWithin(m_arbzgFindings, nYear));
    if (m_pChart)
        m_pChart->SetSummary(m_summary);
    UpdateUnassigned();
    ShowSurcharges();
    WatchFilesOfYear();
    SetReading(IsReading());
}

void CYearOverviewWnd::UpdateUnassigned() {
    const auto& unassigned = m_summary.m_unassigned;
    m_pUnassignedLabel->setVisible(!unassigned.empty());
    QStringList names, lines;
    for (const YearUnassigned& file : unassigned) {
        names << QString::fromStdString(file.m_strFile);
        lines << QStringLiteral("%1: %2").arg(names.back(), QString::fromStdString(file.m_strMessage));
    }
    m_pUnassignedLabel->setText(QString::fromUtf8(kUnassignedText).arg(names.join(QStringLiteral(", "))));
    m_pUnassignedLabel->setToolTip(lines.join(QLatin1Char('\n')));
}

void CYearOverviewWnd::WatchFilesOfYear() {
    // The folder tells of files saved by renaming and of new and removed
    // files; the year's own files also of writes in place by other programs.
    // Only the year's files are watched, and only while they are few, so a
    // folder of thousands of months does not use up the system's watches.
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty() && m_watcher.directories() != QStringList{m_strFolder})
        m_watcher.removePaths(m_watcher.directories());
    if (m_strFolder.isEmpty())
        return;
    if (m_watcher.directories().isEmpty())
        m_watcher.addPath(m_strFolder);
    QStringList files;
    const QDir dir(m_strFolder);
    for (const YearMonth& month : m_summary.m_months) {
        for (const std::string& file : month.m_strFiles)
            files << dir.filePath(QString::fromStdString(file));
    }
    if (!files.isEmpty() && files.size() <= kMaxWatchedFiles)
        m_watcher.addPaths(files);
}

void CYearOverviewWnd::OnRowActivated(int nRow) {
    const int nMonth = m_pModel->MonthOfRow(nRow);
    if (nMonth == 0)
        return;
    const YearMonth& month = m_summary.m_months[static_cast<size_t>(nMonth - 1)];
    const QString monthName =
        QStringLiteral("%1 %2").arg(QString::fromUtf8(GermanMonthName(nMonth).data(),
                                                      static_cast<qsizetype>(GermanMonthName(nMonth).size())))
            .arg(m_summary.m_nYear);
    QStringList files;
    for (const std::string& file : month.m_strFiles)
        files << QString::fromStdString(file);
    // Only a month that loaded is opened: a failed load would reset the month
    // shown in the main window.
    QString why;
    switch (month.m_eStatus) {
    case EMonthStatus::Ok:
        emit OpenMonth(QDir(m_strFolder).filePath(files.front()));
        return;
    case EMonthStatus::Missing:
        why = QString::fromUtf8(kMissingMonth).arg(monthName);
        break;
    case EMonthStatus::Duplicate:
        why = QString::fromUtf8(kDuplicateMonth).arg(monthName, files.join(QLatin1Char('\n')));
        break;
    case EMonthStatus::Error:
        why = QString::fromUtf8(kBrokenMonth)
                  .arg(monthName, files.join(QLatin1Char('\n')), QString::fromStdString(month.m_strMessage));
        break;
    }
    AfxMessageBox(this, why, QString(), MB_OK | MB_ICONINFORMATION);
}
