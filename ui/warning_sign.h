#pragma once

#include <QColor>

class QPainter;
class QRectF;

namespace bindsmith {

// The colour of the warning signs on the pages; the keyboard map draws the
// keys that need a look in the same orange.
inline constexpr QColor kWarningColour{232, 128, 0};

// A warning triangle with an exclamation mark, filling `room` as far as its
// shape allows; drawn, not loaded, so it is sharp at any size and density.
void paintWarningSign(QPainter& painter, const QRectF& room);

} // namespace bindsmith
