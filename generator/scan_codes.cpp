/*
 * Turns a key's numeric code into the name the game binds it by, with one constant table for X11
 * keycodes and one for Windows scan codes. A caller takes the table of its platform from one of
 * the two accessors and passes it, with the code, to a single lookup that works the same on both.
 * The numbers mean nothing apart from their table: 30 is "u" in the X11 one, but 0x1e, the same
 * number, is "a" in the Windows one.
 */
#include "scan_codes.h"

#include <algorithm>
#include <iterator>

namespace bindsmith {
namespace {

// The keypad gives its kp_ names whatever Num Lock's state: the codes are the
// keys', not the characters'. The left and right Shift, Ctrl and Alt give
// the same name. The keys the game cannot bind are left out on purpose.
// clang-format off
constexpr ScanCodeKey x11Keys[] = {
    {9, "escape"},
    {67, "F1"}, {68, "F2"}, {69, "F3"}, {70, "F4"}, {71, "F5"}, {72, "F6"},
    {73, "F7"}, {74, "F8"}, {75, "F9"}, {76, "F10"}, {95, "F11"}, {96, "F12"},
    {127, "pause"},
    {49, "`"}, {10, "1"}, {11, "2"}, {12, "3"}, {13, "4"}, {14, "5"}, {15, "6"},
    {16, "7"}, {17, "8"}, {18, "9"}, {19, "0"}, {20, "-"}, {21, "="}, {22, "backspace"},
    {23, "tab"}, {24, "q"}, {25, "w"}, {26, "e"}, {27, "r"}, {28, "t"}, {29, "y"},
    {30, "u"}, {31, "i"}, {32, "o"}, {33, "p"}, {34, "["}, {35, "]"}, {51, "\\"},
    {66, "capslock"}, {38, "a"}, {39, "s"}, {40, "d"}, {41, "f"}, {42, "g"}, {43, "h"},
    {44, "j"}, {45, "k"}, {46, "l"}, {47, ";"}, {48, "'"}, {36, "enter"},
    {50, "shift"}, {52, "z"}, {53, "x"}, {54, "c"}, {55, "v"}, {56, "b"}, {57, "n"},
    {58, "m"}, {59, ","}, {60, "."}, {61, "/"}, {62, "shift"},
    {37, "ctrl"}, {64, "alt"}, {65, "space"}, {108, "alt"}, {105, "ctrl"},
    {118, "ins"}, {110, "home"}, {112, "pgup"}, {119, "del"}, {115, "end"}, {117, "pgdn"},
    {111, "uparrow"}, {113, "leftarrow"}, {116, "downarrow"}, {114, "rightarrow"},
    {106, "kp_slash"}, {82, "kp_minus"},
    {79, "kp_home"}, {80, "kp_uparrow"}, {81, "kp_pgup"}, {86, "kp_plus"},
    {83, "kp_leftarrow"}, {84, "kp_5"}, {85, "kp_rightarrow"},
    {87, "kp_end"}, {88, "kp_downarrow"}, {89, "kp_pgdn"}, {104, "kp_enter"},
    {90, "kp_ins"}, {91, "kp_del"},
};

// The flag is part of the code, not a separate field, so 0x48 and e0 | 0x48 are two different
// entries.
constexpr std::uint32_t e0 = kWindowsExtended;
// Keypad and navigation keys share their low byte and differ only in the flag: 0x47 is "kp_home",
// e0 | 0x47 is "home". An entry that loses its flag would clash with its twin, and the earlier of
// the two would win. The assert below compares only the lengths of the tables, so a key added to
// one must be added to the other, and a wrong code or name still compiles.
constexpr ScanCodeKey windowsKeys[] = {
    {0x01, "escape"},
    {0x3b, "F1"}, {0x3c, "F2"}, {0x3d, "F3"}, {0x3e, "F4"}, {0x3f, "F5"}, {0x40, "F6"},
    {0x41, "F7"}, {0x42, "F8"}, {0x43, "F9"}, {0x44, "F10"}, {0x57, "F11"}, {0x58, "F12"},
    // Pause sends E1 1D 45; Windows reports it as 0x45 without the flag, and
    // Num Lock, which it leaves out here, as 0x45 with it.
    {0x45, "pause"},
    {0x29, "`"}, {0x02, "1"}, {0x03, "2"}, {0x04, "3"}, {0x05, "4"}, {0x06, "5"}, {0x07, "6"},
    {0x08, "7"}, {0x09, "8"}, {0x0a, "9"}, {0x0b, "0"}, {0x0c, "-"}, {0x0d, "="},
    {0x0e, "backspace"},
    {0x0f, "tab"}, {0x10, "q"}, {0x11, "w"}, {0x12, "e"}, {0x13, "r"}, {0x14, "t"}, {0x15, "y"},
    {0x16, "u"}, {0x17, "i"}, {0x18, "o"}, {0x19, "p"}, {0x1a, "["}, {0x1b, "]"}, {0x2b, "\\"},
    {0x3a, "capslock"}, {0x1e, "a"}, {0x1f, "s"}, {0x20, "d"}, {0x21, "f"}, {0x22, "g"},
    {0x23, "h"}, {0x24, "j"}, {0x25, "k"}, {0x26, "l"}, {0x27, ";"}, {0x28, "'"},
    {0x1c, "enter"},
    {0x2a, "shift"}, {0x2c, "z"}, {0x2d, "x"}, {0x2e, "c"}, {0x2f, "v"}, {0x30, "b"},
    {0x31, "n"}, {0x32, "m"}, {0x33, ","}, {0x34, "."}, {0x35, "/"}, {0x36, "shift"},
    {0x1d, "ctrl"}, {0x38, "alt"}, {0x39, "space"}, {e0 | 0x38, "alt"}, {e0 | 0x1d, "ctrl"},
    {e0 | 0x52, "ins"}, {e0 | 0x47, "home"}, {e0 | 0x49, "pgup"},
    {e0 | 0x53, "del"}, {e0 | 0x4f, "end"}, {e0 | 0x51, "pgdn"},
    {e0 | 0x48, "uparrow"}, {e0 | 0x4b, "leftarrow"}, {e0 | 0x50, "downarrow"},
    {e0 | 0x4d, "rightarrow"},
    {e0 | 0x35, "kp_slash"}, {0x4a, "kp_minus"},
    {0x47, "kp_home"}, {0x48, "kp_uparrow"}, {0x49, "kp_pgup"}, {0x4e, "kp_plus"},
    {0x4b, "kp_leftarrow"}, {0x4c, "kp_5"}, {0x4d, "kp_rightarrow"},
    {0x4f, "kp_end"}, {0x50, "kp_downarrow"}, {0x51, "kp_pgdn"}, {e0 | 0x1c, "kp_enter"},
    {0x52, "kp_ins"}, {0x53, "kp_del"},
};
// clang-format on
static_assert(std::size(x11Keys) == std::size(windowsKeys));

} // namespace

// The span views a constant array with static storage, so it stays valid for the whole run.
std::span<const ScanCodeKey> x11KeyCodes() { return x11Keys; }

// Codes looked up here must already carry kWindowsExtended where it applies; without it the up
// arrow reads as "kp_uparrow".
std::span<const ScanCodeKey> windowsScanCodes() { return windowsKeys; }

// A code the table does not list gives nullopt, so callers must expect keys without a name: Num
// Lock, e0 | 0x45, gives none, while plain 0x45 gives "pause".
std::optional<std::string_view> keyOfScanCode(std::span<const ScanCodeKey> table,
                                              std::uint32_t code)
{
    // Compares the whole code, flag included, in table order; the tables are not sorted by code,
    // so a binary search would miss entries.
    const auto found
        = std::ranges::find_if(table, [code](const ScanCodeKey& key) { return key.code == code; });
    if (found == table.end())
        return std::nullopt;
    return found->key;
}

} // namespace bindsmith
