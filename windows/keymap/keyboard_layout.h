#pragma once

#include <QRectF>
#include <QString>

#include <span>
#include <string_view>

namespace bindsmith::keymap {

// One key of the keyboard or button of the mouse as the map draws it.
struct MapKey {
    const char* cap;        // what is printed on the key, in English
    std::string_view name;  // the game's name of the key; empty when it has none
    std::string_view alias; // a second name the game gives the same key, if any
    QRectF place;           // in key widths, from the drawing's top left corner
    bool onMouse = false;
};

// The whole drawing: a full keyboard (function row, main block, the Ins/Home/
// PgUp block with the arrows, the keypad) and a mouse beside it, in reading
// order, row by row from the top left.
std::span<const MapKey> mapKeys();

// What the map prints on a key: the mouse's buttons in the player's language,
// the keyboard's keys by the names printed on them.
QString shownCap(const MapKey& key);

// The mouse's outline, in key widths.
QRectF mouseBody();

// The room the keys take, in key widths.
QSizeF keysSize();

} // namespace bindsmith::keymap
