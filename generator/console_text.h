#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bindsmith {

// How the script carries a text the player typed or a script gave, so that
// its line stays one command with the text as its value.
enum class TextPlace {
    Value,   // a setting's value: `name John` (quoted: `name "John Smith"`)
    Comment, // the rest of a comment line: `//For John`
    Echo,    // words an echo line prints: `echo ** ==John== config loaded **`
    Quoted,  // inside double quotes the line has already: `bind "w" ...`
};

// The longest text the script carries: the longest word the console keeps
// (a longer one ends the command's words), which also keeps every line the
// texts are in well under the console's longest command.
inline constexpr std::size_t kLongestCarriedText = 514;

// What of a text can live inside a console word: without double quotes, NUL,
// CR, LF and the other control characters, cut to `longest` bytes at the
// start of a character.
std::string consoleWordText(std::string_view text, std::size_t longest = kLongestCarriedText);

// Whether a text, as consoleWordText leaves it, needs double quotes around it
// in that place: a value holding a blank, `;`, `//`, one of `{ } ( ) ' , :`
// or a byte of 0x80 and above (which the game skips where a word starts); a
// comment holding `;`; an echoed text holding `;`, `//`, one of
// `{ } ( ) ' , :` or a byte of 0x80 and above after a blank (the echo's own
// characters stand before its first).
// Texts without those stand as they are.
bool needsQuotes(std::string_view text, TextPlace place);

// Appends `text`, as consoleWordText leaves it, to `line` in that place,
// quoted when it needs quotes there (not for TextPlace::Echo, whose quotes
// hold the whole echoed text: see appendEchoLine).
void appendCarriedText(std::string_view text, TextPlace place, std::string& line);

// Appends an echo line `before` + text + `after`, where `before` is the echo
// command and the start of what it prints (`echo ** ==`): as it stands, or
// with everything it prints in double quotes when the text needs them; the
// text cut so that what it prints fits in one console word.
void appendEchoLine(std::string_view before, std::string_view text, std::string_view after,
                    std::string& line);

// Where the printed words start in an echo line's start: after its first
// blank.
std::size_t echoedTextStart(std::string_view before);

} // namespace bindsmith
