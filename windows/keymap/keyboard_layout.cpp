/*
 * Keeps one hand-laid table of keys, measured in key widths, and hands it out read-only. key() and
 * button() build the entries; only button() sets onMouse, which makes shownCap() translate the cap
 * instead of taking it as printed. The mouse's buttons, mouseBody() and keysSize() share the same
 * constants, so the outline moves with its buttons. An entry's position is the index that the key
 * map window passes back into mapKeys(), so the order of the table matters beyond drawing.
 */
#include "keyboard_layout.h"

#include <QCoreApplication>
#include <QSizeF>

namespace bindsmith::keymap {
namespace {

// Where the blocks start, in key widths. Rows stand one key apart, the
// function row half a key above the others.
constexpr double kNavigation = 15.5; // Ins/Home/PgUp and the arrows
// The navigation block spans 15.5 to 18.5, so this leaves half a key between the two; four columns
// then end at 23, one key short of the mouse.
constexpr double kKeypad = 19;
constexpr double kMouse = 24;
// The right button sets this width: it starts 2.85 in and is 1.65 wide, which comes to 4.5.
constexpr double kMouseWidth = 4.5;
// The wheel and the middle button between the two big buttons: wide enough
// for a word such as "Prev" beside the cap, at the size of every other key's.
constexpr double kWheel = kMouse + 1.7;
// Covers 1.7 to 2.8 within the mouse, which leaves 0.05 to the left button's end at 1.65 and to
// the right one's start at 2.85.
constexpr double kWheelWidth = 1.1;
// The space row starts at 5.5 and is one key high. A row added below it needs a larger value here,
// or it falls outside keysSize().
constexpr double kHeight = 6.5;

// A size is needed only for a larger key or to reach the alias: Backspace at 13 with width 2 ends
// at 15, and the keypad's plus with height 2 runs from 2.5 to 4.5. An empty name stands for a key
// the game has no name for.
constexpr MapKey key(const char* cap, std::string_view name, double x, double y, double width = 1,
                     double height = 1, std::string_view alias = {})
{
    return {cap, name, alias, QRectF(x, y, width, height)};
}

// The cap has to be marked with the context "KeyboardMap", the one shownCap() looks it up in.
constexpr MapKey button(const char* cap, std::string_view name, double x, double y, double width,
                        double height)
{
    return {cap, name, {}, QRectF(x, y, width, height), true};
}

// A table, laid out by hand: one row of the keyboard per line or two.
// clang-format off
constexpr MapKey keys[] = {
    // Function row
    key("Esc", "escape", 0, 0),
    key("F1", "F1", 2, 0), key("F2", "F2", 3, 0), key("F3", "F3", 4, 0), key("F4", "F4", 5, 0),
    key("F5", "F5", 6.5, 0), key("F6", "F6", 7.5, 0), key("F7", "F7", 8.5, 0), key("F8", "F8", 9.5, 0),
    key("F9", "F9", 11, 0), key("F10", "F10", 12, 0), key("F11", "F11", 13, 0), key("F12", "F12", 14, 0),
    key("PrtSc", {}, kNavigation, 0), key("ScrLk", {}, kNavigation + 1, 0),
    key("Pause", "pause", kNavigation + 2, 0),
    button(QT_TRANSLATE_NOOP("KeyboardMap", "Mouse 1"), "mouse1", kMouse, 0, 1.65, 2.8),
    button(QT_TRANSLATE_NOOP("KeyboardMap", "Up"), "mwheelup", kWheel, 0.05, kWheelWidth, 0.9),
    button(QT_TRANSLATE_NOOP("KeyboardMap", "Mouse 2"), "mouse2", kMouse + 2.85, 0, 1.65, 2.8),

    // Number row
    key("`", "`", 0, 1.5, 1, 1, "~"),
    key("1", "1", 1, 1.5), key("2", "2", 2, 1.5), key("3", "3", 3, 1.5), key("4", "4", 4, 1.5),
    key("5", "5", 5, 1.5), key("6", "6", 6, 1.5), key("7", "7", 7, 1.5), key("8", "8", 8, 1.5),
    key("9", "9", 9, 1.5), key("0", "0", 10, 1.5), key("-", "-", 11, 1.5), key("=", "=", 12, 1.5),
    key("Backspace", "backspace", 13, 1.5, 2),
    key("Ins", "ins", kNavigation, 1.5), key("Home", "home", kNavigation + 1, 1.5),
    key("PgUp", "pgup", kNavigation + 2, 1.5),
    key("Num", {}, kKeypad, 1.5), key("/", "kp_slash", kKeypad + 1, 1.5),
    key("*", "*", kKeypad + 2, 1.5), key("-", "kp_minus", kKeypad + 3, 1.5),
    button(QT_TRANSLATE_NOOP("KeyboardMap", "M3"), "mouse3", kWheel, 0.95, kWheelWidth, 0.9),
    button(QT_TRANSLATE_NOOP("KeyboardMap", "Down"), "mwheeldown", kWheel, 1.85, kWheelWidth, 0.9),

    // Top letter row
    key("Tab", "tab", 0, 2.5, 1.5),
    key("Q", "q", 1.5, 2.5), key("W", "w", 2.5, 2.5), key("E", "e", 3.5, 2.5), key("R", "r", 4.5, 2.5),
    key("T", "t", 5.5, 2.5), key("Y", "y", 6.5, 2.5), key("U", "u", 7.5, 2.5), key("I", "i", 8.5, 2.5),
    key("O", "o", 9.5, 2.5), key("P", "p", 10.5, 2.5), key("[", "[", 11.5, 2.5),
    key("]", "]", 12.5, 2.5), key("\\", "\\", 13.5, 2.5, 1.5),
    key("Del", "del", kNavigation, 2.5), key("End", "end", kNavigation + 1, 2.5),
    key("PgDn", "pgdn", kNavigation + 2, 2.5),
    key("7", "kp_home", kKeypad, 2.5), key("8", "kp_uparrow", kKeypad + 1, 2.5),
    key("9", "kp_pgup", kKeypad + 2, 2.5), key("+", "kp_plus", kKeypad + 3, 2.5, 1, 2),

    // Home row
    key("Caps", "capslock", 0, 3.5, 1.75),
    key("A", "a", 1.75, 3.5), key("S", "s", 2.75, 3.5), key("D", "d", 3.75, 3.5),
    key("F", "f", 4.75, 3.5), key("G", "g", 5.75, 3.5), key("H", "h", 6.75, 3.5),
    key("J", "j", 7.75, 3.5), key("K", "k", 8.75, 3.5), key("L", "l", 9.75, 3.5),
    key(";", ";", 10.75, 3.5, 1, 1, "semicolon"), key("'", "'", 11.75, 3.5),
    key("Enter", "enter", 12.75, 3.5, 2.25),
    key("4", "kp_leftarrow", kKeypad, 3.5), key("5", "kp_5", kKeypad + 1, 3.5),
    key("6", "kp_rightarrow", kKeypad + 2, 3.5),
    button(QT_TRANSLATE_NOOP("KeyboardMap", "Mouse 5"), "mouse5", kMouse + 0.2, 3.2, 1.3, 0.9),

    // Bottom letter row
    key("Shift", "shift", 0, 4.5, 2.25),
    key("Z", "z", 2.25, 4.5), key("X", "x", 3.25, 4.5), key("C", "c", 4.25, 4.5),
    key("V", "v", 5.25, 4.5), key("B", "b", 6.25, 4.5), key("N", "n", 7.25, 4.5),
    key("M", "m", 8.25, 4.5), key(",", ",", 9.25, 4.5), key(".", ".", 10.25, 4.5),
    key("/", "/", 11.25, 4.5), key("Shift", "shift", 12.25, 4.5, 2.75),
    key("\u2191", "uparrow", kNavigation + 1, 4.5),
    key("1", "kp_end", kKeypad, 4.5), key("2", "kp_downarrow", kKeypad + 1, 4.5),
    key("3", "kp_pgdn", kKeypad + 2, 4.5), key("Enter", "kp_enter", kKeypad + 3, 4.5, 1, 2),
    button(QT_TRANSLATE_NOOP("KeyboardMap", "Mouse 4"), "mouse4", kMouse + 0.2, 4.2, 1.3, 0.9),

    // Space row
    key("Ctrl", "ctrl", 0, 5.5, 1.25), key("Win", {}, 1.25, 5.5, 1.25),
    key("Alt", "alt", 2.5, 5.5, 1.25), key("Space", "space", 3.75, 5.5, 6.25),
    key("Alt", "alt", 10, 5.5, 1.25), key("Win", {}, 11.25, 5.5, 1.25),
    key("Menu", {}, 12.5, 5.5, 1.25), key("Ctrl", "ctrl", 13.75, 5.5, 1.25),
    key("\u2190", "leftarrow", kNavigation, 5.5), key("\u2193", "downarrow", kNavigation + 1, 5.5),
    key("\u2192", "rightarrow", kNavigation + 2, 5.5),
    key("0", "kp_ins", kKeypad, 5.5, 2), key(".", "kp_del", kKeypad + 2, 5.5),
};
// clang-format on

} // namespace

// The table has static storage, so the span stays valid for the whole run. Names are not unique:
// Shift, Ctrl and Alt each stand twice under one name, so a search by name can match two indexes.
std::span<const MapKey> mapKeys() { return keys; }

QString shownCap(const MapKey& key)
{
    // Looked up at each call, so the text follows the translator installed at that moment. The
    // keyboard's arrow caps lie outside ASCII, hence the decoding from UTF-8.
    return key.onMouse ? QCoreApplication::translate("KeyboardMap", key.cap)
                       : QString::fromUtf8(key.cap);
}

QRectF mouseBody() { return QRectF(kMouse, 0, kMouseWidth, kHeight); }

// The mouse is the rightmost block, so its right edge gives the width: 24 + 4.5 = 28.5.
QSizeF keysSize() { return QSizeF(kMouse + kMouseWidth, kHeight); }

} // namespace bindsmith::keymap
