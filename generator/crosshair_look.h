#pragma once

#include "game_settings.h"

namespace bindsmith {

// How the game draws its crosshair from the crosshair settings, as far as a
// still picture shows it: the colour of its four lines, their size class and
// whether they are drawn translucent (added onto the picture behind) or
// solid. A setting left empty writes nothing, so the game's default holds.
struct CrosshairLook {
    enum class Size { Auto, Small, Medium, Large };
    int red = 50;
    int green = 250;
    int blue = 50;
    Size size = Size::Auto;
    bool translucent = true;
};

// The look of the values the script writes, each number read as the game
// reads it; a colour without three numbers leaves the default.
CrosshairLook crosshairLook(const GameSettingValues& values);

} // namespace bindsmith
