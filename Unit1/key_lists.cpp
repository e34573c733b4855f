#include "key_lists.h"

#include <iterator>

namespace bindsmith {
namespace {

// In the console's own order; all in small letters but the function keys,
// and '*' sits among the keypad keys between kp_minus and kp_slash.
// Laid out by hand: one row per group of keys.
// clang-format off
constexpr const char* keys[] = {
    "~", "`",
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "space", "ctrl", "alt", "shift", "tab", "enter",
    ",", ".", "/", "\\", ";", "'", "[", "]",
    "ins", "home", "del", "end", "pgup", "pgdn",
    "leftarrow", "rightarrow", "uparrow", "downarrow",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "kp_end", "kp_home", "kp_del", "kp_ins", "kp_enter", "kp_pgup", "kp_pgdn",
    "kp_leftarrow", "kp_rightarrow", "kp_uparrow", "kp_downarrow",
    "kp_5", "kp_plus", "kp_minus", "*", "kp_slash",
};
// clang-format on
static_assert(std::size(keys) == 90);

constexpr const char* mouseButtons[] = {"mouse1", "mouse2", "mouse3"};

constexpr const char* colours[] = {
    "yellow", "red", "blue", "sky-blue", "green", "brown", "grey", "purple", "white",
};

template <typename Range>
QStringList toList(const Range& names)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(std::size(names)));
    for (const char* name : names)
        list.append(QString::fromLatin1(name));
    return list;
}

} // namespace

const QStringList& keyNames()
{
    static const QStringList list = toList(keys);
    return list;
}

const QStringList& keyAndMouseNames()
{
    static const QStringList list = keyNames() + toList(mouseButtons);
    return list;
}

const QStringList& colourNames()
{
    static const QStringList list = toList(colours);
    return list;
}

const QStringList& itemsOf(ItemList list)
{
    // Static because the function returns a reference, which a local list would leave dangling.
    static const QStringList none;
    switch (list) {
    case ItemList::Keys:
        return keyNames();
    case ItemList::KeysAndMouse:
        return keyAndMouseNames();
    case ItemList::Colours:
        return colourNames();
    case ItemList::None:
        break;
    }
    return none;
}

} // namespace bindsmith
