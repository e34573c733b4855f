#pragma once

// The rule every text the script carries must keep, for the tests and the
// fuzz step: read back by the console's rules, the script has exactly the
// commands of the same script with a plain text in that place, and the value
// the game gets is the text, less what cannot live in a console word.

#include "console_script.h"
#include "console_text.h"
#include "game_settings.h"
#include "generator.h"
#include "script_fixtures.h"
#include "script_order.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace bindsmith::testing {

// A place the script carries a text: a control a bind, value or echo row
// reads, or a game setting's box.
struct TextCarrier {
    const ScriptLine* row = nullptr;        // the control's first row, if a control
    std::optional<std::size_t> gameSetting; // the setting's place, if a setting
};

inline std::vector<TextCarrier> textCarriers()
{
    std::vector<TextCarrier> carriers;
    std::vector<std::string_view> seen;
    for (const ScriptSection* section : scriptSections()) {
        for (const ScriptLine& row : *section) {
            using Form = ScriptLine::Form;
            const bool carries
                = row.form == Form::Bind || row.form == Form::Value || row.form == Form::Framed;
            if (carries && std::ranges::find(seen, row.control) == seen.end()) {
                seen.push_back(row.control);
                carriers.push_back({&row, std::nullopt});
            }
        }
    }
    for (std::size_t at = 0; at < gameSettings().size(); ++at)
        carriers.push_back({nullptr, at});
    return carriers;
}

// Texts of every kind a box can be given: printable ASCII with all the
// console's special characters, blanks, Cyrillic, line ends, NUL and other
// controls; now and then longer than a console word.
class CarriedTextMaker {
public:
    explicit CarriedTextMaker(std::uint32_t seed)
        : random_(seed)
    {
    }

    std::string next()
    {
        static const std::vector<std::string> pieces = [] {
            std::vector<std::string> all;
            for (char c = ' '; c <= '~'; ++c)
                all.emplace_back(1, c);
            for (const char* special : {";", "//", "\"", "{", "}", "(", ")", "'", ":", " ", " "})
                all.emplace_back(special);
            for (const char* other :
                 {"\xd0\x96", "\xd1\x8f", "\t", "\r", "\n", "\r\n", "\x01", "\x1f", "\x7f"})
                all.emplace_back(other);
            all.emplace_back(1, '\0');
            return all;
        }();
        const bool longText = std::uniform_int_distribution(0, 19)(random_) == 0;
        const int length = longText ? std::uniform_int_distribution(400, 700)(random_)
                                    : std::uniform_int_distribution(0, 16)(random_);
        std::string text;
        for (int n = 0; n < length; ++n)
            text += pieces[std::uniform_int_distribution<std::size_t>(0,
                                                                      pieces.size() - 1)(random_)];
        return text;
    }

private:
    std::mt19937 random_;
};

namespace carried {

inline std::string scriptText(const MapReader& controls, const GameSettingValues& settings)
{
    LineCollector lines;
    generate(controls, settings, lines);
    std::string text;
    for (const std::string& line : lines.lines) {
        text += line;
        text += '\n';
    }
    return text;
}

// The words an unquoted echo prints: its text parted at blanks.
inline std::string printedUnquoted(std::string_view text)
{
    std::string printed;
    bool inWord = false;
    for (const char c : text) {
        if (c == ' ') {
            inWord = false;
            continue;
        }
        if (!inWord && !printed.empty())
            printed += ' ';
        printed += c;
        inWord = true;
    }
    return printed;
}

// The echo row: the only framed one.
inline const ScriptLine& echoRow()
{
    for (const ScriptSection* section : scriptSections()) {
        for (const ScriptLine& row : *section) {
            if (row.form == ScriptLine::Form::Framed)
                return row;
        }
    }
    return scriptSections().front()->front();
}

// What is wrong with a command of a line that carries `expected`, beside the
// same command with a plain text.
inline std::string valueFault(bool gameSetting, const ConsoleCommand& command,
                              const ConsoleCommand& plain, const std::string& expected,
                              const std::string& text)
{
    const std::vector<ConsoleWord>& words = command.words;
    const std::string_view name = plain.words.front().text;
    if (!gameSetting && name == "bind") {
        if (words.size() != 3 || words[1].text != expected
            || words[2].text != plain.words.back().text)
            return "the bind is [" + joinedWords(words, 0) + "]";
        return {};
    }
    if (!gameSetting && name == "echo") {
        const ScriptLine& row = echoRow();
        // The echo prints its frame too, all of it within one console word.
        const std::string_view before = row.text.substr(echoedTextStart(row.text));
        const std::string echoed
            = consoleWordText(text, kLongestCarriedText - before.size() - row.alternative.size());
        const std::string shown = std::string(before) + echoed + std::string(row.alternative);
        const std::string printed
            = needsQuotes(echoed, TextPlace::Echo) ? shown : printedUnquoted(shown);
        if (joinedWords(words, 1) != printed)
            return "the echo prints [" + joinedWords(words, 1) + "]";
        return {};
    }
    if (expected.empty() && !gameSetting ? words.size() != 1
                                         : words.size() < 2 || words[1].text != expected)
        return "the setting gets [" + joinedWords(words, 1) + "]";
    return {};
}

} // namespace carried

