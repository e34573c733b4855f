/*
 * Splits a row's line into the fixed text before and after the control's text, built from the same
 * pieces generate writes, so that a line can be matched or rebuilt around that text.
 */
#include "line_frame.h"

#include "console_text.h"

namespace bindsmith {

std::optional<LineFrame> lineFrame(const ScriptLine& row)
{
    using Form = ScriptLine::Form;
    switch (row.form) {
    case Form::Bind:
        return LineFrame{std::string(kBindOpen), std::string(kBindMiddle) + std::string(row.text)
                                                     + std::string(kBindClose)};
    case Form::Value:
        return LineFrame{std::string(row.text), {}};
    case Form::Framed:
        return LineFrame{std::string(row.text), std::string(row.alternative)};
    case Form::Fixed:
    case Form::EitherOr:
    case Form::ConsoleColour:
    case Form::GameSetting:
        break;
    }
    return std::nullopt;
}

std::optional<LineFrame> quotedLineFrame(const ScriptLine& row)
{
    if (row.form != ScriptLine::Form::Framed)
        return std::nullopt;
    // The opening quote goes where the echoed words begin, not before the command: `echo ** ==` is
    // cut after `echo ` and becomes `echo "** ==`.
    const std::size_t start = echoedTextStart(row.text);
    return LineFrame{std::string(row.text.substr(0, start)) + '"'
                         + std::string(row.text.substr(start)),
                     std::string(row.alternative) + '"'};
}

} // namespace bindsmith
