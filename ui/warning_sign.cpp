/*
 * Draws the sign from one side length, worked out from the room, so triangle, outline and mark
 * scale together.
 */
#include "warning_sign.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace bindsmith {

void paintWarningSign(QPainter& painter, const QRectF& room)
{
    // The side is 1.15 times the height, limited by the tighter dimension: a room 46 by 20 gives
    // side 23, height 20.
    const qreal side = std::min(room.width(), room.height() * 1.15);
    const qreal height = side / 1.15;
    const QPointF top(room.center().x(), room.center().y() - height / 2);
    QPainterPath triangle;
    triangle.moveTo(top);
    triangle.lineTo(top.x() + side / 2, top.y() + height);
    triangle.lineTo(top.x() - side / 2, top.y() + height);
    triangle.closeSubpath();

    // The caller gets its own pen, brush and render hints back at the restore.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(96, 48, 0), std::max(1.0, side / 14), Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.setBrush(kWarningColour);
    painter.drawPath(triangle);
    // The mark: a bar and a dot down the middle.
    const qreal stroke = std::max(1.0, side / 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // At height 20 the bar runs from 6.4 to 13.6 below the tip and the dot starts at 15.2.
    painter.drawRect(QRectF(top.x() - stroke / 2, top.y() + height * 0.32, stroke, height * 0.36));
    painter.drawRect(QRectF(top.x() - stroke / 2, top.y() + height * 0.76, stroke, stroke));
    painter.restore();
}

} // namespace bindsmith
