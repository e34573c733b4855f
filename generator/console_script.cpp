/*
 * Reads console script text: cuts it into lines, lines into commands at `;`, and commands into
 * words, and compares the results as the console would. readConsoleCommands runs the whole path,
 * through consoleLines, appendConsoleCommands and appendCommand. settingValue reads the rest of a
 * single setting line, and the same... functions compare names and words without regard to ASCII
 * case. Lines are views into the text passed in, so that text must outlive them.
 */
#include "console_script.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>
#include <utility>

namespace bindsmith {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Changes A to Z and leaves other bytes alone, whatever the locale.
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Parts one command's text into words; appends nothing for a blank command.
void appendCommand(std::string_view text, std::size_t lineNumber,
                   std::vector<ConsoleCommand>& commands)
{
    // `say "a b" c` gives three words: say, a b (marked as quoted) and c.
    ConsoleCommand command;
    command.line = lineNumber;
    std::size_t at = 0;
    while (true) {
        while (at < text.size() && isBlank(text[at]))
            ++at;
        if (at == text.size())
            break;
        if (text[at] == '"') {
            // A quote that is not closed runs to the end of the command. A quoted word may be
            // empty: `""` still counts as a word.
            const std::size_t close = text.find('"', at + 1);
            const std::size_t end = close == std::string_view::npos ? text.size() : close;
            command.words.push_back({text.substr(at + 1, end - at - 1), true});
            at = close == std::string_view::npos ? text.size() : close + 1;
        } else {
            // A word that starts without a quote ends at a blank, even if it has a quote inside:
            // `a"b c"` gives `a"b` and `c"`.
            const std::size_t start = at;
            while (at < text.size() && !isBlank(text[at]))
                ++at;
            command.words.push_back({text.substr(start, at - start), false});
        }
    }
    if (!command.words.empty())
        commands.push_back(std::move(command));
}

// A word that is wholly a decimal number, as the game's settings take them.
std::optional<double> numberIn(std::string_view word)
{
    double number = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // The whole word has to be used up, so `72x` is refused, and so is an empty word. from_chars
    // also takes `inf` and `nan`, which isfinite turns away.
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

// Ends a line at \n, \r or \r\n, the last counted once. `a\r\n\nb` gives a, an empty line and b;
// empty lines are kept so that line numbers stay right. A line end at the very end of the text
// adds no further line.
std::vector<std::string_view> consoleLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r' && text[at] != '\n')
            continue;
        lines.push_back(text.substr(start, at - start));
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        start = at + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

void appendConsoleCommands(std::string_view line, std::size_t lineNumber,
                           std::vector<ConsoleCommand>& commands)
{
    // A double quote opens or closes a quoted stretch wherever it stands, also
    // inside a word, as in the console: so `;` and `//` count only outside.
    bool quoted = false;
    // start is where the current command begins, end where the readable part of the line stops.
    // `bind k "buy;ex";jump // x` gives two commands: the first `;` is inside quotes, the second
    // parts them, and `//` ends the line.
    std::size_t start = 0;
    std::size_t end = line.size();
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == ';') {
            appendCommand(line.substr(start, at - start), lineNumber, commands);
            start = at + 1;
        } else if (c == '/' && at + 1 < line.size() && line[at + 1] == '/') {
            end = at;
            break;
        }
    }
    // The last command has no `;` after it. After a closing `;`, or on an empty line, this piece
    // is blank and appends nothing.
    appendCommand(line.substr(start, end - start), lineNumber, commands);
}

std::vector<ConsoleCommand> readConsoleCommands(std::string_view text)
{
    std::vector<ConsoleCommand> commands;
    std::size_t lineNumber = 0;
    // Lines count from 1, empty ones included. Each line is read by itself, so an open quote does
    // not reach into the next.
    for (const std::string_view line : consoleLines(text))
        appendConsoleCommands(line, ++lineNumber, commands);
    return commands;
}

// Takes what follows the name on a setting line: cuts the comment, then the blanks at both ends,
// then one pair of quotes. ` "1"   // x` gives 1. The order matters, since the quotes are at the
// ends only once comment and blanks are gone.
std::string_view settingValue(std::string_view rest)
{
    // A double quote toggles wherever it stands, as the console's reading of
    // a line does, so `"a//b"` holds no comment.
    bool quoted = false;
    for (std::size_t at = 0; at < rest.size(); ++at) {
        if (rest[at] == '"') {
            quoted = !quoted;
        } else if (!quoted && rest[at] == '/' && at + 1 < rest.size() && rest[at + 1] == '/') {
            rest = rest.substr(0, at);
            break;
        }
    }
    while (!rest.empty() && isBlank(rest.front()))
        rest.remove_prefix(1);
    while (!rest.empty() && isBlank(rest.back()))
        rest.remove_suffix(1);
    // The size check keeps a lone quote from counting as both ends. With a further quote inside,
    // as in `"a" "b"`, the outer two are no pair and the text stays as it is.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"'
        && rest.substr(1, rest.size() - 2).find('"') == std::string_view::npos)
        return rest.substr(1, rest.size() - 2);
    return rest;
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

// Compares the texts alone: whether a word was quoted makes no difference.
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

// Like sameWords, but words that differ as text still match when both are numbers of equal value:
// `fps_max "72.0"` and `FPS_MAX 72` are the same setting.
bool sameSettingWords(std::span<const ConsoleWord> a, std::span<const ConsoleWord> b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t at = 0; at < a.size(); ++at) {
        if (sameConsoleName(a[at].text, b[at].text))
            continue;
        const auto first = numberIn(a[at].text);
        // An empty second stands for either word not being a number, so the one check below covers
        // both.
        const auto second = first ? numberIn(b[at].text) : std::nullopt;
        if (!second || *first != *second)
            return false;
    }
    return true;
}

} // namespace bindsmith
