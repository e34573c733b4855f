// The check of a script against the game's own reading. The text is read
// from its bytes by the console's one scanner and tokenizer
// (console_script.h), as the engine reads a file run by `exec`: what the
// check reports is the gap between what a line seems to say and what those
// rules make of it.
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

struct Word {
    std::string_view text;
    std::size_t offset = 0; // in the whole text
};

// A text a finding quotes: its blanks at the ends left out, a long one cut.
std::string shown(std::string_view text)
{
    while (!text.empty() && isConsoleBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isConsoleBlank(text.back()))
        text.remove_suffix(1);
    if (text.size() <= kLongestShownText)
        return std::string(text);
    std::size_t cut = kLongestShownText;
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
        : m_scanner(bytes)
        , m_bytes(bytes)
        , m_text(m_scanner.text())
    {
    }

    std::vector<ScriptFinding> run()
    {
        findLoneCarriageReturns();
        ScannedCommand command;
        while (m_scanner.next(command))
            checkCommand(command);
        if (m_scanner.cutAtNul()) {
            const std::string_view after = m_bytes.substr(m_text.size() + 1);
            if (std::ranges::any_of(after, [](char c) { return !isConsoleBlank(c); })) {
                const auto lines = static_cast<std::size_t>(std::ranges::count(m_text, '\n'));
                m_findings.push_back(
                    {lines + 1 + m_loneCarriageReturns.size(), Kind::TextAfterNul, {}});
            }
        }
        if (m_emptyKeys > 0)
            m_findings.push_back(
                {m_firstEmptyKeyLine, Kind::EmptyKeyBoxes, {std::to_string(m_emptyKeys)}});
        std::ranges::stable_sort(m_findings, {}, &ScriptFinding::line);
        return std::move(m_findings);
    }

private:
    // The editor's line of a byte of the current command: its console line,
    // and one more for each lone CR before it, which the editor shows as a
    // line end.
    std::size_t lineOf(std::size_t offset) const
    {
        const auto crs = std::ranges::lower_bound(m_loneCarriageReturns, offset);
        return m_line + static_cast<std::size_t>(crs - m_loneCarriageReturns.begin());
    }

    void add(std::size_t offset, Kind kind, std::vector<std::string> arguments)
    {
        m_findings.push_back({lineOf(offset), kind, std::move(arguments)});
    }

    void findLoneCarriageReturns()
    {
        for (std::size_t at = m_text.find('\r'); at != std::string_view::npos;
             at = m_text.find('\r', at + 1)) {
            if (at + 1 == m_text.size() || m_text[at + 1] != '\n')
                m_loneCarriageReturns.push_back(at);
        }
        // Their lines once the scanner has told the console's lines.
        m_findings.assign(m_loneCarriageReturns.size(), {0, Kind::LoneCarriageReturn, {}});
    }

    // Checks one command as the command buffer cut it.
    void checkCommand(const ScannedCommand& scanned)
    {
        m_line = scanned.line;
        placeLoneCarriageReturns(scanned);
        if (scanned.end == CommandEnd::Cut && !scanned.afterCut) {
            // Once for the command as written, its length known at its end.
            add(scanned.offset, Kind::CommandTooLong, {});
            m_tooLong = m_findings.size() - 1;
        }
        if (scanned.end == CommandEnd::Cut && !scanned.afterCut)
            m_cutStart = scanned.offset;
        if (scanned.end != CommandEnd::Cut && scanned.afterCut && m_tooLong) {
            m_findings[*m_tooLong].arguments
                = {std::to_string(scanned.offset + scanned.text.size() - m_cutStart)};
            m_tooLong.reset();
        }
        const ConsoleCommand command = consoleCommand(scanned.text, scanned.line);
        m_words.clear();
        for (const ConsoleWord& word : command.words)
            m_words.push_back(
                {word.text, static_cast<std::size_t>(word.text.data() - m_text.data())});
        check(scanned, command);
        const bool endsLine
            = scanned.end != CommandEnd::Semicolon && scanned.end != CommandEnd::Cut;
        // A quote left open runs to the line end, which is what the text
        // seems to say (the program's own aliases end so) unless a comment
        // follows it: the game takes the comment into the word.
        if (endsLine && scanned.openQuote != std::string_view::npos
            && (command.comment == std::string_view::npos || command.comment > scanned.openQuote)) {
            const std::string_view open = scanned.text.substr(scanned.openQuote);
            const std::size_t comment = open.find("//");
            if (comment != std::string_view::npos)
                add(scanned.offset + scanned.openQuote, Kind::UnbalancedQuotes,
                    {shown(open.substr(comment))});
        }
        if (endsLine)
            m_commentOpen = false;
    }

    // Where the console's line holding `offset` ends, looked up once a line:
    // a line of many commands (one with lone CRs only) is searched once.
    std::size_t lineEndAfter(std::size_t offset)
    {
        if (m_lineEnd == std::string_view::npos || m_lineEnd < offset)
            m_lineEnd = std::min(m_text.find('\n', offset), m_text.size());
        return m_lineEnd;
    }

    // Gives the lone CRs of a command their editor lines.
    void placeLoneCarriageReturns(const ScannedCommand& scanned)
    {
        const std::size_t end = scanned.offset + scanned.text.size();
        while (m_nextLone < m_loneCarriageReturns.size()
               && m_loneCarriageReturns[m_nextLone] < end) {
            m_findings[m_nextLone].line = lineOf(m_loneCarriageReturns[m_nextLone]);
            ++m_nextLone;
        }
    }

    void check(const ScannedCommand& scanned, const ConsoleCommand& command)
    {
        if (m_first) {
            m_first = false;
            if (m_text.starts_with(kByteOrderMark)) {
                // The mark's bytes skipped as blanks before the word, or
                // the word's own first bytes.
                std::string_view word = m_words.empty() ? std::string_view() : m_words[0].text;
                if (word.starts_with(kByteOrderMark))
                    word.remove_prefix(kByteOrderMark.size());
                add(0, Kind::ByteOrderMark, {shown(word)});
            }
        }
        if (m_commentOpen && !m_words.empty()) {
            // A line that reads as a comment up to its end runs this.
            const std::size_t lineEnd = lineEndAfter(scanned.offset);
            add(scanned.offset, Kind::CommentRunsRest,
                {shown(m_text.substr(scanned.offset, lineEnd - scanned.offset))});
            m_commentOpen = false;
        }
        // A `//` outside quotes reads as a comment to the line end, even
        // within a word, where the tokenizer takes it for part of the word.
        if (scanned.comment != std::string_view::npos && scanned.end == CommandEnd::Semicolon)
            m_commentOpen = true;
        checkSkippedBytes(scanned, command);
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

    // Letters outside ASCII that start an unquoted word are skipped by the
    // game: once for a command, quoting what the game loses there.
    void checkSkippedBytes(const ScannedCommand& scanned, const ConsoleCommand& command)
    {
        // A byte-order mark has a finding of its own.
        const std::size_t mark
            = scanned.offset == 0 && m_text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
        const std::size_t skipped = firstSkippedByte(command.text.substr(mark));
        if (skipped == std::string_view::npos)
            return;
        const std::size_t first = mark + skipped;
        const std::string_view rest = command.text.substr(first);
        const auto end = std::ranges::find_if(
            rest, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        add(scanned.offset + first, Kind::SkippedLetters,
            {shown(rest.substr(0, static_cast<std::size_t>(end - rest.begin())))});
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
        if (execPathRefusal(name))
            add(file.offset, Kind::ExecPathRefused, {shown(name)});
        else if (!execTakesExtension(name))
            add(file.offset, Kind::ExecExtensionRefused, {shown(name)});
    }

    void checkBind(const Word& key)
    {
        if (key.text.empty()) {
            if (m_emptyKeys++ == 0)
                m_firstEmptyKeyLine = lineOf(key.offset);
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
        // Its length kept as the keys come and go, not summed again for
        // each: a script may set many.
        const auto known = m_info.find(key.text);
        if (known != m_info.end()) {
            m_infoLength -= 2 + known->first.size() + known->second;
            m_info.erase(known);
        }
        if (!value.empty()) {
            m_info.emplace(std::string(key.text), value.size());
            m_infoLength += 2 + key.text.size() + value.size();
        }
        if (m_infoLength > ConsoleLimits::kInfoStringRoom && !m_infoFull) {
            m_infoFull = true;
            add(key.offset, Kind::SetinfoStringFull, {shown(key.text)});
        }
    }

    ConsoleScanner m_scanner;
    std::string_view m_bytes; // the whole file, NUL and after included
    std::string_view m_text;  // up to the first NUL
    std::vector<std::size_t> m_loneCarriageReturns;
    std::size_t m_nextLone = 0;                     // the first lone CR not given its line yet
    std::size_t m_line = 1;                         // the console's line of the current command
    std::size_t m_lineEnd = std::string_view::npos; // the last line end lineEndAfter() found
    std::vector<ScriptFinding> m_findings;
    std::vector<Word> m_words;
    bool m_first = true;
    bool m_commentOpen = false;           // a `;` ended a comment earlier on this line
    std::optional<std::size_t> m_tooLong; // the finding of a command being cut
    std::size_t m_cutStart = 0;           // where that command starts
    std::size_t m_emptyKeys = 0;
    std::size_t m_firstEmptyKeyLine = 0;
    std::map<std::string, std::size_t, std::less<>> m_info; // key, value's length
    std::size_t m_infoLength = 0;                           // of `\key\value` for each
    bool m_infoFull = false;
};

} // namespace

std::span<const std::string_view> refusedAliasNames() { return keptNames; }

std::vector<ScriptFinding> checkScript(std::string_view bytes) { return Checker(bytes).run(); }

} // namespace bindsmith
