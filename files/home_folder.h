#pragma once

#include <QString>

namespace bindsmith {

// The player's home folder without a closing separator ("" for the root
// folder, so that "/.steam" and the like can follow it as they are). It is
// HOME when that is set and not empty, as QDir::homePath() has it; otherwise
// the home folder the user database gives for the user running the program,
// so that a start without HOME still finds the player's files instead of
// looking for them under the root folder.
//
// The toolkit reads every file name as UTF-8, and a byte that is not UTF-8
// (HOME=/home/caf\xE9, from a Latin-1 system) becomes U+FFFD, which names
// another folder, one that is not there. On Linux such a home folder is
// opened once and reached for the rest of the run through its descriptor,
// "/proc/self/fd/N", a name the toolkit keeps whole, so that the files under
// it are read and written where they are; shownPath() gives it back as the
// player knows it.
QString homeFolder();

// The path as it is shown to the player, in error boxes: a folder reached
// through its descriptor is shown by its own name, as best as the toolkit can
// show it (U+FFFD for each byte that is not UTF-8). Any other path is shown
// as it is.
QString shownPath(const QString& path);

} // namespace bindsmith
