#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bindsmith {

// The console's limits: a longer command is cut, the character after the
// cut dropped and the rest run as a command of its own; a command has at most
// so many words; a word this long or longer ends the command's words.
inline constexpr std::size_t kLongestConsoleCommand = 1023;
inline constexpr std::size_t kMostConsoleWords = 80;
inline constexpr std::size_t kTooLongConsoleWord = 515;

// One word of a console command. The console has no escapes, so every word is
// a slice of the text it was read from and lives as long as that text.
struct ConsoleWord {
    std::string_view text; // without the double quotes around it
    bool quoted = false;
};

// One command as the console runs it: what stands between line feeds and
// semicolons outside double quotes (or a piece of a command cut at its
// longest), and the words it makes of that text.
struct ConsoleCommand {
    std::vector<ConsoleWord> words;
    std::size_t line = 0;  // counted from 1
    std::string_view text; // the command's text, a slice of its line
};

// The lines of a text without their line feeds: only LF ends a line (a CR is
// a blank inside it), a line feed at the very end opens no further line, and
// nothing after the first NUL byte is read, as the game reads a file.
std::vector<std::string_view> consoleLines(std::string_view text);

// The texts of one line's commands, in order, blank ones included: a `;`
// outside double quotes ends a command, also after `//`, the quotes counted
// from each command's start; a command over kLongestConsoleCommand
// characters is cut there, the character after it dropped, and the rest is a
// command of its own.
void appendCommandTexts(std::string_view line, std::vector<std::string_view>& texts);

// The words the console makes of one command's text: bytes up to 32 are
// blanks; `//` where a word would start ends the words; a word that opens
// with a double quote runs to the next one or to the end; outside quotes
// `{ } ( ) ' :` are words of their own; at most kMostConsoleWords words, and
// a word of kTooLongConsoleWord characters or more ends them. The words may
// be none.
ConsoleCommand consoleCommand(std::string_view text, std::size_t lineNumber);

// Reads one line as the console does and appends its commands that have
// words, in order.
void appendConsoleCommands(std::string_view line, std::size_t lineNumber,
                           std::vector<ConsoleCommand>& commands);

// Every command with words of a text, in the order the console runs them.
std::vector<ConsoleCommand> readConsoleCommands(std::string_view text);

// The value a setting gets from the rest of its command (what follows its
// name): the first word the console reads there, quotes removed, within the
// first command. `"3.000000"  // mouse speed` gives `3.000000`,
// `John Smith` gives `John`, `Bob;quit` gives `Bob`. The view is a slice of
// `rest`; empty when there is no word.
std::string_view settingValue(std::string_view rest);

// The words from `first` on, joined by single blanks, as `bind`, `alias` and
// `echo` join them: `bind t impulse 201` binds "impulse 201".
std::string joinedWords(std::span<const ConsoleWord> words, std::size_t first);

// Command, variable and key names: equal when they differ only in the case of
// ASCII letters.
bool sameConsoleName(std::string_view a, std::string_view b);

// Whether two commands have the same words by sameConsoleName, however each
// word was quoted.
bool sameWords(std::span<const ConsoleWord> a, std::span<const ConsoleWord> b);

// Whether two commands set the same: each pair of words the same by
// sameConsoleName, or the same number where both are numbers, so that
// `crosshair "1.000000"` sets what `crosshair 1` does.
bool sameSettingWords(std::span<const ConsoleWord> a, std::span<const ConsoleWord> b);

} // namespace bindsmith
