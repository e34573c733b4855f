/*
 * Turns a console command into the short label shown for it, in the language now in use. A
 * constant table pairs commands with English words that are only marked for translation; the
 * lookup walks it from the top and translates the word it finds when it is called. A command with
 * no entry comes back as its own text, so the caller gets a label either way. Nothing is stored
 * between calls.
 */
#include "command_words.h"

#include "console_script.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace bindsmith::keymap {
namespace {

// Both members point at string literals, so the table can be constexpr and owns no memory.
struct CommandWord {
    // The whole command with its argument, not just the first word: "impulse 201" gives Spray and
    // "impulse 100" gives Light, so a bare "impulse" has no entry.
    std::string_view command;
    // The English text is also the key the translation is looked up by: changing it here loses the
    // existing translations until they are updated too.
    const char* word;
};

// The commands the script binds keys to, by section, with their words marked
// for translation.
constexpr CommandWord words[] = {
    {"+forward", QT_TRANSLATE_NOOP("KeyboardMap", "Forward")},
    {"+back", QT_TRANSLATE_NOOP("KeyboardMap", "Back")},
    {"+moveright", QT_TRANSLATE_NOOP("KeyboardMap", "Right")},
    {"+moveleft", QT_TRANSLATE_NOOP("KeyboardMap", "Left")},
    {"+jump", QT_TRANSLATE_NOOP("KeyboardMap", "Jump")},
    {"+duck", QT_TRANSLATE_NOOP("KeyboardMap", "Duck")},
    {"+speed", QT_TRANSLATE_NOOP("KeyboardMap", "Walk")},
    {"+attack", QT_TRANSLATE_NOOP("KeyboardMap", "Fire")},
    {"+attack2", QT_TRANSLATE_NOOP("KeyboardMap", "Fire 2")},
    {"+reload", QT_TRANSLATE_NOOP("KeyboardMap", "Reload")},
    {"drop", QT_TRANSLATE_NOOP("KeyboardMap", "Drop")},
    {"lastinv", QT_TRANSLATE_NOOP("KeyboardMap", "Last")},
    {"invnext", QT_TRANSLATE_NOOP("KeyboardMap", "Next")},
    {"invprev", QT_TRANSLATE_NOOP("KeyboardMap", "Prev")},
    {"+use", QT_TRANSLATE_NOOP("KeyboardMap", "Use")},
    {"impulse 201", QT_TRANSLATE_NOOP("KeyboardMap", "Spray")},
    {"messagemode", QT_TRANSLATE_NOOP("KeyboardMap", "Say")},
    {"messagemode2", QT_TRANSLATE_NOOP("KeyboardMap", "Team")},
    {"impulse 100", QT_TRANSLATE_NOOP("KeyboardMap", "Light")},
    {"nightvision", QT_TRANSLATE_NOOP("KeyboardMap", "NVG")},
    {"cons", QT_TRANSLATE_NOOP("KeyboardMap", "Console")},
    {"+showscores", QT_TRANSLATE_NOOP("KeyboardMap", "Scores")},
    {"buy", QT_TRANSLATE_NOOP("KeyboardMap", "Buy")},
    {"buyammo1", QT_TRANSLATE_NOOP("KeyboardMap", "Ammo 1")},
    {"buyammo2", QT_TRANSLATE_NOOP("KeyboardMap", "Ammo 2")},
    {"buyequip", QT_TRANSLATE_NOOP("KeyboardMap", "Equip")},
    {"arsarm", QT_TRANSLATE_NOOP("KeyboardMap", "Arsenal")},
    {"armor", QT_TRANSLATE_NOOP("KeyboardMap", "Armor")},
    {"patron", QT_TRANSLATE_NOOP("KeyboardMap", "All ammo")},
    {"1-51-6", QT_TRANSLATE_NOOP("KeyboardMap", "1-5/6")},
    {"3-23-4", QT_TRANSLATE_NOOP("KeyboardMap", "3-2/4")},
    {"4-14-3", QT_TRANSLATE_NOOP("KeyboardMap", "4-1/3")},
    {"4-24-4", QT_TRANSLATE_NOOP("KeyboardMap", "4-2/4")},
    {"4-74-8", QT_TRANSLATE_NOOP("KeyboardMap", "4-7/8")},
    {"grenka", QT_TRANSLATE_NOOP("KeyboardMap", "Buy HE")},
    {"flash", QT_TRANSLATE_NOOP("KeyboardMap", "Buy FB")},
    {"smoke", QT_TRANSLATE_NOOP("KeyboardMap", "Buy SG")},
    {"nightvis", QT_TRANSLATE_NOOP("KeyboardMap", "Buy NVG")},
    {"defuse", QT_TRANSLATE_NOOP("KeyboardMap", "Defuse")},
    {"slot1", QT_TRANSLATE_NOOP("KeyboardMap", "Slot 1")},
    {"slot2", QT_TRANSLATE_NOOP("KeyboardMap", "Slot 2")},
    {"slot3", QT_TRANSLATE_NOOP("KeyboardMap", "Slot 3")},
    {"slot4", QT_TRANSLATE_NOOP("KeyboardMap", "Slot 4")},
    {"slot5", QT_TRANSLATE_NOOP("KeyboardMap", "Slot 5")},
    {"slot6", QT_TRANSLATE_NOOP("KeyboardMap", "Slot 6")},
    {"slot7", QT_TRANSLATE_NOOP("KeyboardMap", "Slot 7")},
    {"slot8", QT_TRANSLATE_NOOP("KeyboardMap", "Slot 8")},
    {"slot9", QT_TRANSLATE_NOOP("KeyboardMap", "Slot 9")},
    {"slot10", QT_TRANSLATE_NOOP("KeyboardMap", "Slot 10")},
    {"vm", QT_TRANSLATE_NOOP("KeyboardMap", "View")},
    {"crosshair_color", QT_TRANSLATE_NOOP("KeyboardMap", "Cross")},
    {"+het", QT_TRANSLATE_NOOP("KeyboardMap", "HE")},
    {"+fbt", QT_TRANSLATE_NOOP("KeyboardMap", "Flash")},
    {"+sgt", QT_TRANSLATE_NOOP("KeyboardMap", "Smoke")},
    {"terror", QT_TRANSLATE_NOOP("KeyboardMap", "T")},
    {"ment", QT_TRANSLATE_NOOP("KeyboardMap", "CT")},
};

} // namespace

QString commandWord(std::string_view command)
{
    // The first match wins, so a second entry for the same command further down would never be
    // reached.
    const auto known = std::ranges::find_if(words, [command](const CommandWord& each) {
        return sameConsoleName(each.command, command);
    });
    // The context has to be the same "KeyboardMap" the table's entries are marked with; under
    // another one no translation is found and the English word is shown.
    if (known != std::end(words))
        return QCoreApplication::translate("KeyboardMap", known->word);
    // The view need not end in a NUL, so its length is passed along. An empty command gives an
    // empty label.
    return QString::fromUtf8(command.data(), static_cast<qsizetype>(command.size()));
}

} // namespace bindsmith::keymap
