#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bindsmith {

// A place where the game does something other than a script's text seems to
// say, by what it is; the window says each in the player's language.
enum class ScriptFindingKind {
    ByteOrderMark,         // the text starts with a UTF-8 byte-order mark: {first word}
    CommentRunsRest,       // a `;` ends a `//` comment: {the rest, which runs}
    LoneCarriageReturn,    // a CR not followed by LF ends no line for the game
    TextAfterNul,          // nothing after the first NUL byte runs
    CommandTooLong,        // a command over the console's limit: {its length}
    AliasNameTooLong,      // {name}
    AliasNameRefused,      // the name of a setting or one the game keeps: {name}
    ExecPathRefused,       // a path `exec` refuses: {name}
    ExecExtensionRefused,  // a file `exec` refuses to run: {name}
    ExecWordsRefused,      // `exec` given more than one word: {the words}
    UnknownKey,            // `bind` to a name the game does not know: {name}
    NumpadStarName,        // `bind` to a name the player means for numpad *: {name}
    SettingTakesFirstWord, // {setting, the word it gets, the words it loses}
    UnbalancedQuotes,      // a quote open at a line end takes in a comment: {the comment}
    SetinfoTooLong,        // a key or value of 127 characters or more: {key}
    SetinfoCharacter,      // a `\` or `"` in a key or value: {key}
    SetinfoStringFull,     // the info string grows past its room: {key}
    EmptyKeyBoxes,         // `bind ""` lines, listed once: {how many}
    SkippedLetters,        // letters outside ASCII unquoted before a word, skipped: {them}
};

struct ScriptFinding {
    std::size_t line = 0; // the editor's line, counted from 1
    ScriptFindingKind kind = ScriptFindingKind::UnknownKey;
    std::vector<std::string> arguments;

    bool operator==(const ScriptFinding&) const = default;
};

// The limits of the commands the check looks into, as the engine has them;
// the console's own (the longest command, the words) are console_script.h's.
struct ConsoleLimits {
    static constexpr std::size_t kLongestAliasName = 31; // bytes
    static constexpr std::size_t kLongestInfoPart = 126; // bytes of a setinfo key or value
    static constexpr std::size_t kInfoStringRoom = 256;  // bytes of the whole info string
};

// The longest text a finding quotes, in bytes; a longer one is cut short.
inline constexpr std::size_t kLongestShownText = 60;

// Every place in a script's bytes (as the file holds them) where the game
// does something other than the text seems to say, in the order of the
// text. Lines are counted as the editor shows them: LF, CR LF and a lone CR
// each end one. Empty key boxes (`bind ""`) make one finding at the first of
// them.
std::vector<ScriptFinding> checkScript(std::string_view bytes);

// The names Counter-Strike keeps from `alias`, besides those of its settings.
std::span<const std::string_view> refusedAliasNames();

} // namespace bindsmith
