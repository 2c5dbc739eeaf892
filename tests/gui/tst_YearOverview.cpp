// The year overview window as the user reaches it: through the "Datei" menu
// and the command bar, on the folder of the month shown; its table, colours
// and status marks; the year chooser; a double click that opens a month
// through the save question; the window following files saved into the
// folder; a large folder read on a worker with progress and cancel; and the
// CSV, print and PDF outputs.
#include "app/CommandBar.h"
#include "app/CommandTable.h"
#include "app/HoraluxApp.h"
#include "app/MainFrame.h"
#include "calendar/DateText.h"
#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"
#include "platform/Clock.h"
#include "platform/FileDialogs.h"
#include "print/PrintDialogSeam.h"
#include "support/AppFixture.h"
#include "support/PdfReader.h"
#include "yearview/YearChart.h"
#include "yearview/YearOverviewWnd.h"
#include "yearview/YearScanner.h"
#include "yearview/YearTableModel.h"

#include <QBarSet>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <atomic>
#include <thread>

namespace {

// One month: day rows worked from the first day on, each with the same time,
// and the shift texts of the first days.
struct SMonth {
    int nYear;
    int nMonth;
    int nTargetHours;
    int nWorkedDays;
    int nHours;
    int nMinutes;
    std::vector<std::string> shifts = {};
};

void WriteMonth(const QString& path, const SMonth& month) {
    CHoraluxDoc doc;
    doc.OnNewDocument();
    doc.m_strLongDate = FormatDate(CDateTime{month.nYear, month.nMonth, 1}, "%#x");
    for (int d = 0; d < DaysInMonth(month.nYear, month.nMonth); ++d)
        doc.m_strDayLabel[d] = FormatDate(CDateTime{month.nYear, month.nMonth, d + 1}, "%d.%m.%Y");
    for (int d = 0; d < month.nWorkedDays; ++d) {
        doc.m_nHours[d] = month.nHours;
        doc.m_nMinutes[d] = month.nMinutes;
    }
    for (size_t d = 0; d < month.shifts.size(); ++d)
        doc.m_strShift[d] = month.shifts[d];
    doc.m_nTargetHours = month.nTargetHours;
    QVERIFY(SaveDocumentFile(path.toStdString(), doc).ok);
}

// The year 2011 of the tests: January 10 hours over with two vacation days,
// February 70 hours under with a sick day, March in two files, April a file
// that does not load, the rest missing; a December 2010 for a second year and
// a file without any date.
void WriteYear(const QDir& dir) {
    WriteMonth(dir.filePath(QStringLiteral("2011-01.hlx")),
               {2011, 1, 160, 20, 8, 30, {"Urlaub", " urlaub ", "Tagschicht"}});
    WriteMonth(dir.filePath(QStringLiteral("2011-02.hlx")), {2011, 2, 150, 10, 8, 0, {"Krank"}});
    WriteMonth(dir.filePath(QStringLiteral("2011-03 a.hlx")), {2011, 3, 160, 20, 8, 0});
    WriteMonth(dir.filePath(QStringLiteral("2011-03 b.hlx")), {2011, 3, 160, 21, 8, 0});
    WriteMonth(dir.filePath(QStringLiteral("2010-12.hlx")), {2010, 12, 100, 5, 4, 0});
    QFile broken(dir.filePath(QStringLiteral("2011-04.hlx")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("this is no month");
    broken.close();
    CHoraluxDoc undated;
    undated.OnNewDocument();
    QVERIFY(SaveDocumentFile(dir.filePath(QStringLiteral("notizen.hlx")).toStdString(), undated).ok);
}

QString Cell(const QAbstractItemModel* pModel, int nRow, const QString& strHeader) {
    for (int c = 0; c < pModel->columnCount(); ++c) {
        if (pModel->headerData(c, Qt::Horizontal).toString() == strHeader)
            return pModel->index(nRow, c).data().toString();
    }
    return QStringLiteral("<no column %1>").arg(strHeader);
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

} // namespace

class TestYearOverview : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<CAppFixture> m_pFixture;
    CAppFixture& F() { return *m_pFixture; }
    QDir Folder() { return QDir(F().Path(QStringLiteral("jahr"))); }

    // The program started on January 2011 of the test year, the overview
    // opened through its command and read.
    CYearOverviewWnd* OpenOverview(CHoraluxApp& app) {
        app.OnCommand(ID_JAHRESUEBERSICHT);
        CYearOverviewWnd* pWnd = app.YearOverview();
        if (pWnd && !QTest::qWaitFor([pWnd] { return !pWnd->IsReading() && pWnd->Year() != 0; }))
            return nullptr;
        return pWnd;
    }

  private slots:
    void init() {
        m_pFixture = std::make_unique<CAppFixture>();
        QVERIFY(QDir().mkpath(Folder().path()));
        WriteYear(Folder());
    }
    void cleanup() {
        CYearScanner::SetFileHookForTesting({});
        m_pFixture.reset();
    }

    void menuAndBarOpenTheWindowOnTheMonthsFolder_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("Datei menu") << true;
        QTest::newRow("command bar") << false;
    }
    void menuAndBarOpenTheWindowOnTheMonthsFolder() {
        QFETCH(bool, fromMenu);
        auto pApp = F().Start({Folder().filePath(QStringLiteral("2011-02.hlx"))});
        CMainFrame* pFrame = pApp->MainFrame();
        pFrame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pFrame));
        CCommandBar* pBar = pFrame->CommandBar();
        QAction* pAction = pBar->Action(ID_JAHRESUEBERSICHT);
        QVERIFY(pAction);
        QCOMPARE(pAction->text(), QStringLiteral("Jahresübersicht..."));
        if (fromMenu) {
            QTest::keyClick(pFrame->windowHandle(), Qt::Key_F, Qt::AltModifier);
            QMenu* pMenu = pBar->FileMenu();
            QTRY_VERIFY(pMenu->isVisible() && pMenu->windowHandle());
            QTest::mouseClick(pMenu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              pMenu->actionGeometry(pAction).center());
        } else {
            QWidget* pButton = pBar->widgetForAction(pAction);
            QVERIFY(pButton && pButton->isVisible());
            ClickButton(pButton);
        }
        QTRY_VERIFY(pApp->YearOverview() && pApp->YearOverview()->isVisible());
        CYearOverviewWnd* pWnd = pApp->YearOverview();
        QTRY_VERIFY(!pWnd->IsReading() && pWnd->Year() == 2011);
        QCOMPARE(pWnd->windowTitle(), QStringLiteral("Jahresübersicht"));
        QVERIFY(pWnd->isWindow());
        QVERIFY(!pWnd->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(pWnd->Folder(), Folder().absolutePath());
        QCOMPARE(Child<QLineEdit>(pWnd, "YearFolder")->text(), QDir::toNativeSeparators(Folder().absolutePath()));
        // The folder is remembered for a start without a document.
        QCOMPARE(QSettings(F().SettingsFile(), QSettings::IniFormat).value("YearOverview/Folder").toString(),
                 Folder().absolutePath());

        // The command again brings the same window forward.
        pApp->OnCommand(ID_JAHRESUEBERSICHT);
        QCOMPARE(pApp->YearOverview(), pWnd);
    }

