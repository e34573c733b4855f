#include "console_colours.h"

#include <algorithm>

namespace bindsmith {
namespace {

// Several values exceed 255 and two rows carry four numbers: the game's
// console reads them so, and they are written exactly as they stand.
// purple is offered by the colour list, so it has a line of its own rather
// than being dropped silently.
constexpr ConsoleColour colours[] = {
    {"yellow", R"(con_color "333 333 333")"}, {"red", R"(con_color "300 3 3")"},
    {"blue", R"(con_color "22 40 333 333")"}, {"sky-blue", R"(con_color "99 200 300 20")"},
    {"green", R"(con_color "1 333 3 3")"},    {"brown", R"(con_color "200 100 10")"},
    {"grey", R"(con_color "100 100 100")"},   {"purple", R"(con_color "128 0 128")"},
    {"white", R"(con_color "455 455 455")"},
};

} // namespace

std::span<const ConsoleColour> consoleColours() { return colours; }

std::optional<std::string_view> consoleColourLine(std::string_view colourName)
{
    const auto match = std::ranges::find(colours, colourName, &ConsoleColour::name);
    if (match == std::end(colours))
        return std::nullopt;
    return match->line;
}

} // namespace bindsmith
