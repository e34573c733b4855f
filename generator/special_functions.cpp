// The special-functions section: view, crosshair, grenade and team keys, and
// the aliases that join a team in one stroke. No empty line ends it: the alias
// library follows directly.
#include "sections.h"

namespace bindsmith::sections {
namespace {

constexpr ScriptLine lines[] = {
    fixedLine("//** SPECIAL FUNCTIONS **"),
    emptyLine(),
    bindLine("ComboBox54", "vm"),
    bindLine("ComboBox11", "crosshair_color"),
    bindLine("ComboBox55", "+het"),
    bindLine("ComboBox56", "+fbt"),
    bindLine("ComboBox57", "+sgt"),
    bindLine("ComboBox58", "terror"),
    bindLine("ComboBox59", "ment"),
    fixedLine(R"(alias terror "chooseteam;menuselect 1;menuselect 5;ww;tt")"),
    fixedLine(R"(alias ment "chooseteam;menuselect 2;menuselect 5;ww;tt")"),
    fixedLine(R"(alias tt "wait;slot5;wait;slot5;wait;slot5")"),
};

} // namespace

const ScriptSection specialFunctions = lines;

} // namespace bindsmith::sections
