#pragma once

#include "console_script.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bindsmith {

// What one key does once the script has run: the command of its last bind,
// the line of that bind, and the control whose line it was (empty for a fixed
// line of the script).
struct KeyBinding {
    std::string_view key; // the game's one spelling (gameKeyName), static storage
    std::string command;
    std::string_view control;
    std::size_t line = 0; // counted from 1
};

// The game's key table, played command by command as the console runs them:
// `bind KEY COMMAND...` gives a key the game knows the rest of the words joined
// by one blank, replacing what it had; `unbind KEY` and `unbindall` empty keys.
// A bind of a key the game does not know, or with no command, changes nothing
// but what the console prints, and so does every other command.
class KeyTable {
public:
    // Runs one command of the line `line`, written from `control`'s text (or
    // from no control). Returns the key a bind gave a command, if it did.
    std::optional<std::string_view> run(const ConsoleCommand& command, std::string_view control);

    void clear() { bindings_.clear(); }

    // Every bound key, in the order the keys were first bound.
    const std::vector<KeyBinding>& bindings() const { return bindings_; }
    // The binding of a key by its game spelling; null when the key is unbound.
    const KeyBinding* find(std::string_view key) const;

private:
    std::vector<KeyBinding> bindings_;
};

} // namespace bindsmith
