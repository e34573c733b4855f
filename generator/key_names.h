#pragma once

#include <span>
#include <string_view>

namespace bindsmith {

// The console's names of the keys the key boxes offer, in the console's own
// order: all in small letters but the function keys, and '*' among the keypad
// keys between kp_minus and kp_slash.
std::span<const std::string_view> listedKeyNames();

// The mouse buttons the attack boxes offer after the keys.
std::span<const std::string_view> listedMouseButtons();

} // namespace bindsmith
