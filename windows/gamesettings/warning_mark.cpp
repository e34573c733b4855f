/*
 * Draws a warning sign in a square as high as a line of the widget's font, one pixel in from each
 * edge, and keeps that space in the layout while hidden.
 */
#include "warning_mark.h"

#include "warning_sign.h"

#include <QPainter>

namespace bindsmith::gamesettings {

WarningMark::WarningMark(QWidget* parent)
    : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    // Hidden until a warning comes: showWarnings skips boxes whose reason has not changed, so it
    // would not hide a mark that started out visible.
    hide();
}

QSize WarningMark::sizeHint() const
{
    const int side = fontMetrics().height();
    return {side, side};
}

void WarningMark::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    paintWarningSign(painter, QRectF(rect()).adjusted(1, 1, -1, -1));
}

} // namespace bindsmith::gamesettings
