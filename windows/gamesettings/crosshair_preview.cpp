#include "crosshair_preview.h"

#include <QPainter>

namespace bindsmith::gamesettings {
namespace {

constexpr int kSide = 72;

// The length of a line and the gap at rest, in parts of the picture's side.
qreal lineLength(CrosshairLook::Size size)
{
    switch (size) {
    case CrosshairLook::Size::Small:
        return 0.12;
    case CrosshairLook::Size::Auto:
    case CrosshairLook::Size::Medium:
        return 0.18;
    case CrosshairLook::Size::Large:
        return 0.26;
    }
    return 0.18;
}

constexpr qreal kGap = 0.06;

} // namespace

CrosshairPreview::CrosshairPreview(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CrosshairPreview"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CrosshairPreview::setLook(const CrosshairLook& look)
{
    m_look = look;
    update();
}

QSize CrosshairPreview::sizeHint() const { return {kSide, kSide}; }

void CrosshairPreview::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QRectF room = rect();
    // A scene behind: sky above, a wall below, as the crosshair is seen in play.
    painter.fillRect(room, QColor(96, 110, 128));
    painter.fillRect(QRectF(room.left(), room.center().y(), room.width(), room.height() / 2),
                     QColor(120, 104, 84));

    const qreal side = std::min(room.width(), room.height());
    const qreal length = side * lineLength(m_look.size);
    const qreal gap = side * kGap;
    const qreal thickness = std::max(1.0, side / 36);
    const QPointF centre = room.center();
    const QColor colour(m_look.red, m_look.green, m_look.blue);

    // Translucent, the game adds the crosshair's colour to the scene's.
    painter.setCompositionMode(m_look.translucent ? QPainter::CompositionMode_Plus
                                                  : QPainter::CompositionMode_SourceOver);
    const qreal half = thickness / 2;
    painter.fillRect(QRectF(centre.x() - gap - length, centre.y() - half, length, thickness),
                     colour);
    painter.fillRect(QRectF(centre.x() + gap, centre.y() - half, length, thickness), colour);
    painter.fillRect(QRectF(centre.x() - half, centre.y() - gap - length, thickness, length),
                     colour);
    painter.fillRect(QRectF(centre.x() - half, centre.y() + gap, thickness, length), colour);
}

} // namespace bindsmith::gamesettings
