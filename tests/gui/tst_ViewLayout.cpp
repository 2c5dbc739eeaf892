// Start-up, timers and layout of the form: pixel tops from the screen height,
// the reveal on the tenth tick, the month-row rule, scrolling.
#include "document/Globals.h"
#include "document/HoraluxDoc.h"
#include "platform/Screen.h"
#include "support/TestSupport.h"
#include "support/ViewFixture.h"
#include "view/DayRows.h"
#include "view/HoraluxView.h"

#include <QApplication>
#include <QLineEdit>
#include <QWheelEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

namespace {
int Top(CViewFixture& f, int nId) {
    return f.Ctl(nId)->geometry().top();
}

// Everything the reveal shows.
QList<int> RevealedIds() {
    QList<int> ids = {1238, 1256, 1242, 1243, 1244, 1245, 1246, 1247, 1248, 1257, 1258, 1259, 1260,
                      1249, 1165, 1234, 1250, 1232, 1251, 1233, 1183, 1184, 1263, 1264, 1239};
    for (const SDayRow& row : kDayRows)
        ids << row.nLabel << row.nHours << row.nMinutes << row.nHoliday << row.nShift << row.nNotes;
    return ids;
}

// Never shown by any code: the hidden and disabled controls, the picture hosts
// and the line-breaking box.
const QList<int> kNeverShown = {1000, 1001, 1002, 1252, 1261, 1253, 1235, 1255, 1236, 1265, 1240, 1254, 1262};
} // namespace

class TestViewLayout : public QObject {
    Q_OBJECT
  private slots:
    void init() { ResetForTest(); }

