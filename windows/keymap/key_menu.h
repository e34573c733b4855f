#pragma once

#include "key_actions.h"
#include "keyboard_layout.h"

#include <QString>

#include <functional>
#include <string_view>
#include <vector>

class QMenu;

namespace bindsmith::keymap {

// Puts a key into a key box: the control, and the key ("" empties the box).
using KeyPutter = std::function<void(std::string_view control, const QString& key)>;

// Fills a menu for a key of the map: "Put on <key>", one submenu per group
// of the pages holding its key boxes by their captions, each putting the key
// into its box; then "Take off <action>" for each box that holds this key
// already, emptying it.
void fillKeyMenu(QMenu& menu, const MapKey& key, const std::vector<KeyActionGroup>& groups,
                 const KeyPutter& put);

// Whether a box's text names the key (by either of its names, in any case).
bool holdsKey(const QString& text, const MapKey& key);

} // namespace bindsmith::keymap
