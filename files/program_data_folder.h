#pragma once

#include <QString>

#include <optional>

namespace bindsmith {

// The player's roaming application data folder on Windows (%APPDATA%, which
// follows the player from machine to machine), without a closing separator
// and with forward slashes; nothing elsewhere, or when Windows names none.
std::optional<QString> roamingAppDataFolder();

// The folder the program keeps its own data in, without a closing separator:
// %APPDATA%\bindsmith on Windows; $XDG_DATA_HOME/bindsmith elsewhere, or
// ~/.local/share/bindsmith without it (the home folder as homeFolder() finds
// it). The folder may not exist yet.
QString programDataFolder();

} // namespace bindsmith
