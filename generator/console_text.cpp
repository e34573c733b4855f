#include "console_text.h"

#include "console_script.h"

#include <algorithm>

namespace bindsmith {
namespace {

bool isControl(unsigned char c) { return c < ' ' || c == 0x7f; }

bool isContinuationByte(unsigned char c) { return (c & 0xc0) == 0x80; }

bool holdsAnyOf(std::string_view text, std::string_view characters)
{
    return text.find_first_of(characters) != std::string_view::npos;
}

// Appends what of `text` can live in a console word to `line`, at most
// `longest` bytes of it, cut at the start of a character.
void appendWordText(std::string_view text, std::size_t longest, std::string& line)
{
    const std::size_t start = line.size();
    for (const char c : text) {
        if (c != '"' && !isControl(static_cast<unsigned char>(c)))
            line += c;
        // One byte past the longest tells where the cut goes.
        if (line.size() - start > longest)
            break;
    }
    if (line.size() - start > longest) {
        std::size_t cut = start + longest;
        while (cut > start && isContinuationByte(static_cast<unsigned char>(line[cut])))
            --cut;
        line.resize(cut);
    }
}

} // namespace

std::string consoleWordText(std::string_view text, std::size_t longest)
{
    std::string word;
    appendWordText(text, longest, word);
    return word;
}

bool isHighByte(char c) { return static_cast<unsigned char>(c) >= 0x80; }

// Whether the console reads the text as other words than it seems to hold
// where no blank parts it: a `;`, a word of its own, a comment.
bool splits(std::string_view text)
{
    return std::ranges::any_of(text, [](char c) { return c == ';' || isWordOfItsOwn(c); })
           || text.find("//") != std::string_view::npos;
}

// Whether a byte of 0x80 or above starts a word after a blank, where the
// console skips it: in an echoed text, which follows the echo's own
// characters.
bool startsWordWithHighByte(std::string_view text)
{
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (isHighByte(text[at]) && isConsoleBlank(text[at - 1]))
            return true;
    }
    return false;
}

bool needsQuotes(std::string_view text, TextPlace place)
{
    switch (place) {
    case TextPlace::Value:
        return holdsAnyOf(text, " ") || splits(text) || std::ranges::any_of(text, isHighByte);
    case TextPlace::Comment:
        return holdsAnyOf(text, ";");
    case TextPlace::Echo:
        return splits(text) || startsWordWithHighByte(text);
    case TextPlace::Quoted:
        break;
    }
    return false;
}

void appendCarriedText(std::string_view text, TextPlace place, std::string& line)
{
    // Written in place, without a copy: every bind line passes here.
    const std::size_t start = line.size();
    appendWordText(text, kLongestCarriedText, line);
    if (place == TextPlace::Echo || !needsQuotes(std::string_view(line).substr(start), place))
        return;
    line.insert(start, 1, '"');
    line += '"';
}

std::size_t echoedTextStart(std::string_view before)
{
    const std::size_t blank = before.find(' ');
    return blank == std::string_view::npos ? before.size() : blank + 1;
}

void appendEchoLine(std::string_view before, std::string_view text, std::string_view after,
                    std::string& line)
{
    const std::size_t start = echoedTextStart(before);
    const std::size_t frame = before.size() - start + after.size();
    const std::string word
        = consoleWordText(text, kLongestCarriedText > frame ? kLongestCarriedText - frame : 0);
    if (!needsQuotes(word, TextPlace::Echo)) {
        line += before;
        line += word;
        line += after;
        return;
    }
    line += before.substr(0, start);
    line += '"';
    line += before.substr(start);
    line += word;
    line += after;
    line += '"';
}

} // namespace bindsmith
