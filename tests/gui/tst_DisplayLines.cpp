// Notes are printed line by line as their text boxes show them. The lines are
// computed without showing a box; these tests hold them against the lines a
// real, shown box of the program lays out for the same text.
#include "platform/ControlTable.h"
#include "platform/Dlu.h"
#include "TestPaths.h"
#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"
#include "print/DisplayLines.h"
#include "print/NoteBoxLayout.h"
#include "print/NoteBoxLines.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <filesystem>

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

// Every day note and notes pad of the fixtures, and texts made to trip the
// ways a note can be broken without filling a box.
QStringList NoteTexts() {
    QStringList texts = {
        QString(),
        QStringLiteral("a\r\nb\rc\nd\r"),
        QStringLiteral("\r\n\r\n"),
        QStringLiteral("Tab\tam\tEnde\t"),
        QStringLiteral("keine\u00a0Trennung\u00a0hier\u00a0zwischen\u00a0den\u00a0Wörtern\u00a0der\u00a0Notiz"),
        QStringLiteral("Zeile\u2028Umbruch\u2029Absatz\ufdd0Rahmen\ufdd1Ende"),
        QStringLiteral("\x1b[31m=HYPERLINK(\"x\")\x1b[0m\x07\x7f"),
        QStringLiteral("nul\x00mitten\x01\x1f"),
        QStringLiteral("\u05e9\u05dc\u05d5\u05dd and \u0645\u0631\u062d\u0628\u0627 mixed right to left \u05e9\u05dc\u05d5\u05dd"),
        QStringLiteral("e\u0301\u0301\u0301 combining \U0001F600\U0001F600\U0001F600 \u65e5\u672c\u8a9e\u65e5\u672c\u8a9e\u65e5\u672c\u8a9e\u65e5\u672c\u8a9e"),
        QStringLiteral("\xad soft\u00adhyphen\u00adin\u00adeinem\u00adsehr\u00adlangen\u00adWort\u200bzero\u200bwidth"),
        QString(2000, u'W'),
        QStringLiteral("   führende und folgende Leerzeichen   "),
        Words(60) + QStringLiteral("\r\n") + Words(7),
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(HORALUX_TEST_DATA)) {
        if (entry.path().extension() != ".hlx")
            continue;
        CHoraluxDoc doc;
        if (!LoadDocumentFile(entry.path().string(), doc).ok)
            continue;
        for (const std::string& note : doc.m_strDayNote)
            texts.append(QString::fromStdString(note));
        texts.append(QString::fromStdString(doc.m_strNotesPad));
    }
    return texts;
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
    void noteBoxBreaksWithoutBeingFilled();
    void layoutWithoutTheBoxMatchesTheBox();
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

// The print-outs break a note without filling the box when the box would
// give the text back as it is. Every day note and notes pad of the fixtures,
// and texts made to trip the shortcut, break as the filled box breaks them;
// for each text the shortcut takes, the box indeed gives it back.
void TestDisplayLines::noteBoxBreaksWithoutBeingFilled() {
    const QStringList texts = NoteTexts();
    QVERIFY(texts.size() > 100);

    QPlainTextEdit check;
    int nShortcuts = 0;
    for (const CNoteBoxLines::EBox eBox : {CNoteBoxLines::EBox::DayNote, CNoteBoxLines::EBox::NotesPad}) {
        CNoteBoxLines box(eBox);
        for (const QString& text : texts) {
            QCOMPARE(box.Lines(text), box.BoxLines(text));
            if (!CDisplayLines::KeptAsGiven(text))
                continue;
            ++nShortcuts;
            check.setPlainText(text);
            QString back = text;
            back.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
            QCOMPARE(check.toPlainText(), back);
        }
    }
    // Both ways are taken, or the comparison proves nothing.
    QVERIFY(nShortcuts > 20);
    QVERIFY(nShortcuts < 2 * texts.size() - 10);
}

// A stored month's print-outs break their notes without making a box: the
// line width, the font and the lines are those of the box the program makes,
// filled with each text.
void TestDisplayLines::layoutWithoutTheBoxMatchesTheBox() {
    const QStringList texts = NoteTexts();
    for (const CNoteBoxLines::EBox eBox : {CNoteBoxLines::EBox::DayNote, CNoteBoxLines::EBox::NotesPad}) {
        const int nWidthDu = CNoteBoxLines::BoxWidthDu(eBox);
        QWidget window;
        window.setFont(DialogFont());
        const auto controls = CreateControls(
            &window, {{1001, CtlKind::EditMultiLine, "", 0, 0, nWidthDu, 31, CS_WANTRETURN | CS_NOSCROLL}});
        auto* pBox = qobject_cast<QPlainTextEdit*>(controls.front());
        QVERIFY(pBox);
        pBox->setGeometry(DluRect(0, 0, nWidthDu, 31));
        const CNoteBoxLayout layout(eBox);
        QCOMPARE(layout.LineWidth(), CDisplayLines::LineWidth(*pBox));
        QCOMPARE(pBox->document()->defaultFont(), DialogFont());

        CNoteBoxLines filled(eBox);
        for (const QString& text : texts)
            QCOMPARE(layout.Lines(text), filled.BoxLines(text));
    }
}

QTEST_MAIN(TestDisplayLines)
#include "tst_DisplayLines.moc"
