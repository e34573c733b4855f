#pragma once

#include "key_faces.h"

#include <QColor>
#include <QPalette>

#include <span>

namespace bindsmith::keymap {

// The fill of a key in each state. The warning orange is the one the pages'
// warning sign is drawn in.
QColor fillOf(KeyState state, const QPalette& palette);

// The legend under the keys: each colour with what it means, in drawing order.
struct LegendEntry {
    KeyState state;
    const char* text; // marked for translation in the context "KeyboardMap"
};
std::span<const LegendEntry> legend();

} // namespace bindsmith::keymap
