#include "key_table.h"

#include "game_keys.h"

#include <algorithm>

namespace bindsmith {

std::optional<std::string_view> KeyTable::run(const ConsoleCommand& command,
                                              std::string_view control)
{
    const auto& words = command.words;
    if (sameConsoleName(words[0].text, "unbindall")) {
        bindings_.clear();
        return std::nullopt;
    }
    const bool isBind = sameConsoleName(words[0].text, "bind");
    if (!isBind && !sameConsoleName(words[0].text, "unbind"))
        return std::nullopt;
    // `bind KEY` alone only prints what the key does.
    if (words.size() < 2 || (isBind && words.size() < 3))
        return std::nullopt;
    const auto key = gameKeyName(words[1].text);
    if (!key)
        return std::nullopt;

    // A key's one spelling has one place in static storage, so the place
    // tells keys apart: no text compared for every bind of a script.
    const auto bound = std::ranges::find_if(
        bindings_, [&](const KeyBinding& each) { return each.key.data() == key->data(); });
    std::string commandText = isBind ? joinedWords(words, 2) : std::string();
    if (commandText.empty()) {
        if (bound != bindings_.end())
            bindings_.erase(bound);
        return std::nullopt;
    }
    if (bound == bindings_.end()) {
        bindings_.push_back({*key, std::move(commandText), control, command.line});
    } else {
        bound->command = std::move(commandText);
        bound->control = control;
        bound->line = command.line;
    }
    return *key;
}

const KeyBinding* KeyTable::find(std::string_view key) const
{
    const auto bound = std::ranges::find(bindings_, key, &KeyBinding::key);
    return bound == bindings_.end() ? nullptr : &*bound;
}

} // namespace bindsmith
