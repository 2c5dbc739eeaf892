#pragma once

#include <QStringList>

class QFont;
class QPlainTextEdit;
class QString;
class QTextOption;

// Display lines of a multi-line text box: the text broken at its line breaks
// (CR LF, CR, LF, U+2029; U+2028 inside a paragraph) and then wrapped at the
// box's usable width, at word boundaries or, for a word longer than the line,
// anywhere. The print-outs print notes line by line as their boxes show them.
class CDisplayLines {
  public:
    // The lines of strText in font, wrapped at rLineWidth pixels (the width a
    // line may take, without the box's frame and margins).
    static QStringList Break(const QString& strText, const QFont& font, qreal rLineWidth,
                             const QTextOption& option);

    // The width a line of text may take in a box of nBoxWidth pixels set up
    // like box (frame, document margin, scroll bar policy), also while the box
    // is hidden and has never been laid out. Without a width, the box's own.
    static qreal LineWidth(const QPlainTextEdit& box, int nBoxWidth = -1);

    // The lines of the box's text as the box shows them at its current width.
    static QStringList OfBox(const QPlainTextEdit& box);

    // The lines the box would show if it held strText, given as the box gives
    // its text back (see KeptAsGiven); the box's own text is not looked at.
    static QStringList OfBox(const QPlainTextEdit& box, const QString& strText);

    // The lines a plain text box in font, with rLineWidth and option, shows
    // for strText: the text as the box's document gives it back, broken.
    static QStringList OfPlainText(const QString& strText, const QFont& font, qreal rLineWidth,
                                   const QTextOption& option);

    // Whether a plain text box gives strText back as it was set, but for CR LF
    // and a lone CR, which come back as LF and break the same: none of the
    // characters its document turns into others (no-break space, U+2028,
    // U+2029, the document's frame marks) and no control character besides
    // CR, LF and tab.
    static bool KeptAsGiven(const QString& strText);
};
