#pragma once

#include "key_action_rows.h"
#include "script_line.h"

#include <array>
#include <cstddef>
#include <type_traits>

namespace bindsmith::sections {

// How many lines a piece of a section holds: one line, or a run of them.
template <typename Piece>
inline constexpr std::size_t linesIn = 1;
template <std::size_t count>
inline constexpr std::size_t linesIn<std::array<ScriptLine, count>> = count;

// A section's table joined from its pieces in order: single lines, and runs
// of lines such as the bind lines of the key actions at a place.
template <typename... Pieces>
constexpr std::array<ScriptLine, (linesIn<Pieces> + ...)> joinedLines(const Pieces&... pieces)
{
    std::array<ScriptLine, (linesIn<Pieces> + ...)> lines{};
    auto at = lines.begin();
    const auto put = [&at](const auto& piece) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(piece)>, ScriptLine>)
            *at++ = piece;
        else
            at = std::ranges::copy(piece, at).out;
    };
    (put(pieces), ...);
    return lines;
}

// The script from top to bottom; each table holds one section, its empty
// lines at the seams included.
extern const ScriptSection header;
extern const ScriptSection moveBinds;
extern const ScriptSection weaponBinds;
extern const ScriptSection userSettings;
extern const ScriptSection mouseSettings;
extern const ScriptSection consoleSettings;
extern const ScriptSection weaponBuying;
extern const ScriptSection specialFunctions;
extern const ScriptSection aliasLibrary;
extern const ScriptSection clientSettings;

} // namespace bindsmith::sections
