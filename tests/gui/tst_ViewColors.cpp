// Colours of the form: one function decides per control and state; the
// widgets paint with what it says.
#include "document/Globals.h"
#include "support/TestSupport.h"
#include "support/ViewFixture.h"
#include "view/FormColors.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>

namespace {
const QColor kMint(0, 255, 180), kYellow(255, 255, 0), kPeach(255, 217, 183), kBlue(0, 0, 255),
    kRed(255, 0, 0), kBrick(208, 45, 33);

// True when the pixel's strongest channel is the one of the pure red or blue
// colour, and by far.
bool LeansTowards(const QColor& pixel, const QColor& pure) {
    const int r = pixel.red(), g = pixel.green(), b = pixel.blue();
    if (pure == kBlue)
        return b - std::max(r, g) > 100;
    return r - std::max(g, b) > 100;
}
bool AnyPixelLeansTowards(const QImage& image, const QColor& pure) {
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (LeansTowards(QColor(image.pixel(x, y)), pure))
                return true;
    return false;
}

// The whole window as it is painted, with every child in place.
QImage WindowShot(CViewFixture& f) {
    return f.View().window()->grab().toImage();
}

QPoint FormOrigin(CViewFixture& f) {
    return f.View().Form()->mapTo(f.View().window(), QPoint(0, 0));
}

// A point inside a field that shows only its background: left of a centred
// text, past the frame; for a check box, the middle of its box.
QPoint InsidePoint(QWidget* w) {
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton option;
        option.initFrom(box);
        return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
    }
    return QPoint(5, w->height() / 2);
}
} // namespace

class TestViewColors : public QObject {
    Q_OBJECT
  private slots:
    void init() { ResetForTest(); }

