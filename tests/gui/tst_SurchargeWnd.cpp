// The surcharges in the program: the window follows the form as the user
// types hours and ticks a holiday, the rules are edited and refused at their
// field through keys and clicks, the presets fill the table, and the page
// goes through the print dialog. Everything through Qt's own delivery.
#include "app/HoraluxApp.h"
#include "calendar/MonthCalendar.h"
#include "document/DocumentFile.h"
#include "monthtools/MonthToolsSettings.h"
#include "shell/CommandBar.h"
#include "shell/MainFrame.h"
#include "support/AppFixture.h"
#include "commands/CommandIds.h"
#include "surchargeview/SurchargeIds.h"
#include "yearview/YearOverviewWnd.h"
#include "yearview/YearScanner.h"
#include "support/UserInput.h"
#include "print/PrintDialogSeam.h"
#include "support/PdfReader.h"
#include "support/ViewFixture.h"
#include "surcharge/SurchargeFile.h"
#include "surchargeview/SurchargeRulesWnd.h"
#include "surchargeview/SurchargeWnd.h"
#include "view/DayRows.h"
#include "worktime/WorkTimes.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QToolTip>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// A March 2026 as the date dialog labels it, with a night entered as times
// on Friday the 6th and the form's hours as the times give them.
void FillMarch2026(CHoraluxDoc& doc) {
    const CDateTime first{2026, 3, 1};
    doc.m_strLongDate = LongDateText(first);
    DayLabels labels;
    BuildDayLabels(first, DateWeekdayText(first), labels);
    for (int d = 0; d < 31; ++d)
        doc.m_strDayLabel[size_t(d)] = labels[size_t(d)];
    doc.m_times.days[5].periods[0] = {22 * 60, 6 * 60};
    doc.m_times.days[5].nBreak = 0;
    doc.m_nHours[5] = 8;
}

// The texts of a table row, as the user reads them.
QStringList RowTexts(const QTableWidget* pTable, int row) {
    QStringList texts;
    for (int c = 0; c < pTable->columnCount(); ++c)
        texts << (pTable->item(row, c) ? pTable->item(row, c)->text() : QString());
    return texts;
}

int RowOf(const QTableWidget* pTable, const QString& strFirst) {
    for (int r = 0; r < pTable->rowCount(); ++r)
        if (pTable->item(r, 0) && pTable->item(r, 0)->text() == strFirst)
            return r;
    return -1;
}

int ColumnOf(const QTableWidget* pTable, const QString& strHead) {
    for (int c = 0; c < pTable->columnCount(); ++c)
        if (pTable->horizontalHeaderItem(c)->text() == strHead)
            return c;
    return -1;
}

// Edits a cell as a user does: F2 on it, everything replaced, Enter.
void TypeCell(QTableWidget* pTable, int row, int column, const QString& strText) {
    pTable->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(pTable->window()));
    pTable->setFocus(Qt::TabFocusReason);
    pTable->setCurrentCell(row, column);
    // Through the window, so that the key reaches whatever has the focus.
    QWindow* pWindow = pTable->window()->windowHandle();
    QTest::keyClick(pWindow, Qt::Key_F2);
    QWidget* pEditor = QApplication::focusWidget();
    QVERIFY(pEditor && pEditor != pTable && pTable->isAncestorOf(pEditor));
    QTest::keyClick(pWindow, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : strText)
        QTest::keyClick(pWindow, c.toLatin1());
    QTest::keyClick(pWindow, Qt::Key_Return);
}

void Click(QWidget* pWindow, const char* szName) {
    auto* pButton = pWindow->findChild<QPushButton*>(QLatin1String(szName));
    QVERIFY2(pButton, szName);
    ClickInWindow(pButton);
}

// Whether Qt has delivered an event of one type to a widget: a wait on it
// ends with the event loop's turn that delivered and handled it.
class CEventSeen : public QObject {
  public:
    CEventSeen(QObject* pTarget, QEvent::Type eType) : m_eType(eType) { pTarget->installEventFilter(this); }
    bool Seen() const { return m_bSeen; }

