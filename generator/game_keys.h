#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace bindsmith {

// Every name the game's console knows for a key or mouse button, in one table:
// the names the key boxes offer, then the ones they do not (wheel, side
// buttons, joystick and auxiliary keys and a few named keys). Besides these,
// any single printable ASCII character names a key.
std::span<const std::string_view> gameKeyNames();

// Whether a text names a game key, letter case ignored, and if so its one
// spelling: the key boxes' own (MOUSE1 gives mouse1, f9 gives F9) or small
// letters for a key they do not offer (MWHEELUP gives mwheelup). The view
// points into static storage.
std::optional<std::string_view> gameKeyName(std::string_view text);

} // namespace bindsmith
