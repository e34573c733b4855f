#pragma once

#include <QString>

namespace bindsmith {

struct DisplayEnvironment;

// While it lives, the toolkit's messages are held back, and a fatal one ends
// the program with status 1 after one line saying that the display cannot be
// reached, instead of the toolkit's abort with several lines. Made right
// before QApplication and gone right after it: the one fatal message
// QApplication gives is that no platform could be started, which, once a
// display has been found named (canShowWindows), means that it cannot be
// reached (an X server that does not answer, a Wayland socket that is not
// there).
//
// The messages held back are passed on, in order, when it goes.
class ToolkitStart final {
public:
    explicit ToolkitStart(const DisplayEnvironment& environment);
    ~ToolkitStart();
    ToolkitStart(const ToolkitStart&) = delete;
    ToolkitStart& operator=(const ToolkitStart&) = delete;
};

// The one line said when the display named cannot be reached.
QString unreachableDisplayMessage(const DisplayEnvironment& environment);

} // namespace bindsmith
