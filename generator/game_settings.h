#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bindsmith {

// How the Game settings window groups the settings for a player.
enum class GameSettingGroup {
    Network,
    FrameRate,
    Mouse,
    Display,
    Sound,
    PlayerModel,
    Crosshair,
    Other
};

// What the game makes of a setting's value.
enum class GameValueKind {
    Number, // one number
    Colour, // three numbers, red green blue: "50 250 50"
    Word,   // a word of the game's own, such as a model's name or a size
};

// One setting of the game the script can write. The settings of the
// client-settings block stand in the block's order, with the line the block
// writes; those the block does not carry follow, in the order the script adds
// them after the block.
struct GameSetting {
    std::string_view name;
    GameSettingGroup group;
    GameValueKind kind;
    // The block's line, trailing blanks included; empty for a setting the
    // block does not carry.
    std::string_view fixedLine;
    // What the setting's box starts with: the value of the block's line, or
    // nothing, which writes no line.
    std::string_view startValue;

    constexpr bool inBlock() const { return !fixedLine.empty(); }
};

// A setting line cut around its value: `rate "` + `3500` + `"   `.
struct SettingLineParts {
    std::string_view before;
    std::string_view value;
    std::string_view after;
};

// The parts of a line `name value` or `name "value"`, blanks after it kept.
constexpr SettingLineParts settingLineParts(std::string_view line)
{
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos)
        return {line, {}, {}};
    std::size_t valueStart = blank + 1;
    std::size_t valueEnd = 0;
    if (valueStart < line.size() && line[valueStart] == '"') {
        ++valueStart;
        valueEnd = line.find('"', valueStart);
    } else {
        valueEnd = line.find(' ', valueStart);
    }
    if (valueEnd == std::string_view::npos)
        valueEnd = line.size();
    return {line.substr(0, valueStart), line.substr(valueStart, valueEnd - valueStart),
            line.substr(valueEnd)};
}

// Every game setting, the block's first (client_settings.cpp).
std::span<const GameSetting> gameSettings();

// The place of a setting in gameSettings(), by its name as the console
// compares names.
std::optional<std::size_t> gameSettingIndex(std::string_view name);

// The values the player gives the game settings, held apart from any window:
// the script is the same whether or not the Game settings window was ever
// made.
class GameSettingValues {
public:
    // Every setting at its start value, written into the script.
    GameSettingValues();

    const std::string& value(std::size_t setting) const { return m_values[setting]; }
    void setValue(std::size_t setting, std::string_view value);
    // Every setting back at its start value.
    void setProgramValues();

    // Whether the script carries the game settings at all.
    bool isWritten() const { return m_written; }
    void setWritten(bool written) { m_written = written; }

    // The value the script gives a setting: the box's, the blanks at its ends
    // left out, or the block's fixed value when that is empty. Empty for a
    // setting the script does not write.
    std::string_view valueWritten(std::size_t setting) const;

    // The script's line for a setting, if it writes one: the block's line as
    // it stands while the value is the fixed one, else the same line with the
    // value in its place; an added setting as the game writes it,
    // `name "value"`.
    bool formLine(std::size_t setting, std::string& line) const;

private:
    std::vector<std::string> m_values; // by the place of the setting in gameSettings()
    bool m_written = true;
};

} // namespace bindsmith
