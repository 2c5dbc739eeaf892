#include "print/NoteBoxLayout.h"

#include "platform/Dlu.h"
#include "print/DisplayLines.h"

#include <QTextDocument>

namespace {

// The frame Qt's own style draws around a text box, one pixel a side. The
// tool's pages have no style of their own to ask; the program's boxes on
// that style are the ones these lines must match.
constexpr int kBoxFramePx = 2;

} // namespace

CNoteBoxLayout::CNoteBoxLayout(CNoteBoxLines::EBox eBox) : m_font(DialogFont()) {
    const QTextDocument document;
    m_rLineWidth = DluX(CNoteBoxLines::BoxWidthDu(eBox)) - kBoxFramePx - 2 * document.documentMargin();
    // As the box is set up: wrapped at its width, at word boundaries or, for
    // a word longer than the line, anywhere.
    m_option = document.defaultTextOption();
    m_option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

QStringList CNoteBoxLayout::Lines(const QString& strText) const {
    return CDisplayLines::OfPlainText(strText, m_font, m_rLineWidth, m_option);
}
