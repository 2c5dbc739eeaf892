/*
 * Draws a push button through the current style, clearing the caption in the style option only, so
 * text() still returns it.
 */
#include "platform/IconButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void CIconButton::paintEvent(QPaintEvent* /*pEvent*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (!icon().isNull())
        option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
}
