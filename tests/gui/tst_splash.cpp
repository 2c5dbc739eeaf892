// The splash: one at a time, two seconds, centred on the screen in its
// owner's window, which keeps the keyboard, and its size rule.
#include "shell/SplashWnd.h"
#include "support/TestSupport.h"
#include "TestPaths.h"

#include <QFontMetrics>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {
// Returns the top left corner that centres the widget in the screen's available area, not the
// centre point itself. On an area of 1920 by 1080 at the origin, a widget of 290 by 194 belongs at
// (815, 443).
QPoint ScreenCentre(const QWidget& w) {
    const QRect area = w.screen()->availableGeometry();
    return {area.x() + (area.width() - w.width()) / 2, area.y() + (area.height() - w.height()) / 2};
}

// A window as the program's: the whole screen, shown and active.
bool ShowOwner(QWidget& owner) {
    // Filling the available area makes the centre of the screen lie inside the window, where a
    // child widget can be placed.
    owner.setGeometry(owner.screen()->availableGeometry());
    owner.show();
    owner.activateWindow();
    return QTest::qWaitForWindowActive(&owner);
}
} // namespace

// All tests share one slot, so each has to leave it empty. cleanup() deletes a splash that is
// still showing, and the slot must notice the deletion by itself; deleting a null pointer is
// harmless.
class TestSplash : public QObject {
    Q_OBJECT
    CSplashSlot m_slot;

  private slots:
    void init() { ResetForTest(); }
    void cleanup() {
        delete m_slot.Current();
        QVERIFY(!m_slot.Current());
    }

    void showsOnceForTwoSeconds() {
        // A splash is a child of its owner, so the one shown at the end of this test goes when the
        // owner leaves scope.
        QWidget owner;
        QVERIFY(ShowOwner(owner));
        QVERIFY(m_slot.Show(&owner, QString::fromUtf8(HORALUX_BINARY)));
        CSplashWnd* pSplash = m_slot.Current();
        QVERIFY(pSplash);
        QVERIFY(pSplash->isVisible());
        QCOMPARE(pSplash->ProductName(), QStringLiteral("Horalux"));
        // Over the owner's window, which keeps the keyboard while it shows.
        QVERIFY(!pSplash->isWindow());
        QCOMPARE(pSplash->window(), &owner);
        // The focus is checked only once the splash has really appeared, or the check would pass
        // before the splash had a chance to take it.
        QTRY_VERIFY(pSplash->IsShownOnce());
        QCOMPARE(QGuiApplication::focusWindow(), owner.windowHandle());
        QCOMPARE(QApplication::activeWindow(), &owner);

        // A second call while it is shown creates nothing.
        QVERIFY(!m_slot.Show(&owner, QString::fromUtf8(HORALUX_BINARY)));
        QCOMPARE(m_slot.Current(), pSplash);
        QCOMPARE(owner.findChildren<CSplashWnd*>().size(), 1);

        QElapsedTimer clock;
        // The clock starts a little after the splash was shown and therefore measures less than
        // its full time; the 100 ms below allow for that. With two seconds, at least 1900 ms must
        // pass.
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(!m_slot.Current(), 5000);
        QVERIFY(clock.elapsed() >= CSplashWnd::kShowMs - 100);
        // The widget itself has to be gone, not just the slot's pointer to it.
        QVERIFY(owner.findChildren<CSplashWnd*>().isEmpty());

        // Once it has gone, another may be shown.
        QVERIFY(m_slot.Show(&owner, QString::fromUtf8(HORALUX_BINARY)));
    }

    void closesWithItsOwner() {
        auto* pOwner = new QWidget;
        QVERIFY(m_slot.Show(pOwner, QString::fromUtf8(HORALUX_BINARY)));
        // Qt deletes children with their parent. No event loop runs before the next check, so the
        // slot has to be empty immediately and must not keep a dangling pointer.
        delete pOwner;
        QVERIFY(!m_slot.Current());
    }

