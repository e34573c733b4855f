#pragma once

#include "control_io.h"

namespace bindsmith {

class GameSettingValues;

// Empties the script and writes it anew from the controls: the header block,
// then the nine sections in their fixed order. Every text is used whole, with
// no trimming, quoting or check; each line is formed just before it is written.
// The game settings at the values the program writes.
void generate(const ControlReader& controls, LineSink& script);

// The game settings as the player gave them.
void generate(const ControlReader& controls, const GameSettingValues& gameSettings,
              LineSink& script);

} // namespace bindsmith
