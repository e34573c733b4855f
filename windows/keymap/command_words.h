#pragma once

#include <QString>

#include <string_view>
#include <vector>

namespace bindsmith::keymap {

// What a command does, in a word or two that fit on a key: "Forward" for
// +forward, "Slot 1" for slot1; and a shorter word for a key too small for
// that ("Fwd", "S1"), empty when the word is short already. A command without
// a word of its own is shown as it stands.
struct CommandCaption {
    QString word;
    QString shortWord;
};
CommandCaption commandCaption(std::string_view command);

// Every command that has a word, in the table's order.
std::vector<std::string_view> commandsWithWords();

} // namespace bindsmith::keymap
