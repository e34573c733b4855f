#pragma once

namespace bindsmith::keymap {

// Gives screen readers the keys of every keyboard map as children of the map,
// one button each, named by its cap and its command, described by its whole
// binding, pressed as a click presses it. Installed once, on the first call.
void installKeyMapAccessibility();

} // namespace bindsmith::keymap
