#pragma once

#include "script_check.h"

#include <QString>

namespace bindsmith::checkscript {

// The sentence that says what the game does at a finding, in the player's
// language, its arguments put in.
QString findingText(const ScriptFinding& finding);

} // namespace bindsmith::checkscript
