/*
 * Turns script text into commands, and commands into words, by the console's own rules.
 * ConsoleScanner cuts the text at line feeds, unquoted semicolons and the length limit, and
 * nextWord then splits one command's text into words. The readers, the setting lookup and the
 * search for skipped bytes build on these two steps, so a rule changed there changes them all.
 * Words and command texts are slices of the caller's text, which must outlive them. The
 * comparisons and the `exec` name checks work on names and words already taken out.
 */
#include "console_script.h"

#include "console_blank.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>
#include <utility>

namespace bindsmith {

// The cast makes the answer the same whether plain char is signed or not; bytes of 0x80 and above
// would otherwise compare as negative numbers on some platforms.
bool skippedBeforeWord(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte >= 0x80;
}

bool isWordOfItsOwn(char c)
{
    return c == '{' || c == '}' || c == '(' || c == ')' || c == '\'' || c == ',' || c == ':';
}

// A text that is empty, or that starts with a NUL byte, is done at once and yields no command at
// all.
ConsoleScanner::ConsoleScanner(std::string_view text)
    : m_text(text.substr(0, text.find('\0')))
    , m_nul(m_text.size() < text.size())
    , m_done(m_text.empty())
{
}

// Looks for the end of one command from m_at, fills in the caller's record and leaves m_at where
// the next one starts. Every field of the record is written anew, so one record can serve a whole
// loop.
bool ConsoleScanner::next(ScannedCommand& command)
{
    if (m_done)
        return false;
    const std::size_t start = m_at;
    // The piece the buffer can hold, and the one character more that tells
    // whether the command is longer.
    const std::size_t limit = std::min(m_text.size(), start + kLongestConsoleCommand + 1);
    bool quoted = false;
    // The last double quote seen, whether it opened or closed; it means something only while
    // `quoted` is true.
    std::size_t openQuote = std::string_view::npos;
    std::size_t comment = std::string_view::npos;
    std::size_t at = start;
    for (; at < limit; ++at) {
        const char c = m_text[at];
        if (c == '"') {
            quoted = !quoted;
            openQuote = at;
        } else if (c == '\n' || (!quoted && c == ';')) {
            // A line feed ends the command even inside double quotes, a semicolon only outside
            // them.
            break;
        } else if (!quoted && c == '/' && comment == std::string_view::npos
                   && at + 1 < m_text.size() && m_text[at + 1] == '/') {
            comment = at;
        }
    }
    command.offset = start;
    command.line = m_line;
    // Hands over the mark the previous call left and clears it, so only the piece right after a
    // cut carries it.
    command.afterCut = std::exchange(m_afterCut, false);
    // True only when 1024 characters went by without an end. A command of exactly 1023 characters
    // stops at its line feed, semicolon or the text's end and stays whole.
    if (at - start > kLongestConsoleCommand) {
        // A quote or a comment in the dropped character is no part of it.
        at = start + kLongestConsoleCommand;
        command.text = m_text.substr(start, kLongestConsoleCommand);
        command.end = CommandEnd::Cut;
        m_afterCut = true;
        // Steps over the dropped character. It is never a line feed, which would have ended the
        // loop, so m_line stays right. When it was the text's last character, the next call gives
        // one blank command.
        m_at = at + 1;
        if (comment != std::string_view::npos && comment + 1 >= at)
            comment = std::string_view::npos;
        // Counted again over the kept piece, because the loop may have toggled on a quote in the
        // dropped character. With an odd count the last quote is the open one.
        quoted = std::count(command.text.begin(), command.text.end(), '"') % 2 == 1;
        if (quoted)
            openQuote = command.text.rfind('"') + start;
    } else {
        command.text = m_text.substr(start, at - start);
        if (at == m_text.size()) {
            command.end = m_nul ? CommandEnd::Nul : CommandEnd::TextEnd;
            m_done = true;
        } else {
            command.end = m_text[at] == ';' ? CommandEnd::Semicolon : CommandEnd::LineFeed;
            m_at = at + 1;
            if (command.end == CommandEnd::LineFeed) {
                ++m_line;
                // A line feed at the very end opens no further command.
                m_done = m_at == m_text.size();
            }
        }
    }
    // Both positions were found in the whole text; the record gives them relative to the command's
    // own start.
    command.comment = comment == std::string_view::npos ? comment : comment - start;
    command.openQuote = quoted ? openQuote - start : std::string_view::npos;
    return true;
}

namespace {

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Calls `take` with the text of each command of a line, in order, as the
// console's command buffer cuts them.
template <typename Take>
void forEachCommandText(std::string_view line, Take take)
{
    // The scanner gives nothing for an empty line, hence the extra call after the loop.
    ConsoleScanner scanner(line);
    ScannedCommand command;
    while (scanner.next(command))
        take(command.text);
    // An empty line is one blank command.
    if (line.empty())
        take(line);
}

// What nextWord found. Only Word lets a caller go on; after the other three the command has no
// further words.
enum class WordsEnd : unsigned char { Word, End, Comment, LongWord };

// The next word of a command's text from `at`, which it moves past the
// word; none when the words end there.
WordsEnd nextWord(std::string_view text, std::size_t& at, ConsoleWord& word)
{
    while (at < text.size() && skippedBeforeWord(text[at]))
        ++at;
    if (at == text.size())
        return WordsEnd::End;
    if (text.substr(at, 2) == "//")
        return WordsEnd::Comment;
    if (text[at] == '"') {
        const std::size_t close = text.find('"', at + 1);
        // An unclosed quote takes the rest of the text as its word. The word may be empty, as in
        // `""`, and still counts as one.
        const std::size_t end = close == std::string_view::npos ? text.size() : close;
        word = {text.substr(at + 1, end - at - 1), true};
        at = close == std::string_view::npos ? text.size() : close + 1;
    } else if (isWordOfItsOwn(text[at])) {
        word = {text.substr(at, 1), false};
        ++at;
    } else {
        const std::size_t start = at;
        // The first byte is neither skipped nor a word of its own, so the loop moves at least one
        // step. A double quote or a byte of 0x80 and above inside the word does not end it.
        while (at < text.size() && !isConsoleBlank(text[at]) && !isWordOfItsOwn(text[at]))
            ++at;
        word = {text.substr(start, at - start), false};
    }
    return word.text.size() >= kTooLongConsoleWord ? WordsEnd::LongWord : WordsEnd::Word;
}

// A word that is wholly a decimal number, as the game's settings take them.
std::optional<double> numberIn(std::string_view word)
{
    double number = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // The whole word must be used up, so `10x` is no number. The finiteness test is needed because
    // from_chars also reads `inf` and `nan`.
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

// Lets the scanner find the line ends and joins the commands between them again. In `a;b` followed
// by a line feed and `c`, the semicolon adds nothing, `b` at offset 2 closes the slice `a;b`, and
// the next line starts at 4.
std::vector<std::string_view> consoleLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    ConsoleScanner scanner(text);
    ScannedCommand command;
    std::size_t start = 0;
    while (scanner.next(command)) {
        if (command.end == CommandEnd::LineFeed) {
            lines.push_back(
                scanner.text().substr(start, command.offset + command.text.size() - start));
            start = command.offset + command.text.size() + 1;
        } else if (command.end == CommandEnd::Nul || command.end == CommandEnd::TextEnd) {
            lines.push_back(scanner.text().substr(start));
        }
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
    ConsoleWord word;
    // Reading stops once the limit is reached, so a `//` after the last permitted word is not
    // recorded as a comment.
    while (command.words.size() < kMostConsoleWords) {
        const WordsEnd end = nextWord(text, at, word);
        if (end == WordsEnd::Comment)
            command.comment = at;
        if (end != WordsEnd::Word)
            break;
        command.words.push_back(word);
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

// Splitting into lines first changes no command, since a line feed ends a command even inside
// quotes and the count of quotes starts afresh after it.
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
        // Only the first command counts, even a blank one: `;5` gives an empty value, not `5`.
        if (std::exchange(taken, true))
            return;
        std::size_t at = 0;
        ConsoleWord word;
        if (nextWord(text, at, word) == WordsEnd::Word)
            first = word.text;
    });
    return first;
}

// The quotes are not put back, so `bind t "impulse 201"` and the unquoted form join to the same
// text. When `first` is past the last word the result is empty.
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
        // Names are compared first, so equal words that are no numbers pass here. The others must
        // both be numbers: `1.000000` and `1` both read as 1 and match.
        if (sameConsoleName(a[at].text, b[at].text))
            continue;
        const auto first = numberIn(a[at].text);
        const auto second = first ? numberIn(b[at].text) : std::nullopt;
        if (!second || *first != *second)
            return false;
    }
    return true;
}

