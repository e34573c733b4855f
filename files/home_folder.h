#pragma once

#include <QString>

namespace bindsmith {

// The player's home folder without a closing separator ("" for the root
// folder, so that "/.steam" and the like can follow it as they are). It is
// HOME when that is set and not empty, as QDir::homePath() has it; otherwise
// the home folder the user database gives for the user running the program,
// so that a start without HOME still finds the player's files instead of
// looking for them under the root folder.
QString homeFolder();

} // namespace bindsmith
