#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace bindsmith {

// One word of a console command. The console has no escapes, so every word is
// a slice of the text it was read from and lives as long as that text.
struct ConsoleWord {
    std::string_view text; // without the double quotes around it
    bool quoted = false;
};

// One top-level command: what stands between line ends, semicolons and
// comments outside double quotes. A command has at least one word.
struct ConsoleCommand {
    std::vector<ConsoleWord> words;
    std::size_t line = 0; // counted from 1
};

// The lines of a text without their line ends. LF, CR LF and a lone CR each
// end a line; a line end at the very end of the text opens no further line.
std::vector<std::string_view> consoleLines(std::string_view text);

// Reads one line as the console does and appends its commands, in order:
// `//` outside double quotes starts a comment, `;` outside them ends a
// command, blanks and tabs part words, and a word that opens with a double
// quote runs to the next double quote or to the end of the command.
void appendConsoleCommands(std::string_view line, std::size_t lineNumber,
                           std::vector<ConsoleCommand>& commands);

// Every top-level command of a text, in the order the console runs them.
std::vector<ConsoleCommand> readConsoleCommands(std::string_view text);

// A setting's value as the game reads it from the rest of the setting's line
// (what follows its name): up to a `//` comment outside double quotes,
// without the blanks and tabs at its two ends, and one wholly quoted word
// without its quotes. `"3.000000"  // mouse speed` gives `3.000000`; any
// other text stays as written, `;` and inner quotes included. The view is a
// slice of `rest`.
std::string_view settingValue(std::string_view rest);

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
