#pragma once

#include "console_blank.h"

#include <cstddef>
#include <optional>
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

// The console's character rules. Bytes up to 32 part words
// (`isConsoleBlank`, console_blank.h); before a word the stock engine also
// skips every byte of 0x80 and above (it compares
// signed chars there), so an unquoted word loses the letters outside ASCII it
// starts with, up to its first ASCII byte. Outside double quotes these
// characters are words of their own.
bool skippedBeforeWord(char c);
bool isWordOfItsOwn(char c);

// One word of a console command. The console has no escapes, so every word is
// a slice of the text it was read from and lives as long as that text.
struct ConsoleWord {
    std::string_view text; // without the double quotes around it
    bool quoted = false;
};

// What ended a command in the console's command buffer.
enum class CommandEnd : unsigned char {
    LineFeed,
    Semicolon, // outside double quotes
    Nul,       // the first NUL byte: nothing after it is read
    TextEnd,
    Cut, // the command was longer than kLongestConsoleCommand
};

// One command as the command buffer cuts a text: what stands between line
// feeds and semicolons outside double quotes (quotes counted from each
// command's start, `//` meaning nothing there), or a piece of a longer one.
struct ScannedCommand {
    std::string_view text;  // a slice of the scanned text, without what ended it
    std::size_t offset = 0; // where `text` starts in the scanned text
    std::size_t line = 0;   // the console's line (only LF ends one), counted from 1
    CommandEnd end = CommandEnd::TextEnd;
    bool afterCut = false; // the rest of a command cut just before it
    // In `text`: the first `//` outside double quotes, where the text seems
    // to turn into a comment; npos when there is none.
    std::size_t comment = std::string_view::npos;
    // In `text`: the double quote still open at its end; npos when none is.
    std::size_t openQuote = std::string_view::npos;
};

// Cuts a text into commands in the order the console runs them, each byte
// looked at once. A command is cut at kLongestConsoleCommand characters, the
// character after the cut dropped and the rest read as a command of its own.
// A line feed at the very end opens no further command; a `;` or a cut is
// always followed by one, blank perhaps.
class ConsoleScanner {
public:
    explicit ConsoleScanner(std::string_view text);

    // The next command; false once the text is read to its end or its NUL.
    bool next(ScannedCommand& command);

    // The text the console reads: up to the first NUL byte.
    std::string_view text() const { return m_text; }
    // Whether the text had a NUL byte, where text() ends.
    bool cutAtNul() const { return m_nul; }

private:
    std::string_view m_text;
    bool m_nul = false;
    bool m_done = false;
    std::size_t m_at = 0;
    std::size_t m_line = 1;
    bool m_afterCut = false;
};

// One command as the console runs it: a scanned command and the words its
// tokenizer makes of that text.
struct ConsoleCommand {
    std::vector<ConsoleWord> words;
    std::size_t line = 0;  // counted from 1
    std::string_view text; // the command's text, a slice of its line
    // In `text`: the `//` where a word would start that ended the words;
    // npos when none did.
    std::size_t comment = std::string_view::npos;
};

// The lines of a text without their line feeds: only LF ends a line (a CR is
// a blank inside it), a line feed at the very end opens no further line, and
// nothing after the first NUL byte is read, as the game reads a file.
std::vector<std::string_view> consoleLines(std::string_view text);

// The texts of one line's commands, in order, blank ones included, as
// ConsoleScanner cuts them.
void appendCommandTexts(std::string_view line, std::vector<std::string_view>& texts);

// The words the console makes of one command's text: bytes up to 32 are
// blanks, and before a word bytes of 0x80 and above too; `//` where a word
// would start ends the words; a word that opens with a double quote runs to
// the next one or to the end; outside quotes the characters isWordOfItsOwn
// names are words of their own; at most kMostConsoleWords words, and a word
// of kTooLongConsoleWord characters or more ends them. The words may be none.
ConsoleCommand consoleCommand(std::string_view text, std::size_t lineNumber);

// Reads one line as the console does and appends its commands that have
// words, in order.
void appendConsoleCommands(std::string_view line, std::size_t lineNumber,
                           std::vector<ConsoleCommand>& commands);

// Every command with words of a text, in the order the console runs them.
std::vector<ConsoleCommand> readConsoleCommands(std::string_view text);

// Where in a command's text the console first skips bytes of 0x80 and above
// before a word (outside double quotes, before the words end): in `name Вася`
// the name, in `x Вася1` the letters before the 1; npos when it skips none.
std::size_t firstSkippedByte(std::string_view text);

// Why `exec` refuses a file name as an invalid path, and where in the name.
enum class ExecPathFault : unsigned char { Backslash, Colon, Tilde, TwoFullStops, LeadingSlash };
struct ExecPathRefusal {
    ExecPathFault fault;
    std::size_t at = 0;
};
std::optional<ExecPathRefusal> execPathRefusal(std::string_view name);

// The extension `exec` judges a file name by: all that follows the first
// full stop of the file's name (`my.old.cfg` has `old.cfg`); empty when the
// name has none. `exec` runs only a file whose extension is `cfg` or `rc`.
std::string_view execExtension(std::string_view name);
bool execTakesExtension(std::string_view name);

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
