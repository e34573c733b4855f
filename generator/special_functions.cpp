// The special-functions section: view, crosshair, grenade and team keys, and
// the aliases that join a team in one stroke. No empty line ends it: the alias
// library follows directly.
#include "sections.h"

namespace bindsmith::sections {
namespace {

// A row a line of the script, as the file reads.
// clang-format off
constexpr auto lines = joinedLines(
    fixedLine("//** SPECIAL FUNCTIONS **"),
    emptyLine(),
    bindLinesAt<BindPlace::SpecialFunctions>(),
    fixedLine(R"(alias terror "chooseteam;menuselect 1;menuselect 5;ww;tt")"),
    fixedLine(R"(alias ment "chooseteam;menuselect 2;menuselect 5;ww;tt")"),
    fixedLine(R"(alias tt "wait;slot5;wait;slot5;wait;slot5")"));
// clang-format on

} // namespace

const ScriptSection specialFunctions = lines;

} // namespace bindsmith::sections
