#pragma once

#include "script_keys.h"

#include <QString>

namespace bindsmith {

// The reason a key box carries a hint, in the player's words: one sentence a
// cause, naming the other boxes by page and label. `text` is the box's text.
QString hintText(const KeyHint& hint, const QString& text);

// What a page's tab says when boxes on it carry a hint.
QString pageHintText(int markedBoxes);

} // namespace bindsmith
