#pragma once

#include <span>
#include <string_view>

namespace bindsmith {

// One line of the script, as data. Every section is a table of these; the
// generator walks the tables and forms each line from the controls as it goes.
struct ScriptLine {
    enum class Form {
        Fixed,         // text, written unchanged (empty text: an empty line)
        Bind,          // bind "<text of control>" "<text>"
        Value,         // text + text of control (text ends in its own blank;
                       // the text quoted where it needs it, console_text.h)
        EitherOr,      // text when control is ticked, alternative when not
        ConsoleColour, // the colour line for the text of control, if any
        Framed,        // echo line: text + text of control + alternative, what
                       // it prints quoted where the text needs it
        GameSetting,   // the setting named by control, text its fixed line
                       // (game_settings.h)
    };

    Form form;
    std::string_view text;
    std::string_view control = {};
    std::string_view alternative = {};
};

constexpr ScriptLine fixedLine(std::string_view text) { return {ScriptLine::Form::Fixed, text}; }

constexpr ScriptLine emptyLine() { return {ScriptLine::Form::Fixed, {}}; }

constexpr ScriptLine bindLine(std::string_view keyControl, std::string_view command)
{
    return {ScriptLine::Form::Bind, command, keyControl};
}

constexpr ScriptLine valueLine(std::string_view prefix, std::string_view field)
{
    return {ScriptLine::Form::Value, prefix, field};
}

constexpr ScriptLine eitherOr(std::string_view checkBox, std::string_view ticked,
                              std::string_view unticked)
{
    return {ScriptLine::Form::EitherOr, ticked, checkBox, unticked};
}

constexpr ScriptLine colourLineOf(std::string_view colourBox)
{
    return {ScriptLine::Form::ConsoleColour, {}, colourBox};
}

constexpr ScriptLine framedLine(std::string_view before, std::string_view field,
                                std::string_view after)
{
    return {ScriptLine::Form::Framed, before, field, after};
}

// A game setting's line: `fixedLine` while the player keeps its value (none
// for a setting the block does not carry), else the line with their value.
constexpr ScriptLine gameSettingLine(std::string_view setting, std::string_view fixedLine)
{
    return {ScriptLine::Form::GameSetting, fixedLine, setting};
}

// Whether a row reads a control of the main window: a game setting's name
// is none.
constexpr bool readsAControl(const ScriptLine& row)
{
    return row.form != ScriptLine::Form::Fixed && row.form != ScriptLine::Form::GameSetting;
}

using ScriptSection = std::span<const ScriptLine>;

// A bind line: kBindOpen, the key, kBindMiddle, the command, kBindClose.
inline constexpr std::string_view kBindOpen = R"(bind ")";
inline constexpr std::string_view kBindMiddle = R"(" ")";
inline constexpr std::string_view kBindClose = R"(")";

} // namespace bindsmith
