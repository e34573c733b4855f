// The check of a script against the game's own reading. The text is read
// here from its bytes as the engine's console reads a file run by `exec`
// (its command buffer, then its tokenizer), on its own and not through the
// program's reader: what the check reports is the gap between what a line
// seems to say and what those rules make of it.
#include "script_check.h"

#include "blank_words.h"
#include "console_blank.h"
#include "console_colours.h"
#include "console_script.h"
#include "game_keys.h"
#include "game_settings.h"
#include "reading_rows.h"
#include "script_order.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

namespace bindsmith {
namespace {

using Kind = ScriptFindingKind;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The tokenizer's limits: the words of a command it keeps, and the length
// from which a word ends the command's words.
constexpr std::size_t kMostWords = 80;
constexpr std::size_t kLongWord = 515;

// Names Counter-Strike keeps from `alias` besides the settings.
constexpr std::string_view keptNames[]
    = {"cl_autobuy", "cl_rebuy", "gl_ztrick", "gl_ztrick_old", "gl_d3dflip"};

// Names a player may write for the numpad's `*`, which the game calls `*`.
constexpr std::string_view numpadStarNames[]
    = {"kp_multiply", "kp_mul", "kp_star", "kp_asterisk", "kp_*"};

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view text)
{
    std::string low(text);
    std::ranges::transform(low, low.begin(), asciiLower);
    return low;
}

// The characters the tokenizer makes words of their own outside quotes.
bool standsAlone(char c)
{
    return c == '{' || c == '}' || c == '(' || c == ')' || c == '\'' || c == ':';
}

// Whether `exec` takes the file: the engine's extension is all that follows
// the first full stop of the file's name, so `my.old.cfg` has `old.cfg`.
bool hasScriptExtension(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos)
        return false;
    const std::string_view extension = name.substr(dot + 1);
    return sameConsoleName(extension, "cfg") || sameConsoleName(extension, "rc");
}

std::string_view firstWordOf(std::string_view text) { return text.substr(0, text.find(' ')); }

// An either/or row that sets one setting to one of two values, such as
// `cl_righthand 0` / `cl_righthand 1`; not a command such as `+mlook`.
std::optional<std::string_view> settingOfEitherOr(const ScriptLine& row)
{
    const auto ticked = blankSeparatedWords(row.text);
    const auto unticked = blankSeparatedWords(row.alternative);
    if (ticked.size() != 2 || unticked.size() != 2 || ticked[0] != unticked[0])
        return std::nullopt;
    if (ticked[0] == "setinfo" || ticked[0].starts_with('+') || ticked[0].starts_with('-'))
        return std::nullopt;
    return ticked[0];
}

// Every setting the program's tables name, in small letters, sorted.
const std::vector<std::string>& settingNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const GameSetting& setting : gameSettings())
            all.push_back(lowered(setting.name));
        auto fromRow = [&all](const ScriptLine& row) {
            using Form = ScriptLine::Form;
            if (row.form == Form::Value && !row.text.starts_with('/'))
                all.push_back(lowered(firstWordOf(row.text)));
            if (row.form == Form::EitherOr) {
                if (const auto setting = settingOfEitherOr(row))
                    all.push_back(lowered(*setting));
            }
        };
        for (const ScriptSection* section : scriptSections())
            std::ranges::for_each(*section, fromRow);
        std::ranges::for_each(reading::gameSpellings(), fromRow);
        for (const ConsoleColour& colour : consoleColours())
            all.push_back(lowered(firstWordOf(colour.line)));
        std::ranges::sort(all);
        all.erase(std::unique(all.begin(), all.end()), all.end());
        return all;
    }();
    return names;
}

bool isSettingName(std::string_view word)
{
    return std::ranges::binary_search(settingNames(), lowered(word));
}

