/*
 * Finds the words a console command is shown with, and lists the commands that have such words.
 * Both functions draw on the key actions' table first and on the slot table here second, and both
 * count a row of the first table only if its map word has a source text. The tables hold
 * untranslated texts. They are translated at each call of commandCaption(), so a caption follows
 * the translator installed at that moment.
 */
#include "command_words.h"

#include "console_script.h"
#include "key_action_rows.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <optional>

namespace bindsmith::keymap {
namespace {

// A command's words, as the key actions' table has them.
struct CommandWords {
    std::string_view command;
    TranslatableText word;
    TranslatableText shortWord;
};

// The words of the commands only the script's fixed lines bind, the number
// keys' slots; the key actions' words are in their table (key_action_rows.h).
constexpr CommandWords slotWords[] = {
    {"slot1", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Slot 1"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "S1", "short")},
    {"slot2", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Slot 2"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "S2", "short")},
    {"slot3", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Slot 3"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "S3", "short")},
    {"slot4", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Slot 4"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "S4", "short")},
    {"slot5", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Slot 5"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "S5", "short")},
    {"slot6", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Slot 6"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "S6", "short")},
    {"slot7", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Slot 7"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "S7", "short")},
    {"slot8", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Slot 8"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "S8", "short")},
    {"slot9", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Slot 9"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "S9", "short")},
    {"slot10", BINDSMITH_TRANSLATE_NOOP("KeyboardMap", "Slot 10"),
     BINDSMITH_TRANSLATE_NOOP3("KeyboardMap", "S10", "short")},
};

QString translated(const TranslatableText& text)
{
    return QCoreApplication::translate(text.context, text.source, text.comment);
}

// The words of a command that has them.
std::optional<CommandWords> wordsOf(std::string_view command)
{
    // One comparison serves both tables, so a command matches a slot by the same rule as it
    // matches a key action.
    const auto sameCommand
        = [command](std::string_view each) { return sameConsoleName(each, command); };
    const auto actions = keyActionRows();
    // Only the first row with this command is looked at. If it has no map word, the search goes on
    // in the slots, not in later rows.
    if (const auto action = std::ranges::find_if(actions, sameCommand, &KeyActionRow::command);
        action != actions.end() && action->mapWord.source)
        return CommandWords{action->command, action->mapWord, action->shortWord};
    if (const auto slot = std::ranges::find_if(slotWords, sameCommand, &CommandWords::command);
        slot != std::end(slotWords))
        return *slot;
    return std::nullopt;
}

} // namespace

CommandCaption commandCaption(std::string_view command)
{
    const std::optional<CommandWords> words = wordsOf(command);
    // A command without words becomes its own caption, untranslated and with no short form.
    if (!words)
        return {QString::fromUtf8(command), {}};
    CommandCaption caption{translated(words->word), {}};
    // A null source marks a missing short form. The field then stays an empty string, which the
    // map tests for before it tries the short form.
    if (words->shortWord.source)
        caption.shortWord = translated(words->shortWord);
    return caption;
}

std::vector<std::string_view> commandsWithWords()
{
    std::vector<std::string_view> commands;
    for (const KeyActionRow& action : keyActionRows()) {
        // The same test as in wordsOf(): a row without a map word gives its command no caption.
        if (action.mapWord.source)
            commands.push_back(action.command);
    }
    for (const CommandWords& slot : slotWords)
        commands.push_back(slot.command);
    return commands;
}

} // namespace bindsmith::keymap