    void colourPerControlAndState_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<bool>("day1Weekend");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::newRow("total, minus") << 1232 << "Minus" << false << kPeach << kBlue;
        QTest::newRow("total, plus") << 1232 << "Plus" << false << kPeach << kBlue;
        QTest::newRow("hidden 1255") << 1255 << "" << false << kPeach << kBlue;
        QTest::newRow("caption 1256") << 1256 << "" << false << kMint << kBrick;
        QTest::newRow("caption 1250") << 1250 << "" << false << kMint << kBrick;
        QTest::newRow("caption 1260") << 1260 << "" << false << kMint << kBrick;
        QTest::newRow("form") << 0 << "" << false << kMint << QColor();
        QTest::newRow("balance, minus") << 1233 << "Minus" << false << kPeach << kRed;
        QTest::newRow("balance, plus") << 1233 << "Plus" << false << kPeach << kBlue;
        QTest::newRow("balance, no sign: day 1 weekday") << 1233 << "" << false << kMint << kBlue;
        QTest::newRow("balance, no sign: day 1 weekend") << 1233 << "" << true << kYellow << kBlue;
        QTest::newRow("label day 1, weekend") << 1201 << "" << true << kYellow << kBlue;
        QTest::newRow("label day 31") << 1231 << "" << false << kMint << kBlue;
        QTest::newRow("hours: default") << 1004 << "Minus" << false << QColor() << QColor();
        QTest::newRow("target: default") << 1165 << "Minus" << false << QColor() << QColor();
        QTest::newRow("button 1238: default") << 1238 << "" << false << QColor() << QColor();
    }
    void colourPerControlAndState() {
        QFETCH(int, id);
        QFETCH(QString, sign);
        QFETCH(bool, day1Weekend);
        g_strBalanceSign = sign.toStdString();
        g_strWeekend[0] = day1Weekend ? "OK" : "";
        const CCtlColor colors = FormCtlColor(id, id == 0 ? ECtlColorKind::Dialog : ECtlColorKind::Static);
        QTEST(colors.m_clrBack, "background");
        QTEST(colors.m_clrText, "text");
    }

    // March 2010: the weekend labels are yellow, the others mint, all blue.
    void weekendLabelsOfMarch2010() {
        CViewFixture f;
        FillMarch2010Labels(f.m_doc);
        f.View().OnInitialUpdate();
        f.Reveal();
        const QList<int> weekend = {6, 7, 13, 14, 20, 21, 27, 28};
        for (int d = 1; d <= 31; ++d) {
            const QPalette p = f.Edit(1200 + d)->palette();
            QCOMPARE(p.color(QPalette::Base), weekend.contains(d) ? kYellow : kMint);
            QCOMPARE(p.color(QPalette::Text), kBlue);
        }
        // The next document without a month: every label mint again.
        f.m_doc.OnNewDocument();
        f.View().OnInitialUpdate();
        QCOMPARE(f.Edit(1206)->palette().color(QPalette::Base), kMint);
    }

    // The balance follows the sign of each new sum; what is painted follows too.
    void balanceColourFollowsTheSign_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QColor>("text");
        QTest::newRow("minus") << "160"
                               << "8" << kRed;
        QTest::newRow("plus") << "1"
                              << "8" << kBlue;
        QTest::newRow("balanced") << "8"
                                  << "8" << kBlue;
        QTest::newRow("no target") << "0"
                                   << "8" << kRed;
    }
    void balanceColourFollowsTheSign() {
        QFETCH(QString, target);
        QFETCH(QString, hours);
        QFETCH(QColor, text);
        CViewFixture f;
        f.Reveal();
        f.Type(1165, target);
        f.Type(1004, hours);
        QLineEdit* pBalance = f.Edit(1233);
        QCOMPARE(pBalance->palette().color(QPalette::Text), text);
        QCOMPARE(pBalance->palette().color(QPalette::Base), kPeach);
        QCOMPARE(f.Edit(1232)->palette().color(QPalette::Text), kBlue);

        const QImage image = pBalance->grab().toImage();
        QCOMPARE(QColor(image.pixel(image.width() - 4, image.height() / 2)), kPeach);
        // Smoothed glyphs rarely reach the pure colour; their ink leans clearly
        // towards it, which neither the peach nor black text would.
        bool bTextPainted = false;
        for (int x = 0; x < image.width() && !bTextPainted; ++x)
            for (int y = 0; y < image.height() && !bTextPainted; ++y)
                bTextPainted = LeansTowards(QColor(image.pixel(x, y)), text);
        QVERIFY(bTextPainted);
    }

    // A sign that changes without an edit (another document shown) reaches the
    // field when it is next painted.
    void colourIsAskedForAtPaintTime() {
        CViewFixture f;
        f.Reveal();
        f.Type(1165, "160");
        f.Type(1004, "8");
        g_strBalanceSign = "Plus";
        f.Edit(1233)->grab(); // paints, and so asks for its colours
        QCOMPARE(f.Edit(1233)->palette().color(QPalette::Text), kBlue);
    }

    void formAndCaptions() {
        CViewFixture f;
        f.Reveal();
        const QImage form = f.View().Form()->grab(QRect(2, 300, 4, 4)).toImage();
        QCOMPARE(QColor(form.pixel(1, 1)), kMint);
        QCOMPARE(f.Ctl(1249)->palette().color(QPalette::WindowText), kBrick);
        const QImage caption = WindowShot(f).copy(f.Ctl(1249)->geometry().translated(FormOrigin(f)));
        QCOMPARE(QColor(caption.pixel(caption.width() - 1, caption.height() - 1)), kMint);
        QVERIFY(AnyPixelLeansTowards(caption, kRed)); // brick text
    }

    // Controls the rules leave alone keep the platform's colours: nothing of
    // the form's mint reaches them, and the inside of a field is as white as
    // anywhere else. Looked at in the window as it is painted.
    void defaultControlsKeepDefaultColours_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("field"); // a pixel inside shows the field's own background
        QTest::newRow("hours of day 1") << 1004 << true;
        QTest::newRow("minutes of day 1") << 1005 << true;
        QTest::newRow("hours of day 31") << 1161 << true;
        QTest::newRow("target hours") << 1165 << true;
        QTest::newRow("target minutes") << 1234 << true;
        QTest::newRow("shift box of day 1") << 1006 << true;
        QTest::newRow("holiday box of day 1") << 1003 << true;
        QTest::newRow("notes button of day 1") << 1168 << false;
        QTest::newRow("button Datum wählen") << 1238 << false;
        QTest::newRow("button Urlaub") << 1183 << false;
        QTest::newRow("month calendar") << 1239 << false;
    }
    void defaultControlsKeepDefaultColours() {
        QFETCH(int, id);
        QFETCH(bool, field);
        CViewFixture f;
        f.Reveal();
        QWidget* w = f.Ctl(id);
        QVERIFY(w->isVisible());
        const QPalette standard = QApplication::palette(w);
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::Text})
            QCOMPARE(w->palette().color(role), standard.color(role));
        if (!field)
            return;
        const QImage shot = WindowShot(f);
        const QPoint inside = w->mapTo(w->window(), InsidePoint(w));
        QCOMPARE(QColor(shot.pixel(inside)), standard.color(QPalette::Base));
        QVERIFY(QColor(shot.pixel(inside)) != kMint);
    }
};

QTEST_MAIN(TestViewColors)
#include "tst_ViewColors.moc"
