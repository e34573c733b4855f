#include "script_keys.h"

#include "console_script.h"
#include "console_text.h"
#include "game_keys.h"
#include "generator.h"
#include "script_order.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

namespace bindsmith {
namespace {

// A key box: a control that a bind row reads, with the command the row binds.
struct BindRow {
    std::string_view control;
    std::string_view command;
};

// Every control the tables read, found by name in one step (every line of
// the script asks), and of those the key boxes, in the order of the script.
struct TableControls {
    std::vector<BindRow> keyBoxes;
    std::unordered_map<std::string_view, std::ptrdiff_t> byName; // the key box, or -1

    TableControls()
    {
        for (const ScriptSection* section : scriptSections()) {
            for (const ScriptLine& row : *section) {
                if (!readsAControl(row))
                    continue;
                byName.emplace(row.control, -1);
                if (row.form == ScriptLine::Form::Bind) {
                    byName[row.control] = static_cast<std::ptrdiff_t>(keyBoxes.size());
                    keyBoxes.push_back({row.control, row.text});
                }
            }
        }
    }

    // The tables' own view of a control name, which lives as long as the
    // program, and its key box if it is one.
    std::pair<std::string_view, const BindRow*> find(std::string_view control) const
    {
        const auto known = control.empty() ? byName.end() : byName.find(control);
        if (known == byName.end())
            return {};
        const BindRow* box
            = known->second < 0 ? nullptr : &keyBoxes[static_cast<std::size_t>(known->second)];
        return {known->first, box};
    }
};

const TableControls& tableControls()
{
    static const TableControls controls;
    return controls;
}

// What the player chose in one key box, and what its own line did.
struct Choice {
    std::string_view control;
    std::string_view command;
    bool typed = false;                  // the box holds a text
    std::string text;                    // as its line carries it
    std::optional<std::string_view> key; // the text as a game key name
    std::size_t line = 0;
    bool boundItsKey = false; // its line bound `key`
};

// Hands the generator the controls and remembers which one it read last: the
// generator reads a row's control just before it writes the row's line, so
// each line is known by the control it came from (none for a fixed line).
class WatchedControls final : public ControlReader {
public:
    explicit WatchedControls(const ControlReader& controls)
        : controls_(controls)
    {
    }

    std::string text(std::string_view control) const override
    {
        lastRead_ = control;
        lastText_ = controls_.text(control);
        return lastText_;
    }

    bool isTicked(std::string_view checkBox) const override
    {
        lastRead_ = checkBox;
        return controls_.isTicked(checkBox);
    }

    // The control read since the last call, and its text.
    std::pair<std::string_view, std::string> takeLastRead() const
    {
        return {std::exchange(lastRead_, {}), std::exchange(lastText_, {})};
    }

private:
    const ControlReader& controls_;
    mutable std::string_view lastRead_;
    mutable std::string lastText_;
};

// Reads each line as it is written, as the console would, and plays it.
class PlayingSink final : public LineSink {
public:
    PlayingSink(const WatchedControls& controls, KeyTable& table, std::vector<Choice>& choices)
        : controls_(controls)
        , table_(table)
        , choices_(choices)
    {
    }

    void clear() override
    {
        table_.clear();
        choices_.clear();
        line_ = 0;
    }

    void appendLine(std::string_view line) override
    {
        ++line_;
        auto [read, text] = controls_.takeLastRead();
        const auto [control, box] = tableControls().find(read);
        Choice* choice = box ? choiceFor(*box, text) : nullptr;

        commands_.clear();
        appendConsoleCommands(line, line_, commands_);
        for (const ConsoleCommand& command : commands_) {
            const auto bound = table_.run(command, control);
            if (choice && bound && choice->key == bound)
                choice->boundItsKey = true;
        }
    }

private:
    // What the key box whose bind line this is chose.
    Choice* choiceFor(const BindRow& box, std::string_view text)
    {
        Choice& choice = choices_.emplace_back();
        choice.control = box.control;
        choice.command = box.command;
        // The key as the box's line carries it.
        choice.typed = !text.empty();
        choice.text = consoleWordText(text);
        choice.key = gameKeyName(choice.text);
        choice.line = line_;
        return &choice;
    }

    const WatchedControls& controls_;
    KeyTable& table_;
    std::vector<Choice>& choices_;
    std::vector<ConsoleCommand> commands_; // the current line's, kept for their room
    std::size_t line_ = 0;
};

std::optional<KeyHint> hintFor(const Choice& choice, const std::vector<Choice>& choices,
                               const KeyTable& table)
{
    if (!choice.typed)
        return std::nullopt;
    KeyHint hint{choice.control, {}, choice.text, {}, {}, {}};
    if (!choice.key || !choice.boundItsKey) {
        hint.unknownKey = true;
        return hint;
    }
    hint.key = *choice.key;
    for (const Choice& other : choices) {
        if (&other != &choice && other.boundItsKey && other.key == choice.key)
            hint.clashesWith.push_back(other.control);
    }
    // A later line of another kind took the key: a fixed line, or a text that
    // is no key box's choice of this key.
    const KeyBinding* last = table.find(*choice.key);
    if (last && last->line > choice.line
        && std::ranges::find(hint.clashesWith, last->control) == hint.clashesWith.end()
        && !sameConsoleName(last->command, choice.command))
        hint.overriddenBy = last->command;
    if (hint.clashesWith.empty() && hint.overriddenBy.empty())
        return std::nullopt;
    return hint;
}

} // namespace

const KeyBinding* ScriptKeys::bindingOf(std::string_view key) const
{
    const auto bound = std::ranges::find(bindings, key, &KeyBinding::key);
    return bound == bindings.end() ? nullptr : &*bound;
}

const KeyHint* ScriptKeys::hintOf(std::string_view control) const
{
    const auto hint = std::ranges::find(hints, control, &KeyHint::control);
    return hint == hints.end() ? nullptr : &*hint;
}

bool isKeyControl(std::string_view control)
{
    return tableControls().find(control).second != nullptr;
}

ScriptKeys readScriptKeys(const ControlReader& controls)
{
    const WatchedControls watched(controls);
    KeyTable table;
    std::vector<Choice> choices;
    PlayingSink sink(watched, table, choices);
    generate(watched, sink);

    ScriptKeys keys;
    keys.bindings = table.bindings();
    for (const Choice& choice : choices) {
        if (auto hint = hintFor(choice, choices, table))
            keys.hints.push_back(std::move(*hint));
    }
    return keys;
}

} // namespace bindsmith
