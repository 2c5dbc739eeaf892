// The year overview window: from the command "Jahresübersicht..." on a month
// of a folder of ten years of full months (120 files) until the folder is
// read and the window with its table and chart is drawn, against its floor in
// the same run: a bare QTableView and QChartView, filled with the same texts
// and numbers, shown at the same size and drawn. Both are drawn as the window
// system asks once they are shown, and once more into a picture.
#include "FullMonth.h"

#include "commands/CommandIds.h"
#include "shell/MainFrame.h"
#include "yearview/YearOverviewWnd.h"
#include "app/HoraluxApp.h"
#include "platform/Settings.h"
#include "document/DocumentFile.h"
#include "document/Globals.h"
#include "document/HoraluxDoc.h"
#include "platform/Dialog.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "yearview/YearChartLoader.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QLineSeries>
#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedBarSeries>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtTest>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The program's world in a scratch folder: its settings, its recovery copy
// and the ten years of months, the last of them open in the program.
class CTenYearsWorld {
  public:
    CTenYearsWorld() {
        ResetGlobals();
        MessageBoxTest::SetTestMode(true);
        CDialog::SetTestMode(true);
        FileDialogTest::SetTestMode(true);
        CSettingsStore::ResetForTesting(m_dir.filePath(QStringLiteral("settings.ini")));
        CHoraluxApp::SetRecoveryFolderForTesting(m_dir.filePath(QStringLiteral("state")));
        CHoraluxApp::SetDesktopIntegrationForTesting(false);
        // The chart module of this build lies beside the program.
        SetYearChartFolderForTesting(QCoreApplication::applicationDirPath() + QStringLiteral("/../src"));
        QDir(m_dir.path()).mkdir(QStringLiteral("jahre"));
        for (int y = 2010; y < 2020; ++y)
            for (int m = 1; m <= 12; ++m) {
                CHoraluxDoc doc = FullMonth(y, m);
                m_strLast =
                    Months().filePath(QStringLiteral("%1-%2.hlx").arg(y).arg(m, 2, 10, QLatin1Char('0')));
                SaveDocumentFile(m_strLast.toStdString(), doc);
            }
    }
    QDir Months() const { return QDir(m_dir.filePath(QStringLiteral("jahre"))); }
    QString LastMonth() const { return m_strLast; }

  private:
    QTemporaryDir m_dir;
    QString m_strLast;
};

CTenYearsWorld& World() {
    static CTenYearsWorld s_world;
    return s_world;
}

// What the floor shows: the window's table texts and chart numbers, and its size.
struct SShown {
    QList<QStringList> rows;
    QStringList headers;
    QList<qreal> balances;
    QList<qreal> cumulative;
    QString title;           // of the chart
    QStringList seriesNames; // bars over, under, the line
    QStringList monthNames;
    QSize size;
};
SShown g_shown;

// Opens the overview by its command, waits for the end of the reading it
// started and draws the window. Returns it, or nullptr when it did not read.
CYearOverviewWnd* OpenAndDraw(CHoraluxApp& app, QPixmap& drawn) {
    app.OnCommand(ID_JAHRESUEBERSICHT);
    CYearOverviewWnd* pWnd = FindYearOverview(app.MainFrame());
    if (!pWnd)
        return nullptr;
    // A new window reads a folder it did not show: its end is this signal.
    QSignalSpy read(pWnd, &CYearOverviewWnd::FolderChanged);
    if (!read.wait(10000) || !QTest::qWaitForWindowExposed(pWnd))
        return nullptr;
    drawn = pWnd->grab();
    return pWnd;
}

// False when the window outlived its closing.
bool CloseAndWait(CHoraluxApp& app) {
    QPointer<CYearOverviewWnd> pWnd = FindYearOverview(app.MainFrame());
    if (!pWnd)
        return true;
    pWnd->close();
    // Closed, it is deleted later: qWaitFor delivers deferred deletions.
    return QTest::qWaitFor([&pWnd] { return pWnd.isNull(); }, 5000);
}

