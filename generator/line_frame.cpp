/*
 * Splits a row into the fixed text around its control's text, matching what formLine writes so
 * that reading can undo it.
 */
#include "line_frame.h"

namespace bindsmith {

std::optional<LineFrame> lineFrame(const ScriptLine& row)
{
    using Form = ScriptLine::Form;
    switch (row.form) {
    case Form::Bind:
        // For +jump, after becomes " "+jump" with both quotes kept.
        return LineFrame{std::string(kBindOpen), std::string(kBindMiddle) + std::string(row.text)
                                                     + std::string(kBindClose)};
    case Form::Value:
        return LineFrame{std::string(row.text), {}};
    case Form::Framed:
        return LineFrame{std::string(row.text), std::string(row.alternative)};
    // These rows never write a control's text whole.
    case Form::Fixed:
    case Form::EitherOr:
    case Form::ConsoleColour:
    case Form::GameSetting:
        break;
    }
    return std::nullopt;
}

} // namespace bindsmith
