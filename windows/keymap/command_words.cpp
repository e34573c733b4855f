#include "command_words.h"

#include "console_script.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace bindsmith::keymap {
namespace {

struct Marked {
    const char* text;
    const char* comment;
};

struct CommandWord {
    std::string_view command;
    const char* word;
    Marked shortWord; // for a key too small for the word; none when the word is short
};

// The commands the script binds keys to, by section, with their words marked
// for translation. A short word is translated on its own, told apart from a
// word of the same letters by the comment "short": each language abbreviates
// in its own way.
constexpr CommandWord words[] = {
    {"+forward", QT_TRANSLATE_NOOP("KeyboardMap", "Forward"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Fwd", "short")},
    {"+back", QT_TRANSLATE_NOOP("KeyboardMap", "Back"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Bk", "short")},
    {"+moveright", QT_TRANSLATE_NOOP("KeyboardMap", "Right"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Rt", "short")},
    {"+moveleft", QT_TRANSLATE_NOOP("KeyboardMap", "Left"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Lft", "short")},
    {"+jump", QT_TRANSLATE_NOOP("KeyboardMap", "Jump"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Jmp", "short")},
    {"+duck", QT_TRANSLATE_NOOP("KeyboardMap", "Duck"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Dck", "short")},
    {"+speed", QT_TRANSLATE_NOOP("KeyboardMap", "Walk"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Wlk", "short")},
    {"+attack", QT_TRANSLATE_NOOP("KeyboardMap", "Fire"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Fire", "short")},
    {"+attack2", QT_TRANSLATE_NOOP("KeyboardMap", "Fire 2"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Fr2", "short")},
    {"+reload", QT_TRANSLATE_NOOP("KeyboardMap", "Reload"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Rld", "short")},
    {"drop", QT_TRANSLATE_NOOP("KeyboardMap", "Drop"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Drp", "short")},
    {"lastinv", QT_TRANSLATE_NOOP("KeyboardMap", "Last"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Lst", "short")},
    {"invnext", QT_TRANSLATE_NOOP("KeyboardMap", "Next"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Nxt", "short")},
    {"invprev", QT_TRANSLATE_NOOP("KeyboardMap", "Prev"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Prv", "short")},
    {"+use", QT_TRANSLATE_NOOP("KeyboardMap", "Use"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Use", "short")},
    {"impulse 201", QT_TRANSLATE_NOOP("KeyboardMap", "Spray"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Spr", "short")},
    {"messagemode", QT_TRANSLATE_NOOP("KeyboardMap", "Say"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Say", "short")},
    {"messagemode2", QT_TRANSLATE_NOOP("KeyboardMap", "Team"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Tm", "short")},
    {"impulse 100", QT_TRANSLATE_NOOP("KeyboardMap", "Light"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Lgt", "short")},
    {"nightvision", QT_TRANSLATE_NOOP("KeyboardMap", "NVG"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "NVG", "short")},
    {"cons", QT_TRANSLATE_NOOP("KeyboardMap", "Console"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Con", "short")},
    {"+showscores", QT_TRANSLATE_NOOP("KeyboardMap", "Scores"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Scr", "short")},
    {"buy", QT_TRANSLATE_NOOP("KeyboardMap", "Buy"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Buy", "short")},
    {"buyammo1", QT_TRANSLATE_NOOP("KeyboardMap", "Ammo 1"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "A1", "short")},
    {"buyammo2", QT_TRANSLATE_NOOP("KeyboardMap", "Ammo 2"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "A2", "short")},
    {"buyequip", QT_TRANSLATE_NOOP("KeyboardMap", "Equip"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Eq", "short")},
    {"arsarm", QT_TRANSLATE_NOOP("KeyboardMap", "Arsenal"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Ars", "short")},
    {"armor", QT_TRANSLATE_NOOP("KeyboardMap", "Armor"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Arm", "short")},
    {"patron", QT_TRANSLATE_NOOP("KeyboardMap", "All ammo"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Ammo", "short")},
    // A weapon position, as the Weapons page labels it; a box of two
    // positions joins them with a slash.
    {"1-1", QT_TRANSLATE_NOOP("KeyboardMap", "1-1"), {nullptr, nullptr}},
    {"1-2", QT_TRANSLATE_NOOP("KeyboardMap", "1-2"), {nullptr, nullptr}},
    {"1-3", QT_TRANSLATE_NOOP("KeyboardMap", "1-3"), {nullptr, nullptr}},
    {"1-4", QT_TRANSLATE_NOOP("KeyboardMap", "1-4"), {nullptr, nullptr}},
    {"1-51-6", QT_TRANSLATE_NOOP("KeyboardMap", "1-5/6"), {nullptr, nullptr}},
    {"2-1", QT_TRANSLATE_NOOP("KeyboardMap", "2-1"), {nullptr, nullptr}},
    {"2-2", QT_TRANSLATE_NOOP("KeyboardMap", "2-2"), {nullptr, nullptr}},
    {"3-1", QT_TRANSLATE_NOOP("KeyboardMap", "3-1"), {nullptr, nullptr}},
    {"3-3", QT_TRANSLATE_NOOP("KeyboardMap", "3-3"), {nullptr, nullptr}},
    {"3-5", QT_TRANSLATE_NOOP("KeyboardMap", "3-5"), {nullptr, nullptr}},
    {"4-5", QT_TRANSLATE_NOOP("KeyboardMap", "4-5"), {nullptr, nullptr}},
    {"4-6", QT_TRANSLATE_NOOP("KeyboardMap", "4-6"), {nullptr, nullptr}},
    {"5-1", QT_TRANSLATE_NOOP("KeyboardMap", "5-1"), {nullptr, nullptr}},
    {"3-23-4", QT_TRANSLATE_NOOP("KeyboardMap", "3-2/4"), {nullptr, nullptr}},
    {"4-14-3", QT_TRANSLATE_NOOP("KeyboardMap", "4-1/3"), {nullptr, nullptr}},
    {"4-24-4", QT_TRANSLATE_NOOP("KeyboardMap", "4-2/4"), {nullptr, nullptr}},
    {"4-74-8", QT_TRANSLATE_NOOP("KeyboardMap", "4-7/8"), {nullptr, nullptr}},
    {"grenka", QT_TRANSLATE_NOOP("KeyboardMap", "Buy HE"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "HE", "short")},
    {"flash", QT_TRANSLATE_NOOP("KeyboardMap", "Buy FB"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "FB", "short")},
    {"smoke", QT_TRANSLATE_NOOP("KeyboardMap", "Buy SG"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "SG", "short")},
    {"nightvis", QT_TRANSLATE_NOOP("KeyboardMap", "Buy NVG"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "NV", "short")},
    {"defuse", QT_TRANSLATE_NOOP("KeyboardMap", "Defuse"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Def", "short")},
    {"slot1", QT_TRANSLATE_NOOP("KeyboardMap", "Slot 1"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "S1", "short")},
    {"slot2", QT_TRANSLATE_NOOP("KeyboardMap", "Slot 2"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "S2", "short")},
    {"slot3", QT_TRANSLATE_NOOP("KeyboardMap", "Slot 3"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "S3", "short")},
    {"slot4", QT_TRANSLATE_NOOP("KeyboardMap", "Slot 4"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "S4", "short")},
    {"slot5", QT_TRANSLATE_NOOP("KeyboardMap", "Slot 5"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "S5", "short")},
    {"slot6", QT_TRANSLATE_NOOP("KeyboardMap", "Slot 6"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "S6", "short")},
    {"slot7", QT_TRANSLATE_NOOP("KeyboardMap", "Slot 7"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "S7", "short")},
    {"slot8", QT_TRANSLATE_NOOP("KeyboardMap", "Slot 8"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "S8", "short")},
    {"slot9", QT_TRANSLATE_NOOP("KeyboardMap", "Slot 9"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "S9", "short")},
    {"slot10", QT_TRANSLATE_NOOP("KeyboardMap", "Slot 10"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "S10", "short")},
    {"vm", QT_TRANSLATE_NOOP("KeyboardMap", "View"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Vw", "short")},
    {"crosshair_color", QT_TRANSLATE_NOOP("KeyboardMap", "Cross"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "Crs", "short")},
    {"+het", QT_TRANSLATE_NOOP("KeyboardMap", "HE"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "HE", "short")},
    {"+fbt", QT_TRANSLATE_NOOP("KeyboardMap", "Flash"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "FB", "short")},
    {"+sgt", QT_TRANSLATE_NOOP("KeyboardMap", "Smoke"),
     QT_TRANSLATE_NOOP3("KeyboardMap", "SG", "short")},
    {"terror", QT_TRANSLATE_NOOP("KeyboardMap", "T"), {nullptr, nullptr}},
    {"ment", QT_TRANSLATE_NOOP("KeyboardMap", "CT"), {nullptr, nullptr}},
};

} // namespace

CommandCaption commandCaption(std::string_view command)
{
    const auto known = std::ranges::find_if(words, [command](const CommandWord& each) {
        return sameConsoleName(each.command, command);
    });
    if (known == std::end(words))
        return {QString::fromUtf8(command), {}};
    CommandCaption caption{QCoreApplication::translate("KeyboardMap", known->word), {}};
    if (known->shortWord.text) {
        caption.shortWord = QCoreApplication::translate("KeyboardMap", known->shortWord.text,
                                                        known->shortWord.comment);
    }
    return caption;
}

std::vector<std::string_view> commandsWithWords()
{
    std::vector<std::string_view> commands;
    for (const CommandWord& each : words)
        commands.push_back(each.command);
    return commands;
}

} // namespace bindsmith::keymap
