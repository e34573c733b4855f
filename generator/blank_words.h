#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace bindsmith {

// The words of a plain text parted by single or repeated blanks, as the
// tables' lines and a colour's channels are written; not the console's own
// reading of a command (console_script), which knows quotes and comments.
inline std::vector<std::string_view> blankSeparatedWords(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at)
            words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

} // namespace bindsmith
