#include "crosshair_look.h"

#include "console_script.h"
#include "game_setting_warnings.h"

#include <algorithm>
#include <array>
#include <tuple>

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

std::string_view valueOf(const GameSettingValues& values, std::string_view setting)
{
    return values.isWritten() ? values.valueWritten(*gameSettingIndex(setting))
                              : std::string_view();
}

// "R G B": three numbers, each read as the game reads it and held to 0..255.
void readColour(std::string_view text, CrosshairLook& look)
{
    std::array<int, 3> channels{};
    std::size_t found = 0;
    std::size_t at = 0;
    while (at < text.size() && found < channels.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) {
            const GameNumberReading number = readGameNumber(text.substr(at, end - at));
            if (!number.digits)
                return;
            channels[found++] = gameColourChannel(number);
        }
        at = end + 1;
    }
    if (found == channels.size())
        std::tie(look.red, look.green, look.blue)
            = std::tuple(channels[0], channels[1], channels[2]);
}

} // namespace

CrosshairLook crosshairLook(const GameSettingValues& values)
{
    CrosshairLook look;
    readColour(valueOf(values, "cl_crosshair_color"), look);
    const std::string_view size = valueOf(values, "cl_crosshair_size");
    const auto named = std::ranges::find_if(
        sizeNames, [size](const SizeName& each) { return sameConsoleName(each.name, size); });
    if (named != std::end(sizeNames))
        look.size = named->size;
    // Any text written is a number to the game, 0 when it reads no digit.
    const std::string_view translucent = valueOf(values, "cl_crosshair_translucent");
    if (!translucent.empty())
        look.translucent = readGameNumber(translucent).value != 0;
    return look;
}

} // namespace bindsmith
