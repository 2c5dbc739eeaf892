/*
 * Lets a user's edit happen, measures the result and puts the old text back if it takes more lines
 * than the box shows. The filter sits on the box and its viewport, catches the events that can
 * edit, and sends them again inside Guarded. While that runs, m_bInside lets the repeated event
 * through to the editor. Text set by the program outside such an event is not checked.
 */
#include "view/VisibleLinesLimit.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

CVisibleLinesLimit* CVisibleLinesLimit::Install(QPlainTextEdit* pEdit) {
    // The constructor makes the box its parent, so Qt deletes the filter with the box and callers
    // must not.
    auto* limit = new CVisibleLinesLimit(pEdit);
    pEdit->installEventFilter(limit);
    pEdit->viewport()->installEventFilter(limit); // drops arrive at the viewport
    return limit;
}

CVisibleLinesLimit::CVisibleLinesLimit(QPlainTextEdit* pEdit) : QObject(pEdit), m_pEdit(pEdit) {
    pEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int CVisibleLinesLimit::VisibleLines(const QPlainTextEdit* pEdit) {
    const qreal margin = pEdit->document()->documentMargin();
    const int nLineHeight = pEdit->fontMetrics().lineSpacing();
    // The margin counts at top and bottom, and a partly visible line does not count: a height of
    // 100 with margin 4 and line spacing 15 gives 92 / 15, so 6 lines.
    const qreal height = pEdit->viewport()->height() - 2 * margin;
    return nLineHeight > 0 ? std::max(1, static_cast<int>(height / nLineHeight)) : 1;
}

int CVisibleLinesLimit::DisplayLines(const QPlainTextEdit* pEdit) {
    QAbstractTextDocumentLayout* layout = pEdit->document()->documentLayout();
    int nLines = 0;
    for (QTextBlock block = pEdit->document()->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block); // lays the block out if it is not yet
        // A paragraph counts with its wrapped lines, and with at least one even if its layout
        // reports none.
        nLines += std::max(1, block.layout()->lineCount());
    }
    return nLines;
}

template <class Edit> void CVisibleLinesLimit::Guarded(Edit edit) {
    const QString strBefore = m_pEdit->toPlainText();
    const int nAnchor = m_pEdit->textCursor().anchor();
    const int nPosition = m_pEdit->textCursor().position();
    m_bInside = true;
    edit();
    m_bInside = false;
    // If the event left the text as it was, such as a caret move or a copy, nothing is put back,
    // even when the program had set a text that is too long.
    if (DisplayLines(m_pEdit) <= VisibleLines(m_pEdit) || m_pEdit->toPlainText() == strBefore)
        return;
    // Too long: back to the text before this edit, caret and selection included.
    m_pEdit->setPlainText(strBefore);
    QTextCursor cursor = m_pEdit->textCursor();
    // Anchor first, then the position with KeepAnchor, which also restores a selection made
    // backwards, such as anchor 8 and caret 3.
    cursor.setPosition(nAnchor);
    cursor.setPosition(nPosition, QTextCursor::KeepAnchor);
    m_pEdit->setTextCursor(cursor);
    m_pEdit->verticalScrollBar()->setValue(0);
}

bool CVisibleLinesLimit::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // Only editing events touch the box: others also arrive while it is being destroyed.
    const QEvent::Type type = pEvent->type();
    if (type != QEvent::KeyPress && type != QEvent::InputMethod && type != QEvent::Drop &&
        type != QEvent::ContextMenu)
        return false;
    // Without the m_bInside test, the event sent again by Guarded would be caught here again and
    // recurse without end.
    if (m_bInside || m_pEdit->isReadOnly())
        return false;
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
        // Returning true afterwards keeps Qt from delivering the original event too, which would
        // apply the edit twice.
        Guarded([&] { QCoreApplication::sendEvent(pWatched, pEvent); });
        return true;
    case QEvent::ContextMenu: {
        // The menu's Paste works on the box directly, so run it under guard too.
        auto* menuEvent = static_cast<QContextMenuEvent*>(pEvent);
        // exec() returns only once the menu has closed, so the check in Guarded sees the text
        // after the chosen action.
        Guarded([&] {
            std::unique_ptr<QMenu> menu(m_pEdit->createStandardContextMenu(menuEvent->pos()));
            menu->exec(menuEvent->globalPos());
        });
        return true;
    }
    default:
        return false;
    }
}