  protected:
    bool eventFilter(QObject*, QEvent* pEvent) override {
        m_bSeen = m_bSeen || pEvent->type() == m_eType;
        return false;
    }

  private:
    QEvent::Type m_eType;
    bool m_bSeen = false;
};

// "Jahresübersicht..." from the file menu, once its first reading has ended:
// the scanner's Finished, unless it came while the menu closed (a reading
// lasts until its Finished is emitted on this thread).
CYearOverviewWnd* OpenYearOverview(CHoraluxApp& app) {
    ChooseFromFileMenu(app, Qt::Key_J);
    CYearOverviewWnd* pYear = FindYearOverview(app.MainFrame());
    if (!pYear || !pYear->isVisible())
        return nullptr;
    QSignalSpy finished(pYear->findChild<CYearScanner*>(), &CYearScanner::Finished);
    if (pYear->IsReading() && !finished.wait(30000))
        return nullptr;
    return pYear;
}

} // namespace

class TestSurchargeWnd : public QObject {
    Q_OBJECT
    QTemporaryDir m_config;

  private slots:
    void init() {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        QFile::remove(QString::fromStdString(SurchargeSettingsPath()));
    }

    void followsTheFormAsTheUserTypes() {
        CViewFixture f;
        FillMarch2026(f.m_doc);
        CSurchargeWnd wnd(f.m_doc, [] { return std::optional<EState>(); });
        wnd.show();
        auto* pDays = wnd.findChild<QTableWidget*>(QLatin1String(CSurchargeWnd::kDaysName));
        QCOMPARE(pDays->rowCount(), 1);
        QCOMPARE(RowTexts(pDays, 0).mid(0, 5),
                 (QStringList{"06.03.2026", "Fr", "Werktag", "240", "240"}));
        QCOMPARE(wnd.windowTitle(), QStringLiteral("Zuschläge – März 2026"));
        // A rule's narrow column says in full what it pays when the pointer
        // rests on its head.
        QHeaderView* pHead = pDays->horizontalHeader();
        const int nNight = ColumnOf(pDays, QStringLiteral("nacht_0_4"));
        QVERIFY(nNight >= 0);
        const QPoint at(pHead->sectionViewportPosition(nNight) + pHead->sectionSize(nNight) / 2, pHead->height() / 2);
        // The pointer moved onto the head through the window; Qt asks the
        // header for its tip once the pointer has rested there.
        wnd.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&wnd));
        CEventSeen asked(pHead->viewport(), QEvent::ToolTip);
        QTest::mouseMove(wnd.windowHandle(), pHead->viewport()->mapTo(&wnd, at));
        QVERIFY(QTest::qWaitFor([&asked] { return asked.Seen(); }, 5000));
        QCOMPARE(QToolTip::text(), QStringLiteral("Nachtarbeit 0–4 Uhr, vor 0 Uhr begonnen (40 %)"));
        QToolTip::hideText();

        // The 12th gets 8 hours typed into the form and its holiday mark clicked.
        QSignalSpy updated(&wnd, &CSurchargeWnd::Updated);
        QApplication::setActiveWindow(&f.View());
        f.Type(DayRow(12).nHours, QStringLiteral("8"));
        QVERIFY(updated.wait(2000));
        QCheckBox* pMark = f.Check(DayRow(12).nHoliday);
        QTest::mouseClick(pMark, Qt::LeftButton, {}, QPoint(4, pMark->height() / 2));
        QVERIFY(pMark->isChecked());
        QVERIFY(updated.wait(2000));
        const int row = RowOf(pDays, QStringLiteral("12.03.2026"));
        QVERIFY(row >= 0);
        const QStringList texts = RowTexts(pDays, row);
        QCOMPARE(texts[2], QStringLiteral("Feiertag (markiert)"));
        QCOMPARE(texts[ColumnOf(pDays, QStringLiteral("feiertag"))], QStringLiteral("480"));
        QCOMPARE(texts.last(), QStringLiteral("ohne Uhrzeiten"));
        auto* pSums = wnd.findChild<QTableWidget*>(QLatin1String(CSurchargeWnd::kSumsName));
        QCOMPARE(RowTexts(pSums, 3).mid(0, 3), (QStringList{"Feiertagsarbeit", "125 %", "480"}));
        // Nothing the window did changed the month.
        QCOMPARE(f.m_doc.m_nHours[11], 8);
    }

    void rulesAreRefusedAtTheirFieldAndSaved() {
        CViewFixture f;
        FillMarch2026(f.m_doc);
        CSurchargeWnd wnd(f.m_doc, [] { return std::optional<EState>(); });
        wnd.show();
        wnd.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&wnd));
        // Alt+R is "Regeln..."; a button's mnemonic clicks it a moment later.
        QSignalSpy clicked(wnd.findChild<QPushButton*>(QLatin1String(CSurchargeWnd::kRulesButton)),
                           &QPushButton::clicked);
        QTest::keyClick(wnd.windowHandle(), Qt::Key_R, Qt::AltModifier);
        QVERIFY(clicked.wait(2000));
        CSurchargeRulesWnd* pRules = wnd.RulesWindow();
        QVERIFY(pRules && pRules->isVisible());
        QTableWidget* pTable = pRules->Rules();
        QCOMPARE(pTable->rowCount(), 7);
        QCOMPARE(RowTexts(pTable, 0).mid(0, 8), (QStringList{"nacht", "Nachtarbeit 20–6 Uhr", "Nacht", "25",
                                                             "Mo Di Mi Do Fr Sa So Feiertag", "", "20:00", "06:00"}));

        TypeCell(pTable, 0, CSurchargeRulesWnd::kPercent, QStringLiteral("viel"));
        TypeCell(pTable, 1, CSurchargeRulesWnd::kId, QStringLiteral("nacht"));
        QCOMPARE(pTable->item(0, CSurchargeRulesWnd::kPercent)->text(), QStringLiteral("viel"));
        QCOMPARE(pTable->item(1, CSurchargeRulesWnd::kId)->text(), QStringLiteral("nacht"));
        Click(pRules, "SurchargeSaveRules");
        QVERIFY(pRules->isVisible());
        QCOMPARE(pTable->item(0, CSurchargeRulesWnd::kPercent)->toolTip(),
                 QStringLiteral("Der Satz ist eine ganze Zahl von 1 bis 1000 Prozent."));
        QCOMPARE(pTable->item(0, CSurchargeRulesWnd::kPercent)->background().color(), QColor(255, 200, 200));
        QCOMPARE(pTable->item(1, CSurchargeRulesWnd::kId)->toolTip(),
                 QStringLiteral("Die Kennung \"nacht\" gibt es schon."));
        auto* pErrors = pRules->findChild<QLabel*>(QLatin1String(CSurchargeRulesWnd::kErrorsName));
        QCOMPARE(pErrors->text(), QStringLiteral("Regel 1, Satz %: Der Satz ist eine ganze Zahl von 1 bis 1000 "
                                                 "Prozent.\nRegel 2, Kennung: Die Kennung \"nacht\" gibt es schon."));
        QVERIFY(!QFile::exists(QString::fromStdString(SurchargeSettingsPath())));

        // Corrected, with a wage of 20 euros from January: saved, and the window counts with it.
        TypeCell(pTable, 0, CSurchargeRulesWnd::kPercent, QStringLiteral("30"));
        TypeCell(pTable, 1, CSurchargeRulesWnd::kId, QStringLiteral("nacht_0_4"));
        Click(pRules, "SurchargeAddWage");
        TypeCell(pRules->Wages(), 0, 0, QStringLiteral("2026-01"));
        TypeCell(pRules->Wages(), 0, 1, QStringLiteral("20,00"));
        QSignalSpy updated(&wnd, &CSurchargeWnd::Updated);
        Click(pRules, "SurchargeSaveRules");
        QVERIFY(updated.count() == 1 || updated.wait(2000));
        QVERIFY(!pRules->isVisible());
        const SSurchargeLoad load = LoadSurchargeSettings(SurchargeSettingsPath());
        QVERIFY(load.bOk && !load.bMissing);
        QCOMPARE(load.settings.rules[0].nPercent, 30);
        QCOMPARE(load.settings.wages.size(), size_t(1));
        auto* pSums = wnd.findChild<QTableWidget*>(QLatin1String(CSurchargeWnd::kSumsName));
        // 240 minutes at 30 % of 20 euros: 24 euros, 20 of them tax-free.
        QCOMPARE(RowTexts(pSums, 0), (QStringList{"Nachtarbeit 20–6 Uhr", "30 %", "240", "24,00 €", "20,00 €",
                                                  "20,00 €", "4,00 €"}));
    }

    void presetsFillTheTable() {
        CViewFixture f;
        FillMarch2026(f.m_doc);
        CSurchargeWnd wnd(f.m_doc, [] { return std::optional<EState>(); });
        wnd.show();
        Click(&wnd, CSurchargeWnd::kRulesButton);
        CSurchargeRulesWnd* pRules = wnd.RulesWindow();
        QVERIFY(pRules);
        Click(pRules, "SurchargeExamplePreset");
        QTableWidget* pTable = pRules->Rules();
        QCOMPARE(pTable->rowCount(), 6);
        QCOMPARE(RowTexts(pTable, 1).mid(0, 8), (QStringList{"samstag", "Samstag 13–21 Uhr", "Tag", "20", "Sa", "",
                                                             "13:00", "21:00"}));
        QCOMPARE(RowTexts(pTable, 4)[CSurchargeRulesWnd::kDates], QStringLiteral("24.12."));
        Click(pRules, "SurchargeTaxFreePreset");
        QCOMPARE(pTable->rowCount(), 7);
        QCOMPARE(pTable->item(1, CSurchargeRulesWnd::kNextMorning)->checkState(), Qt::Checked);
        Click(pRules, "SurchargeCancelRules");
        QVERIFY(!pRules->isVisible());
        QVERIFY(!QFile::exists(QString::fromStdString(SurchargeSettingsPath())));
    }

    // The command of the program: Strg+U in the main window opens the window
    // for the month shown, with the state the month tools tick; it sits in
    // "Datei" and in the menu of the bar's "Arbeitszeiten" button.
    void commandOpensTheWindowForTheMonthShown() {
        CAppFixture fx;
        CHoraluxDoc doc;
        doc.OnNewDocument();
        FillMarch2026(doc);
        doc.m_times.days[30].periods[0] = {22 * 60, 6 * 60}; // 31 March into 1 April
        doc.m_times.days[30].nBreak = 0;
        doc.m_nHours[30] = 8;
        const QString path = fx.Path(QStringLiteral("2026-03.hlx"));
        QVERIFY(SaveDocumentFile(path.toStdString(), doc).ok);
        kHolidayState.Set(QStringLiteral("BY"));
        std::unique_ptr<CHoraluxApp> pApp = fx.Start({path});
        CCommandBar* pBar = pApp->MainFrame()->CommandBar();
        QAction* pAction = pBar->Action(ID_ZUSCHLAEGE);
        QVERIFY(pAction);
        QCOMPARE(pAction->text(), QStringLiteral("Zus&chläge..."));
        QVERIFY(pBar->FileMenu()->actions().contains(pAction));
        auto* pButton = pBar->findChild<QToolButton*>(QStringLiteral("ArbeitszeitenButton"));
        QVERIFY(pButton && pButton->menu() && pButton->menu()->actions().contains(pAction));

        pApp->MainFrame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pApp->MainFrame()));
        QTest::keyClick(pApp->MainFrame()->windowHandle(), Qt::Key_U, Qt::ControlModifier);
        auto* pWnd = pApp->MainFrame()->findChild<CSurchargeWnd*>(QStringLiteral("SurchargeWnd"));
        QVERIFY(pWnd && pWnd->isVisible());
        QCOMPARE(pWnd->windowTitle(), QStringLiteral("Zuschläge – März 2026"));
        auto* pDays = pWnd->findChild<QTableWidget*>(QLatin1String(CSurchargeWnd::kDaysName));
        const QStringList texts = RowTexts(pDays, RowOf(pDays, QStringLiteral("06.03.2026")));
        QCOMPARE(texts.mid(0, 3), (QStringList{"06.03.2026", "Fr", "Werktag"}));
        // 1 April is no holiday in Bavaria: only the night counts on the 31st.
        const QStringList last = RowTexts(pDays, RowOf(pDays, QStringLiteral("31.03.2026")));
        QCOMPARE(last[ColumnOf(pDays, QStringLiteral("nacht"))], QStringLiteral("240"));
        QCOMPARE(last[ColumnOf(pDays, QStringLiteral("feiertag"))], QString());
        auto* pHead = pWnd->findChild<QLabel*>(QLatin1String(CSurchargeWnd::kHeadName));
        QVERIFY2(pHead->text().contains(QStringLiteral("Feiertage: Bayern und markierte")), qPrintable(pHead->text()));
        // Again: the same window, not a second one.
        QTest::keyClick(pApp->MainFrame()->windowHandle(), Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(pApp->MainFrame()->findChildren<CSurchargeWnd*>().size(), 1);
        pWnd->close();
    }

    // The year overview carries the surcharges of a folder kept with times:
    // a table below the chart, the CSV's second table.
    void yearOverviewCarriesTheSurcharges() {
        CAppFixture fx;
        CHoraluxDoc doc;
        doc.OnNewDocument();
        FillMarch2026(doc);
        const QString path = fx.Path(QStringLiteral("2026-03.hlx"));
        QVERIFY(SaveDocumentFile(path.toStdString(), doc).ok);
        std::unique_ptr<CHoraluxApp> pApp = fx.Start({path});
        CYearOverviewWnd* pYear = OpenYearOverview(*pApp);
        QVERIFY(pYear);
        QCOMPARE(pYear->Year(), 2026);
        auto* pTable = pYear->findChild<QTableWidget*>(QStringLiteral("YearSurcharges"));
        QVERIFY(pTable && pTable->isVisible());
        QCOMPARE(RowTexts(pTable, 2).mid(0, 3), (QStringList{"März", "240", "240"}));
        QCOMPARE(RowTexts(pTable, 0)[1], QStringLiteral("–")); // January has no file
        QCOMPARE(RowTexts(pTable, 12).mid(0, 3), (QStringList{"Summe", "240", "240"}));

        // Printed, the year's surcharges follow on a page of their own.
        const QString pdf = fx.Path(QStringLiteral("jahr.pdf"));
        CPrintDialogSeam::SetHandlerForTesting([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        Click(pYear, "YearPrint");
        CPrintDialogSeam::SetHandlerForTesting({});
        const CPdfText text = ReadPdfText(pdf);
        QVERIFY(text.bOk);
        QCOMPARE(text.nPages, 2);
        QStringList words;
        for (const CPdfWord& w : text.words)
            words << w.strText;
        QVERIFY2(words.join(QLatin1Char(' ')).contains(QStringLiteral("ZUSCHLÄGE 2026")), qPrintable(words.join(' ')));
    }

    void printsThroughThePrintDialog() {
        CViewFixture f;
        FillMarch2026(f.m_doc);
        CSurchargeWnd wnd(f.m_doc, [] { return std::optional<EState>(EState::BY); });
        wnd.show();
        const QString pdf = m_config.filePath(QStringLiteral("druck.pdf"));
        CPrintDialogSeam::SetHandlerForTesting([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        Click(&wnd, CSurchargeWnd::kPrintButton);
        CPrintDialogSeam::SetHandlerForTesting({});
        QCOMPARE(CPrintDialogSeam::ExecCount(), 0); // counted since the handler was reset
        const CPdfText text = ReadPdfText(pdf);
        QVERIFY(text.bOk);
        QCOMPARE(text.nPages, 1);
        QStringList words;
        for (const CPdfWord& w : text.words)
            words << w.strText;
        const QString all = words.join(QLatin1Char(' '));
        QVERIFY2(all.contains(QStringLiteral("ZUSCHLAGSÜBERSICHT März 2026")), qPrintable(all));
        QVERIFY(all.contains(QStringLiteral("06.03.2026 Fr Werktag 240 240")));
        QVERIFY(all.contains(QStringLiteral("Berechnet nach den eingetragenen Regeln; ohne Gewähr.")));
    }
};

QTEST_MAIN(TestSurchargeWnd)
#include "tst_SurchargeWnd.moc"
