// The year overview window: its layout, reading the folder, choosing the year,
// following changes to the files and opening a month by double click.
#include "yearview/YearOverviewWnd.h"

#include "platform/FileDialogs.h"
#include "yearview/YearChart.h"
#include "yearview/YearScanner.h"
#include "yearview/YearTableModel.h"

#include <QComboBox>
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

namespace {
constexpr char kFolderLabel[] = "&Ordner:";
constexpr char kChooseFolder[] = "Ordner &wählen...";
constexpr char kChooseFolderCaption[] = "Ordner mit Monatsdateien wählen";
constexpr char kYearLabel[] = "&Jahr:";
constexpr char kCancel[] = "Abbrechen";
constexpr char kProgressFormat[] = "%v von %m Dateien";
constexpr char kReadText[] = "%1 Dateien gelesen.";
constexpr char kCancelledText[] = "Abgebrochen nach %1 von %2 Dateien.";
constexpr char kNoMonthsText[] = "In diesem Ordner liegt keine Monatsdatei mit Datum.";
constexpr char kUnassignedText[] = "Ohne Monat: %1";
constexpr char kExportCsv[] = "Exportieren (CSV)...";
constexpr char kPrint[] = "Drucken...";
constexpr char kSavePdf[] = "Als PDF speichern...";

// Saving a month renames a temporary file into the folder: several changes
// in a row, read once.
constexpr int kRescanDelayMs = 300;
// Twelve months and a few second copies.
constexpr qsizetype kMaxWatchedFiles = 64;

QPushButton* MakeButton(const char* pszText, const char* pszName, QWidget* pParent) {
    auto* pButton = new QPushButton(QString::fromUtf8(pszText), pParent);
    pButton->setObjectName(QLatin1String(pszName));
    return pButton;
}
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

void CYearOverviewWnd::BuildLayout() {
    auto* pFolderLabel = new QLabel(QString::fromUtf8(kFolderLabel), this);
    m_pFolderEdit = new QLineEdit(this);
    m_pFolderEdit->setObjectName(QStringLiteral("YearFolder"));
    m_pFolderEdit->setReadOnly(true);
    pFolderLabel->setBuddy(m_pFolderEdit);
    m_pFolderButton = MakeButton(kChooseFolder, "YearChooseFolder", this);
    auto* pYearLabel = new QLabel(QString::fromUtf8(kYearLabel), this);
    m_pYearCombo = new QComboBox(this);
    m_pYearCombo->setObjectName(QStringLiteral("YearChooser"));
    m_pYearCombo->setMinimumContentsLength(6);
    pYearLabel->setBuddy(m_pYearCombo);

    auto* pTop = new QHBoxLayout;
    pTop->addWidget(pFolderLabel);
    pTop->addWidget(m_pFolderEdit, 1);
    pTop->addWidget(m_pFolderButton);
    pTop->addSpacing(16);
    pTop->addWidget(pYearLabel);
    pTop->addWidget(m_pYearCombo);

    m_pProgress = new QProgressBar(this);
    m_pProgress->setObjectName(QStringLiteral("YearProgress"));
    m_pProgress->setFormat(QString::fromUtf8(kProgressFormat));
    m_pCancelButton = MakeButton(kCancel, "YearCancel", this);
    m_pStateLabel = new QLabel(this);
    m_pStateLabel->setObjectName(QStringLiteral("YearState"));
    auto* pState = new QHBoxLayout;
    pState->addWidget(m_pProgress, 1);
    pState->addWidget(m_pCancelButton);
    pState->addWidget(m_pStateLabel, 1);

    m_pTable = new QTableView(this);
    m_pTable->setObjectName(QStringLiteral("YearTable"));
    m_pTable->setModel(m_pModel);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->verticalHeader()->hide();
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pTable->setWordWrap(false);
    m_pChart = new CYearChart(this);
    m_pChart->setObjectName(QStringLiteral("YearChart"));
    m_pChart->setMinimumHeight(300);
    auto* pSplitter = new QSplitter(Qt::Vertical, this);
    pSplitter->addWidget(m_pTable);
    pSplitter->addWidget(m_pChart);
    pSplitter->setStretchFactor(0, 3);
    pSplitter->setStretchFactor(1, 2);

    m_pUnassignedLabel = new QLabel(this);
    m_pUnassignedLabel->setObjectName(QStringLiteral("YearUnassigned"));
    m_pCsvButton = MakeButton(kExportCsv, "YearExportCsv", this);
    m_pPrintButton = MakeButton(kPrint, "YearPrint", this);
    m_pPdfButton = MakeButton(kSavePdf, "YearSavePdf", this);
    auto* pBottom = new QHBoxLayout;
    pBottom->addWidget(m_pUnassignedLabel, 1);
    pBottom->addStretch(); // keeps the buttons at the right when all files have a month
    pBottom->addWidget(m_pCsvButton);
    pBottom->addWidget(m_pPrintButton);
    pBottom->addWidget(m_pPdfButton);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pTop);
    pLayout->addLayout(pState);
    pLayout->addWidget(pSplitter, 1);
    pLayout->addLayout(pBottom);
    resize(1400, 900);

