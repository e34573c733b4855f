#pragma once

#include <QString>

namespace bindsmith {

// The tooltip that shows `text` as it is, character for character. The
// toolkit takes any tooltip that looks like markup for markup (a key name or
// a command read from a script can: "<b>", or "<img src=...>", which would
// load that file), and a tooltip cannot be told to be plain text. A text the
// toolkit would take for markup is escaped inside a rich-text wrapper that
// keeps its spaces and line ends; any other text is returned unchanged.
QString plainToolTip(const QString& text);

} // namespace bindsmith
