#pragma once

#include "game_settings.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace bindsmith {

// A value of the game settings that will not do what the player likely
// wants. Nothing is refused: the script writes it all the same.
struct GameSettingWarning {
    enum class Reason {
        CommandsAboveFrames, // cl_cmdrate above fps_max: the game sends no more than it draws
        UpdatesAboveServers, // cl_updaterate above what servers send
        FramesCapped,        // fps_max above the cap, fps_override not 1
        NotANumber,          // the game expects a number (or three, for a colour)
        NoModel,             // an empty model box: the script writes the program's model
    };
    std::size_t setting; // its place in gameSettings()
    Reason reason;
};

// The warnings of the values as they are, in the order of the settings.
// None while the script leaves the game settings out.
std::vector<GameSettingWarning> gameSettingWarnings(const GameSettingValues& values);

// A number as the game's settings hold one: an optional sign, digits, and a
// decimal point with digits after it or not.
std::optional<double> gameNumber(std::string_view text);

// The most updates a second servers send, and the frame rate the game holds
// to unless fps_override is 1.
inline constexpr double kMostServerUpdates = 102;
inline constexpr double kFrameRateCap = 100;

// A value that suits today's servers.
struct OnlineValue {
    std::string_view setting;
    std::string_view value;
};

// The network and frame-rate values of today's online play.
std::span<const OnlineValue> todaysOnlineValues();

} // namespace bindsmith