// Whether the game knows a key by that name (game_keys.h), looked up in the
// names in small letters, sorted once: a long script binds many keys.
bool isGameKey(std::string_view name)
{
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (std::string_view key : gameKeyNames())
            all.push_back(lowered(key));
        std::ranges::sort(all);
        return all;
    }();
    if (name.size() == 1)
        return gameKeyName(name).has_value();
    return std::ranges::binary_search(keys, lowered(name));
}

// The editor's lines: LF, CR LF and a lone CR each end one.
class EditorLines {
public:
    explicit EditorLines(std::string_view text)
    {
        m_starts.push_back(0);
        for (std::size_t at = 0; at < text.size(); ++at) {
            const bool lineEnd
                = text[at] == '\n'
                  || (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n'));
            if (lineEnd)
                m_starts.push_back(at + 1);
        }
    }

    // The line, counted from 1, that holds the byte at `offset`.
    std::size_t lineOf(std::size_t offset) const
    {
        return static_cast<std::size_t>(std::ranges::upper_bound(m_starts, offset)
                                        - m_starts.begin());
    }

private:
    std::vector<std::size_t> m_starts;
};

struct Word {
    std::string_view text;
    std::size_t offset = 0; // in the whole text
};

// One command as the command buffer cuts it.
struct Command {
    std::size_t start = 0;
    std::string_view text;
    char ender = 0;                               // ';', '\n', or 0 at the end or a cut
    std::size_t comment = std::string_view::npos; // where a `//` outside quotes starts, in text
};

// The words of a command as the tokenizer makes them.
void tokenize(Command& command, std::vector<Word>& words)
{
    words.clear();
    const std::string_view text = command.text;
    std::size_t at = 0;
    while (true) {
        while (at < text.size() && isConsoleBlank(text[at]))
            ++at;
        if (at >= text.size())
            return;
        if (text[at] == '/' && at + 1 < text.size() && text[at + 1] == '/') {
            command.comment = at;
            return;
        }
        std::size_t start = at;
        std::size_t end = at;
        if (text[at] == '"') {
            start = at + 1;
            end = std::min(text.find('"', start), text.size());
            at = end + 1;
        } else if (standsAlone(text[at])) {
            end = at + 1;
            at = end;
        } else {
            do {
                ++at;
            } while (at < text.size() && !isConsoleBlank(text[at]) && !standsAlone(text[at]));
            end = at;
        }
        if (end - start >= kLongWord)
            return;
        if (words.size() < kMostWords)
            words.push_back({text.substr(start, end - start), command.start + start});
    }
}

// A text a finding quotes: its blanks at the ends left out, a long one cut.
std::string shown(std::string_view text)
{
    while (!text.empty() && isConsoleBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isConsoleBlank(text.back()))
        text.remove_suffix(1);
    if (text.size() <= ConsoleLimits::kShownTextLength)
        return std::string(text);
    std::size_t cut = ConsoleLimits::kShownTextLength;
    // Not inside a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(text.substr(0, cut)) + "\xE2\x80\xA6";
}

std::string joined(std::span<const Word> words)
{
    std::string text;
    for (const Word& word : words) {
        if (!text.empty())
            text += ' ';
        text += word.text;
    }
    return text;
}

class Checker {
public:
    explicit Checker(std::string_view bytes)
        : m_lines(bytes)
        , m_text(bytes.substr(0, std::min(bytes.find('\0'), bytes.size())))
    {
        if (m_text.size() < bytes.size()) {
            const std::string_view after = bytes.substr(m_text.size() + 1);
            if (std::ranges::any_of(after, [](char c) { return !isConsoleBlank(c); }))
                add(m_text.size(), Kind::TextAfterNul, {});
        }
    }

    std::vector<ScriptFinding> run()
    {
        findLoneCarriageReturns();
        std::size_t at = 0;
        while (at < m_text.size())
            at = runCommandAt(at);
        if (m_emptyKeys > 0)
            m_findings.push_back(
                {m_firstEmptyKeyLine, Kind::EmptyKeyBoxes, {std::to_string(m_emptyKeys)}});
        std::ranges::stable_sort(m_findings, {}, &ScriptFinding::line);
        return std::move(m_findings);
    }

private:
    void add(std::size_t offset, Kind kind, std::vector<std::string> arguments)
    {
        m_findings.push_back({m_lines.lineOf(offset), kind, std::move(arguments)});
    }

