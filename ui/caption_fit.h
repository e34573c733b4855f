#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace bindsmith {

// The smallest pixel size a caption shrinks to.
inline constexpr int kSmallestCaptionPixelSize = 7;

// Shrinks a widget's font until the text is at most `room` pixels wide, so a
// stand-in face wider than the original never runs into the next control.
// The font is left as it is when the text fits or there is no room to speak
// of (room <= 0).
void fitCaption(QWidget& widget, const QString& text, int room);

// The same for a font alone: the font itself when the text fits in it.
QFont fittedFont(QFont font, const QString& text, int room);

} // namespace bindsmith
