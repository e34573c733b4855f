#include "game_settings.h"

#include "console_script.h"
#include "console_text.h"

#include <algorithm>

namespace bindsmith {
namespace {

// The blanks left out at the ends of a value: spaces and tabs.
bool isSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

std::string_view withoutEndBlanks(std::string_view text)
{
    while (!text.empty() && isSpaceOrTab(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpaceOrTab(text.back()))
        text.remove_suffix(1);
    return text;
}

// A value as one word the console reads back whole: quoted where its line
// has no quotes and the value needs them.
void appendValueWord(std::string_view value, bool lineQuotes, std::string& line)
{
    appendCarriedText(value, lineQuotes ? TextPlace::Quoted : TextPlace::Value, line);
}

} // namespace

std::optional<std::size_t> gameSettingIndex(std::string_view name)
{
    const auto settings = gameSettings();
    const auto found = std::ranges::find_if(
        settings, [name](const GameSetting& each) { return sameConsoleName(each.name, name); });
    if (found == settings.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - settings.begin());
}

GameSettingValues::GameSettingValues() { setProgramValues(); }

void GameSettingValues::setValue(std::size_t setting, std::string_view value)
{
    m_values.at(setting).assign(value);
}

void GameSettingValues::setProgramValues()
{
    const auto settings = gameSettings();
    m_values.assign(settings.size(), {});
    for (std::size_t at = 0; at < settings.size(); ++at)
        m_values[at].assign(settings[at].startValue);
}

std::string_view GameSettingValues::valueWritten(std::size_t setting) const
{
    const std::string_view value = withoutEndBlanks(m_values.at(setting));
    if (!value.empty())
        return value;
    return gameSettings()[setting].startValue;
}

bool GameSettingValues::formLine(std::size_t setting, std::string& line) const
{
    if (!m_written)
        return false;
    const GameSetting& row = gameSettings()[setting];
    // What of the value can live in a console word; a value of which nothing
    // can is an empty box.
    const std::string carried = consoleWordText(valueWritten(setting));
    const std::string_view value = carried.empty() ? row.startValue : std::string_view(carried);
    if (value.empty())
        return false;
    if (row.inBlock() && value == row.startValue) {
        line += row.fixedLine;
        return true;
    }
    if (!row.inBlock()) {
        // As the game writes its own config.
        line += row.name;
        line += " \"";
        appendValueWord(value, true, line);
        line += '"';
        return true;
    }
    const SettingLineParts parts = settingLineParts(row.fixedLine);
    line += parts.before;
    appendValueWord(value, parts.before.ends_with('"'), line);
    line += parts.after;
    return true;
}

} // namespace bindsmith
