#pragma once

#include <QString>

namespace bindsmith {

// The game's folder that Save writes into, with its closing separator. It is
// found once when the program starts and stays fixed for the run.
QString gameSaveFolder();

} // namespace bindsmith
