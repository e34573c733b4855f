#pragma once

#include <QColor>

namespace bindsmith {

// The orange of whatever asks the player for a look: the warning signs on
// the main window's pages and the keys of the keyboard map that clash or are
// overridden.
inline constexpr QColor kWarningColour{232, 128, 0};

} // namespace bindsmith
