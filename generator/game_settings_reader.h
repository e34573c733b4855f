#pragma once

#include "game_settings.h"

#include <cstddef>
#include <string_view>

namespace bindsmith {

// Sets the game settings a script (UTF-8 bytes, any line ends) gives a
// value, each to the last value it gives, read as the game reads it (quotes
// removed, a comment after it left out); a setting named without a value is
// only shown by the game and sets nothing. Says how many settings were set.
// `crosshair` is read here from its last line: the User page's box reads the
// first.
std::size_t readGameSettings(std::string_view text, GameSettingValues& values);

} // namespace bindsmith
