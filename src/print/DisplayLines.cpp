#include "print/DisplayLines.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

namespace {

// Paragraphs as a plain text box makes them: CR LF counts once, a lone CR or
// LF and the paragraph separator each end a paragraph.
QStringList Paragraphs(const QString& strText) {
    QStringList paragraphs;
    QString current;
    for (qsizetype i = 0; i < strText.size(); ++i) {
        const QChar ch = strText.at(i);
        if (ch == u'\r' || ch == u'\n' || ch == QChar::ParagraphSeparator) {
            if (ch == u'\r' && i + 1 < strText.size() && strText.at(i + 1) == u'\n')
                ++i;
            paragraphs.append(current);
            current.clear();
        } else {
            current.append(ch);
        }
    }
    paragraphs.append(current);
    return paragraphs;
}

// Lines of one paragraph. A forced line break (U+2028) ends a line and is not
// part of its text.
void BreakParagraph(const QString& strParagraph, const QFont& font, qreal rLineWidth,
                    const QTextOption& option, QStringList& lines) {
    QTextLayout layout(strParagraph, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(rLineWidth);
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        QString text = strParagraph.mid(line.textStart(), line.textLength());
        if (text.endsWith(QChar::LineSeparator))
            text.chop(1);
        lines.append(text);
    }
}

} // namespace

QStringList CDisplayLines::Break(const QString& strText, const QFont& font, qreal rLineWidth,
                                 const QTextOption& option) {
    QStringList lines;
    for (const QString& paragraph : Paragraphs(strText))
        BreakParagraph(paragraph, font, qMax<qreal>(rLineWidth, 0), option, lines);
    return lines;
}

qreal CDisplayLines::LineWidth(const QPlainTextEdit& box, int nBoxWidth) {
    // The frame is what the box takes off its outer width; the viewport is the
    // rest, less a vertical scroll bar that is always there.
    const int nFrame = box.width() - box.contentsRect().width();
    qreal rViewport = (nBoxWidth < 0 ? box.width() : nBoxWidth) - nFrame;
    if (box.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        rViewport -= box.verticalScrollBar()->sizeHint().width();
    return rViewport - 2 * box.document()->documentMargin();
}

QStringList CDisplayLines::OfBox(const QPlainTextEdit& box) {
    return OfBox(box, box.toPlainText());
}

bool CDisplayLines::KeptAsGiven(const QString& strText) {
    for (const QChar ch : strText) {
        const char16_t c = ch.unicode();
        if ((c < u' ' && c != u'\n' && c != u'\r' && c != u'\t') || c == 0x7f || c == QChar::Nbsp || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || c == 0xfdd0 || c == 0xfdd1)
            return false;
    }
    return true;
}

QStringList CDisplayLines::OfPlainText(const QString& strText, const QFont& font, qreal rLineWidth,
                                       const QTextOption& option) {
    if (KeptAsGiven(strText))
        return Break(strText, font, rLineWidth, option);
    QTextDocument document;
    document.setPlainText(strText);
    return Break(document.toPlainText(), font, rLineWidth, option);
}

QStringList CDisplayLines::OfBox(const QPlainTextEdit& box, const QString& strText) {
    QTextOption option = box.document()->defaultTextOption();
    option.setWrapMode(box.lineWrapMode() == QPlainTextEdit::NoWrap ? QTextOption::NoWrap
                                                                    : box.wordWrapMode());
    const QFont font = box.document()->defaultFont();
    QStringList lines = Break(strText, font, LineWidth(box), option);
    if (box.verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded) {
        // A scroll bar that appears because the lines overflow narrows them.
        const qreal rHeight = lines.size() * QFontMetricsF(font).lineSpacing();
        const qreal rVisible = box.contentsRect().height() - 2 * box.document()->documentMargin();
        if (rHeight > rVisible)
            lines =
                Break(strText, font, LineWidth(box) - box.verticalScrollBar()->sizeHint().width(), option);
    }
    return lines;
}
