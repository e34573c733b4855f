#pragma once

#include "control_io.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bindsmith {

// A bind of a key box's command whose key the box did not take.
struct OtherBind {
    std::string_view control;
    std::string key;      // as the script writes it
    std::size_t line = 0; // counted from 1
};

// What reading a script did. The control names point into the static tables.
struct ScriptReading {
    // The controls that were set, in the order of the tables, each once.
    std::vector<std::string_view> set;
    // The controls a script can set but this one says nothing about; empty
    // when it set nothing at all.
    std::vector<std::string_view> unmentioned;
    std::vector<OtherBind> otherBinds; // in the order of the tables, then of the script
    // The controls whose text the script gives unquoted, starting with letters
    // outside ASCII: the game skipped them and took no such text (`name
    // Вася` sets no name), but the box shows what the script meant, in the
    // order of the tables.
    std::vector<std::string_view> notTakenByGame;

    bool nothingRead() const { return set.empty(); }
};

// Sets the controls from a script (UTF-8 bytes), read command by command as
// the game's console reads it (console_script.h), walking the same section
// tables the generator writes from, so that a script the generator wrote
// sets the controls it was written from:
// - a bind row's box takes, of the keys that hold the row's command once the
//   script has run (the game's key table played through every `bind`,
//   `unbind` and `unbindall`), the one bound last; when no key holds it, the
//   key of the command's last bind. Commands compare with blanks around them,
//   empty commands after them and letter case ignored; a game key name takes
//   its one spelling, any other key stays as written;
// - a value row's control takes the value of the last command in the row's
//   form as the game reads it (settingValue: the first word after the
//   setting's name); a comment's or an echo line's control takes the rest of
//   its command (a comment ends at a `;` outside quotes, as in the game) as
//   it stands, less the double quotes when it is one quoted word or the
//   echo's words stand in them;
// - an either/or row's box follows the last command of either form, or of
//   the game's own names for the setting (gameSpellings), numbers comparing
//   as numbers; a box whose setting the script writes again further down
//   (crosshair) follows the first command of its setting instead;
// - the colour box follows the last command that is the colour line of a
//   colour name.
// Nothing else is touched. When nothing matched, nothing is set at all.
// Written again, the controls give the same script, but for texts whose
// reading is left open by the script itself: a game key name in other letter
// case than the boxes' lists, a colour text that is no colour name, a value
// wholly in double quotes, and a text the script cannot carry as it stands
// (consoleWordText leaves something of it out).
ScriptReading readScript(std::string_view text, ControlWriter& controls);

class GameSettingsReading;
// The same, reading the script's game settings into `settings` in the same
// pass, each command read by the console's rules only once.
ScriptReading readScript(std::string_view text, ControlWriter& controls,
                         GameSettingsReading& settings);

} // namespace bindsmith
