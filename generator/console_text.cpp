#include "console_text.h"

namespace bindsmith {
namespace {

bool isControl(unsigned char c) { return c < ' ' || c == 0x7f; }

bool isContinuationByte(unsigned char c) { return (c & 0xc0) == 0x80; }

bool holdsAnyOf(std::string_view text, std::string_view characters)
{
    return text.find_first_of(characters) != std::string_view::npos;
}

} // namespace

std::string consoleWordText(std::string_view text, std::size_t longest)
{
    std::string word;
    word.reserve(text.size() < longest ? text.size() : longest);
    for (const char c : text) {
        if (c != '"' && !isControl(static_cast<unsigned char>(c)))
            word += c;
    }
    if (word.size() > longest) {
        std::size_t cut = longest;
        while (cut > 0 && isContinuationByte(static_cast<unsigned char>(word[cut])))
            --cut;
        word.resize(cut);
    }
    return word;
}

bool needsQuotes(std::string_view text, TextPlace place)
{
    switch (place) {
    case TextPlace::Value:
        return holdsAnyOf(text, " ;{}()':") || text.find("//") != std::string_view::npos;
    case TextPlace::Comment:
        return holdsAnyOf(text, ";");
    case TextPlace::Echo:
        return holdsAnyOf(text, ";{}()':") || text.find("//") != std::string_view::npos;
    case TextPlace::Quoted:
        break;
    }
    return false;
}

void appendCarriedText(std::string_view text, TextPlace place, std::string& line)
{
    const std::string word = consoleWordText(text);
    const bool quote = place != TextPlace::Echo && needsQuotes(word, place);
    if (quote)
        line += '"';
    line += word;
    if (quote)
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
