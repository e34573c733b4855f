#pragma once

#include <QString>

namespace bindsmith {

// The game's folder that Save writes into, with its closing separator. The
// program finds it once, when the main window is built, and keeps it for the
// run; it never creates it.
//
// On Windows it is gameSaveFolderOnWindows() with the Steam folder the
// registry names (HKEY_CURRENT_USER\Software\Valve\Steam, SteamPath).
// Elsewhere it is the game's folder in the player's Steam install, from
// gameSaveFolderIn() with the home folder (homeFolder(): HOME moves it, and
// without HOME the user database gives it).
QString gameSaveFolder();

// The game's own folder, where Save has always written on Windows.
inline constexpr char16_t kWindowsGameFolder[] = u"C:\\Sierra\\Half-Life\\cstrike\\";

// On Windows: the fixed folder when it is there; otherwise the
// steamapps\common\Half-Life\cstrike folder of the first Steam library that
// holds it, reading the install's steamapps\libraryfolders.vdf (the install
// is a library of its own too, after those its file lists); otherwise the
// fixed folder all the same, so that Save says which file it cannot create.
// A folder found in Steam is given with backslashes, as Windows shows paths.
QString gameSaveFolderOnWindows(const QString& fixedFolder, const QString& steamInstall);

// The folder steamapps/common/Half-Life/cstrike/ of the first Steam library
// that holds it, reading the libraries from libraryfolders.vdf of the Steam
// installs under the home folder, in this order: ~/.steam/steam, the native
// ~/.local/share/Steam and the Flatpak's
// ~/.var/app/com.valvesoftware.Steam/.local/share/Steam. Each install is a
// library of its own too, after those its file lists. When no library holds
// the game, the folder of the default install,
// ~/.steam/steam/steamapps/common/Half-Life/cstrike/. Only regular files are
// read as lists: anything else there counts as no list.
QString gameSaveFolderIn(const QString& home);

} // namespace bindsmith
