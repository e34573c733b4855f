#include "console_script.h"

#include "console_blank.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>
#include <utility>

namespace bindsmith {
namespace {

// Every byte up to 32 is a blank to the console: tabs, CR and the other
// control characters as well as the space.

// Outside double quotes these are words of their own.
bool isWordOfItsOwn(char c)
{
    return c == '{' || c == '}' || c == '(' || c == ')' || c == '\'' || c == ':';
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Calls `take` with the text of each command of a line, in order, as the
// console's command buffer cuts them.
template <typename Take>
void forEachCommandText(std::string_view line, Take take)
{
    std::size_t start = 0;
    while (true) {
        bool quoted = false;
        std::size_t end = start;
        for (; end < line.size(); ++end) {
            if (line[end] == '"')
                quoted = !quoted;
            else if (!quoted && line[end] == ';')
                break;
        }
        if (end - start > kLongestConsoleCommand) {
            take(line.substr(start, kLongestConsoleCommand));
            start += kLongestConsoleCommand + 1;
            continue;
        }
        take(line.substr(start, end - start));
        if (end == line.size())
            return;
        start = end + 1;
    }
}

// The next word of a command's text from `at`, which it moves past the
// word; none when the words end there.
std::optional<ConsoleWord> nextWord(std::string_view text, std::size_t& at)
{
    while (at < text.size() && isConsoleBlank(text[at]))
        ++at;
    if (at == text.size() || text.substr(at, 2) == "//")
        return std::nullopt;
    ConsoleWord word;
    if (text[at] == '"') {
        const std::size_t close = text.find('"', at + 1);
        const std::size_t end = close == std::string_view::npos ? text.size() : close;
        word = {text.substr(at + 1, end - at - 1), true};
        at = close == std::string_view::npos ? text.size() : close + 1;
    } else if (isWordOfItsOwn(text[at])) {
        word = {text.substr(at, 1), false};
        ++at;
    } else {
        const std::size_t start = at;
        while (at < text.size() && !isConsoleBlank(text[at]) && !isWordOfItsOwn(text[at]))
            ++at;
        word = {text.substr(start, at - start), false};
    }
    if (word.text.size() >= kTooLongConsoleWord)
        return std::nullopt;
    return word;
}

// A word that is wholly a decimal number, as the game's settings take them.
std::optional<double> numberIn(std::string_view word)
{
    double number = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

std::vector<std::string_view> consoleLines(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

void appendCommandTexts(std::string_view line, std::vector<std::string_view>& texts)
{
    forEachCommandText(line, [&](std::string_view text) { texts.push_back(text); });
}

ConsoleCommand consoleCommand(std::string_view text, std::size_t lineNumber)
{
    ConsoleCommand command;
    command.line = lineNumber;
    command.text = text;
    std::size_t at = 0;
    while (command.words.size() < kMostConsoleWords) {
        const auto word = nextWord(text, at);
        if (!word)
            break;
        command.words.push_back(*word);
    }
    return command;
}

void appendConsoleCommands(std::string_view line, std::size_t lineNumber,
                           std::vector<ConsoleCommand>& commands)
{
    forEachCommandText(line, [&](std::string_view text) {
        ConsoleCommand command = consoleCommand(text, lineNumber);
        if (!command.words.empty())
            commands.push_back(std::move(command));
    });
}

std::vector<ConsoleCommand> readConsoleCommands(std::string_view text)
{
    std::vector<ConsoleCommand> commands;
    std::size_t lineNumber = 0;
    for (const std::string_view line : consoleLines(text))
        appendConsoleCommands(line, ++lineNumber, commands);
    return commands;
}

std::string_view settingValue(std::string_view rest)
{
    std::string_view first;
    bool taken = false;
    forEachCommandText(rest, [&](std::string_view text) {
        if (std::exchange(taken, true))
            return;
        std::size_t at = 0;
        if (const auto word = nextWord(text, at))
            first = word->text;
    });
    return first;
}

std::string joinedWords(std::span<const ConsoleWord> words, std::size_t first)
{
    std::string joined;
    for (std::size_t at = first; at < words.size(); ++at) {
        if (at > first)
            joined += ' ';
        joined += words[at].text;
    }
    return joined;
}

// Plain loops: every line of a script goes through these many times.
bool sameConsoleName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t at = 0; at < a.size(); ++at) {
        if (asciiLower(a[at]) != asciiLower(b[at]))
            return false;
    }
    return true;
}

bool sameWords(std::span<const ConsoleWord> a, std::span<const ConsoleWord> b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t at = 0; at < a.size(); ++at) {
        if (!sameConsoleName(a[at].text, b[at].text))
            return false;
    }
    return true;
}

bool sameSettingWords(std::span<const ConsoleWord> a, std::span<const ConsoleWord> b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t at = 0; at < a.size(); ++at) {
        if (sameConsoleName(a[at].text, b[at].text))
            continue;
        const auto first = numberIn(a[at].text);
        const auto second = first ? numberIn(b[at].text) : std::nullopt;
        if (!second || *first != *second)
            return false;
    }
    return true;
}

} // namespace bindsmith