    void fontsHaveTheirCellHeights() {
        // Braces are needed: with parentheses this line would declare a function. The fonts are
        // available without calling Create().
        CSplashWnd splash{QString(), QString(), QString()};
        // height() is ascent plus descent, so these are cell heights in pixels, not point sizes.
        QCOMPARE(QFontMetrics(splash.TitleFont()).height(), 50);
        QCOMPARE(QFontMetrics(splash.VersionFont()).height(), 20);
        QCOMPARE(QFontMetrics(splash.LegalFont()).height(), 20);
        QVERIFY(splash.TitleFont().italic());
        QVERIFY(splash.TitleFont().underline());
        QCOMPARE(splash.TitleFont().weight(), QFont::Black);
        QCOMPARE(splash.LegalFont().weight(), QFont::Light);
    }

    void sizeFollowsTheTexts_data() {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("legal");
        QTest::addColumn<bool>("fits");
        QTest::newRow("short texts keep the picture's size") << "Horalux"
                                                             << "Copyright (C) Zeraverevevad" << true;
        QTest::newRow("no texts") << ""
                                  << "" << true;
        QTest::newRow("long product name") << "Horalux Arbeitszeit im Monat"
                                           << "Copyright (C) Zeraverevevad" << false;
        QTest::newRow("long legal notice")
            << "Horalux"
            << "Copyright (C) Zeraverevevad, alle Rechte vorbehalten, auch die der Übersetzung" << false;
    }
    void sizeFollowsTheTexts() {
        QFETCH(QString, product);
        QFETCH(QString, legal);
        QFETCH(bool, fits);
        QWidget owner;
        QVERIFY(ShowOwner(owner));
        // Built directly and not through the slot, so that the row can choose the texts.
        auto* pSplash = new CSplashWnd(product, QStringLiteral("Build:1.0.0.9"), legal);
        QVERIFY(pSplash->Create(&owner));
        QTRY_VERIFY(pSplash->IsShownOnce());

        // The widest of the three texts, each measured in its own font.
        const int nMaxW =
            qMax(QFontMetrics(pSplash->TitleFont()).horizontalAdvance(product),
                 qMax(QFontMetrics(pSplash->VersionFont()).horizontalAdvance(pSplash->Version()),
                      QFontMetrics(pSplash->LegalFont()).horizontalAdvance(legal)));
        // Texts that fit keep the size of 290 by 194. Otherwise the width is the widest text plus
        // 50 and the height is 100; a text 400 pixels wide gives 450 by 100.
        const QSize expected = fits ? QSize(290, 194) : QSize(nMaxW + 50, 2 * 50);
        // Makes sure that a long row is really too wide with the fonts of this machine.
        if (!fits)
            QVERIFY(nMaxW > 290);
        QCOMPARE(pSplash->FitSize(), expected);
        QCOMPARE(pSplash->size(), expected);
        // The splash is a child, so its position has to be mapped to the screen first. The next
        // check takes a point one pixel inside its corner, where childAt() returns the topmost
        // child.
        QCOMPARE(pSplash->mapToGlobal(QPoint(0, 0)), ScreenCentre(*pSplash));
        // Above everything else in the window.
        QCOMPARE(owner.childAt(owner.mapFromGlobal(ScreenCentre(*pSplash) + QPoint(1, 1))), pSplash);

        // The texts are painted where the rule puts them: the title centred at
        // the top, so the pixels under it are blue, whatever the size.
        const QImage shot = pSplash->grab().toImage();
        QCOMPARE(shot.size(), expected);
        if (!product.isEmpty()) {
            // Repeats the centring: in a width of 290, a title 200 pixels wide starts at 145 - 100
            // = 45. The fifty rows from 5 on match the title font's cell height. Only pure blue
            // counts, so smoothed edges are left out and a low threshold is enough.
            const int nTitleW = QFontMetrics(pSplash->TitleFont()).horizontalAdvance(product);
            const int x0 = expected.width() / 2 - nTitleW / 2;
            int nBlue = 0;
            for (int y = 5; y < 55; ++y)
                for (int x = x0; x < x0 + nTitleW; ++x)
                    nBlue += shot.pixelColor(x, y) == QColor(0, 0, 255);
            QVERIFY2(nBlue > 100, qPrintable(QString::number(nBlue)));
        }
    }
};

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
