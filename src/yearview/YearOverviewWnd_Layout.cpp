// The year overview window's layout: the folder line, the table and the chart,
// the progress line and the buttons.
#include "yearview/YearOverviewWnd.h"

#include "year/YearColumns.h"
#include "yearview/YearChartLoader.h"
#include "yearview/YearScanner.h"
#include "yearview/YearTableModel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {
constexpr char kFolderLabel[] = "&Ordner:";
constexpr char kChooseFolder[] = "Ordner &wählen...";
constexpr char kYearLabel[] = "&Jahr:";
constexpr char kCancel[] = "Abbrechen";
constexpr char kProgressFormat[] = "%v von %m Dateien";
constexpr char kExportCsv[] = "Exportieren (CSV)...";
constexpr char kPrint[] = "Drucken...";
constexpr char kSavePdf[] = "Als PDF speichern...";

QPushButton* MakeButton(const char* pszText, const char* pszName, QWidget* pParent) {
    auto* pButton = new QPushButton(QString::fromUtf8(pszText), pParent);
    pButton->setObjectName(QLatin1String(pszName));
    return pButton;
}
} // namespace

void CYearOverviewWnd::BuildLayout() {
    auto* pFolderLabel = new QLabel(QString::fromUtf8(kFolderLabel), this);
    m_pFolderEdit = new QLineEdit(this);
    m_pFolderEdit->setObjectName(QStringLiteral("YearFolder"));
    // A path typed or pasted and confirmed with Enter is read like a chosen one.
    m_pFolderEdit->setClearButtonEnabled(false);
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
    // Tab leaves the table for the next control; the arrow keys move between cells.
    m_pTable->setTabKeyNavigation(false);
    m_pTable->setObjectName(QStringLiteral("YearTable"));
    m_pTable->setModel(m_pModel);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->verticalHeader()->hide();
    // Every column as wide as its heading and figures; the last takes up what
    // is left, so the columns fill the width.
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->setWordWrap(false);
    // Tab moves on to the buttons; the arrows move within the table.
    m_pTable->setTabKeyNavigation(false);
    // The header and six rows stay readable however small the window gets.
    m_pTable->setMinimumHeight(m_pTable->horizontalHeader()->sizeHint().height() +
                               7 * m_pTable->verticalHeader()->defaultSectionSize());
    const SLoadedYearChart chart = MakeYearChart(this);
    m_pChart = chart.pChart;
    chart.pWidget->setObjectName(QStringLiteral("YearChart"));
    chart.pWidget->setMinimumHeight(200);
    auto* pSplitter = new QSplitter(Qt::Vertical, this);
    pSplitter->addWidget(m_pTable);
    pSplitter->addWidget(chart.pWidget);
    pSplitter->addWidget(MakeSurchargeTable());
    pSplitter->setStretchFactor(0, 3);
    pSplitter->setStretchFactor(1, 2);
    pSplitter->setStretchFactor(2, 2);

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
    // Wide enough for every column of the table at its text's width.
    resize(1540, 900);

    // Two shortcuts on one key would cancel each other out, so each key once.
    // Escape is left to keyPressEvent, as in a dialog: the table claims it
    // before any shortcut sees it.
    QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    if (!closeKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
        closeKeys << QKeySequence(Qt::CTRL | Qt::Key_W);
    for (const QKeySequence& key : closeKeys) {
        auto* pShortcut = new QShortcut(key, this);
        pShortcut->setContext(Qt::WindowShortcut);
        connect(pShortcut, &QShortcut::activated, this, &QWidget::close);
    }
    connect(m_pFolderEdit, &QLineEdit::returnPressed, this, &CYearOverviewWnd::OnFolderEntered);

    connect(m_pFolderButton, &QPushButton::clicked, this, &CYearOverviewWnd::OnChooseFolder);
    connect(m_pCancelButton, &QPushButton::clicked, m_pScanner, &CYearScanner::Cancel);
    connect(m_pYearCombo, &QComboBox::currentIndexChanged, this, &CYearOverviewWnd::OnYearChosen);
    // Activated: a double click, and Enter on the current row.
    connect(m_pTable, &QTableView::activated, this,
            [this](const QModelIndex& index) { OnRowActivated(index.row()); });
    connect(m_pCsvButton, &QPushButton::clicked, this, &CYearOverviewWnd::OnExportCsv);
    connect(m_pPrintButton, &QPushButton::clicked, this, &CYearOverviewWnd::OnPrint);
    connect(m_pPdfButton, &QPushButton::clicked, this, &CYearOverviewWnd::OnSavePdf);
}
