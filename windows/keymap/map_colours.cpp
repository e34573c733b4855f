#include "map_colours.h"

#include "warning_colour.h"

#include <QCoreApplication>

namespace bindsmith::keymap {
namespace {

constexpr LegendEntry entries[] = {
    {KeyState::Chosen, QT_TRANSLATE_NOOP("KeyboardMap", "Chosen on the pages")},
    {KeyState::Fixed, QT_TRANSLATE_NOOP("KeyboardMap", "Bound by the script itself")},
    {KeyState::Warning, QT_TRANSLATE_NOOP("KeyboardMap", "Clash or overridden")},
    {KeyState::Unbound, QT_TRANSLATE_NOOP("KeyboardMap", "Not bound")},
    {KeyState::Unnamed, QT_TRANSLATE_NOOP("KeyboardMap", "No name in the game")},
};

} // namespace

QColor fillOf(KeyState state, const QPalette& palette)
{
    // Light fills under black text; each far enough from the others to tell
    // apart without reading the legend twice.
    switch (state) {
    case KeyState::Chosen:
        return QColor(150, 196, 255);
    case KeyState::Fixed:
        return QColor(178, 222, 160);
    case KeyState::Warning:
        return kWarningColour;
    case KeyState::Unnamed:
        return palette.color(QPalette::Window);
    case KeyState::Unbound:
        break;
    }
    return palette.color(QPalette::Base);
}

std::span<const LegendEntry> legend() { return entries; }

} // namespace bindsmith::keymap