void BM_YearOverviewWindowOfTenYears(benchmark::State& state) {
    CTenYearsWorld& world = World();
    CHoraluxApp app;
    if (!app.InitInstance({world.LastMonth()})) {
        state.SkipWithError("the program did not start");
        return;
    }
    QPixmap drawn;
    for (auto _ : state) {
        CYearOverviewWnd* pWnd = OpenAndDraw(app, drawn);
        if (!pWnd || pWnd->Year() != 2019 || pWnd->Summary().m_months[11].m_eStatus != EMonthStatus::Ok) {
            state.SkipWithError("the overview did not show the folder's last year");
            break;
        }
        state.PauseTiming();
        const bool bClosed = CloseAndWait(app);
        state.ResumeTiming();
        if (!bClosed) {
            state.SkipWithError("the window stayed after it was closed");
            break;
        }
    }
    // The floor is given what this window showed, as the user saw it.
    if (CYearOverviewWnd* pWnd = OpenAndDraw(app, drawn)) {
        const QTableView* pTable = pWnd->findChild<QTableView*>();
        const QAbstractItemModel* pModel = pTable->model();
        g_shown = {};
        for (int c = 0; c < pModel->columnCount(); ++c)
            g_shown.headers << pModel->headerData(c, Qt::Horizontal).toString();
        for (int r = 0; r < pModel->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < pModel->columnCount(); ++c)
                row << pModel->index(r, c).data().toString();
            g_shown.rows << row;
        }
        for (const YearMonth& month : pWnd->Summary().m_months) {
            g_shown.balances << qreal(month.m_figures.m_nBalanceMinutes) / 60;
            g_shown.cumulative << qreal(month.m_figures.m_nCumulativeMinutes) / 60;
        }
        const QChart* pChart = pWnd->findChild<QChartView*>()->chart();
        g_shown.title = pChart->title();
        for (const QAbstractSeries* pSeries : pChart->series()) {
            if (const auto* pBars = qobject_cast<const QStackedBarSeries*>(pSeries)) {
                for (const QBarSet* pSet : pBars->barSets())
                    g_shown.seriesNames << pSet->label();
            } else {
                g_shown.seriesNames << pSeries->name();
            }
        }
        for (QAbstractAxis* pAxis : pChart->axes(Qt::Horizontal))
            if (auto* pMonths = qobject_cast<QBarCategoryAxis*>(pAxis))
                g_shown.monthNames = pMonths->categories();
        g_shown.size = pWnd->size();
        if (!CloseAndWait(app))
            g_shown = {};
    }
}
// Process time: the folder is read on a worker thread.
BENCHMARK(BM_YearOverviewWindowOfTenYears)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->MeasureProcessCPUTime();

// The floor: a window of a table and a chart as bare as Qt makes them, with
// the same texts, bars and line, shown and drawn; the months are not read.
void BM_BareTableAndChartFloor(benchmark::State& state) {
    if (g_shown.rows.isEmpty() || g_shown.seriesNames.size() != 3 || g_shown.monthNames.size() != 12) {
        state.SkipWithError("the window was not measured before");
        return;
    }
    QPixmap drawn;
    for (auto _ : state) {
        QWidget window;
        auto* pLayout = new QVBoxLayout(&window);
        auto* pModel = new QStandardItemModel(int(g_shown.rows.size()), int(g_shown.headers.size()), &window);
        pModel->setHorizontalHeaderLabels(g_shown.headers);
        for (int r = 0; r < g_shown.rows.size(); ++r)
            for (int c = 0; c < g_shown.rows[r].size(); ++c)
                pModel->setItem(r, c, new QStandardItem(g_shown.rows[r][c]));
        auto* pTable = new QTableView;
        pTable->setModel(pModel);
        pLayout->addWidget(pTable);

        auto* pChart = new QChart;
        pChart->setAnimationOptions(QChart::NoAnimation);
        pChart->setTitle(g_shown.title);
        auto* pOver = new QBarSet(g_shown.seriesNames[0]);
        auto* pUnder = new QBarSet(g_shown.seriesNames[1]);
        auto* pLine = new QLineSeries;
        pLine->setName(g_shown.seriesNames[2]);
        for (int i = 0; i < g_shown.balances.size(); ++i) {
            pOver->append(std::max<qreal>(g_shown.balances[i], 0));
            pUnder->append(std::min<qreal>(g_shown.balances[i], 0));
            pLine->append(i, g_shown.cumulative[i]);
        }
        auto* pBars = new QStackedBarSeries;
        pBars->append(pOver);
        pBars->append(pUnder);
        pChart->addSeries(pBars);
        pChart->addSeries(pLine);
        auto* pMonths = new QBarCategoryAxis;
        pMonths->append(g_shown.monthNames);
        auto* pHours = new QValueAxis;
        pChart->addAxis(pMonths, Qt::AlignBottom);
        pChart->addAxis(pHours, Qt::AlignLeft);
        for (QAbstractSeries* pSeries :
             {static_cast<QAbstractSeries*>(pBars), static_cast<QAbstractSeries*>(pLine)}) {
            pSeries->attachAxis(pMonths);
            pSeries->attachAxis(pHours);
        }
        auto* pView = new QChartView(pChart);
        pView->setRenderHint(QPainter::Antialiasing);
        pLayout->addWidget(pView, 1);

        window.resize(g_shown.size);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            state.SkipWithError("the window was not shown");
            break;
        }
        drawn = window.grab();
        benchmark::DoNotOptimize(drawn.cacheKey());
    }
}
BENCHMARK(BM_BareTableAndChartFloor)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
