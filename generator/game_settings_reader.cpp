#include "game_settings_reader.h"

#include "reading_rows.h"

#include <algorithm>

namespace bindsmith {
namespace {

// Whether a box of the window reads the command, a setting's line in one of
// the two values an either/or box writes: then the box, not the game setting
// kept beside it, holds the value.
bool boxReads(const ConsoleCommand& command)
{
    return std::ranges::any_of(reading::rows().settings, [&](const reading::Row& row) {
        return row.line->form == ScriptLine::Form::EitherOr
               && (sameSettingWords(command.words, row.whenTicked)
                   || sameSettingWords(command.words, row.whenUnticked));
    });
}

} // namespace

GameSettingsReading::GameSettingsReading()
    : m_read(gameSettings().size())
    , m_byBox(gameSettings().size())
{
}

void GameSettingsReading::readLine(std::span<const ConsoleCommand> commands)
{
    // A setting takes the first word after its name.
    for (const ConsoleCommand& command : commands) {
        if (command.words.size() < 2)
            continue;
        const auto setting = gameSettingIndex(command.words.front().text);
        if (!setting)
            continue;
        // A setting the script adds that a box also writes keeps only what
        // the box cannot show.
        m_byBox[*setting] = !gameSettings()[*setting].inBlock() && boxReads(command);
        m_read[*setting] = m_byBox[*setting] ? std::string() : std::string(command.words[1].text);
    }
}

std::size_t GameSettingsReading::finish(GameSettingValues& values) const
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < m_read.size(); ++at) {
        if (m_read[at]) {
            values.setValue(at, *m_read[at]);
            // A value the box took is the box's choice, read there.
            count += m_byBox[at] ? 0 : 1;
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
