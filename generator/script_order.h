#pragma once

#include "script_line.h"

#include <span>

namespace bindsmith {

// The sections of the script from top to bottom, the header block first: the
// order the script is written in and read back by.
std::span<const ScriptSection* const> scriptSections();

} // namespace bindsmith
