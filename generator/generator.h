#pragma once

#include "control_io.h"

namespace bindsmith {

// Empties the script and writes it anew from the controls: the header block,
// then the nine sections in their fixed order. Every text is used whole, with
// no trimming, quoting or check; each line is formed just before it is written.
void generate(const ControlReader& controls, LineSink& script);

} // namespace bindsmith
