/*
 * Collects the values a script gives the game settings and applies them in one go at the end. Each
 * line is split into commands, a command that names a known setting has its value stored in that
 * setting's slot, and finish copies the filled slots into the values. Settings the script never
 * gives a value keep what they had.
 */
#include "game_settings_reader.h"

namespace bindsmith {
namespace {

// The text of a command after its name, to the end of its last word, its
// closing quote included: what the game reads the setting's value from.
std::string_view restOf(std::string_view line, const ConsoleCommand& command)
{
    // The offsets come from pointer differences, so the command must have been read from this same
    // `line`. For `rate "3500"` begin is 4 and end is 10, then 11 with the closing quote, which
    // gives ` "3500"`.
    const ConsoleWord& name = command.words.front();
    const ConsoleWord& last = command.words.back();
    const std::size_t begin = static_cast<std::size_t>(name.text.data() - line.data())
                              + name.text.size() + (name.quoted ? 1 : 0);
    std::size_t end = static_cast<std::size_t>(last.text.data() - line.data()) + last.text.size();
    if (last.quoted && end < line.size() && line[end] == '"')
        ++end;
    return line.substr(begin, end - begin);
}

} // namespace

GameSettingsReading::GameSettingsReading()
    : m_read(gameSettings().size())
{
}

void GameSettingsReading::readLine(std::string_view line, std::span<const ConsoleCommand> commands)
{
    for (const ConsoleCommand& command : commands) {
        if (command.words.size() < 2)
            continue;
        if (const auto setting = gameSettingIndex(command.words.front().text))
            m_read[*setting] = std::string(settingValue(restOf(line, command)));
    }
}

std::size_t GameSettingsReading::finish(GameSettingValues& values) const
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < m_read.size(); ++at) {
        // A slot holding an empty string still counts: `model ""` empties the box, unlike a
        // setting not named.
        if (m_read[at]) {
            values.setValue(at, *m_read[at]);
            ++count;
        }
    }
    return count;
}

std::size_t readGameSettings(std::string_view text, GameSettingValues& values)
{
    GameSettingsReading reading;
    std::vector<ConsoleCommand> commands;
    std::size_t number = 0;
    for (const std::string_view line : consoleLines(text)) {
        commands.clear();
        appendConsoleCommands(line, ++number, commands);
        reading.readLine(line, commands);
    }
    return reading.finish(values);
}

} // namespace bindsmith
