#include "caption_fit.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace bindsmith {
namespace {

// How wide a text stands on the screen. At a higher pixel density the face
// is drawn at that many times its size, and its letters, fitted to that
// size's pixels, come out wider than the size's own measure says: the wider
// of the two is taken, so that a caption that fits stays clear of what
// stands beside it at every density (at the usual one the two are the same).
int drawnWidth(const QFont& font, const QString& text)
{
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const int width = QFontMetrics(font).horizontalAdvance(text);
    if (ratio <= 1.0 || font.pixelSize() <= 0)
        return width;
    QFont onScreen = font;
    onScreen.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * ratio)));
    const qreal drawn = QFontMetricsF(onScreen).horizontalAdvance(text) / ratio;
    return std::max(width, static_cast<int>(std::ceil(drawn)));
}

} // namespace

void fitCaption(QWidget& widget, const QString& text, int room)
{
    const QFont font = fittedFont(widget.font(), text, room);
    if (font != widget.font())
        widget.setFont(font);
}

QFont fittedFont(QFont font, const QString& text, int room)
{
    const int width = drawnWidth(font, text);
    if (room <= 0 || width <= room)
        return font;
    // Text width grows about in step with the size: start from the size that
    // should fit, then step down while it does not (each size loads a face).
    font.setPixelSize(std::max(kSmallestCaptionPixelSize, font.pixelSize() * room / width));
    while (font.pixelSize() > kSmallestCaptionPixelSize && drawnWidth(font, text) > room)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace bindsmith
