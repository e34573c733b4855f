#pragma once

#include "console_script.h"
#include "game_settings.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bindsmith {

// Reads the game settings of a script line by line, from commands the
// console's reading already made of each line, so that a reader of the same
// script's other choices reads each line only once (readScript does).
class GameSettingsReading final {
public:
    GameSettingsReading();

    // The commands the console reads in one line of the script.
    void readLine(std::span<const ConsoleCommand> commands);
    // Sets each setting the lines gave a value to the last value given;
    // says how many were set.
    std::size_t finish(GameSettingValues& values) const;

private:
    // The last value of each setting counts, as the game plays them in order.
    std::vector<std::optional<std::string>> m_read;
    // The last value was a box's (an either/or box's setting): none is kept.
    std::vector<bool> m_byBox;
};

// Sets the game settings a script (UTF-8 bytes) gives a value, each to the
// last value it gives, read as the game reads it (the first word after the
// setting's name, quotes removed); a setting named without a value is
// only shown by the game and sets nothing. Says how many settings were set.
// `crosshair` is read here from its last line: the User page's box reads the
// first. A setting the script adds after the block that a box writes too
// (`hud_fastswitch`) keeps only a value the box cannot show (`2`), so that
// the box's own line is not overridden; the box's values leave it empty.
std::size_t readGameSettings(std::string_view text, GameSettingValues& values);

} // namespace bindsmith
