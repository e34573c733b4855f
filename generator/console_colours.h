#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace bindsmith {

struct ConsoleColour {
    std::string_view name;
    std::string_view line;
};

// The console colour lines, by the exact name the colour box holds.
std::span<const ConsoleColour> consoleColours();

// The line for a colour box text: whole text, same case, nothing trimmed.
std::optional<std::string_view> consoleColourLine(std::string_view colourName);

} // namespace bindsmith
