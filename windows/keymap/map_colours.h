#pragma once

#include "key_faces.h"

#include <QColor>
#include <QPalette>

#include <span>

namespace bindsmith::keymap {

// The fill of a key in each state; a key that needs a look is drawn in the
// warning orange of the pages' signs.
QColor fillOf(KeyState state, const QPalette& palette);

// The legend under the keys: each colour with what it means, in drawing order.
struct LegendEntry {
    KeyState state;
    const char* text; // marked for translation in the context "KeyboardMap"
};
std::span<const LegendEntry> legend();

} // namespace bindsmith::keymap
