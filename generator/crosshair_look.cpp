/*
 * Works out how the crosshair is to be drawn from the texts the script would write for its
 * settings. The look starts at its defaults, and colour, size and translucency are then read one
 * by one, each replacing its default only when its text is usable. A bad colour therefore does not
 * disturb the size.
 */
#include "crosshair_look.h"

#include "blank_words.h"
#include "console_script.h"
#include "game_setting_warnings.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

namespace bindsmith {
namespace {

struct SizeName {
    std::string_view name;
    CrosshairLook::Size size;
};

constexpr SizeName sizeNames[] = {
    {"auto", CrosshairLook::Size::Auto},
    {"small", CrosshairLook::Size::Small},
    {"medium", CrosshairLook::Size::Medium},
    {"large", CrosshairLook::Size::Large},
};

// Empty when the script leaves the settings out, which the callers take as no value. The name must
// be in the settings table, as the index is used unchecked.
std::string_view valueOf(const GameSettingValues& values, std::string_view setting)
{
    return values.isWritten() ? values.valueWritten(*gameSettingIndex(setting))
                              : std::string_view();
}

// "R G B": three numbers, each read as the game reads it and held to 0..255;
// further words are not read.
void readColour(std::string_view text, CrosshairLook& look)
{
    const std::vector<std::string_view> words = blankSeparatedWords(text);
    std::array<int, 3> channels{};
    if (words.size() < channels.size())
        return;
    // For example, `300 12.7 -5` gives 255, 12 and 0.
    for (std::size_t at = 0; at < channels.size(); ++at) {
        const GameNumberReading number = readGameNumber(words[at]);
        if (!number.digits)
            return;
        channels[at] = gameColourChannel(number);
    }
    // Set only once all three are read, so a bad third word cannot leave a mixed colour.
    std::tie(look.red, look.green, look.blue) = std::tuple(channels[0], channels[1], channels[2]);
}

} // namespace

CrosshairLook crosshairLook(const GameSettingValues& values)
{
    CrosshairLook look;
    readColour(valueOf(values, "cl_crosshair_color"), look);
    const std::string_view size = valueOf(values, "cl_crosshair_size");
    const auto named = std::ranges::find_if(
        sizeNames, [size](const SizeName& each) { return sameConsoleName(each.name, size); });
    // An unknown or empty size matches no name and stays Auto.
    if (named != std::end(sizeNames))
        look.size = named->size;
    // Any text written is a number to the game, 0 when it reads no digit.
    const std::string_view translucent = valueOf(values, "cl_crosshair_translucent");
    // Compared as a float, so `0.5` still means translucent.
    if (!translucent.empty())
        look.translucent = readGameNumber(translucent).value != 0;
    return look;
}

} // namespace bindsmith
