/*
 * Paints the status marks as 16 by 16 pixel icons in code, so no image files are involved.
 * MonthStatusIcon maps a status to a colour and a mark, StoredTotalDiffersIcon uses one fixed
 * pair, and both hand these to Draw. Nothing is cached: each call paints a new pixmap.
 */
#include "yearview/StatusIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
constexpr int kSize = 16;

enum class EMark { Tick, Ring, Cross, Two, Bang };

QIcon Draw(const QColor& fill, EMark eMark) {
    QPixmap pixmap(kSize, kSize);
    // A new QPixmap holds undefined pixels, so it is cleared before anything is painted.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(1.5, 1.5, kSize - 3, kSize - 3);
    if (eMark == EMark::Ring) {
        painter.setPen(QPen(fill, 2));
        painter.setBrush(Qt::NoBrush);
        // Half of the 2 pixel pen falls outside the ellipse; shrinking by 1 puts the ring's outer
        // edge at 1.5 and 14.5, on the disc's bounds.
        painter.drawEllipse(disc.adjusted(1, 1, -1, -1));
        return QIcon(pixmap);
    }
    painter.setPen(QPen(fill.darker(140), 1));
    painter.setBrush(fill);
    painter.drawEllipse(disc);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (eMark) {
    case EMark::Tick: {
        QPainterPath tick;
        tick.moveTo(4.5, 8.5);
        tick.lineTo(7, 11);
        tick.lineTo(11.5, 5.5);
        // drawPath would also fill the open path with the disc's brush; only the stroke is wanted.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
        break;
    }
    case EMark::Cross:
        painter.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
        painter.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
        break;
    case EMark::Bang:
        painter.drawLine(QPointF(8, 4.5), QPointF(8, 8.5));
        // The round cap of the 2 pixel pen turns this point into a dot.
        painter.drawPoint(QPointF(8, 11.5));
        break;
    case EMark::Two: {
        QFont font = painter.font();
        font.setPixelSize(11);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(0, 0, kSize, kSize), Qt::AlignCenter, QStringLiteral("2"));
        break;
    }
    case EMark::Ring:
        break;
    }
    return QIcon(pixmap);
}
} // namespace

QIcon MonthStatusIcon(EMonthStatus eStatus) {
    switch (eStatus) {
    case EMonthStatus::Ok:
        return Draw(QColor(40, 150, 40), EMark::Tick);
    case EMonthStatus::Missing:
        return Draw(QColor(150, 150, 150), EMark::Ring);
    case EMonthStatus::Error:
        return Draw(QColor(208, 45, 33), EMark::Cross);
    case EMonthStatus::Duplicate:
        return Draw(QColor(230, 140, 20), EMark::Two);
    }
    // Reached only by a value outside the four cases, which gets a null icon.
    return QIcon();
}

QIcon StoredTotalDiffersIcon() {
    return Draw(QColor(230, 140, 20), EMark::Bang);
}