// Walks the words as consoleCommand does and looks at the bytes passed over before each one. Those
// are blanks or bytes of 0x80 and above, so the first that is no blank is the answer.
std::size_t firstSkippedByte(std::string_view text)
{
    std::size_t at = 0;
    ConsoleWord word;
    for (std::size_t words = 0; words < kMostConsoleWords; ++words) {
        const std::size_t before = at;
        const WordsEnd end = nextWord(text, at, word);
        const auto skipped = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(before),
                                          text.begin() + static_cast<std::ptrdiff_t>(at),
                                          [](char c) { return !isConsoleBlank(c); });
        // Only what the skip before the word passed over: the word itself
        // starts at its first byte the skip stopped at.
        const std::size_t first = static_cast<std::size_t>(skipped - text.begin());
        // `at` already stands behind the word, so its start comes from the slice itself, one byte
        // earlier for an opening quote. When no word was found, `at` is where the skipping
        // stopped, which also catches skipped bytes at the end of the text.
        const std::size_t wordStart
            = end == WordsEnd::Word || end == WordsEnd::LongWord
                  ? static_cast<std::size_t>(word.text.data() - text.data()) - (word.quoted ? 1 : 0)
                  : at;
        if (first < wordStart)
            return first;
        if (end != WordsEnd::Word)
            return std::string_view::npos;
    }
    return std::string_view::npos;
}

