#include "script_reader.h"

#include "game_settings_reader.h"

#include "console_blank.h"
#include "console_script.h"
#include "game_keys.h"
#include "key_table.h"
#include "reading_rows.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

namespace bindsmith {
namespace {

using reading::Row;

std::string_view withoutLeadingBlanks(std::string_view text)
{
    while (!text.empty() && isConsoleBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

// A CR LF line's CR is a blank at the end of its last command, no part of a
// comment's or an echo's text.
std::string_view withoutEndCarriageReturns(std::string_view text)
{
    while (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    return text;
}

std::string_view trimmed(std::string_view text)
{
    text = withoutLeadingBlanks(text);
    while (!text.empty() && isConsoleBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The control's text in a line of the frame's form. The fixed parts of a
// command compare without regard to letter case, as the console's names do;
// a comment is text and compares exactly.
std::optional<std::string_view> insideFrame(std::string_view line, const LineFrame& frame)
{
    if (line.size() < frame.before.size() + frame.after.size())
        return std::nullopt;
    const auto same = frame.before.starts_with("//")
                          ? [](std::string_view a, std::string_view b) { return a == b; }
                          : sameConsoleName;
    // The end first: the bind frames differ only there.
    if (!same(line.substr(line.size() - frame.after.size()), frame.after)
        || !same(line.substr(0, frame.before.size()), frame.before))
        return std::nullopt;
    return line.substr(frame.before.size(), line.size() - frame.before.size() - frame.after.size());
}

// The control's text in a line of a value or framed row. A setting's line
// gives the value as the game reads it; a comment or an echoed text is read
// as it stands, blanks and `//` included, less the double quotes when it is
// one quoted word.
std::string_view rowText(const Row& row, std::string_view text)
{
    if (row.line->form == ScriptLine::Form::Value && !row.frame->before.starts_with("//"))
        return settingValue(text);
    const std::string_view word = trimmed(text);
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"'
        && word.substr(1, word.size() - 2).find('"') == std::string_view::npos)
        return word.substr(1, word.size() - 2);
    return text;
}

// The value a setting's line seems to give where the game skips the letters
// outside ASCII its first word starts with: that word, as a player reads it.
std::string_view seemingValue(std::string_view text)
{
    text = withoutLeadingBlanks(text);
    std::size_t end = 0;
    while (end < text.size() && !isConsoleBlank(text[end]) && !isWordOfItsOwn(text[end])
           && text[end] != ';' && text[end] != '"' && text.substr(end, 2) != "//")
        ++end;
    return text.substr(0, end);
}

// Whether the game takes no text of a setting's line as it stands: it skips
// the letters outside ASCII an unquoted first word starts with.
bool isSettingRow(const Row& row)
{
    return row.line->form == ScriptLine::Form::Value && !row.frame->before.starts_with("//");
}

bool skipsLetters(const Row& row, std::string_view text)
{
    if (!isSettingRow(row))
        return false;
    const std::size_t skipped = firstSkippedByte(text);
    const auto blanks = static_cast<std::size_t>(withoutLeadingBlanks(text).data() - text.data());
    return skipped != std::string_view::npos && skipped == blanks;
}

// The command a bound text runs, as the console runs it: blanks around it
// and empty commands after it (`flash;`, `drop ; `) make no difference.
std::string_view runCommand(std::string_view bound)
{
    bound = trimmed(bound);
    while (!bound.empty() && bound.back() == ';')
        bound = trimmed(bound.substr(0, bound.size() - 1));
    return bound;
}

// The command a `bind` gives its key: the console joins the words after the
// key with one blank, so `bind t impulse 201` binds "impulse 201".
std::optional<std::string> boundCommand(const ConsoleCommand& command)
{
    const auto& words = command.words;
    if (words.size() < 3 || !sameConsoleName(words[0].text, "bind"))
        return std::nullopt;
    return joinedWords(words, 2);
}

// Whether a command sets the same setting as a form of an either/or row:
// the same words but the value.
bool isCommandOf(std::span<const ConsoleWord> command, std::span<const ConsoleWord> form)
{
    return !form.empty() && command.size() == form.size()
           && sameWords(command.first(form.size() - 1), form.first(form.size() - 1));
}

// A bind of a key box's command, as the script wrote it.
struct SeenBind {
    std::string key; // as written
    std::optional<std::string_view> gameKey;
    std::size_t line = 0;
};

// What the script said of one control so far.
struct Said {
    bool said = false;
    bool ticked = false;
    bool settled = false; // a row whose first line counts has had it
    bool skipped = false; // the game skipped the letters the text starts with
    std::string text;
    std::vector<SeenBind> binds; // of a key box's command, in the order played
};

// One script read top to bottom, line by line.
class Reading {
public:
    Reading()
        : rows_(reading::rows())
        , said_(rows_.controls.size())
    {
    }

    // Reads one line; afterwards lineCommands() are its console commands.
    void readLine(std::string_view line, std::size_t number)
    {
        texts_.clear();
        appendCommandTexts(line, texts_);
        commands_.clear();
        for (const std::string_view text : texts_) {
            ConsoleCommand command = consoleCommand(text, number);
            // A command in a value or framed row's form is that row's whole
            // command: a comment, an echo, a setting's value.
            if (readWholeCommand(withoutEndCarriageReturns(withoutLeadingBlanks(text)))) {
                if (!command.words.empty())
                    commands_.push_back(std::move(command));
                continue;
            }
            if (command.words.empty())
                continue;
            keys_.run(command, {});
            if (const Row* row = bindRowOf(command))
                seeBind(*row, command.words[1].text, number);
            else
                setting(command);
            commands_.push_back(std::move(command));
        }
    }

    const std::vector<ConsoleCommand>& lineCommands() const { return commands_; }

    ScriptReading finish(ControlWriter& controls)
    {
        ScriptReading report;
        if (std::ranges::none_of(said_, &Said::said))
            return report;
        for (const Row& row : rows_.binds)
            takeKey(row, report.otherBinds);
        for (std::size_t at = 0; at < said_.size(); ++at) {
            const reading::Control& control = rows_.controls[at];
            if (!said_[at].said) {
                report.unmentioned.push_back(control.name);
                continue;
            }
            if (said_[at].skipped)
                report.notTakenByGame.push_back(control.name);
            if (control.isCheckBox)
                controls.setTicked(control.name, said_[at].ticked);
            else
                controls.setText(control.name, said_[at].text);
            report.set.push_back(control.name);
        }
        return report;
    }

private:
    bool readWholeCommand(std::string_view body)
    {
        for (const Row* row : rows_.wholeLineFrames.candidates(body)) {
            auto text = insideFrame(body, *row->frame);
            if (!text && row->quotedFrame)
                text = insideFrame(body, *row->quotedFrame);
            if (text) {
                // Whether the game took the text is the setting's line's
                // to say; a comment or an echo of the text says nothing of it.
                Said& said = say(*row);
                const bool skipped = skipsLetters(*row, *text);
                if (isSettingRow(*row))
                    said.skipped = skipped;
                said.text = skipped ? seemingValue(*text) : rowText(*row, *text);
                return true;
            }
        }
        return false;
    }

    Said& say(const Row& row)
    {
        Said& said = said_[row.control];
        said.said = true;
        return said;
    }

    const Row* rowOfCommand(std::string_view bound) const
    {
        const std::string_view command = runCommand(bound);
        const auto row = std::ranges::find_if(rows_.binds, [&](const Row& each) {
            return sameConsoleName(each.line->text, command);
        });
        return row == rows_.binds.end() ? nullptr : &*row;
    }

    const Row* bindRowOf(const ConsoleCommand& command) const
    {
        const auto bound = boundCommand(command);
        return bound ? rowOfCommand(*bound) : nullptr;
    }

    void seeBind(const Row& row, std::string_view key, std::size_t number)
    {
        say(row).binds.push_back({std::string(key), gameKeyName(key), number});
    }

    // The key box takes, of the keys that run its command once the script
    // has run, the one bound last: a key whose last bind is another command
    // is none of the box's, as the game ends up with it. When none does, the
    // last name the game knows no key by (an empty box's, a misspelt one),
    // which no later bind takes away; else the box is left empty. The other
    // binds of its command are reported.
    void takeKey(const Row& row, std::vector<OtherBind>& others)
    {
        Said& said = said_[row.control];
        if (said.binds.empty())
            return;
        const auto holds = [&](const SeenBind& bind) {
            const KeyBinding* binding = bind.gameKey ? keys_.find(*bind.gameKey) : nullptr;
            return binding && rowOfCommand(binding->command) == &row;
        };
        const auto unknown = [](const SeenBind& bind) { return !bind.gameKey; };
        auto held = std::ranges::find_if(said.binds.rbegin(), said.binds.rend(), holds);
        if (held == said.binds.rend())
            held = std::ranges::find_if(said.binds.rbegin(), said.binds.rend(), unknown);
        const auto taken = held == said.binds.rend() ? said.binds.end() : held.base() - 1;
        said.text = taken == said.binds.end() ? std::string() : taken->gameKey.value_or(taken->key);
        for (auto bind = said.binds.begin(); bind != said.binds.end(); ++bind) {
            if (bind != taken)
                others.push_back({rows_.controls[row.control].name, bind->key, bind->line});
        }
    }

    void setting(const ConsoleCommand& command)
    {
        for (const Row& row : rows_.settings) {
            if (row.line->form == ScriptLine::Form::EitherOr) {
                eitherOr(row, command);
                continue;
            }
            const auto colour
                = std::ranges::find_if(rows_.colours, [&](const reading::Colour& each) {
                      return sameWords(command.words, each.words);
                  });
            if (colour != rows_.colours.end())
                say(row).text = colour->name;
        }
    }

    void eitherOr(const Row& row, const ConsoleCommand& command)
    {
        Said& said = said_[row.control];
        if (said.settled)
            return;
        if (sameSettingWords(command.words, row.whenTicked))
            say(row).ticked = true;
        else if (sameSettingWords(command.words, row.whenUnticked))
            say(row).ticked = false;
        // A row whose first line counts takes the first command of its
        // setting, whatever the value.
        if (row.firstLineCounts && isCommandOf(command.words, row.whenTicked))
            said.settled = true;
    }

    const reading::Rows& rows_;
    std::vector<Said> said_;               // by the place of the control in rows_.controls
    KeyTable keys_;                        // the game's keys as the script has set them so far
    std::vector<std::string_view> texts_;  // the current line's command texts
    std::vector<ConsoleCommand> commands_; // the current line's, kept for their room
};

} // namespace

ScriptReading readScript(std::string_view text, ControlWriter& controls)
{
    Reading reading;
    std::size_t number = 0;
    for (const std::string_view line : consoleLines(text))
        reading.readLine(line, ++number);
    return reading.finish(controls);
}

ScriptReading readScript(std::string_view text, ControlWriter& controls,
                         GameSettingsReading& settings)
{
    Reading reading;
    std::size_t number = 0;
    for (const std::string_view line : consoleLines(text)) {
        reading.readLine(line, ++number);
        settings.readLine(reading.lineCommands());
    }
    return reading.finish(controls);
}

} // namespace bindsmith
