#include "game_settings_reader.h"

namespace bindsmith {
GameSettingsReading::GameSettingsReading()
    : m_read(gameSettings().size())
{
}

void GameSettingsReading::readLine(std::span<const ConsoleCommand> commands)
{
    // A setting takes the first word after its name.
    for (const ConsoleCommand& command : commands) {
        if (command.words.size() < 2)
            continue;
        if (const auto setting = gameSettingIndex(command.words.front().text))
            m_read[*setting] = std::string(command.words[1].text);
    }
}

std::size_t GameSettingsReading::finish(GameSettingValues& values) const
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < m_read.size(); ++at) {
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
        reading.readLine(commands);
    }
    return reading.finish(values);
}

} // namespace bindsmith
