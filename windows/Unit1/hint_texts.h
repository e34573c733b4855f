#pragma once

#include "next_start.h"
#include "script_keys.h"

#include <QString>

namespace bindsmith {

// The reason a key box carries a hint, in the player's words: one sentence a
// cause, naming the other boxes by page and label; an unknown key as its bind
// line carries it.
QString hintText(const KeyHint& hint);

// Why a box's key does something else at the game's next start: a file
// running after the script binds it again, or unbinds it.
QString nextStartHintText(const NextStartHint& hint);

// What a page's tab says when boxes on it carry a hint.
QString pageHintText(int markedBoxes);

} // namespace bindsmith