// Checks texts in one carrier's place against the script with a plain text
// there, which it writes and reads once. The other controls hold the
// standard values.
class CarriedTextCheck final {
public:
    explicit CarriedTextCheck(const TextCarrier& carrier)
        : carrier_(carrier)
        , standard_(MapReader::standard())
        , plain_(written("plain"))
        , plainLines_(consoleLines(plain_))
        , plainCommands_(readConsoleCommands(plain_))
    {
        if (carrier.gameSetting) {
            // A box of which nothing can be carried gives the setting's own
            // line, or none.
            empty_ = written({});
            emptyLines_ = consoleLines(empty_);
            emptyCommands_ = readConsoleCommands(empty_);
        }
    }
    CarriedTextCheck(const CarriedTextCheck&) = delete;
    CarriedTextCheck& operator=(const CarriedTextCheck&) = delete;

    // Empty when the rule holds for `text`; else what broke it.
    std::string faultOf(const std::string& text) const
    {
        std::string expected = consoleWordText(text);
        bool asEmpty = false;
        if (carrier_.gameSetting) {
            GameSettingValues settings;
            settings.setValue(*carrier_.gameSetting, text);
            expected = consoleWordText(settings.valueWritten(*carrier_.gameSetting));
            asEmpty = expected.empty();
            if (asEmpty)
                expected = gameSettings()[*carrier_.gameSetting].startValue;
        }
        const std::string script = written(text);
        const auto& plainLines = asEmpty ? emptyLines_ : plainLines_;
        const auto& plainCommands = asEmpty ? emptyCommands_ : plainCommands_;
        const std::vector<std::string_view> lines = consoleLines(script);
        if (lines.size() != plainLines.size())
            return "the script has " + std::to_string(lines.size()) + " lines, not "
                   + std::to_string(plainLines.size());
        const std::vector<ConsoleCommand> commands = readConsoleCommands(script);
        if (commands.size() != plainCommands.size())
            return "the script has " + std::to_string(commands.size()) + " commands, not "
                   + std::to_string(plainCommands.size());
        for (std::size_t at = 0; at < commands.size(); ++at) {
            const ConsoleCommand& command = commands[at];
            const ConsoleCommand& plainCommand = plainCommands[at];
            const std::string where = "line " + std::to_string(command.line) + ": ";
            if (command.line != plainCommand.line
                || !sameConsoleName(command.words.front().text, plainCommand.words.front().text))
                return where + "runs [" + joinedWords(command.words, 0) + "]";
            if (lines[command.line - 1] == plainLines[command.line - 1]) {
                if (!sameWords(command.words, plainCommand.words))
                    return where + "changed";
                continue;
            }
            if (std::string fault = carried::valueFault(carrier_.gameSetting.has_value(), command,
                                                        plainCommand, expected, text);
                !fault.empty())
                return where + fault;
        }
        return {};
    }

private:
    // The script with `text` in the carrier's place.
    std::string written(std::string_view text) const
    {
        GameSettingValues settings;
        if (carrier_.gameSetting) {
            settings.setValue(*carrier_.gameSetting, text);
            return carried::scriptText(standard_, settings);
        }
        MapReader controls = standard_;
        controls.texts[std::string(carrier_.row->control)] = std::string(text);
        return carried::scriptText(controls, settings);
    }

    TextCarrier carrier_;
    MapReader standard_;
    std::string plain_;
    std::vector<std::string_view> plainLines_;
    std::vector<ConsoleCommand> plainCommands_;
    std::string empty_;
    std::vector<std::string_view> emptyLines_;
    std::vector<ConsoleCommand> emptyCommands_;
};

} // namespace bindsmith::testing
