#pragma once

#include "control_io.h"
#include "key_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace bindsmith {

// Why a key box's choice will not do what the player picked it for. Control
// names point into the section tables.
struct KeyHint {
    std::string_view control;
    std::string_view key; // the game's spelling of the box's key; empty when unknown
    // The box's text as its bind line carries it (consoleWordText): what the
    // game is given as the key.
    std::string written;
    // The text, as its line carries it, names no key the game knows, so the
    // game answers the line with an error and binds nothing.
    bool unknownKey = false;
    // The other boxes whose text names the same key, in the order of the script.
    std::vector<std::string_view> clashesWith;
    // The command that a later line of the script gives the key instead (a
    // fixed line, or another control's text); empty when none does.
    std::string overriddenBy;
};

// What the script written from the controls will do with the keys: the game's
// key table once the whole script has run, and the key boxes whose choice it
// does not carry out.
struct ScriptKeys {
    std::vector<KeyBinding> bindings; // in the order the keys were first bound
    std::vector<KeyHint> hints;       // only boxes with a hint, in the order of the script

    const KeyBinding* bindingOf(std::string_view key) const;
    const KeyHint* hintOf(std::string_view control) const;
};

// Writes the script from the controls as Whrite config does, reads it back as
// the game's console does and plays its binds. Every control with a bind row
// is a key box here, the console key Edit3 included; a box whose text is empty
// gets no hint, and neither does a control that no bind row reads.
ScriptKeys readScriptKeys(const ControlReader& controls);

// Whether a control is a key box in that sense: a bind row reads its text.
bool isKeyControl(std::string_view control);

} // namespace bindsmith