    void findLoneCarriageReturns()
    {
        for (std::size_t at = m_text.find('\r'); at != std::string_view::npos;
             at = m_text.find('\r', at + 1)) {
            if (at + 1 == m_text.size() || m_text[at + 1] != '\n')
                add(at, Kind::LoneCarriageReturn, {});
        }
    }

    // Cuts the command that starts at `at` as the command buffer does, checks
    // it, and gives where the next one starts.
    std::size_t runCommandAt(std::size_t at)
    {
        std::size_t end = at;
        std::size_t quotes = 0;
        std::size_t lastQuote = 0;
        // A `//` outside quotes reads as a comment to the line end, even
        // within a word, where the tokenizer takes it for part of the word.
        bool looksCommented = false;
        while (end < m_text.size()) {
            const char c = m_text[end];
            if (c == '"') {
                ++quotes;
                lastQuote = end;
            }
            if ((c == ';' && quotes % 2 == 0) || c == '\n')
                break;
            if (c == '/' && quotes % 2 == 0 && end + 1 < m_text.size() && m_text[end + 1] == '/')
                looksCommented = true;
            ++end;
        }
        Command command{at, m_text.substr(at, end - at), end < m_text.size() ? m_text[end] : '\0'};
        std::size_t next = end + 1;
        const bool continuesCut = m_inCut;
        m_inCut = command.text.size() > ConsoleLimits::kLongestCommand;
        if (m_inCut) {
            // Once for the command as written, not for each piece of it.
            if (!continuesCut)
                add(at, Kind::CommandTooLong, {std::to_string(command.text.size())});
            // The character after the cut is dropped; the rest runs as a
            // command of its own.
            command.text = command.text.substr(0, ConsoleLimits::kLongestCommand);
            command.ender = '\0';
            next = at + ConsoleLimits::kLongestCommand + 1;
            quotes = 0;
        }
        tokenize(command, m_words);
        check(command, looksCommented);
        const bool endsLine = command.ender == '\n' || (end >= m_text.size() && next > end);
        // A quote left open runs to the line end, which is what the text
        // seems to say (the program's own aliases end so) unless a comment
        // follows it: the game takes the comment into the word.
        if (endsLine && quotes % 2 == 1
            && (command.comment == std::string_view::npos || at + command.comment > lastQuote)) {
            const std::size_t comment = m_text.find("//", lastQuote);
            if (comment < end)
                add(lastQuote, Kind::UnbalancedQuotes,
                    {shown(m_text.substr(comment, end - comment))});
        }
        if (endsLine)
            m_commentOpen = false;
        return next;
    }

    void check(const Command& command, bool looksCommented)
    {
        if (m_first) {
            m_first = false;
            if (m_text.starts_with(kByteOrderMark)) {
                const std::string_view word
                    = m_words.empty() ? std::string_view() : m_words[0].text;
                add(0, Kind::ByteOrderMark,
                    {shown(word.substr(std::min(word.size(), kByteOrderMark.size())))});
            }
        }
        if (m_commentOpen && !m_words.empty()) {
            // A line that reads as a comment up to its end runs this.
            const std::size_t lineEnd = std::min(m_text.find('\n', command.start), m_text.size());
            add(command.start, Kind::CommentRunsRest,
                {shown(m_text.substr(command.start, lineEnd - command.start))});
            m_commentOpen = false;
        }
        if (looksCommented && command.ender == ';')
            m_commentOpen = true;
        if (m_words.size() < 2)
            return;
        const std::string_view name = m_words[0].text;
        const Word& first = m_words[1];
        if (sameConsoleName(name, "alias"))
            checkAlias(first);
        else if (sameConsoleName(name, "exec") && m_words.size() > 2)
            add(m_words[2].offset, Kind::ExecWordsRefused,
                {shown(joined(std::span(m_words).subspan(1)))});
        else if (sameConsoleName(name, "exec"))
            checkExec(first);
        else if (sameConsoleName(name, "bind"))
            checkBind(first);
        else if (sameConsoleName(name, "setinfo"))
            checkSetinfo();
        else if (m_words.size() > 2 && isSettingName(name))
            add(m_words[2].offset, Kind::SettingTakesFirstWord,
                {std::string(name), shown(first.text),
                 shown(joined(std::span(m_words).subspan(2)))});
    }

