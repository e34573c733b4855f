#pragma once

#include "warning_colour.h"

class QPainter;
class QRectF;

namespace bindsmith {

// A warning triangle with an exclamation mark, filling `room` as far as its
// shape allows; drawn, not loaded, so it is sharp at any size and density.
void paintWarningSign(QPainter& painter, const QRectF& room);

} // namespace bindsmith
