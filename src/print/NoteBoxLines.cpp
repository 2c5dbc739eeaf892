/*
 * Breaks notes into lines by measuring a real text box kept in a window of its own. Ordinary text
 * is broken with the box's settings without being put in; other text is set first and read back.
 */
#include "print/NoteBoxLines.h"

#include "platform/ControlTable.h"
#include "platform/Dlu.h"
#include "print/DisplayLines.h"

#include <QPlainTextEdit>
#include <QWidget>

namespace {

struct CBoxSize {
    int cx;
    int cy;
};

// Text box 1001 of dialog 315 and of dialog 348.
CBoxSize BoxSize(CNoteBoxLines::EBox eBox) {
    // Dialog units, not pixels; the width decides where lines wrap.
    return eBox == CNoteBoxLines::EBox::DayNote ? CBoxSize{179, 31} : CBoxSize{336, 264};
}

} // namespace

CNoteBoxLines::CNoteBoxLines(EBox eBox) : m_pWindow(std::make_unique<QWidget>()) {
    const CBoxSize size = BoxSize(eBox);
    m_pWindow->setFont(DialogFont());
    const auto controls = CreateControls(m_pWindow.get(), {{1001, CtlKind::EditMultiLine, "", 0, 0, size.cx,
                                                            size.cy, CS_WANTRETURN | CS_NOSCROLL}});
    m_pBox = qobject_cast<QPlainTextEdit*>(controls.front());
    // OfBox derives the wrapping width from the box's current width, so the size must be set
    // before any lines are asked for.
    m_pBox->setGeometry(DluRect(0, 0, size.cx, size.cy));
    m_pWindow->resize(m_pBox->size());
}

CNoteBoxLines::~CNoteBoxLines() = default;

QStringList CNoteBoxLines::Lines(const QString& strText) {
    // Filling the box only to read the same text back cost more than the
    // breaking itself, 31 times a page.
    if (CDisplayLines::KeptAsGiven(strText))
        return CDisplayLines::OfBox(*m_pBox, strText);
    // A no-break space, for one, takes this way, because the box's document gives it back changed.
    return BoxLines(strText);
}

QStringList CNoteBoxLines::BoxLines(const QString& strText) {
    m_pBox->setPlainText(strText);
    return CDisplayLines::OfBox(*m_pBox);
}

// CNoteBoxLayout takes its width from here, so both ways of breaking start from the same measure.
int CNoteBoxLines::BoxWidthDu(EBox eBox) {
    return BoxSize(eBox).cx;
}

std::vector<std::string> ToStdLines(const QStringList& lines) {
    std::vector<std::string> result;
    result.reserve(lines.size());
    for (const QString& line : lines)
        result.push_back(line.toStdString());
    return result;
}
