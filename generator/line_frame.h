#pragma once

#include "script_line.h"

#include <optional>
#include <string>

namespace bindsmith {

// The fixed text on either side of a control's text in the line a row writes:
// `bind "` and `" "+jump"` for a bind line, the leading text alone for a value
// line, both ends of a framed line.
struct LineFrame {
    std::string before;
    std::string after;
};

// The frame of a row that writes a control's text whole; none for the other
// forms (fixed lines, either/or pairs, the colour line).
std::optional<LineFrame> lineFrame(const ScriptLine& row);

// The frame of an echo line whose printed words the script puts in double
// quotes (appendEchoLine): `echo "** ==` and `== config loaded **"`; none
// for the other forms.
std::optional<LineFrame> quotedLineFrame(const ScriptLine& row);

} // namespace bindsmith