    connect(m_pFolderButton, &QPushButton::clicked, this, &CYearOverviewWnd::OnChooseFolder);
    connect(m_pCancelButton, &QPushButton::clicked, m_pScanner, &CYearScanner::Cancel);
    connect(m_pYearCombo, &QComboBox::currentIndexChanged, this, &CYearOverviewWnd::OnYearChosen);
    connect(m_pTable, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { OnRowActivated(index.row()); });
    connect(m_pCsvButton, &QPushButton::clicked, this, &CYearOverviewWnd::OnExportCsv);
    connect(m_pPrintButton, &QPushButton::clicked, this, &CYearOverviewWnd::OnPrint);
    connect(m_pPdfButton, &QPushButton::clicked, this, &CYearOverviewWnd::OnSavePdf);
}

bool CYearOverviewWnd::IsReading() const {
    return m_pScanner->IsRunning();
}

void CYearOverviewWnd::ShowFolder(const QString& strFolder) {
    const QString folder = strFolder.isEmpty() ? QString() : QFileInfo(strFolder).absoluteFilePath();
    if (IsReading() ? folder == m_strReading : folder == m_strFolder)
        return;
    StartReading(folder);
}

void CYearOverviewWnd::OnChooseFolder() {
    const QString folder = getExistingDirectory(this, QString::fromUtf8(kChooseFolderCaption),
                                                IsReading() ? m_strReading : m_strFolder);
    if (!folder.isEmpty())
        ShowFolder(folder);
}

void CYearOverviewWnd::Rescan() {
    StartReading(IsReading() ? m_strReading : m_strFolder);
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
    if (!m_strFolder.isEmpty())
        Rescan();
}

void CYearOverviewWnd::OnScanFinished(const QString& strFolder, const YearFolderScan& scan) {
    if (strFolder != m_strReading)
        return;
    m_pModel->SetArbzgFindings(m_pScanner->ArbzgFindings());
    // The year shown stays when the same folder is read again and still has it.
    const bool bSameFolder = strFolder == m_strFolder;
    m_strFolder = strFolder;
    m_inputs = scan.m_inputs;
    if (!scan.m_bOk) {
        m_pStateLabel->setText(QString::fromStdString(scan.m_strMessage));
        m_inputs.clear();
    } else {
        m_pStateLabel->setText(QString::fromUtf8(kReadText).arg(m_inputs.size()));
    }

    const std::vector<int> years = YearsFound(m_inputs);
    const int nShown = m_summary.m_nYear;
    const bool bKeep = bSameFolder && std::find(years.begin(), years.end(), nShown) != years.end();
    const int nYear = bKeep ? nShown : LatestYear(m_inputs);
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

void CYearOverviewWnd::OnScanCancelled(const QString& strFolder, int nDone, int nTotal) {
    if (strFolder != m_strReading)
        return;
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
    m_pModel->SetSummary(m_summary);
    m_pChart->SetSummary(m_summary);
    UpdateUnassigned();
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
    // A month with several files has no one file to open.
    const std::vector<std::string> files = m_pModel->FilesOfRow(nRow);
    if (files.size() == 1)
        emit OpenMonth(QDir(m_strFolder).filePath(QString::fromStdString(files.front())));
}
