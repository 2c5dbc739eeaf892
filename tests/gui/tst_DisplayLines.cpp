// Notes are printed line by line as their text boxes show them. The lines are
// computed without showing a box; these tests hold them against the lines a
// real, shown box of the program lays out for the same text.
#include "platform/ControlTable.h"
#include "platform/Dlu.h"
#include "print/DisplayLines.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// The lines a laid-out box shows, read from its own document layout.
QStringList ShownLines(const QPlainTextEdit& box) {
    QStringList lines;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* pLayout = block.layout();
        for (int i = 0; i < pLayout->lineCount(); ++i) {
            const QTextLine line = pLayout->lineAt(i);
            QString text = block.text().mid(line.textStart(), line.textLength());
            if (text.endsWith(QChar::LineSeparator))
                text.chop(1);
            lines.append(text);
        }
    }
    return lines;
}

QString Words(int nCount) {
    static const char* const kWords[] = {"Urlaub",      "am",        "Montag", "beantragt,",
                                         "Schicht",     "getauscht", "mit",    "Müller;",
                                         "Überstunden", "für",       "i",      "Wochenende"};
    QStringList words;
    for (int i = 0; i < nCount; ++i)
        words.append(QString::fromUtf8(kWords[(i * 7) % 12]));
    return words.join(u' ');
}

} // namespace

class TestDisplayLines : public QObject {
    Q_OBJECT
  private slots:
    void matchesTheShownBox_data();
    void matchesTheShownBox();
    void lineBreaksAndLongWords_data();
    void lineBreaksAndLongWords();
    void widthOfAnotherBoxSize();
};

void TestDisplayLines::matchesTheShownBox_data() {
    QTest::addColumn<int>("nWidthDu");
    QTest::addColumn<int>("nHeightDu");
    QTest::addColumn<QString>("strText");

    const QString texts[] = {
        QString(),
        QStringLiteral("Arzt um 9 Uhr"),
        Words(12),
        Words(40),
        QStringLiteral("Zeile eins\r\nZeile zwei\nZeile drei\rvier\n"),
        QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitänsmützenabzeichenhalterung und weiter"),
        QStringLiteral(
            "viele        Leerzeichen          zwischen                 den            Wörtern     hier"),
        QStringLiteral("Tab\tgetrennt\tund\tnoch\tmehr\tSpalten\tbis\tzum\tUmbruch"),
        QStringLiteral("12:00 - 18:30 / 19:00-23:45 (Pause 30 Min.), Übergabe an Spätschicht-Kollegen"),
    };
    // The day-notes box and the notes-pad box, and some widths in between so that
    // break positions fall everywhere in a word.
    const int widths[][2] = {{179, 31}, {336, 264}, {120, 31}, {150, 31}, {200, 40}};
    for (const auto& size : widths)
        for (size_t i = 0; i < std::size(texts); ++i)
            QTest::addRow("%dx%d/%zu", size[0], size[1], i) << size[0] << size[1] << texts[i];
    // Every length of a word sequence, so that some line ends right at the edge.
    for (int n = 1; n <= 30; ++n)
        QTest::addRow("179x31/words%d", n) << 179 << 31 << Words(n);
}

void TestDisplayLines::matchesTheShownBox() {
    QFETCH(int, nWidthDu);
    QFETCH(int, nHeightDu);
    QFETCH(QString, strText);

    QWidget window;
    window.setFont(DialogFont());
    const auto controls = CreateControls(&window, {{1001, CtlKind::EditMultiLine, "", 0, 0, nWidthDu,
                                                    nHeightDu, CS_WANTRETURN | CS_NOSCROLL}});
    auto* pBox = qobject_cast<QPlainTextEdit*>(controls.front());
    QVERIFY(pBox);
    pBox->setGeometry(DluRect(0, 0, nWidthDu, nHeightDu));
    pBox->setPlainText(strText);

    // Computed while the box has never been shown or laid out.
    const QStringList computed = CDisplayLines::OfBox(*pBox);

    window.resize(pBox->size());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList shown = ShownLines(*pBox);
    QCOMPARE(computed, shown);
    QCOMPARE(CDisplayLines::OfBox(*pBox), shown);
}

void TestDisplayLines::lineBreaksAndLongWords_data() {
    QTest::addColumn<QString>("strText");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("empty") << QString() << QStringList{QString()};
    QTest::newRow("crlf, cr, lf") << QStringLiteral("a\r\nb\rc\nd") << QStringList{"a", "b", "c", "d"};
    QTest::newRow("cr lf cr") << QStringLiteral("a\r\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("empty lines kept") << QStringLiteral("a\n\n\nb\n") << QStringList{"a", "", "", "b", ""};
    QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b") << QStringList{"a", "b"};
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << QStringList{"a", "b"};
    QTest::newRow("long word broken anywhere")
        << QStringLiteral("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx")
        << QStringList{};
}

void TestDisplayLines::lineBreaksAndLongWords() {
    QFETCH(QString, strText);
    QFETCH(QStringList, expected);

    const QFont font = DialogFont();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const qreal rWidth = 100;
    const QStringList lines = CDisplayLines::Break(strText, font, rWidth, option);
    if (!expected.isEmpty()) {
        QCOMPARE(lines, expected);
        return;
    }
    // No line is wider than the box, and nothing is lost or added.
    QVERIFY(lines.size() > 1);
    QCOMPARE(lines.join(QString()), strText);
    const QFontMetricsF metrics(font);
    for (const QString& line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= rWidth, qPrintable(line));
}

// The time sheet wraps notes at the day-notes box's width, given to a box of
// another size: the frame and margins are the same, only the width differs.
void TestDisplayLines::widthOfAnotherBoxSize() {
    QWidget window;
    window.setFont(DialogFont());
    const auto controls = CreateControls(
        &window, {{1262, CtlKind::EditMultiLine, "", 0, 0, 180, 31, CS_WANTRETURN},
                  {1001, CtlKind::EditMultiLine, "", 0, 0, 179, 31, CS_WANTRETURN | CS_NOSCROLL}});
    auto* pHidden = qobject_cast<QPlainTextEdit*>(controls[0]);
    auto* pNotes = qobject_cast<QPlainTextEdit*>(controls[1]);
    pHidden->setGeometry(DluRect(0, 0, 180, 31));
    pNotes->setGeometry(DluRect(0, 40, 179, 31));
    QCOMPARE(CDisplayLines::LineWidth(*pHidden, DluX(179)), CDisplayLines::LineWidth(*pNotes));
    QCOMPARE(CDisplayLines::LineWidth(*pHidden) - CDisplayLines::LineWidth(*pNotes),
             qreal(DluX(180) - DluX(179)));
}

QTEST_MAIN(TestDisplayLines)
#include "tst_DisplayLines.moc"
