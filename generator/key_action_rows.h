#pragma once

#include "script_line.h"
#include "translatable_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace bindsmith {

// Where in the script a key action's bind line stands: a run of bind lines
// in one section, in the order of the table below.
enum class BindPlace {
    Move,             // the move section
    Weapon,           // the weapon section
    User,             // the user section, before the player's name
    ConsoleKey,       // the console section, after the colour line
    ShowScores,       // the console section, after the net graph line
    WeaponBuying,     // the weapon-buying section, before the slot binds
    SpecialFunctions, // the special-functions section, before its aliases
};

// One key action: the control whose key the script binds, where its bind line
// stands and the command it binds, the key Options > Standart gives it (empty:
// none), and how the keyboard map names the command, in a word or two and in
// a shorter word for a key too small for that (none when the word is short
// already). The words are translated in the context "KeyboardMap"; a short
// word is told apart from a word of the same letters by the comment "short",
// since each language abbreviates in its own way.
struct KeyActionRow {
    BindPlace place;
    std::string_view control;
    std::string_view command;
    std::string_view standardKey;
    TranslatableText mapWord;
    TranslatableText shortWord = {};
};

namespace key_action_rows {

using enum BindPlace;

// A weapon position, as the Weapons page labels it; a box of two positions
// joins them with a slash.
constexpr KeyActionRow position(std::string_view control, std::string_view command,
                                std::string_view standardKey, TranslatableText word)
{
    return {WeaponBuying, control, command, standardKey, word};
}

// Every key action, by its place in the script, each place's rows in the
// order of their lines. Choose team (ComboBox12) binds nothing and is none.
// clang-format off
inline constexpr KeyActionRow table[] = {
    {Move, "ComboBox1", "+forward", "w", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Forward"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Fwd", "short")},
    {Move, "ComboBox2", "+back", "s", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Back"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Bk", "short")},
    {Move, "ComboBox3", "+moveright", "d", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Right"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Rt", "short")},
    {Move, "ComboBox4", "+moveleft", "a", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Left"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Lft", "short")},
    {Move, "ComboBox5", "+jump", "space", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Jump"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Jmp", "short")},
    {Move, "ComboBox6", "+duck", "ctrl", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Duck"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Dck", "short")},
    {Move, "ComboBox7", "+speed", "shift", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Walk"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Wlk", "short")},

    // The boxes from top to bottom on screen: Drop comes fourth.
    {Weapon, "ComboBox8", "+attack", "mouse1", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Fire"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Fire", "short")},
    {Weapon, "ComboBox9", "+attack2", "mouse2", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Fire 2"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Fr2", "short")},
    {Weapon, "ComboBox10", "+reload", "r", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Reload"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Rld", "short")},
    {Weapon, "ComboBox16", "drop", "g", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Drop"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Drp", "short")},
    {Weapon, "ComboBox13", "lastinv", "q", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Last"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Lst", "short")},
    {Weapon, "ComboBox14", "invnext", "", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Next"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Nxt", "short")},
    {Weapon, "ComboBox15", "invprev", "", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Prev"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Prv", "short")},

    {User, "ComboBox17", "+use", "e", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Use"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Use", "short")},
    {User, "ComboBox18", "impulse 201", "t", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Spray"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Spr", "short")},
    {User, "ComboBox19", "messagemode", "u", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Say"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Say", "short")},
    {User, "ComboBox20", "messagemode2", "i", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Team"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Tm", "short")},
    {User, "ComboBox21", "impulse 100", "f", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Light"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Lgt", "short")},
    {User, "ComboBox22", "nightvision", "n", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "NVG"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "NVG", "short")},

    // The console key is typed into an edit of the User page.
    {ConsoleKey, "Edit3", "cons", "", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Console"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Con", "short")},
    {ShowScores, "ComboBox29", "+showscores", "tab",
     BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Scores"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Scr", "short")},

    // Group by group as the Weapons page shows them.
    position("ComboBox23", "1-1", "", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "1-1")),
    position("ComboBox25", "1-2", "", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "1-2")),
    position("ComboBox26", "1-3", "kp_uparrow", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "1-3")),
    position("ComboBox27", "1-4", "", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "1-4")),
    position("ComboBox28", "1-51-6", "", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "1-5/6")),
    position("ComboBox30", "2-1", "", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "2-1")),
    position("ComboBox31", "2-2", "kp_home", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "2-2")),
    {WeaponBuying, "ComboBox32", "buy", "F1", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Buy"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Buy", "short")},
    {WeaponBuying, "ComboBox33", "buyammo1", "F2",
     BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Ammo 1"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "A1", "short")},
    {WeaponBuying, "ComboBox34", "buyammo2", "F3",
     BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Ammo 2"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "A2", "short")},
    {WeaponBuying, "ComboBox35", "buyequip", "F4", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Equip"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Eq", "short")},
    {WeaponBuying, "ComboBox36", "arsarm", "kp_ins",
     BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Arsenal"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Ars", "short")},
    {WeaponBuying, "ComboBox37", "armor", "kp_enter",
     BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Armor"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Arm", "short")},
    {WeaponBuying, "ComboBox38", "patron", "kp_plus",
     BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "All ammo"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Ammo", "short")},
    // Sub-machine guns: the box names do not follow the positions.
    position("ComboBox40", "3-1", "kp_end", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "3-1")),
    position("ComboBox43", "3-23-4", "kp_downarrow",
             BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "3-2/4")),
    position("ComboBox42", "3-3", "", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "3-3")),
    position("ComboBox41", "3-5", "kp_pgdn", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "3-5")),
    position("ComboBox44", "4-14-3", "kp_5", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "4-1/3")),
    position("ComboBox45", "4-24-4", "kp_leftarrow",
             BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "4-2/4")),
    position("ComboBox46", "4-5", "", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "4-5")),
    position("ComboBox47", "4-6", "kp_rightarrow",
             BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "4-6")),
    position("ComboBox48", "4-74-8", "", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "4-7/8")),
    position("ComboBox39", "5-1", "kp_pgup", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "5-1")),
    {WeaponBuying, "ComboBox49", "grenka", "kp_del",
     BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Buy HE"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "HE", "short")},
    {WeaponBuying, "ComboBox50", "flash", "", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Buy FB"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "FB", "short")},
    {WeaponBuying, "ComboBox51", "smoke", "", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Buy SG"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "SG", "short")},
    {WeaponBuying, "ComboBox52", "nightvis", "",
     BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Buy NVG"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "NV", "short")},
    {WeaponBuying, "ComboBox53", "defuse", "", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Defuse"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Def", "short")},

    {SpecialFunctions, "ComboBox54", "vm", "y", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "View"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Vw", "short")},
    {SpecialFunctions, "ComboBox11", "crosshair_color", "h",
     BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Cross"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "Crs", "short")},
    {SpecialFunctions, "ComboBox55", "+het", ",", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "HE"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "HE", "short")},
    {SpecialFunctions, "ComboBox56", "+fbt", ".", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Flash"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "FB", "short")},
    {SpecialFunctions, "ComboBox57", "+sgt", "/", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Smoke"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "SG", "short")},
    {SpecialFunctions, "ComboBox58", "terror", "[", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "T")},
    {SpecialFunctions, "ComboBox59", "ment", "]", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "CT")},
};
// clang-format on

} // namespace key_action_rows

// Every key action, in the table's order.
constexpr std::span<const KeyActionRow> keyActionRows() { return key_action_rows::table; }

// How many key actions bind at a place.
constexpr std::size_t keyActionsAt(BindPlace place)
{
    return static_cast<std::size_t>(
        std::ranges::count(keyActionRows(), place, &KeyActionRow::place));
}

// The bind lines of the key actions at a place, in the table's order.
template <BindPlace place>
constexpr std::array<ScriptLine, keyActionsAt(place)> bindLinesAt()
{
    std::array<ScriptLine, keyActionsAt(place)> lines{};
    auto at = lines.begin();
    for (const KeyActionRow& row : keyActionRows()) {
        if (row.place == place)
            *at++ = bindLine(row.control, row.command);
    }
    return lines;
}

} // namespace bindsmith
