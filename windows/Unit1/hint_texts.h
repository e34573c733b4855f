#pragma once

#include "script_keys.h"

#include <QString>

namespace bindsmith {

// The reason a key box carries a hint, in the player's words: one sentence a
// cause, naming the other boxes by page and label; an unknown key as its bind
// line carries it.
QString hintText(const KeyHint& hint);

// What a page's tab says when boxes on it carry a hint.
QString pageHintText(int markedBoxes);

} // namespace bindsmith
