#pragma once

#include "look.h"

#include <QColor>
#include <QPalette>
#include <QPixmap>
#include <QPoint>
#include <QRect>

#include <span>
#include <variant>

class QLabel;
class QWidget;

namespace bindsmith {

// The dark grey behind the captions painted over the pictures.
inline constexpr QColor kCaptionGrey{83, 83, 83};

// A colour of the system's palette (window, window text) or a fixed one.
using LabelColour = std::variant<QPalette::ColorRole, QColor>;

// A caption that sizes itself to its text and paints its own background, as
// the About box and the help window show over their pictures.
struct PaintedLabel {
    const char* name;
    QPoint place;     // left, top within the window's client area
    const char* text; // English; shown translated (see addPaintedLabels)
    LabelColour background;
    LabelColour ink;
    FontRole font;
    // The room the label is given, from its left edge; 0 for all up to the
    // next label of its line or the window's edge.
    int width = 0;
};

// Builds the labels in drawing order, each in front of the ones before it,
// their texts translated in `context` into the player's language. A stand-in
// face or a translation wider than the original gets smaller until the label
// ends before the next label of its line and inside the window.
void addPaintedLabels(QWidget& window, std::span<const PaintedLabel> labels, const char* context);

// A picture drawn at its own size from the frame's top-left corner and
// clipped by the frame.
QLabel* addPicture(QWidget& window, const char* name, const QRect& frame, const QPixmap& picture);

} // namespace bindsmith
