#pragma once

#include <QString>

#include <string_view>

namespace bindsmith::keymap {

// What a command does, in a word or two that fit on a key: "Forward" for
// +forward, "Slot 1" for slot1. A command without a word of its own is shown
// as it stands.
QString commandWord(std::string_view command);

} // namespace bindsmith::keymap