// A leading slash is reported before anything else; otherwise the leftmost fault wins. Slashes
// further on and single full stops pass, while `a..b` is refused at position 1.
std::optional<ExecPathRefusal> execPathRefusal(std::string_view name)
{
    if (name.starts_with('/'))
        return ExecPathRefusal{ExecPathFault::LeadingSlash, 0};
    for (std::size_t at = 0; at < name.size(); ++at) {
        switch (name[at]) {
        case '\\':
            return ExecPathRefusal{ExecPathFault::Backslash, at};
        case ':':
            return ExecPathRefusal{ExecPathFault::Colon, at};
        case '~':
            return ExecPathRefusal{ExecPathFault::Tilde, at};
        case '.':
            if (at + 1 < name.size() && name[at + 1] == '.')
                return ExecPathRefusal{ExecPathFault::TwoFullStops, at};
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

std::string_view execExtension(std::string_view name)
{
    // Only the part after the last slash is searched, so a full stop in a folder's name does not
    // count: `v1.2/my.cfg` has the extension `cfg`.
    const std::size_t slash = name.rfind('/');
    const std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
    const std::size_t dot = file.find('.');
    return dot == std::string_view::npos ? std::string_view() : file.substr(dot + 1);
}

// The whole extension must match, in any letter case: `MY.CFG` passes, `my.old.cfg` and a name
// without a full stop do not.
bool execTakesExtension(std::string_view name)
{
    const std::string_view extension = execExtension(name);
    return sameConsoleName(extension, "cfg") || sameConsoleName(extension, "rc");
}

} // namespace bindsmith
