// The year overview window as the user reaches it: through the "Datei" menu
// and the command bar, on the folder of the month shown; its table, colours
// and status marks; the year chooser; a double click that opens a month
// through the save question; the window following files saved into the
// folder; a large folder read on a worker with progress and cancel; and the
// CSV, print and PDF outputs.
#include "arbzgview/ArbzgIds.h"
#include "yearview/YearSettings.h"
#include "shell/CommandBar.h"
#include "commands/CommandIds.h"
#include "app/HoraluxApp.h"
#include "shell/MainFrame.h"
#include "arbzgview/ArbzgGrenzenDlg.h"
#include "calendar/DateText.h"
#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"
#include "platform/FileNames.h"
#include "platform/Clock.h"
#include "platform/Dialog.h"
#include "platform/FileDialogs.h"
#include "print/PrintDialogSeam.h"
#include "support/AppFixture.h"
#include "support/PdfReader.h"
#include "support/TestSupport.h"
#include "view/DayRows.h"
#include "view/HoraluxView.h"
#include "chart/YearChartModule.h"
#include "yearview/YearChartLoader.h"
#include "yearview/YearOverviewWnd.h"
#include "yearview/YearScanner.h"
#include "yearview/YearTableModel.h"
#include "TestPaths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTableView>
#include <QThreadPool>
#include <QToolButton>
#include <QTest>
#include <QToolTip>
#include <atomic>
#include <limits>
#include <map>
#include <thread>
#include <tuple>

namespace {

// Copies a fixture folder of months (files only, as the overview reads them).
bool CopyFolder(const QString& strFixture, const QDir& target) {
    if (!QDir().mkpath(target.path()))
        return false;
    const QDir source((QString::fromUtf8(HORALUX_TEST_DATA) + QStringLiteral("/")) + strFixture);
    for (const QString& name : source.entryList(QDir::Files)) {
        const QString to = target.filePath(name);
        if (!QFile::copy(source.filePath(name), to) ||
            !QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner))
            return false;
    }
    return true;
}

// The fixture's expected CSV as rows of cells, without its byte-order mark.
QList<QStringList> ExpectedCsvRows(const QString& strFixture, int nYear) {
    QFile file((QString::fromUtf8(HORALUX_TEST_DATA) + QStringLiteral("/%1/expected-%2.csv")).arg(strFixture).arg(nYear));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    text.remove(QChar(0xFEFF));
    // Quoted fields may hold the separator, quotes and line breaks.
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool bQuoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (bQuoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                field += text[++i];
            else if (c == QLatin1Char('"'))
                bQuoted = false;
            else
                field += c;
        } else if (c == QLatin1Char('"')) {
            bQuoted = true;
        } else if (c == QLatin1Char(';')) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            rows << (row << field);
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return rows;
}

QString Cell(const QAbstractItemModel* pModel, int nRow, const QString& strHeader) {
    for (int c = 0; c < pModel->columnCount(); ++c) {
        if (pModel->headerData(c, Qt::Horizontal).toString() == strHeader)
            return pModel->index(nRow, c).data().toString();
    }
    return QStringLiteral("<no column %1>").arg(strHeader);
}

// The table's rows as shown, with the files and the remark the CSV adds.
QList<QStringList> TableRows(const QAbstractItemModel* pModel) {
    const auto* pYear = static_cast<const CYearTableModel*>(pModel);
    QList<QStringList> rows;
    for (int r = 0; r < pModel->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < pModel->columnCount(); ++c)
            cells << pModel->index(r, c).data().toString();
        QString files, message;
        if (const int nMonth = pYear->MonthOfRow(r)) {
            const YearMonth& month = pYear->Summary().m_months[static_cast<size_t>(nMonth - 1)];
            QStringList names;
            for (const std::string& f : month.m_strFiles)
                names << QString::fromStdString(f);
            files = names.join(QStringLiteral(", "));
            message = QString::fromStdString(month.m_strMessage);
        }
        rows << (cells << files << message);
    }
    // The files without a month stand in the CSV only; the window names them below the table.
    for (const YearUnassigned& file : pYear->Summary().m_unassigned) {
        QStringList cells{QStringLiteral("Ohne Monat"), QString()};
        for (int c = 2; c < pModel->columnCount(); ++c)
            cells << QString();
        rows << (cells << QString::fromStdString(file.m_strFile) << QString::fromStdString(file.m_strMessage));
    }
    return rows;
}

int ColumnOf(const QAbstractItemModel* pModel, const QString& strHeader) {
    for (int c = 0; c < pModel->columnCount(); ++c) {
        if (pModel->headerData(c, Qt::Horizontal).toString() == strHeader)
            return c;
    }
    return -1;
}

// Pixels of a cell that are plainly red, as a reader would see the text.
int RedPixels(QTableView* pTable, int nRow, int nColumn) {
    const QRect cell = pTable->visualRect(pTable->model()->index(nRow, nColumn));
    const QImage shot = pTable->viewport()->grab(cell).toImage();
    int nRed = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            nRed += c.red() > 150 && c.green() < 90 && c.blue() < 90;
        }
    return nRed;
}

template <class T> T* Child(QWidget* pParent, const char* pszName) {
    return pParent->findChild<T*>(QLatin1String(pszName));
}

// A point of a widget in the coordinates of its top-level window.
QPoint InWindow(QWidget* pWidget, QPoint point) {
    return pWidget->mapTo(pWidget->window(), point);
}

void ClickButton(QWidget* pButton) {
    QTest::mouseClick(pButton->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      InWindow(pButton, pButton->rect().center()));
}

// A folder of nFiles months, each a link to May 2011 of the "year" fixture.
bool MakeLinkedFolder(const QDir& folder, const QString& strMonth, int nFiles) {
    if (!QDir().mkpath(folder.path()))
        return false;
    for (int i = 0; i < nFiles; ++i) {
        if (!QFile::link(strMonth, folder.filePath(QStringLiteral("%1.hlx").arg(i, 5, 10, QLatin1Char('0')))))
            return false;
    }
    return true;
}

// Holds the scanner's worker after a chosen file until the test moves the
// point on. Lives in the test object, so a worker never calls into a test
// function's stack that is gone.
class CWorkerGate {
  public:
    static constexpr size_t kOpen = std::numeric_limits<size_t>::max();
    void Pass(size_t nDone) {
        while (nDone >= m_nHoldAt) {
            m_nHeldAt = nDone;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        m_nHeldAt = 0;
    }
    void HoldAt(size_t nFile) { m_nHoldAt = nFile; }
    void Open() { m_nHoldAt = kOpen; }
    size_t HeldAt() const { return m_nHeldAt; }

  private:
    std::atomic<size_t> m_nHoldAt{kOpen};
    std::atomic<size_t> m_nHeldAt{0};
};

} // namespace

