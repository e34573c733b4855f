#pragma once

#include <span>

namespace bindsmith {

// One choice of the built-in standard set: a text for a key box or edit, or
// a tick for a check box.
struct StandardValue {
    enum class Kind { Text, Tick };
    const char* control;
    Kind kind;
    const char* text = "";
    bool ticked = false;
};

// The standard set, in the order the controls are set.
std::span<const StandardValue> standardValues();

} // namespace bindsmith
