/*
 * Turns the controls and the game setting values into the script, one line at a time. generate
 * empties the sink, walks the rows of each section in order and has formLine build each row in one
 * shared buffer; a row reaches the sink only when formLine returns true. Both overloads take this
 * path, the shorter one with the program's own values.
 */
#include "generator.h"

#include "console_colours.h"
#include "console_text.h"
#include "game_settings.h"
#include "script_order.h"

namespace bindsmith {
namespace {

// Forms one line into `line` (reused across lines, so a run allocates only
// while the buffer grows) and says whether the line is written at all.
bool formLine(const ScriptLine& row, const ControlReader& controls,
              const GameSettingValues& gameSettings, std::string& line)
{
    using Form = ScriptLine::Form;
    line.clear();
    switch (row.form) {
    case Form::Fixed:
        line += row.text;
        return true;
    case Form::Bind:
        line += kBindOpen;
        appendCarriedText(controls.text(row.control), TextPlace::Quoted, line);
        line += kBindMiddle;
        line += row.text;
        line += kBindClose;
        return true;
    case Form::Value:
        line += row.text;
        // A row whose own text opens with // writes a comment, so the control's text is carried as
        // comment text there and as a value elsewhere.
        appendCarriedText(controls.text(row.control),
                          row.text.starts_with("//") ? TextPlace::Comment : TextPlace::Value, line);
        return true;
    case Form::EitherOr:
        line += controls.isTicked(row.control) ? row.text : row.alternative;
        return true;
    case Form::ConsoleColour:
        // A text that gives no colour leaves the whole line out of the script, rather than writing
        // a line without a value.
        if (const auto colour = consoleColourLine(controls.text(row.control))) {
            line += *colour;
            return true;
        }
        return false;
    case Form::Framed:
        appendEchoLine(row.text, controls.text(row.control), row.alternative, line);
        return true;
    case Form::GameSetting:
        if (const auto setting = gameSettingIndex(row.control))
            return gameSettings.formLine(*setting, line);
        return false;
    }
    return false;
}

} // namespace

void generate(const ControlReader& controls, LineSink& script)
{
    // Built once, at the first call, and const, so each later call shares the same start values.
    static const GameSettingValues programValues;
    generate(controls, programValues, script);
}

void generate(const ControlReader& controls, const GameSettingValues& gameSettings,
              LineSink& script)
{
    script.clear();
    std::string line;
    line.reserve(128);
    for (const ScriptSection* section : scriptSections()) {
        for (const ScriptLine& row : *section) {
            if (formLine(row, controls, gameSettings, line))
                script.appendLine(line);
        }
    }
}

} // namespace bindsmith
