/*
 * Keeps the key and mouse button names in constant arrays and hands them out as spans, so callers
 * get views of static storage with nothing to copy or free.
 */
#include "key_names.h"

#include <iterator>

namespace bindsmith {
namespace {

// Laid out by hand: one row per group of keys.
// clang-format off
constexpr std::string_view keys[] = {
    "~", "`",
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "space", "ctrl", "alt", "shift", "tab", "enter",
    ",", ".", "/", "\\", ";", "'", "[", "]",
    "ins", "home", "del", "end", "pgup", "pgdn",
    "leftarrow", "rightarrow", "uparrow", "downarrow",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "kp_end", "kp_home", "kp_del", "kp_ins", "kp_enter", "kp_pgup", "kp_pgdn",
    "kp_leftarrow", "kp_rightarrow", "kp_uparrow", "kp_downarrow",
    "kp_5", "kp_plus", "kp_minus", "*", "kp_slash",
};
// clang-format on
static_assert(std::size(keys) == 90);

// Separate from keys, so a list that takes no mouse buttons can use the first array alone.
constexpr std::string_view mouseButtons[] = {"mouse1", "mouse2", "mouse3"};

} // namespace

// Covers all 90 entries in array order; the assertion above stops the build if the count changes.
std::span<const std::string_view> listedKeyNames() { return keys; }

std::span<const std::string_view> listedMouseButtons() { return mouseButtons; }

} // namespace bindsmith