    void pixelTopsFollowTheScreenHeight_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("row1");
        QTest::addColumn<int>("label1");
        QTest::addColumn<int>("button1238");
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("button1263");
        QTest::newRow("1024 lines") << 1024 << 177 << 178 << 132 << 127 << 697;
        QTest::newRow("768 lines") << 768 << 49 << 50 << 4 << -1 << 569;
        QTest::newRow("1025 lines round down") << 1025 << 177 << 178 << 132 << 127 << 697;
    }
    void pixelTopsFollowTheScreenHeight() {
        QFETCH(int, screen);
        QFETCH(int, row1);
        CViewFixture f;
        SetScreenHeightForTesting(screen);
        f.View().ArrangeControls();
        QCOMPARE(g_nLayoutBase, screen / 2);
        QCOMPARE(g_nHalfScreenHeight, screen / 2);
        QTEST(Top(f, 1201), "label1");
        QTEST(Top(f, 1238), "button1238");
        QTEST(Top(f, 1240), "pictures");
        QTEST(Top(f, 1254), "pictures");
        QTEST(Top(f, 1263), "button1263");
        // Rows 35 pixels apart, both columns from the same top.
        for (int d = 1; d <= 31; ++d) {
            const int nRow = d <= 15 ? d : d - 15;
            const SDayRow& r = DayRow(d);
            const int nTop = row1 + 35 * (nRow - 1);
            for (int nId : {r.nHours, r.nMinutes, r.nHoliday, r.nShift, r.nNotes})
                QCOMPARE(Top(f, nId), nTop);
            if (d != 1)
                QCOMPARE(Top(f, r.nLabel), nTop);
        }
        QCOMPARE(Top(f, 1024), row1 + 490); // day 15
        QCOMPARE(Top(f, 1161), row1 + 525); // day 31
        const int B = screen / 2;
        const QList<QPair<int, int>> singles = {{1244, -351}, {1248, -351}, {1257, -340}, {1165, -330},
                                                {1232, -260}, {1233, -200}, {1262, 10},   {1183, 70},
                                                {1264, 70},   {1184, 125},  {1239, -155}, {1265, -20}};
        for (const auto& [nId, nOffset] : singles)
            QCOMPARE(Top(f, nId), B + nOffset);
    }

    // Every control of a column takes the left edge and size of its first control.
    void columnsTakeTheirFirstControlsShape() {
        CViewFixture f;
        for (int nFirstDay : {1, 16}) {
            const int nLastDay = nFirstDay == 1 ? 15 : 31;
            for (int SDayRow::*field : {&SDayRow::nLabel, &SDayRow::nHours, &SDayRow::nMinutes,
                                        &SDayRow::nHoliday, &SDayRow::nShift, &SDayRow::nNotes}) {
                const QRect first = f.Ctl(DayRow(nFirstDay).*field)->geometry();
                for (int d = nFirstDay + 1; d <= nLastDay; ++d) {
                    const QRect r = f.Ctl(DayRow(d).*field)->geometry();
                    QCOMPARE(r.left(), first.left());
                    QCOMPARE(r.size(), first.size());
                }
            }
        }
        // The columns keep their horizontal places: day 16's row right of day 1's.
        QVERIFY(f.Ctl(1216)->x() > f.Ctl(1168)->geometry().right());
        // Single controls keep their own left edges and sizes.
        QCOMPARE(f.Ctl(1263)->geometry().left(), 1098); // 732 dialog units
    }

    void timerOneFollowsAChangedScreen() {
        CViewFixture f;
        QCOMPARE(Top(f, 1238), 540 - 380);
        // Unchanged height: no new layout, a moved control stays where it is.
        f.Ctl(1238)->move(f.Ctl(1238)->x(), 3);
        f.Tick(1);
        QCOMPARE(Top(f, 1238), 3);
        SetScreenHeightForTesting(768);
        f.Tick(1);
        QCOMPARE(g_nHalfScreenHeight, 384);
        QCOMPARE(g_nLayoutBase, 384);
        QCOMPARE(Top(f, 1238), 4);
        QCOMPARE(Top(f, 1004), 49);
    }

    void formIsRevealedOnTheTenthTick() {
        CViewFixture f;
        for (QWidget* w : f.View().Form()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        f.Tick(2, 9);
        QVERIFY(f.Ctl(1238)->isHidden());
        QVERIFY(g_strRevealDone.empty());
        f.Tick(2);
        QCOMPARE(g_nRevealTicks, 10);
        QCOMPARE(QString::fromStdString(g_strRevealDone), QStringLiteral("NO"));
        for (int nId : RevealedIds())
            QVERIFY2(!f.Ctl(nId)->isHidden(), qPrintable(QString::number(nId)));
        for (int nId : kNeverShown)
            QVERIFY2(f.Ctl(nId)->isHidden(), qPrintable(QString::number(nId)));
        // The counter runs 20 to 29 from now on.
        f.Tick(2, 20);
        QCOMPARE(g_nRevealTicks, 20);
        f.Tick(2, 9);
        QCOMPARE(g_nRevealTicks, 29);
        f.Tick(2);
        QCOMPARE(g_nRevealTicks, 20);
    }

    void revealAppliesTheMonthRowRule_data() {
        QTest::addColumn<QString>("longDate");
        QTest::addColumn<bool>("row30");
        QTest::addColumn<bool>("row31");
        QTest::newRow("February") << "Monday, February 01, 2010" << false << false;
        QTest::newRow("April") << "Thursday, April 01, 2010" << true << false;
        QTest::newRow("March") << "Monday, March 01, 2010" << true << true;
        QTest::newRow("no month yet") << "" << true << true;
    }
    void revealAppliesTheMonthRowRule() {
        QFETCH(QString, longDate);
        QFETCH(bool, row30);
        QFETCH(bool, row31);
        CViewFixture f;
        f.Tick(2, 5);
        // A second document within the first three seconds: its month counts.
        f.m_doc.m_strLongDate = longDate.toStdString();
        f.View().OnInitialUpdate();
        QVERIFY(f.Ctl(1231)->isHidden());
        f.Tick(2, 5);
        for (int nId : {1230, 1080, 1094, 1108, 1122, 1199})
            QCOMPARE(!f.Ctl(nId)->isHidden(), row30);
        for (int nId : {1231, 1161, 1162, 1163, 1164, 1200})
            QCOMPARE(!f.Ctl(nId)->isHidden(), row31);
        QVERIFY(!f.Ctl(1229)->isHidden()); // row 29 always stays
        QCOMPARE(g_strHasDay31 == "NEIN", !row31);
    }

    // After the reveal a document applies the rule itself, and no later tick
    // shows its hidden rows again.
    void laterDocumentsHideRowsForGood() {
        CViewFixture f;
        f.Reveal();
        f.m_doc.OnNewDocument();
        f.m_doc.m_strLongDate = "Monday, February 01, 2010";
        f.View().OnInitialUpdate();
        QVERIFY(f.Ctl(1230)->isHidden());
        QVERIFY(f.Ctl(1200)->isHidden());
        f.Tick(2, 40);
        QVERIFY(f.Ctl(1230)->isHidden());
        QVERIFY(f.Ctl(1200)->isHidden());
        QVERIFY(!f.Ctl(1229)->isHidden());
    }

    // Timers and splash belong to the run: a second document starts neither.
    void startUpRunsOncePerProgramRun() {
        ResetForTest();
        SetScreenHeightForTesting(1080);
        CHoraluxDoc doc;
        doc.OnNewDocument();
        CHoraluxView view(&doc);
        view.resize(1600, 900);
        view.show();
        QSignalSpy firstShown(&view, &CHoraluxView::FirstShown);
        view.OnInitialUpdate();
        QCOMPARE(firstShown.count(), 1);
        QCOMPARE(QString::fromStdString(g_strStartDone), QStringLiteral("NO"));
        view.OnInitialUpdate();
        view.OnInitialUpdate();
        QCOMPARE(firstShown.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(g_nRevealTicks >= 1, 2000); // timer 2 really runs
        SetScreenHeightForTesting(0);
    }

    void newDocumentStateAfterStartUp() {
        CViewFixture f;
        QVERIFY(g_strDocSaved.empty());
        QVERIFY(g_strNewDocument.empty());       // the hand-over step has run
        QVERIFY(f.Edit(1232)->text().isEmpty()); // no totals before the first edit
        QVERIFY(!f.m_doc.IsModified());

        CViewFixture loaded(CViewFixture::EOrigin::Loaded);
        QCOMPARE(QString::fromStdString(g_strDocSaved), QStringLiteral("OK"));
    }

    // A loaded document shows its stored texts, even when they no longer match.
    void storedTotalsAreShownUntilTheNextEdit() {
        CViewFixture f(CViewFixture::EOrigin::Loaded);
        f.m_doc.m_strTotalTime = "Stunden: 1    Minuten: 0 ";
        f.m_doc.m_strBalance = "PLUS Stunden: 1    Minuten: 0 ";
        f.m_doc.m_strBalanceSign = "Plus";
        f.m_doc.m_nHours[0] = 5;
        f.View().OnInitialUpdate();
        QCOMPARE(f.Edit(1232)->text(), QStringLiteral("Stunden: 1    Minuten: 0 "));
        QCOMPARE(f.Edit(1004)->text(), QStringLiteral("5"));
        QCOMPARE(QString::fromStdString(g_strBalanceSign), QStringLiteral("Plus"));
        QVERIFY(!f.m_doc.IsModified());
    }

    // The form scrolls sideways over 580 mm, and vertically only where the
    // window is shorter than the form.
    void scrollsVerticallyOnlyWhenTheFormDoesNotFit() {
        CViewFixture f;
        CHoraluxView& v = f.View();
        QCOMPARE(v.Form()->width(), qRound(580.0 * v.logicalDpiX() / 25.4));
        v.resize(800, 1000);
        QCOMPARE(v.Form()->height(), v.viewport()->height());
        QVERIFY(v.horizontalScrollBar()->maximum() > 0);
        QCOMPARE(v.verticalScrollBar()->maximum(), 0);
        v.resize(800, 500);
        QVERIFY(v.verticalScrollBar()->maximum() > 0);
        QVERIFY(v.Form()->height() > v.viewport()->height());
        for (QWidget* w : v.Form()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(w->geometry().bottom() < v.Form()->height() - 10, qPrintable(w->objectName()));
    }

    // Whatever field has the keyboard focus wears a clear frame, black with a
    // white inner line, in every style the program can be drawn with.
    void focusedFieldsWearAClearFrame() {
        const QString strStyle = QApplication::style()->name();
        for (const QString& key : QStyleFactory::keys()) {
            QApplication::setStyle(key);
            CViewFixture f;
            f.Reveal();
            for (int nId : {1004, 1003, 1006, 1168, 1165}) {
                QWidget* pControl = f.Ctl(nId);
                pControl->setFocus(Qt::TabFocusReason);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                QCOMPARE(QApplication::focusWidget() == pControl || pControl->isAncestorOf(QApplication::focusWidget()),
                         true);
                auto* pRing = f.View().Form()->findChild<QWidget*>(QStringLiteral("FocusRing"));
                QVERIFY2(pRing && pRing->isVisible(), qPrintable(key));
                QVERIFY(pRing->geometry().contains(pControl->geometry()));
                const QImage shot = f.View().Form()->grab(pRing->geometry()).toImage();
                QCOMPARE(shot.pixelColor(0, shot.height() / 2), QColor(Qt::black));
                QCOMPARE(shot.pixelColor(2, shot.height() / 2), QColor(Qt::white));
                QCOMPARE(shot.pixelColor(shot.width() / 2, 0), QColor(Qt::black));
            }
        }
        QApplication::setStyle(strStyle);
    }

    // 200 % scale on 1080 lines: a screen of 540. "Datum wählen..." stays on the
    // form, the wheel reaches the last row, and Tab brings every field it
    // reaches into view.
    void aShortScreenIsReachedByWheelAndTab() {
        CViewFixture f;
        SetScreenHeightForTesting(540);
        CHoraluxView& v = f.View();
        f.Tick(1);
        f.Reveal();
        QCOMPARE(Top(f, 1238), 0);
        v.resize(1200, 420);
        QTRY_VERIFY(v.verticalScrollBar()->maximum() > 0);
        QCOMPARE(v.verticalScrollBar()->value(), 0);
        const QPoint ptMiddle = v.viewport()->rect().center();
        for (int i = 0; i < 20; ++i) {
            QWheelEvent wheel(ptMiddle, v.viewport()->mapToGlobal(ptMiddle), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(v.viewport(), &wheel);
        }
        QCOMPARE(v.verticalScrollBar()->value(), v.verticalScrollBar()->maximum());
        const auto inView = [&v](QWidget* w) {
            const QRect r(w->mapTo(&v, QPoint(0, 0)), w->size());
            return v.viewport()->geometry().contains(r);
        };
        QVERIFY(!inView(f.Ctl(1238)));
        // Back to the top by keys: focus on the first hours field from the last one.
        f.Ctl(1161)->setFocus(Qt::OtherFocusReason);
        QVERIFY(inView(f.Ctl(1161)));
        int nSeen = 0;
        for (int i = 0; i < 200; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* pFocus = QApplication::focusWidget();
            if (!pFocus || !v.Form()->isAncestorOf(pFocus))
                continue;
            QVERIFY2(inView(pFocus), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7 h %8/%9").arg(pFocus->objectName()).arg(pFocus->mapTo(&v, QPoint(0, 0)).x()).arg(pFocus->mapTo(&v, QPoint(0, 0)).y()).arg(pFocus->width()).arg(pFocus->height()).arg(v.viewport()->width()).arg(v.viewport()->height()).arg(v.horizontalScrollBar()->value()).arg(v.horizontalScrollBar()->maximum())));
            ++nSeen;
        }
        QVERIFY(nSeen > 150);
        f.Ctl(1004)->setFocus(Qt::OtherFocusReason);
        QVERIFY(inView(f.Ctl(1004)));
    }
};

QTEST_MAIN(TestViewLayout)
#include "tst_ViewLayout.moc"