class TestYearOverview : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<CAppFixture> m_pFixture;
    CWorkerGate m_gate;
    CAppFixture& F() { return *m_pFixture; }
    QDir Year() { return QDir(F().Path(QStringLiteral("jahr"))); }
    QDir Mixed() { return QDir(F().Path(QStringLiteral("gemischt"))); }

    // The overview opened through its command and read to the end.
    CYearOverviewWnd* OpenOverview(CHoraluxApp& app) {
        app.OnCommand(ID_JAHRESUEBERSICHT);
        CYearOverviewWnd* pWnd = FindYearOverview(app.MainFrame());
        if (pWnd && !QTest::qWaitFor([pWnd] { return !pWnd->IsReading() && pWnd->Year() != 0; }))
            return nullptr;
        return pWnd;
    }

    // The program started on a month of a folder, its overview open.
    CYearOverviewWnd* StartOn(std::unique_ptr<CHoraluxApp>& pApp, const QString& strMonth) {
        pApp = F().Start({strMonth});
        return OpenOverview(*pApp);
    }

  private slots:
    void init() {
        m_pFixture = std::make_unique<CAppFixture>();
        QVERIFY(CopyFolder(QStringLiteral("year"), Year()));
        QVERIFY(CopyFolder(QStringLiteral("year_mixed"), Mixed()));
    }
    void cleanup() {
        m_gate.Open();
        CYearScanner::SetFileHookForTesting({});
        SetCurrentDateTimeForTesting(QDateTime());
        m_pFixture.reset();
    }

    void menuAndBarOpenTheWindowOnTheMonthsFolder_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("Datei menu") << true;
        QTest::newRow("command bar") << false;
    }
    void menuAndBarOpenTheWindowOnTheMonthsFolder() {
        QFETCH(bool, fromMenu);
        auto pApp = F().Start({Mixed().filePath(QStringLiteral("2012-01.hlx"))});
        CMainFrame* pFrame = pApp->MainFrame();
        pFrame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pFrame));
        CCommandBar* pBar = pFrame->CommandBar();
        QAction* pAction = pBar->Action(ID_JAHRESUEBERSICHT);
        QVERIFY(pAction);
        QCOMPARE(pAction->text(), QStringLiteral("&Jahresübersicht..."));
        if (fromMenu) {
            QTest::keyClick(pFrame->windowHandle(), Qt::Key_F, Qt::AltModifier);
            QMenu* pMenu = pBar->FileMenu();
            QTRY_VERIFY(pMenu->isVisible() && pMenu->windowHandle());
            QVERIFY(pMenu->actions().contains(pAction));
            QTest::mouseClick(pMenu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              pMenu->actionGeometry(pAction).center());
        } else {
            QWidget* pButton = pBar->widgetForAction(pAction);
            QVERIFY(pButton && pButton->isVisible());
            ClickButton(pButton);
        }
        QTRY_VERIFY(FindYearOverview(pApp->MainFrame()) && FindYearOverview(pApp->MainFrame())->isVisible());
        CYearOverviewWnd* pWnd = FindYearOverview(pApp->MainFrame());
        // The latest year of the folder; the sub-folder's month is not read.
        QTRY_VERIFY(!pWnd->IsReading() && pWnd->Year() == 2012);
        QCOMPARE(pWnd->windowTitle(), QStringLiteral("Jahresübersicht"));
        QVERIFY(pWnd->isWindow());
        QVERIFY(!pWnd->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(pWnd->Folder(), Mixed().absolutePath());
        QCOMPARE(Child<QLineEdit>(pWnd, "YearFolder")->text(),
                 QDir::toNativeSeparators(Mixed().absolutePath()));
        auto* pYears = Child<QComboBox>(pWnd, "YearChooser");
        QCOMPARE(pYears->count(), 2);
        QCOMPARE(pYears->itemText(0), QStringLiteral("2011"));
        QCOMPARE(pYears->currentText(), QStringLiteral("2012"));
        // The folder is remembered for a start without a document.
        QCOMPARE(QSettings(F().SettingsFile(), QSettings::IniFormat).value("YearOverview/Folder").toString(),
                 Mixed().absolutePath());

        // The command again brings the same window forward.
        pApp->OnCommand(ID_JAHRESUEBERSICHT);
        QCOMPARE(FindYearOverview(pApp->MainFrame()), pWnd);
        // Closed, it is gone; the command opens a new one.
        pWnd->close();
        QTRY_VERIFY(!FindYearOverview(pApp->MainFrame()));
        pApp->OnCommand(ID_JAHRESUEBERSICHT);
        QVERIFY(FindYearOverview(pApp->MainFrame()) && FindYearOverview(pApp->MainFrame())->isVisible());
        QTRY_COMPARE(FindYearOverview(pApp->MainFrame())->Year(), 2012);
    }

    void withoutADocumentTheLastFolderIsShown() {
        {
            std::unique_ptr<CHoraluxApp> pApp;
            QVERIFY(StartOn(pApp, Year().filePath(QStringLiteral("2011-05.hlx"))));
        }
        auto pApp = F().Start();
        CYearOverviewWnd* pWnd = OpenOverview(*pApp);
        QVERIFY(pWnd);
        QCOMPARE(pWnd->Folder(), Year().absolutePath());
        QCOMPARE(pWnd->Year(), 2011);
    }

    void chosenFolderIsShownAndRemembered() {
        std::unique_ptr<CHoraluxApp> pApp;
        CYearOverviewWnd* pWnd = StartOn(pApp, Year().filePath(QStringLiteral("2011-01.hlx")));
        QVERIFY(pWnd);
        FileDialogTest::Clear();
        FileDialogTest::QueueAnswer(Mixed().absolutePath());
        ClickButton(Child<QPushButton>(pWnd, "YearChooseFolder"));
        QCOMPARE(FileDialogTest::Shown().size(), size_t(1));
        QVERIFY(FileDialogTest::Shown().front().bFolder);
        QCOMPARE(FileDialogTest::Shown().front().strStart, Year().absolutePath());
        QTRY_VERIFY(!pWnd->IsReading() && pWnd->Year() == 2012);
        QCOMPARE(pWnd->Folder(), Mixed().absolutePath());
        QCOMPARE(kYearOverviewFolder.Get(), Mixed().absolutePath());

        // Cancelling the folder dialog keeps the folder.
        FileDialogTest::QueueAnswer(QString());
        ClickButton(Child<QPushButton>(pWnd, "YearChooseFolder"));
        QCOMPARE(pWnd->Folder(), Mixed().absolutePath());
        QVERIFY(!pWnd->IsReading());
    }

    // Every cell of the window's table against the sums the fixture script
    // worked out on its own, the "Summe" row included.
    // Tab walks through the window and out of the table again: nothing traps it.
    void tabLeavesTheTable() {
        std::unique_ptr<CHoraluxApp> pApp;
        CYearOverviewWnd* pWnd = StartOn(pApp, Year().filePath(QStringLiteral("2011-01.hlx")));
        QVERIFY(pWnd);
        pWnd->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pWnd));
        auto* pTable = Child<QTableView>(pWnd, "YearTable");
        pTable->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(pTable->hasFocus());
        const QModelIndex before = pTable->currentIndex();
        QTest::keyClick(pWnd->windowHandle(), Qt::Key_Tab);
        QVERIFY(!pTable->hasFocus());
        QCOMPARE(pTable->currentIndex(), before);
    }

    void tableShowsTheFixturesSums() {
        std::unique_ptr<CHoraluxApp> pApp;
        CYearOverviewWnd* pWnd = StartOn(pApp, Year().filePath(QStringLiteral("2011-01.hlx")));
        QVERIFY(pWnd);
        auto* pTable = Child<QTableView>(pWnd, "YearTable");
        const QAbstractItemModel* pModel = pTable->model();
        const QList<QStringList> expected = ExpectedCsvRows(QStringLiteral("year"), 2011);
        QCOMPARE(expected.size(), 15);
        QCOMPARE(TableRows(pModel), expected.mid(1));
        QVERIFY(!Child<QLabel>(pWnd, "YearUnassigned")->isVisible());

        // June's stored totals disagree with its rows: counted, and marked so.
        const QModelIndex june = pModel->index(5, CYearTableModel::kStatusColumn);
        const QModelIndex may = pModel->index(4, CYearTableModel::kStatusColumn);
        QCOMPARE(june.data(Qt::ToolTipRole).toString(),
                 QStringLiteral("2011-06.hlx\n"
                                "Die gespeicherte Summe passt nicht zu den Tageszeilen; gezählt sind die Tageszeilen."));
        QCOMPARE(may.data(Qt::ToolTipRole).toString(), QStringLiteral("2011-05.hlx"));
        const auto markOf = [](const QModelIndex& index) {
            return index.data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
        };
        QVERIFY(markOf(june) != markOf(may));
    }

    // A month whose working times are damaged is counted by its hours, and
    // says beside its status that the check could not read it.
    void aMonthWithDamagedTimesSaysSo() {
        const QString march = Year().filePath(QStringLiteral("2011-03.hlx"));
        CHoraluxDoc doc;
        QVERIFY(LoadDocumentFile(ToFileName(march), doc).ok);
        doc.m_times.days[1].periods[0] = {360, 840};
        QVERIFY(SaveDocumentFile(ToFileName(march), doc).ok);
        {
            QFile file(march);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.resize(file.size() - 3));
        }
        std::unique_ptr<CHoraluxApp> pApp;
        CYearOverviewWnd* pWnd = StartOn(pApp, Year().filePath(QStringLiteral("2011-05.hlx")));
        QVERIFY(pWnd);
        auto* pModel = static_cast<CYearTableModel*>(Child<QTableView>(pWnd, "YearTable")->model());
        const QModelIndex statusCell = pModel->index(pModel->RowOfMonth(3), CYearTableModel::kStatusColumn);
        QCOMPARE(statusCell.data().toString(), QStringLiteral("OK"));
        QVERIFY2(statusCell.data(Qt::ToolTipRole).toString().endsWith(QStringLiteral("Arbeitszeiten beschädigt")),
                 qPrintable(statusCell.data(Qt::ToolTipRole).toString()));
        // Its ArbZG cell reads as not counted, not as a month without findings.
        int nArbzgColumn = 0;
        while (nArbzgColumn < pModel->columnCount() &&
               pModel->headerData(nArbzgColumn, Qt::Horizontal).toString() != QStringLiteral("ArbZG"))
            ++nArbzgColumn;
        QVERIFY(nArbzgColumn < pModel->columnCount());
        QCOMPARE(pModel->index(pModel->RowOfMonth(3), nArbzgColumn).data().toString(), QStringLiteral("–"));
        QCOMPARE(pModel->index(pModel->RowOfMonth(4), nArbzgColumn).data().toString(), QStringLiteral("0"));
    }

    // Statuses of a folder with a broken file, a duplicate month, a gap and
    // files without a date: the mark, its message as tooltip, no figures for
    // months that are not counted, and the files without a month named.
    void statusMarksAndMessages_data() {
        QTest::addColumn<int>("month"); // 0: the rows below the months
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("counted") << 1 << "OK" << "2012-01.hlx";
        QTest::newRow("three files, one of them cut short")
            << 3 << "doppelt"
            << "2012-02.hlx\n2012-03 Kopie.hlx\n2012-03.hlx\n"
               "Mehrere Dateien für diesen Monat: keine wird gezählt.";
        QTest::newRow("gap") << 4 << "fehlt" << "Keine Datei für diesen Monat.";
        QTest::newRow("no target") << 6 << "OK" << "Juni ohne Soll.hlx";
        QTest::newRow("cut short, its date readable") << 10 << "Fehler"
                                                      << "Oktober.hlx\nUnerwartetes Dateiformat.";
    }
    void statusMarksAndMessages() {
        QFETCH(int, month);
        QFETCH(QString, status);
        QFETCH(QString, tooltip);
        std::unique_ptr<CHoraluxApp> pApp;
        CYearOverviewWnd* pWnd = StartOn(pApp, Mixed().filePath(QStringLiteral("2012-01.hlx")));
        QVERIFY(pWnd);
        auto* pModel = static_cast<CYearTableModel*>(Child<QTableView>(pWnd, "YearTable")->model());
        // Every cell as the fixture script worked it out: the carry-over from
        // 2011 above January, "kein Soll", the sums and the closing state.
        QCOMPARE(TableRows(pModel), ExpectedCsvRows(QStringLiteral("year_mixed"), 2012).mid(1));
        const int nRow = pModel->RowOfMonth(month);
        QCOMPARE(nRow, month); // below the carry-over row
        const QModelIndex statusCell = pModel->index(nRow, CYearTableModel::kStatusColumn);
        QCOMPARE(statusCell.data().toString(), status);
        QCOMPARE(statusCell.data(Qt::ToolTipRole).toString(), tooltip);
        QVERIFY(!statusCell.data(Qt::DecorationRole).value<QIcon>().isNull());
        QVERIFY(pModel->index(0, CYearTableModel::kStatusColumn).data(Qt::DecorationRole).isNull());

        auto* pUnassigned = Child<QLabel>(pWnd, "YearUnassigned");
        QVERIFY(pUnassigned->isVisible());
        QCOMPARE(pUnassigned->text(), QStringLiteral("Ohne Monat: kaputt.hlx, leer.hlx, ohne Datum.hlx"));
        QVERIFY(pUnassigned->toolTip().contains(QStringLiteral("kaputt.hlx: Unerwartetes Dateiformat.")));
    }

    void statusMarksAreDrawnApart() {
        std::unique_ptr<CHoraluxApp> pApp;
        CYearOverviewWnd* pWnd = StartOn(pApp, Mixed().filePath(QStringLiteral("2012-01.hlx")));
        QVERIFY(pWnd);
        const QAbstractItemModel* pModel = Child<QTableView>(pWnd, "YearTable")->model();
        QSet<QRgb> seen;
        for (int row : {1, 2, 3, 10}) { // OK, fehlt, doppelt, Fehler (below the carry-over)
            const QImage mark = pModel->index(row, CYearTableModel::kStatusColumn)
                                    .data(Qt::DecorationRole)
                                    .value<QIcon>()
                                    .pixmap(16, 16)
                                    .toImage();
            seen.insert(mark.pixel(5, 8)); // left of the disc's middle, clear of the marks inside
        }
        QCOMPARE(seen.size(), 4);
    }

    // Minus balances in red, plus balances not; the "Summe" row as well.
    void minusBalancesAreRed_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("red");
        QTest::newRow("January balance -24:00") << 0 << "Saldo" << true;
        QTest::newRow("March balance 7:45") << 2 << "Saldo" << false;
        QTest::newRow("March cumulative -24:30") << 2 << "Saldo kumuliert" << true;
        QTest::newRow("March target") << 2 << "Soll" << false;
        QTest::newRow("sum -167:30") << 12 << "Saldo" << true;
    }
    void minusBalancesAreRed() {
        QFETCH(int, row);
        QFETCH(QString, header);
        QFETCH(bool, red);
        std::unique_ptr<CHoraluxApp> pApp;
        CYearOverviewWnd* pWnd = StartOn(pApp, Year().filePath(QStringLiteral("2011-01.hlx")));
        QVERIFY(pWnd);
        auto* pTable = Child<QTableView>(pWnd, "YearTable");
        const int nColumn = ColumnOf(pTable->model(), header);
        QVERIFY(nColumn >= 0);
        pTable->scrollTo(pTable->model()->index(row, nColumn));
        QCOMPARE(RedPixels(pTable, row, nColumn) > 3, red);
    }

    // The chart: a bar per month, green over and red under the target, and
    // the cumulative line, as numbers and as pixels.
    void chartShowsBalancesAndTheRunningSum() {
        std::unique_ptr<CHoraluxApp> pApp;
        CYearOverviewWnd* pWnd = StartOn(pApp, Year().filePath(QStringLiteral("2011-01.hlx")));
        QVERIFY(pWnd);
        const IYearChart* pChart = pWnd->Chart();
        QVERIFY(pChart);
        QCOMPARE(pChart->OverBars().size(), 12);
        QCOMPARE(pChart->OverBars().at(2), 7.75); // March 7:45
        QCOMPARE(pChart->UnderBars().at(2), 0.0);
        QCOMPARE(pChart->UnderBars().at(7), -76.0); // August
        QCOMPARE(pChart->OverBars().at(7), 0.0);
        const QList<QPointF> line = pChart->CumulativeLine();
        QCOMPARE(line.size(), 12);
        QCOMPARE(line[0], QPointF(0, -24.0));
        QCOMPARE(line[11], QPointF(11, -167.5));

        // The chart lays itself out on the next turn of the event loop.
        QTest::qWait(50);
        const QImage shot = Child<QWidget>(pWnd, "YearChart")->grab().toImage();
        auto count = [&shot](const QColor& colour) {
            int n = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    n += shot.pixelColor(x, y) == colour;
            return n;
        };
        QVERIFY(count(YearChartColours::kOver) > 50);
        QVERIFY(count(YearChartColours::kUnder) > 50);
        QVERIFY(count(YearChartColours::kCumulative) > 50);
    }

    // Without its module the window still reads and shows the year; in the
    // chart's place a line says why there is no chart.
    void withoutTheChartModuleTheWindowSaysWhy_data() {
        QTest::addColumn<bool>("present");
        QTest::newRow("missing") << false;
        QTest::newRow("not a library") << true;
    }
    void withoutTheChartModuleTheWindowSaysWhy() {
        QFETCH(bool, present);
        QTemporaryDir modules;
        if (present) {
            QFile fake(modules.filePath(QStringLiteral("horalux-yearchart.so")));
            QVERIFY(fake.open(QIODevice::WriteOnly));
            fake.write("not a library");
        }
        SetYearChartFolderForTesting(modules.path());
        std::unique_ptr<CHoraluxApp> pApp;
        CYearOverviewWnd* pWnd = StartOn(pApp, Year().filePath(QStringLiteral("2011-01.hlx")));
        QVERIFY(pWnd);
        QCOMPARE(pWnd->Chart(), nullptr);
        auto* pReason = Child<QLabel>(pWnd, "YearChart");
        QVERIFY(pReason);
        QVERIFY2(pReason->text().startsWith(QStringLiteral("Das Diagramm konnte nicht geladen werden: ")),
                 qPrintable(pReason->text()));
        QCOMPARE(pReason->text().contains(QStringLiteral("fehlt")), !present);
        QCOMPARE(pWnd->Year(), 2011);
        QCOMPARE(pWnd->Summary().m_months[2].m_figures.m_nBalanceMinutes, 7 * 60 + 45); // March, as charted
    }

    void yearChooserSwitchesTheYear() {
        std::unique_ptr<CHoraluxApp> pApp;
        CYearOverviewWnd* pWnd = StartOn(pApp, Mixed().filePath(QStringLiteral("2012-01.hlx")));
        QVERIFY(pWnd);
        pWnd->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pWnd));
        auto* pYears = Child<QComboBox>(pWnd, "YearChooser");
        pYears->setFocus();
        QTRY_VERIFY(pYears->hasFocus());
        QTest::keyClick(pWnd->windowHandle(), Qt::Key_Up);
        QCOMPARE(pYears->currentText(), QStringLiteral("2011"));
        QCOMPARE(pWnd->Year(), 2011);
        const QAbstractItemModel* pModel = Child<QTableView>(pWnd, "YearTable")->model();
        QCOMPARE(pModel->index(11, CYearTableModel::kStatusColumn).data().toString(), QStringLiteral("OK"));
        QCOMPARE(pModel->index(0, CYearTableModel::kStatusColumn).data().toString(), QStringLiteral("fehlt"));
        QVERIFY(pWnd->Chart());
        QCOMPARE(pWnd->Chart()->CumulativeLine()[0], QPointF(0, 0));
        // Reading the folder again, after a file came in, keeps the chosen year.
        QVERIFY(QFile::copy(Mixed().filePath(QStringLiteral("Mai.hlx")),
                            Mixed().filePath(QStringLiteral("Mai 2.hlx"))));
        QTRY_COMPARE(Child<QLabel>(pWnd, "YearState")->text(), QStringLiteral("12 Dateien gelesen."));
        QCOMPARE(pWnd->Year(), 2011);
        QCOMPARE(pYears->currentText(), QStringLiteral("2011"));
    }

    // A double click on a month opens its file in the main window, through
    // the save question when the month shown has changes.
    void doubleClickOpensTheMonth_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("shownAfter");
        QTest::newRow("unchanged month") << 2 << false << 0 << "2011-03.hlx";
        QTest::newRow("changes, not saved") << 2 << true << int(IDNO) << "2011-03.hlx";
        QTest::newRow("changes, cancelled") << 2 << true << int(IDCANCEL) << "2011-01.hlx";
        QTest::newRow("the month shown") << 0 << true << 0 << "2011-01.hlx";
        QTest::newRow("sum row") << 12 << false << 0 << "2011-01.hlx";
    }
    void doubleClickOpensTheMonth() {
        QFETCH(int, row);
        QFETCH(bool, modified);
        QFETCH(int, answer);
        QFETCH(QString, shownAfter);
        std::unique_ptr<CHoraluxApp> pApp;
        CYearOverviewWnd* pWnd = StartOn(pApp, Year().filePath(QStringLiteral("2011-01.hlx")));
        QVERIFY(pWnd);
        if (modified) {
            pApp->Document().m_nHours[0] = 3;
            pApp->Document().SetModifiedFlag(true);
        }
        MessageBoxTest::Clear();
        if (answer)
            MessageBoxTest::QueueAnswer(answer);
        auto* pTable = Child<QTableView>(pWnd, "YearTable");
        const QRect cell = pTable->visualRect(pTable->model()->index(row, CYearTableModel::kMonthColumn));
        QTest::mouseDClick(pWnd->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           InWindow(pTable->viewport(), cell.center()));
        QCOMPARE(QFileInfo(QString::fromStdString(pApp->Document().m_strPathName)).fileName(), shownAfter);
        QCOMPARE(CountMessageBoxes(QStringLiteral("Änderungen in 2011-01.hlx speichern?")), answer ? 1 : 0);
        QCOMPARE(MessageBoxCount(), answer ? 1 : 0);
    }

    // A month that cannot be opened says why, naming its files, by double
    // click or by Enter; the month in the main window stays as it was.
    void aMonthThatCannotBeOpenedSaysWhy_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing, double click") << 2 << false << "Für Februar 2012 liegt in diesem Ordner keine Monatsdatei.";
        QTest::newRow("three files, Enter")
            << 3 << true
            << "Für März 2012 liegen mehrere Dateien in diesem Ordner:\n\n2012-02.hlx\n2012-03 Kopie.hlx\n"
               "2012-03.hlx\n\nKeine wird gezählt, keine von hier geöffnet. Bitte lassen Sie nur eine davon im Ordner.";
        QTest::newRow("cut short, Enter") << 10 << true
                                          << "Die Datei für Oktober 2012 lässt sich nicht laden und wird nicht "
                                             "geöffnet:\n\nOktober.hlx\nUnerwartetes Dateiformat.";
        QTest::newRow("cut short, double click") << 10 << false
                                                 << "Die Datei für Oktober 2012 lässt sich nicht laden und wird nicht "
                                                    "geöffnet:\n\nOktober.hlx\nUnerwartetes Dateiformat.";
    }
    void aMonthThatCannotBeOpenedSaysWhy() {
        QFETCH(int, month);
        QFETCH(bool, byEnter);
        QFETCH(QString, text);
        std::unique_ptr<CHoraluxApp> pApp;
        CYearOverviewWnd* pWnd = StartOn(pApp, Mixed().filePath(QStringLiteral("2012-01.hlx")));
        QVERIFY(pWnd);
        pApp->Document().m_nHours[0] = 3; // an unsaved change that a failed load would wipe out
        pApp->Document().SetModifiedFlag(true);
        MessageBoxTest::Clear();
        auto* pTable = Child<QTableView>(pWnd, "YearTable");
        auto* pModel = static_cast<CYearTableModel*>(pTable->model());
        const QModelIndex index = pModel->index(pModel->RowOfMonth(month), CYearTableModel::kMonthColumn);
        if (byEnter) {
            pWnd->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(pWnd));
            pTable->setFocus();
            QTRY_VERIFY(pTable->hasFocus());
            pTable->setCurrentIndex(index);
            QTest::keyClick(pWnd->windowHandle(), Qt::Key_Return);
        } else {
            QTest::mouseDClick(pWnd->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                               InWindow(pTable->viewport(), pTable->visualRect(index).center()));
        }
        QCOMPARE(MessageBoxCount(), 1);
        QCOMPARE(LastMessageBox().strText, text);
        QCOMPARE(QFileInfo(QString::fromStdString(pApp->Document().m_strPathName)).fileName(),
                 QStringLiteral("2012-01.hlx"));
        QCOMPARE(pApp->Document().m_nHours[0], 3);
        QVERIFY(pApp->Document().IsModified());
    }

    // Opened again from a month of another folder, the window follows: the
    // folder and year of that month, then raised; the same window, not a second.
    void openingAgainFollowsTheMonthShown() {
        std::unique_ptr<CHoraluxApp> pApp;
        CYearOverviewWnd* pWnd = StartOn(pApp, Year().filePath(QStringLiteral("2011-05.hlx")));
        QVERIFY(pWnd);
        QCOMPARE(pWnd->Folder(), Year().absolutePath());
        QCOMPARE(pWnd->Year(), 2011);
        const QPointer<CYearOverviewWnd> pFirst(pWnd);

        QVERIFY(pApp->OpenDocumentFile(Mixed().filePath(QStringLiteral("2011-12.hlx"))));
        pApp->MainFrame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pApp->MainFrame()));
        CCommandBar* pBar = pApp->MainFrame()->CommandBar();
        ClickButton(pBar->widgetForAction(pBar->Action(ID_JAHRESUEBERSICHT)));
        QCOMPARE(FindYearOverview(pApp->MainFrame()), pFirst.data());
        // The year of the month shown, not the folder's latest.
        QTRY_VERIFY(!pWnd->IsReading() && pWnd->Folder() == Mixed().absolutePath());
        QCOMPARE(pWnd->Year(), 2011);
        QCOMPARE(Child<QComboBox>(pWnd, "YearChooser")->currentText(), QStringLiteral("2011"));
        QTRY_VERIFY(pWnd->isActiveWindow());

        // Within the same folder: only the year changes.
        QVERIFY(pApp->OpenDocumentFile(Mixed().filePath(QStringLiteral("Mai.hlx"))));
        ClickButton(pBar->widgetForAction(pBar->Action(ID_JAHRESUEBERSICHT)));
        QCOMPARE(pWnd->Year(), 2012);
        QVERIFY(!pWnd->IsReading());
    }

    // The keyboard alone: Tab leaves the table, Enter opens a month, Escape
    // and Ctrl+W close the window, which remembers its place and size.
    void keyboardAndPlace_data() {
        QTest::addColumn<int>("closeKey");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Strg+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
    }
    void keyboardAndPlace() {
        QFETCH(int, closeKey);
        QFETCH(int, modifiers);
        std::unique_ptr<CHoraluxApp> pApp;
        CYearOverviewWnd* pWnd = StartOn(pApp, Year().filePath(QStringLiteral("2011-01.hlx")));
        QVERIFY(pWnd);
        pWnd->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pWnd));
        auto* pTable = Child<QTableView>(pWnd, "YearTable");
        pTable->setFocus();
        QTRY_VERIFY(pTable->hasFocus());
        pTable->setCurrentIndex(pTable->model()->index(0, 0));
        QTest::keyClick(pWnd->windowHandle(), Qt::Key_Down);
        QTest::keyClick(pWnd->windowHandle(), Qt::Key_Down);
        QCOMPARE(pTable->currentIndex().row(), 2);
        QTest::keyClick(pWnd->windowHandle(), Qt::Key_Tab);
        QVERIFY(!pTable->hasFocus());
        QCOMPARE(pTable->currentIndex().row(), 2);
        QTest::keyClick(pWnd->windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(pTable->hasFocus());
        QTest::keyClick(pWnd->windowHandle(), Qt::Key_Enter);
        QCOMPARE(QFileInfo(QString::fromStdString(pApp->Document().m_strPathName)).fileName(),
                 QStringLiteral("2011-03.hlx"));

        // The columns fill the width of a window wide enough for them.
        pWnd->resize(1700, pWnd->height());
        const QHeaderView* pHeader = pTable->horizontalHeader();
        QTRY_VERIFY(qAbs(pHeader->length() - pTable->viewport()->width()) <= 1);

        const QPointer<CYearOverviewWnd> pGuard(pWnd);
        pWnd->resize(900, 600);
        pWnd->move(pWnd->pos() + QPoint(7, 9));
        const QRect place = pWnd->geometry();
        pWnd->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pWnd));
        QTest::keyClick(pWnd->windowHandle(), Qt::Key(closeKey), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(pGuard.isNull());
        QVERIFY(!QSettings(F().SettingsFile(), QSettings::IniFormat).value("YearOverview/Geometry").isNull());
        CYearOverviewWnd* pAgain = OpenOverview(*pApp);
        QVERIFY(pAgain);
        QCOMPARE(pAgain->geometry().size(), place.size());
    }

    // A folder typed into the field and confirmed with Enter is read; one
    // that cannot be read is a failure with its reason.
    void typedFolderIsRead() {
        std::unique_ptr<CHoraluxApp> pApp;
        CYearOverviewWnd* pWnd = StartOn(pApp, Year().filePath(QStringLiteral("2011-01.hlx")));
        QVERIFY(pWnd);
        pWnd->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pWnd));
        auto* pEdit = Child<QLineEdit>(pWnd, "YearFolder");
        QVERIFY(!pEdit->isReadOnly());
        pEdit->setFocus();
        QTRY_VERIFY(pEdit->hasFocus());
        pEdit->selectAll();
        QTest::keyClicks(pEdit, Mixed().absolutePath());
        QTest::keyClick(pWnd->windowHandle(), Qt::Key_Return);
        QTRY_VERIFY(!pWnd->IsReading() && pWnd->Folder() == Mixed().absolutePath());
        QCOMPARE(pWnd->Year(), 2012);

        const QString missing = F().Path(QStringLiteral("gibt es nicht"));
        pEdit->selectAll();
        QTest::keyClicks(pEdit, missing);
        QTest::keyClick(pWnd->windowHandle(), Qt::Key_Return);
        QTRY_COMPARE(Child<QLabel>(pWnd, "YearState")->text(),
                     QStringLiteral("Der Ordner konnte nicht gelesen werden: %1 wurde nicht gefunden.").arg(missing));
        QVERIFY(!Child<QLabel>(pWnd, "YearState")->text().contains(QStringLiteral("Abgebrochen")));
    }

    // What each column counts, in its heading's tooltip.
    void headersExplainTheirColumns() {
        std::unique_ptr<CHoraluxApp> pApp;
        CYearOverviewWnd* pWnd = StartOn(pApp, Mixed().filePath(QStringLiteral("2012-01.hlx")));
        QVERIFY(pWnd);
        const QAbstractItemModel* pModel = Child<QTableView>(pWnd, "YearTable")->model();
        const auto tip = [pModel](const char* pszHeader) {
            return pModel->headerData(ColumnOf(pModel, QString::fromUtf8(pszHeader)), Qt::Horizontal, Qt::ToolTipRole)
                .toString();
        };
        QCOMPARE(tip("Urlaubstage"), QStringLiteral("Urlaubstage: Tage mit der Schicht ‚Urlaub'"));
        QCOMPARE(tip("Resturlaub"), QStringLiteral("Resturlaub: laut Urlaubskonto des Monats, in Tagen"));
        for (int c = CYearTableModel::kFirstFigureColumn; c < pModel->columnCount(); ++c)
            QVERIFY(pModel->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString().size() > 15);
        // The chart's running balance starts from the carry-over.
        QVERIFY(pWnd->Chart());
        const QList<QPointF> line = pWnd->Chart()->CumulativeLine();
        QCOMPARE(line.size(), 13);
        QCOMPARE(line.front(), QPointF(-0.5, 16.0));
        QCOMPARE(line[1], QPointF(0, 7.0));
    }

    // The window reads the folder again when a month is saved by this program
    // (a temporary file renamed into the folder) or written in place by another.
    void followsFilesSavedIntoTheFolder() {
        std::unique_ptr<CHoraluxApp> pApp;
        CYearOverviewWnd* pWnd = StartOn(pApp, Year().filePath(QStringLiteral("2011-01.hlx")));
        QVERIFY(pWnd);
        const QAbstractItemModel* pModel = Child<QTableView>(pWnd, "YearTable")->model();
        QCOMPARE(Cell(pModel, 0, QStringLiteral("Ist")), QStringLiteral("144:00"));

        // Ten more hours on the first day of January, saved by the program.
        pApp->Document().m_nHours[0] += 10;
        pApp->Document().SetModifiedFlag(true);
        pApp->OnCommand(ID_FILE_SAVE);
        QTRY_COMPARE(Cell(pModel, 0, QStringLiteral("Ist")), QStringLiteral("154:00"));
        QCOMPARE(Cell(pModel, 12, QStringLiteral("Ist")), QStringLiteral("1917:00"));

        // February's bytes written over March's file in place: March is gone
        // and February has two files.
        QFile february(Year().filePath(QStringLiteral("2011-02.hlx")));
        QVERIFY(february.open(QIODevice::ReadOnly));
        const QByteArray bytes = february.readAll();
        QFile march(Year().filePath(QStringLiteral("2011-03.hlx")));
        QVERIFY(march.open(QIODevice::ReadWrite | QIODevice::Truncate));
        QCOMPARE(march.write(bytes), bytes.size());
        march.close();
        QTRY_COMPARE(pModel->index(2, CYearTableModel::kStatusColumn).data().toString(),
                     QStringLiteral("fehlt"));
        QCOMPARE(pModel->index(1, CYearTableModel::kStatusColumn).data().toString(),
                 QStringLiteral("doppelt"));

        // A removed file is missed as well.
        QVERIFY(QFile::remove(Year().filePath(QStringLiteral("2011-12.hlx"))));
        QTRY_COMPARE(pModel->index(11, CYearTableModel::kStatusColumn).data().toString(),
                     QStringLiteral("fehlt"));
    }

    // A folder of 10,000 files: read on a worker with a progress bar while the
    // window keeps answering; "Abbrechen" stops the reading and keeps what
    // was shown before.
    void largeFolderShowsProgressAndCanBeCancelled() {
        const QDir large(F().Path(QStringLiteral("gross")));
        QVERIFY(MakeLinkedFolder(large, Year().filePath(QStringLiteral("2011-05.hlx")), 10000));

        std::unique_ptr<CHoraluxApp> pApp;
        CYearOverviewWnd* pWnd = StartOn(pApp, Mixed().filePath(QStringLiteral("2012-01.hlx")));
        QVERIFY(pWnd);
        const auto release = qScopeGuard([this] { m_gate.Open(); }); // before the window waits for its worker
        const QAbstractItemModel* pModel = Child<QTableView>(pWnd, "YearTable")->model();

        // The worker holds after 100 files until the test lets it go on.
        m_gate.HoldAt(100);
        CYearScanner::SetFileHookForTesting([this](size_t nDone) { m_gate.Pass(nDone); });
        FileDialogTest::QueueAnswer(large.absolutePath());
        ClickButton(Child<QPushButton>(pWnd, "YearChooseFolder"));
        auto* pProgress = Child<QProgressBar>(pWnd, "YearProgress");
        auto* pCancel = Child<QPushButton>(pWnd, "YearCancel");
        QTRY_COMPARE(m_gate.HeldAt(), size_t(100));
        QVERIFY(pWnd->IsReading());
        QTRY_COMPARE(pProgress->maximum(), 10000);
        QVERIFY(pProgress->isVisible());
        QVERIFY(pCancel->isVisible());
        QVERIFY(pProgress->value() > 0 && pProgress->value() <= 100);
        // The window answers while the worker reads: the year chooser and the
        // table of the folder before still work.
        // May, below the carry-over row.
        QCOMPARE(pModel->index(5, CYearTableModel::kStatusColumn).data().toString(), QStringLiteral("OK"));
        QVERIFY(!Child<QPushButton>(pWnd, "YearExportCsv")->isHidden());

        ClickButton(pCancel);
        m_gate.Open();
        QTRY_VERIFY(!pWnd->IsReading());
        QVERIFY(!pProgress->isVisible());
        QVERIFY(!pCancel->isVisible());
        // Stopped at the file it was held after; progress may lag behind it.
        const QString cancelled = Child<QLabel>(pWnd, "YearState")->text();
        static const QRegularExpression kCancelled(QStringLiteral("^Abgebrochen nach (\\d+) von 10000 Dateien\\.$"));
        const QRegularExpressionMatch match = kCancelled.match(cancelled);
        QVERIFY2(match.hasMatch(), qPrintable(cancelled));
        QVERIFY(match.captured(1).toInt() <= 100);
        QCOMPARE(pWnd->Year(), 2012);
        QCOMPARE(pWnd->Folder(), Mixed().absolutePath());
        QCOMPARE(Child<QLineEdit>(pWnd, "YearFolder")->text(),
                 QDir::toNativeSeparators(Mixed().absolutePath()));
        QCOMPARE(kYearOverviewFolder.Get(), Mixed().absolutePath());

        // Read to the end: 10,000 files of May 2011, none counted twice.
        CYearScanner::SetFileHookForTesting({});
        FileDialogTest::QueueAnswer(large.absolutePath());
        ClickButton(Child<QPushButton>(pWnd, "YearChooseFolder"));
        QTRY_VERIFY_WITH_TIMEOUT(!pWnd->IsReading(), 120000);
        QCOMPARE(Child<QLabel>(pWnd, "YearState")->text(), QStringLiteral("10000 Dateien gelesen."));
        QCOMPARE(pWnd->Year(), 2011);
        QCOMPARE(pModel->index(4, CYearTableModel::kStatusColumn).data().toString(),
                 QStringLiteral("doppelt"));
        QCOMPARE(Cell(pModel, 12, QStringLiteral("Ist")), QStringLiteral("0:00"));
        QCOMPARE(kYearOverviewFolder.Get(), large.absolutePath());
    }

    // "Abbrechen", then the same folder chosen again at once, while the
    // cancelled run's end still waits in the event queue: that notice belongs
    // to the cancelled run and must not end the new one. The worker is held
    // at chosen files so that the order is the same on every run.
    void startCancelStartAgainFollowsTheLastRun() {
        constexpr int kFiles = 200;
        const QDir large(F().Path(QStringLiteral("gross")));
        QVERIFY(MakeLinkedFolder(large, Year().filePath(QStringLiteral("2011-05.hlx")), kFiles));
        std::unique_ptr<CHoraluxApp> pApp;
        CYearOverviewWnd* pWnd = StartOn(pApp, Mixed().filePath(QStringLiteral("2012-01.hlx")));
        QVERIFY(pWnd);
        const auto release = qScopeGuard([this] { m_gate.Open(); }); // before the window waits for its worker
        auto* pChoose = Child<QPushButton>(pWnd, "YearChooseFolder");
        auto* pCancel = Child<QPushButton>(pWnd, "YearCancel");
        auto* pProgress = Child<QProgressBar>(pWnd, "YearProgress");
        auto* pState = Child<QLabel>(pWnd, "YearState");
        auto* pFolder = Child<QLineEdit>(pWnd, "YearFolder");
        CYearScanner::SetFileHookForTesting([this](size_t nDone) { m_gate.Pass(nDone); });

        // The file the cancelled run is held at, and the one the next run is.
        const std::pair<size_t, size_t> holds[] = {{1, 2}, {1, kFiles - 1}, {3, 50}, {50, 51}, {kFiles - 1, kFiles}};
        for (int nRound = 0; nRound < 4; ++nRound) {
            for (const auto& [nCancelAt, nHoldAt] : holds) {
                const QByteArray where = QStringLiteral("round %1, cancelled at %2, held at %3")
                                             .arg(nRound)
                                             .arg(nCancelAt)
                                             .arg(nHoldAt)
                                             .toUtf8();
                const QString before = pState->text();
                m_gate.HoldAt(nCancelAt);
                FileDialogTest::QueueAnswer(large.absolutePath());
                ClickButton(pChoose);
                QTRY_COMPARE(m_gate.HeldAt(), nCancelAt);
                ClickButton(pCancel);
                QVERIFY2(pWnd->IsReading(), where); // until the cancelled run has said so

                // The cancelled worker goes on to its end; nothing handles
                // its notice before the folder is chosen again.
                m_gate.HoldAt(nHoldAt);
                QThreadPool::globalInstance()->waitForDone();
                FileDialogTest::QueueAnswer(large.absolutePath());
                ClickButton(pChoose); // delivers the waiting notice too
                QTRY_COMPARE(m_gate.HeldAt(), nHoldAt);
                QCoreApplication::processEvents();
                QVERIFY2(pWnd->IsReading(), where);
                QVERIFY2(pProgress->isVisible(), where);
                QVERIFY2(pCancel->isVisible(), where);
                QCOMPARE(pState->text(), before);
                QCOMPARE(pFolder->text(), QDir::toNativeSeparators(large.absolutePath()));
                QCOMPARE(pWnd->Folder(), Mixed().absolutePath());
                QCOMPARE(pWnd->Year(), 2012);

                m_gate.Open();
                QTRY_VERIFY2(!pWnd->IsReading(), where);
                QCOMPARE(pState->text(), QStringLiteral("%1 Dateien gelesen.").arg(kFiles));
                QVERIFY2(!pProgress->isVisible(), where);
                QVERIFY2(!pCancel->isVisible(), where);
                QCOMPARE(pWnd->Folder(), large.absolutePath());
                QCOMPARE(pWnd->Year(), 2011);

                // Back to the folder before, read to its end, for the next round.
                FileDialogTest::QueueAnswer(Mixed().absolutePath());
                ClickButton(pChoose);
                QTRY_VERIFY2(!pWnd->IsReading(), where);
                QCOMPARE(pWnd->Folder(), Mixed().absolutePath());
                QCOMPARE(pWnd->Year(), 2012);
            }
        }
        CYearScanner::SetFileHookForTesting({});
    }

    // The window closed while a cancelled run's end is still on its way, and
    // opened again: the new window shows the folder before, read anew.
    void closedDuringACancelledReadAndReopened() {
        const QDir large(F().Path(QStringLiteral("gross")));
        QVERIFY(MakeLinkedFolder(large, Year().filePath(QStringLiteral("2011-05.hlx")), 50));
        std::unique_ptr<CHoraluxApp> pApp;
        QPointer<CYearOverviewWnd> pWnd = StartOn(pApp, Mixed().filePath(QStringLiteral("2012-01.hlx")));
        QVERIFY(pWnd);
        const auto release = qScopeGuard([this] { m_gate.Open(); }); // before the window waits for its worker
        CYearScanner::SetFileHookForTesting([this](size_t nDone) { m_gate.Pass(nDone); });
        m_gate.HoldAt(5);
        FileDialogTest::QueueAnswer(large.absolutePath());
        ClickButton(Child<QPushButton>(pWnd, "YearChooseFolder"));
        QTRY_COMPARE(m_gate.HeldAt(), size_t(5));
        ClickButton(Child<QPushButton>(pWnd, "YearCancel"));
        m_gate.Open();
        QThreadPool::globalInstance()->waitForDone();
        pWnd->close();
        QTRY_VERIFY(!pWnd && !FindYearOverview(pApp->MainFrame()));

        pApp->OnCommand(ID_JAHRESUEBERSICHT);
        CYearOverviewWnd* pAgain = FindYearOverview(pApp->MainFrame());
        QVERIFY(pAgain);
        QTRY_VERIFY(!pAgain->IsReading());
        QCOMPARE(pAgain->Folder(), Mixed().absolutePath());
        QCOMPARE(pAgain->Year(), 2012);
        QCOMPARE(Child<QLabel>(pAgain, "YearState")->text(), QStringLiteral("11 Dateien gelesen."));
        QVERIFY(!Child<QProgressBar>(pAgain, "YearProgress")->isVisible());
        QCOMPARE(kYearOverviewFolder.Get(), Mixed().absolutePath());
    }

    // A folder without months and one that cannot be read: said so, and
    // nothing to export or print.
    void folderWithoutMonths_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("state");
        QTest::newRow("empty") << true << "In diesem Ordner liegt keine Monatsdatei mit Datum.";
        // A failure with its reason, not a cancelled reading.
        QTest::newRow("removed") << false << "Der Ordner konnte nicht gelesen werden: %1 wurde nicht gefunden.";
    }
    void folderWithoutMonths() {
        QFETCH(bool, exists);
        QFETCH(QString, state);
        const QString folder = F().Path(QStringLiteral("leer"));
        if (exists)
            QVERIFY(QDir().mkpath(folder));
        {
            QSettings settings(F().SettingsFile(), QSettings::IniFormat);
            settings.setValue("YearOverview/Folder", folder);
        }
        auto pApp = F().Start();
        pApp->OnCommand(ID_JAHRESUEBERSICHT);
        CYearOverviewWnd* pWnd = FindYearOverview(pApp->MainFrame());
        QVERIFY(pWnd);
        QTRY_VERIFY(!pWnd->IsReading() && !Child<QLabel>(pWnd, "YearState")->text().isEmpty());
        QCOMPARE(Child<QLabel>(pWnd, "YearState")->text(), state.arg(folder));
        QCOMPARE(pWnd->Year(), 0);
        QCOMPARE(Child<QComboBox>(pWnd, "YearChooser")->count(), 0);
        for (const char* pszButton : {"YearExportCsv", "YearPrint", "YearSavePdf"})
            QVERIFY(!Child<QPushButton>(pWnd, pszButton)->isEnabled());
    }

    // The CSV file of the year shown, byte for byte what the fixture script
    // expects and what the command-line tool writes for the same year.
    void exportWritesTheYearsCsv_data() {
        QTest::addColumn<bool>("mixed");
        QTest::addColumn<int>("year");
        QTest::newRow("full year") << false << 2011;
        QTest::newRow("mixed folder, the year before chosen") << true << 2011;
        QTest::newRow("mixed folder, carried on from the year before") << true << 2012;
    }
    void exportWritesTheYearsCsv() {
        QFETCH(bool, mixed);
        QFETCH(int, year);
        const QDir folder = mixed ? Mixed() : Year();
        std::unique_ptr<CHoraluxApp> pApp;
        CYearOverviewWnd* pWnd = StartOn(pApp, folder.filePath(mixed ? "2012-01.hlx" : "2011-01.hlx"));
        QVERIFY(pWnd);
        auto* pYears = Child<QComboBox>(pWnd, "YearChooser");
        pYears->setCurrentIndex(pYears->findText(QString::number(year)));
        QCOMPARE(pWnd->Year(), year);

        const QString target = F().Path(QStringLiteral("übersicht.csv"));
        FileDialogTest::Clear();
        FileDialogTest::QueueAnswer(target);
        ClickButton(Child<QPushButton>(pWnd, "YearExportCsv"));
        QCOMPARE(FileDialogTest::Shown().size(), size_t(1));
        const CShownFileDialog& shown = FileDialogTest::Shown().front();
        QVERIFY(shown.bSave);
        QCOMPARE(shown.strCaption, QStringLiteral("Exportieren (CSV)"));
        QCOMPARE(shown.strStart, folder.absoluteFilePath(QStringLiteral("Jahresübersicht %1.csv").arg(year)));
        QCOMPARE(shown.strFilter, QStringLiteral("CSV-Dateien (*.csv)"));
        QCOMPARE(shown.strDefaultSuffix, QStringLiteral("csv"));
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBFMonat;Status;Soll;Ist;Saldo;"));
        QCOMPARE(LastMessageBox().strText,
                 QStringLiteral("Die Datei wurde gespeichert:\n") + QDir::toNativeSeparators(target));

        QProcess cli;
        cli.start(QString::fromUtf8(HORALUX_CLI_BINARY),
                  {QStringLiteral("year"), QStringLiteral("--format"), QStringLiteral("csv"),
                   QStringLiteral("--year"), QString::number(year), folder.absolutePath()});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(bytes, cli.readAllStandardOutput());
        if (!mixed || year == 2012) {
            QFile expected((QString::fromUtf8(HORALUX_TEST_DATA) + QStringLiteral("/%1/expected-%2.csv"))
                               .arg(QLatin1String(mixed ? "year_mixed" : "year"))
                               .arg(year));
            QVERIFY(expected.open(QIODevice::ReadOnly));
            QCOMPARE(bytes, expected.readAll());
        }
        // Only the box that says where the file went.
        QCOMPARE(MessageBoxCount(), 1);
    }

    // Files that cannot be written: the user is told, nothing is left behind.
    void writeFailuresAreReported_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("CSV") << "YearExportCsv"
                             << "x.csv";
        QTest::newRow("PDF") << "YearSavePdf"
                             << "x.pdf";
    }
    void writeFailuresAreReported() {
        QFETCH(QString, button);
        QFETCH(QString, name);
        std::unique_ptr<CHoraluxApp> pApp;
        CYearOverviewWnd* pWnd = StartOn(pApp, Year().filePath(QStringLiteral("2011-01.hlx")));
        QVERIFY(pWnd);
        const QString target = F().Path(QStringLiteral("fehlt/") + name);
        FileDialogTest::QueueAnswer(target);
        MessageBoxTest::Clear();
        ClickButton(Child<QPushButton>(pWnd, button.toLatin1().constData()));
        QCOMPARE(MessageBoxCount(), 1);
        QCOMPARE(LastMessageBox().strText, QStringLiteral("%1 wurde nicht gefunden.").arg(target));
        QCOMPARE(LastMessageBox().strOwner, QStringLiteral("YearOverview"));
        QVERIFY(!QFileInfo::exists(target));

        // Cancelling the file dialog writes nothing and says nothing.
        FileDialogTest::QueueAnswer(QString());
        ClickButton(Child<QPushButton>(pWnd, button.toLatin1().constData()));
        QCOMPARE(MessageBoxCount(), 1);
    }

    // The year on one A4 landscape page, through the print dialog or straight
    // to a PDF file, read back as words.
    void printsTheYearOnOneLandscapePage_data() {
        QTest::addColumn<bool>("toPrinter");
        QTest::newRow("Drucken...") << true;
        QTest::newRow("Als PDF speichern...") << false;
    }
    void printsTheYearOnOneLandscapePage() {
        QFETCH(bool, toPrinter);
        SetCurrentDateTimeForTesting(QDateTime(QDate(2012, 1, 15), QTime(10, 0)));
        std::unique_ptr<CHoraluxApp> pApp;
        CYearOverviewWnd* pWnd = StartOn(pApp, Year().filePath(QStringLiteral("2011-01.hlx")));
        QVERIFY(pWnd);
        const QString pdf = F().Path(QStringLiteral("jahr.pdf"));
        bool bLandscape = false;
        if (toPrinter) {
            CPrintDialogSeam::SetHandlerForTesting([&](QPrinter& printer) {
                bLandscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
                return true;
            });
            ClickButton(Child<QPushButton>(pWnd, "YearPrint"));
            QCOMPARE(CPrintDialogSeam::ExecCount(), 1);
            QVERIFY(bLandscape);
        } else {
            FileDialogTest::Clear();
            FileDialogTest::QueueAnswer(pdf);
            ClickButton(Child<QPushButton>(pWnd, "YearSavePdf"));
            QCOMPARE(FileDialogTest::Shown().size(), size_t(1));
            QCOMPARE(FileDialogTest::Shown().front().strCaption, QStringLiteral("Als PDF speichern"));
            QCOMPARE(FileDialogTest::Shown().front().strFilter, QStringLiteral("PDF-Dateien (*.pdf)"));
            QCOMPARE(FileDialogTest::Shown().front().strStart,
                     Year().absoluteFilePath(QStringLiteral("Jahresübersicht 2011.pdf")));
            // Said where it went, as every command that writes a file says it.
            QCOMPARE(LastMessageBox().strText,
                     QStringLiteral("Die Datei wurde gespeichert:\n") + QDir::toNativeSeparators(pdf));
        }
        QCOMPARE(MessageBoxCount(), toPrinter ? 0 : 1);
        const CPdfText text = ReadPdfText(pdf);
        QVERIFY(text.bOk);
        QCOMPARE(text.nPages, 1);
        QVERIFY(qAbs(text.pageSize.width() - 297) < 1 && qAbs(text.pageSize.height() - 210) < 1);
        // The page's lines as a reader sees them: the words of one baseline,
        // left to right, whatever order the text extraction finds them in.
        QList<CPdfWord> words = text.words;
        std::sort(words.begin(), words.end(),
                  [](const CPdfWord& a, const CPdfWord& b) { return a.rBottom < b.rBottom; });
        QStringList lines;
        for (qsizetype i = 0; i < words.size();) {
            qsizetype nEnd = i;
            while (nEnd < words.size() && words[nEnd].rBottom - words[i].rBottom < 0.5)
                ++nEnd;
            QList<CPdfWord> line = words.mid(i, nEnd - i);
            std::sort(line.begin(), line.end(),
                      [](const CPdfWord& a, const CPdfWord& b) { return a.rLeft < b.rLeft; });
            QStringList texts;
            for (const CPdfWord& word : line)
                texts << word.strText;
            lines << texts.join(QLatin1Char(' '));
            i = nEnd;
        }
        const QString all = lines.join(QLatin1Char('\n'));
        for (const char* pszText : {"HORALUX - JAHRESÜBERSICHT 2011", "DRUCKDATUM: 15.01.2012",
                                    "Summe 2074:30 1907:00 -167:30 17 3 6 8 8 28:00 23:15 11:00 0",
                                    "Stand Dezember -167:30 3,5", "Monatssaldo über Soll",
                                    "Hinweise nach dem Arbeitszeitgesetz, keine Rechtsberatung. "
                                    "Tarifverträge können andere Grenzen "
                                    "erlauben."})
            QVERIFY2(all.contains(QString::fromUtf8(pszText)), pszText);
        // Only the PDF: no temporary file is left beside it.
        QCOMPARE(QDir(F().Path(QString())).entryList({QStringLiteral("jahr.pdf*")}, QDir::Files),
                 QStringList{QStringLiteral("jahr.pdf")});
    }

    // The column "ArbZG": per month as many findings as "horalux-cli check"
    // lists for the same folder; the tooltip of a cell, reached by the mouse,
    // names them with the notice; switched off in the settings, the column is
    // empty.
    void arbzgColumnCountsWhatTheCheckFinds() {
        std::unique_ptr<CHoraluxApp> pApp;
        CYearOverviewWnd* pWnd = StartOn(pApp, Year().filePath(QStringLiteral("2011-03.hlx")));
        QVERIFY(pWnd);
        auto* pTable = Child<QTableView>(pWnd, "YearTable");
        const auto* pModel = static_cast<const CYearTableModel*>(pTable->model());
        const int nColumn = ColumnOf(pModel, QStringLiteral("ArbZG"));
        QVERIFY(nColumn >= CYearTableModel::kFirstFigureColumn);
        const int nMarch = pModel->RowOfMonth(3);
        QCOMPARE(Cell(pModel, nMarch, QStringLiteral("ArbZG")), QStringLiteral("0"));

        // March with 11:00 on Tuesday the 1st, 10:01 on the 2nd and 10:00 on
        // the 3rd, typed into the form and saved; the window reads the folder
        // again.
        for (const auto& [nDay, pszHours, pszMinutes] :
             {std::tuple{1, "11", "0"}, {2, "10", "1"}, {3, "10", "0"}}) {
            for (const auto& [nId, pszKeys] :
                 {std::pair{DayRow(nDay).nHours, pszHours}, {DayRow(nDay).nMinutes, pszMinutes}}) {
                auto* pEdit = qobject_cast<QLineEdit*>(pApp->View()->GetDlgItem(nId));
                QVERIFY(pEdit);
                pEdit->setFocus(Qt::TabFocusReason);
                pEdit->selectAll();
                QTest::keyClicks(pEdit, QString::fromLatin1(pszKeys));
            }
        }
        pApp->OnCommand(ID_FILE_SAVE);
        QTRY_COMPARE(Cell(pModel, nMarch, QStringLiteral("ArbZG")), QStringLiteral("2"));

        QProcess cli;
        cli.start(QString::fromUtf8(HORALUX_CLI_BINARY), {QStringLiteral("check"), QStringLiteral("--format"),
                                                       QStringLiteral("json"), Year().absolutePath()});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        const QJsonArray findings =
            QJsonDocument::fromJson(cli.readAllStandardOutput())["findings"].toArray();
        std::map<int, int> perMonth;
        QStringList marchLines;
        for (const QJsonValue& f : findings) {
            const QString date = f["date"].toString();
            QVERIFY(date.startsWith(QStringLiteral("2011-")));
            ++perMonth[date.mid(5, 2).toInt()];
            if (date.startsWith(QStringLiteral("2011-03"))) {
                const QString text = f["text"].toString();
                const qsizetype nColon = text.indexOf(QStringLiteral(": "));
                marchLines << text.left(nColon) + QStringLiteral("  ") + f["rule"].toString() +
                                  QStringLiteral("  ") + text.mid(nColon + 2);
            }
        }
        QCOMPARE(findings.size(), 2);
        for (int m = 1; m <= 12; ++m)
            QCOMPARE(Cell(pModel, pModel->RowOfMonth(m), QStringLiteral("ArbZG")),
                     QString::number(perMonth[m]));
        QCOMPARE(Cell(pModel, pModel->RowOfMonth(12) + 1, QStringLiteral("ArbZG")), QStringLiteral("2"));
        QCOMPARE(
            marchLines.first(),
            QStringLiteral(
                "01.03.2011  §3  11:00 Stunden gearbeitet, erlaubt sind höchstens 10 Stunden (§ 3 ArbZG)."));

        // The tooltip as the mouse brings it up: over another cell first, so
        // that the move onto March's is one.
        pWnd->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pWnd));
        const QModelIndex cell = pModel->index(nMarch, nColumn);
        pTable->scrollTo(cell);
        QWidget* pViewport = pTable->viewport();
        QTest::mouseMove(pWnd->windowHandle(),
                         InWindow(pViewport, pTable->visualRect(pModel->index(nMarch, 0)).center()));
        QTest::mouseMove(pWnd->windowHandle(), InWindow(pViewport, pTable->visualRect(cell).center()));
        const QString tip = marchLines.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
                            QStringLiteral("Hinweise nach dem Arbeitszeitgesetz, keine Rechtsberatung. "
                                           "Tarifverträge können andere Grenzen erlauben.");
        QTRY_COMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tip);
        // A month without findings says so, with the same notice.
        QTest::mouseMove(
            pWnd->windowHandle(),
            InWindow(pViewport, pTable->visualRect(pModel->index(pModel->RowOfMonth(4), nColumn)).center()));
        QTRY_VERIFY(QToolTip::isVisible() &&
                    QToolTip::text().startsWith(QStringLiteral("Keine Hinweise.\n\nHinweise nach")));

        // Switched off in the settings: the window reads the folder again and
        // the column says nothing, not even zero.
        const QString worked = Cell(pModel, nMarch, QStringLiteral("Ist"));
        CDialog::QueueTestHandler([](CDialog& d) {
            QTest::mouseClick(d.Item<QCheckBox>(CArbzgGrenzenDlg::kEnabled), Qt::LeftButton);
            QTest::mouseClick(d.Item<QAbstractButton>(IDOK), Qt::LeftButton);
        });
        pApp->OnCommand(ID_ARBZG_GRENZEN);
        QTRY_COMPARE(Cell(pModel, nMarch, QStringLiteral("ArbZG")), QString());
        for (int r = 0; r < pModel->rowCount(); ++r)
            QCOMPARE(pModel->index(r, nColumn).data().toString(), QString());
        QCOMPARE(Cell(pModel, nMarch, QStringLiteral("Ist")), worked);
        QCOMPARE(pModel->index(nMarch, nColumn).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("2011-03.hlx"));
    }

    void cancelledPrintDialogPrintsNothing() {
        std::unique_ptr<CHoraluxApp> pApp;
        CYearOverviewWnd* pWnd = StartOn(pApp, Year().filePath(QStringLiteral("2011-01.hlx")));
        QVERIFY(pWnd);
        const QString pdf = F().Path(QStringLiteral("jahr.pdf"));
        CPrintDialogSeam::SetHandlerForTesting([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return false;
        });
        ClickButton(Child<QPushButton>(pWnd, "YearPrint"));
        QCOMPARE(CPrintDialogSeam::ExecCount(), 1);
        QVERIFY(!QFileInfo::exists(pdf));
    }
};

QTEST_MAIN(TestYearOverview)
#include "tst_YearOverview.moc"
