#include "reading_rows.h"

#include "console_colours.h"
#include "script_order.h"

#include <algorithm>
#include <utility>

namespace bindsmith::reading {
namespace {

std::size_t bucketOf(std::string_view text)
{
    if (text.empty())
        return 256;
    const char first = text.front();
    return static_cast<unsigned char>(first >= 'A' && first <= 'Z' ? first - 'A' + 'a' : first);
}

// clang-format off
constexpr ScriptLine gameNames[] = {
    // The game's config.cfg keeps these as settings of their own, and
    // `setinfo` takes the same names.
    eitherOr("CheckBox12", "hud_centerid 1", "hud_centerid 0"),
    eitherOr("CheckBox13", "_vgui_menus 1", "_vgui_menus 0"),
    eitherOr("CheckBox13", "setinfo _vgui_menus 1", "setinfo _vgui_menus 0"),
    eitherOr("CheckBox10", "_ah 1", "_ah 0"),
    eitherOr("CheckBox10", "setinfo _ah 1", "setinfo _ah 0"),
    // The right hand the game names is the left hand the box ticks, inverted.
    eitherOr("CheckBox14", "cl_righthand 0", "cl_righthand 1"),
};
// clang-format on

// Either/or boxes whose setting a fixed line further down the script writes
// again (the client-settings block's `crosshair "1.000000"`): the box reads
// the first line of its setting, so that the script's own line counts.
constexpr std::string_view firstLineCounts[] = {"CheckBox15"};

} // namespace

std::span<const ScriptLine> gameSpellings() { return gameNames; }

void FrameIndex::add(const Row& row)
{
    const std::string& before = row.frame->before;
    if (!before.empty()) {
        buckets_[bucketOf(before)].push_back(&row);
        return;
    }
    for (auto& bucket : buckets_)
        bucket.push_back(&row);
}

const std::vector<const Row*>& FrameIndex::candidates(std::string_view line) const
{
    return buckets_[bucketOf(line)];
}

Rows::Rows()
{
    for (const ScriptSection* section : scriptSections()) {
        for (const ScriptLine& line : *section) {
            if (auto* kind = rowsOf(line.form))
                kind->push_back(prepared(line));
        }
    }
    for (const ScriptLine& line : gameSpellings())
        settings.push_back(prepared(line));
    // Indexed only now: the rows no longer move.
    for (const Row& row : wholeLines)
        wholeLineFrames.add(row);
    for (const ConsoleColour& colour : consoleColours())
        colours.push_back({colour.name, wordsOf(colour.line)});
}

std::vector<Row>* Rows::rowsOf(ScriptLine::Form form)
{
    using Form = ScriptLine::Form;
    switch (form) {
    case Form::Fixed:
    case Form::GameSetting: // read into the game settings, not a control
        return nullptr;
    case Form::Bind:
        return &binds;
    case Form::Value:
    case Form::Framed:
        return &wholeLines;
    case Form::EitherOr:
    case Form::ConsoleColour:
        return &settings;
    }
    return nullptr;
}

Row Rows::prepared(const ScriptLine& line)
{
    const bool isCheckBox = line.form == ScriptLine::Form::EitherOr;
    auto known = std::ranges::find(controls, line.control, &Control::name);
    if (known == controls.end())
        known = controls.insert(known, {line.control, isCheckBox});

    Row row{&line,
            static_cast<std::size_t>(known - controls.begin()),
            lineFrame(line),
            quotedLineFrame(line),
            {},
            {},
            false};
    if (isCheckBox) {
        row.whenTicked = wordsOf(line.text);
        row.whenUnticked = wordsOf(line.alternative);
        row.firstLineCounts
            = std::ranges::find(firstLineCounts, line.control) != std::end(firstLineCounts);
    }
    return row;
}

const Rows& rows()
{
    static const Rows prepared;
    return prepared;
}

std::vector<ConsoleWord> wordsOf(std::string_view command)
{
    std::vector<ConsoleCommand> commands;
    appendConsoleCommands(command, 1, commands);
    return commands.empty() ? std::vector<ConsoleWord>() : std::move(commands.front().words);
}

} // namespace bindsmith::reading
