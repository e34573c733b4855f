#pragma once

#include <QString>

#include <string>
#include <vector>

namespace bindsmith {

// A key box as the keyboard map offers it: the control, its caption as the
// page shows it, and the text it holds.
struct KeyAction {
    std::string control;
    QString caption;
    QString key;
};

// The key boxes of one group of a page ("Control: Move"), in the page's order.
struct KeyActionGroup {
    QString title;
    std::vector<KeyAction> actions;
};

} // namespace bindsmith