    void checkAlias(const Word& alias)
    {
        if (alias.text.size() > ConsoleLimits::kLongestAliasName)
            add(alias.offset, Kind::AliasNameTooLong, {shown(alias.text)});
        else if (std::ranges::any_of(
                     refusedAliasNames(),
                     [&](std::string_view refused) { return sameConsoleName(refused, alias.text); })
                 || isSettingName(alias.text))
            add(alias.offset, Kind::AliasNameRefused, {shown(alias.text)});
    }

    void checkExec(const Word& file)
    {
        const std::string_view name = file.text;
        if (name.empty())
            return;
        if (name.find_first_of("\\:~") != std::string_view::npos
            || name.find("..") != std::string_view::npos || name.starts_with('/'))
            add(file.offset, Kind::ExecPathRefused, {shown(name)});
        else if (!hasScriptExtension(name))
            add(file.offset, Kind::ExecExtensionRefused, {shown(name)});
    }

    void checkBind(const Word& key)
    {
        if (key.text.empty()) {
            if (m_emptyKeys++ == 0)
                m_firstEmptyKeyLine = m_lines.lineOf(key.offset);
            return;
        }
        if (isGameKey(key.text))
            return;
        const bool meantStar = std::ranges::any_of(numpadStarNames, [&](std::string_view star) {
            return sameConsoleName(star, key.text);
        });
        add(key.offset, meantStar ? Kind::NumpadStarName : Kind::UnknownKey, {shown(key.text)});
    }

    void checkSetinfo()
    {
        if (m_words.size() < 3)
            return;
        const Word& key = m_words[1];
        const std::string_view value = m_words[2].text;
        if (key.text.size() > ConsoleLimits::kLongestInfoPart
            || value.size() > ConsoleLimits::kLongestInfoPart) {
            add(key.offset, Kind::SetinfoTooLong, {shown(key.text)});
            return;
        }
        if (key.text.find_first_of("\\\"") != std::string_view::npos
            || value.find_first_of("\\\"") != std::string_view::npos) {
            add(key.offset, Kind::SetinfoCharacter, {shown(key.text)});
            return;
        }
        // The script's own keys alone, each as `\key\value`; the game's
        // string holds others besides, so this is the least it takes.
        if (value.empty())
            m_info.erase(std::string(key.text));
        else
            m_info[std::string(key.text)] = value.size();
        std::size_t length = 0;
        for (const auto& [infoKey, valueLength] : m_info)
            length += 2 + infoKey.size() + valueLength;
        if (length > ConsoleLimits::kInfoStringRoom && !m_infoFull) {
            m_infoFull = true;
            add(key.offset, Kind::SetinfoStringFull, {shown(key.text)});
        }
    }

    EditorLines m_lines;
    std::string_view m_text; // up to the first NUL
    std::vector<ScriptFinding> m_findings;
    std::vector<Word> m_words;
    bool m_first = true;
    bool m_commentOpen = false; // a `;` ended a comment earlier on this line
    bool m_inCut = false;       // the command was cut at the console's limit
    std::size_t m_emptyKeys = 0;
    std::size_t m_firstEmptyKeyLine = 0;
    std::map<std::string, std::size_t, std::less<>> m_info;
    bool m_infoFull = false;
};

} // namespace

std::span<const std::string_view> refusedAliasNames() { return keptNames; }

std::vector<ScriptFinding> checkScript(std::string_view bytes) { return Checker(bytes).run(); }

} // namespace bindsmith
