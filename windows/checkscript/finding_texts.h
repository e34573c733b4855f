#pragma once

#include "script_check.h"

#include <QString>
#include <QStringList>

namespace bindsmith::checkscript {

// The sentence that says what the game does at a finding, in the player's
// language, its arguments put in. The binds of no key name the empty key
// boxes when they are given and as many as those binds.
QString findingText(const ScriptFinding& finding, const QStringList& emptyBoxes = {});

} // namespace bindsmith::checkscript