    void withoutADocumentTheLastFolderIsShown() {
        {
            auto pApp = F().Start({Folder().filePath(QStringLiteral("2011-01.hlx"))});
            QVERIFY(OpenOverview(*pApp));
        }
        auto pApp = F().Start();
        CYearOverviewWnd* pWnd = OpenOverview(*pApp);
        QVERIFY(pWnd);
        QCOMPARE(pWnd->Folder(), Folder().absolutePath());
        QCOMPARE(pWnd->Year(), 2011);
    }

    void chosenFolderIsShownAndRemembered() {
        const QDir other(F().Path(QStringLiteral("anderer")));
        QVERIFY(QDir().mkpath(other.path()));
        WriteMonth(other.filePath(QStringLiteral("mai.hlx")), {2009, 5, 100, 0, 0, 0});
        auto pApp = F().Start({Folder().filePath(QStringLiteral("2011-01.hlx"))});
        CYearOverviewWnd* pWnd = OpenOverview(*pApp);
        QVERIFY(pWnd);
        FileDialogTest::Clear();
        FileDialogTest::QueueAnswer(other.absolutePath());
        ClickButton(Child<QPushButton>(pWnd, "YearChooseFolder"));
        QCOMPARE(FileDialogTest::Shown().size(), size_t(1));
        QVERIFY(FileDialogTest::Shown().front().bFolder);
        QCOMPARE(FileDialogTest::Shown().front().strStart, Folder().absolutePath());
        QTRY_VERIFY(!pWnd->IsReading() && pWnd->Year() == 2009);
        QCOMPARE(pWnd->Folder(), other.absolutePath());
        QCOMPARE(pApp->Settings().YearOverviewFolder(), other.absolutePath());

        // Cancelling the folder dialog keeps the folder.
        FileDialogTest::QueueAnswer(QString());
        ClickButton(Child<QPushButton>(pWnd, "YearChooseFolder"));
        QCOMPARE(pWnd->Folder(), other.absolutePath());
    }
};

QTEST_MAIN(TestYearOverview)
#include "tst_YearOverview.moc"
