#pragma once

#include <string_view>

namespace bindsmith {

// Whether a word names one of the game's own commands rather than a setting
// or an alias: the commands the game binds keys to in its own config.cfg, the
// console's commands, and every `+name` and `-name` the game's input knows.
// Letter case is ignored, as the console ignores it.
bool isGameCommand(std::string_view word);

} // namespace bindsmith
