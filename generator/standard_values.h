#pragma once

#include <span>
#include <string_view>

namespace bindsmith {

// One choice of the built-in standard set: a text for a key box or edit, or
// a tick for a check box.
struct StandardValue {
    enum class Kind { Text, Tick };
    std::string_view control;
    Kind kind;
    std::string_view text = {};
    bool ticked = false;
};

// The standard set, in the order the controls are set: the key actions'
// standard keys (key_action_rows.h), then the other controls' choices.
std::span<const StandardValue> standardValues();

} // namespace bindsmith
