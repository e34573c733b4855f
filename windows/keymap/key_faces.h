#pragma once

#include "script_keys.h"

#include <QString>

#include <functional>
#include <string_view>
#include <vector>

namespace bindsmith::keymap {

// How the map colours a key.
enum class KeyState {
    Unbound, // the script gives it no command
    Chosen,  // a choice on the pages gives it its command
    Fixed,   // only the script's own lines bind it
    Warning, // two boxes chose it, or a later line takes it from a box
    Unnamed, // the game has no name for it, so nothing can bind it
};

// What one key of the map shows.
struct KeyFace {
    KeyState state = KeyState::Unbound;
    QString action;      // a word or two for the key's command; empty when unbound
    QString shortAction; // a shorter word for a small key; empty when none
    QString details;     // the whole binding: key, command, who set it, any warning
    QString control;     // the control a click on the key shows; empty when none
};

// How the main window names a control for the player.
using ControlNamer = std::function<QString(std::string_view control)>;

// One face for each key of mapKeys(), in its order.
std::vector<KeyFace> keyFaces(const ScriptKeys& keys, const ControlNamer& nameOf);

} // namespace bindsmith::keymap
