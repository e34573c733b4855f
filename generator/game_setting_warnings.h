#pragma once

#include "game_settings.h"

#include <cstddef>
#include <span>
#include <string>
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
        ReadAs,              // the game reads a number other than the text shows: gameReads
        TooLarge,            // the number is beyond what the game holds: it reads infinity
    };
    std::size_t setting; // its place in gameSettings()
    Reason reason;
    // What the game makes of the text, for ReadAs: a number, or three for a
    // colour, as the shortest text that gives the game's value.
    std::string gameReads = {};
};

// The warnings of the values as they are, in the order of the settings.
// None while the script leaves the game settings out.
std::vector<GameSettingWarning> gameSettingWarnings(const GameSettingValues& values);

// What the game makes of a text where it wants a number, reading it as its
// own conversion does: an optional '-', decimal digits with a decimal point
// and digits after it or not, up to the first other character (no '+', no
// exponent, no blank before it), into a float; 0 when it reads no digit.
struct GameNumberReading {
    float value = 0;
    bool digits = false; // it read a digit
    bool whole = false;  // the text is that number and nothing else
};
GameNumberReading readGameNumber(std::string_view text);

// A colour channel as the game takes it from its number: the number's
// whole part, held to 0..255.
int gameColourChannel(const GameNumberReading& reading);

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
