#include "caption_fit.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

namespace bindsmith {

void fitCaption(QWidget& widget, const QString& text, int room)
{
    const QFont font = fittedFont(widget.font(), text, room);
    if (font != widget.font())
        widget.setFont(font);
}

QFont fittedFont(QFont font, const QString& text, int room)
{
    const int width = QFontMetrics(font).horizontalAdvance(text);
    if (room <= 0 || width <= room)
        return font;
    // Text width grows about in step with the size: start from the size that
    // should fit, then step down while it does not (each size loads a face).
    font.setPixelSize(std::max(kSmallestCaptionPixelSize, font.pixelSize() * room / width));
    while (font.pixelSize() > kSmallestCaptionPixelSize
           && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace bindsmith
