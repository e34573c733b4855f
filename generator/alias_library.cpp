// The alias library: every alias that the binds above call, as fixed text.
// Two lines of the console block carry one double quote only; the game's
// console reads them as they are, and so they stay.
#include "sections.h"

namespace bindsmith::sections {
namespace {

// A table, laid out by hand: one line of the script per row.
// clang-format off
constexpr ScriptLine lines[] = {
    fixedLine(R"(//aliases for weapon)"),
    fixedLine(R"(alias 1-1 "buy;menuselect 1;menuselect 1;arsarm;ex")"),
    fixedLine(R"(alias 1-2 "buy;menuselect 1;menuselect 2;arsarm;ex")"),
    fixedLine(R"(alias 1-3 "buy;menuselect 1;menuselect 3;arsarm;ex")"),
    fixedLine(R"(alias 1-4 "buy;menuselect 1;menuselect 4;arsarm;ex")"),
    fixedLine(R"(alias 1-51-6 "buy;menuselect 1;menuselect 6;buy;menuselect 1;menuselect 5;arsarm;ex")"),
    fixedLine(R"(alias 2-1 "buy;menuselect 2;menuselect 1;arsarm;ex")"),
    fixedLine(R"(alias 2-2 "buy;menuselect 2;menuselect 2;arsarm;ex")"),
    fixedLine(R"(alias 3-1 "buy;menuselect 3;menuselect 1;arsarm;ex")"),
    fixedLine(R"(alias 3-23-4 "buy;menuselect 3;menuselect 2;ww;buy;menuselect 3;menuselect 4;arsarm;ex")"),
    fixedLine(R"(alias 3-3 "buy;menuselect 3;menuselect 3;arsarm;ex")"),
    fixedLine(R"(alias 3-5 "buy;menuselect 3;menuselect 5;arsarm;ex")"),
    fixedLine(R"(alias 4-14-3 "buy;menuselect 4;menuselect 1;buy;menuselect 4;menuselect 3;arsarm;ex")"),
    fixedLine(R"(alias 4-24-4 "buy;menuselect 4;menuselect 2;ww;buy;menuselect 4;menuselect 4;arsarm;ex")"),
    fixedLine(R"(alias 4-6 "buy;menuselect 4;menuselect 6;arsarm;ex")"),
    fixedLine(R"(alias 4-5 "buy;menuselect 4;menuselect 5;arsarm;ex")"),
    fixedLine(R"(alias 4-74-8 "buy;menuselect 4;menuselect 7;buy;menuselect 4;menuselect 8;arsarm;ex")"),
    fixedLine(R"(alias 5-1 "buy;menuselect 5;menuselect 1;arsarm;ex")"),
    fixedLine(R"(alias grenka "buyequip;menuselect 4;ex")"),
    fixedLine(R"(alias flash "buyequip;menuselect 3;ex")"),
    fixedLine(R"(alias smoke "buyequip;menuselect 5;ex")"),
    fixedLine(R"(alias nightvis "buyequip;menuselect 6;ex")"),
    fixedLine(R"(alias defuse "buyequip;menuselect 5;ex")"),
    fixedLine(R"(alias arsarm "buy;menuselect 6;buy;menuselect 7;buyequip;menuselect 2;buyequip;menuselect 1;buyequip;menuselect 4;buyequip;menuselect 3;ex")"),
    fixedLine(R"(alias patron "buy;menuselect 6;buy;menuselect 7;ex")"),
    fixedLine(R"(alias armor "buyequip;menuselect 2;buyequip;menuselect 1;ex")"),
    fixedLine(R"(alias ww "wait;wait;wait")"),
    fixedLine(R"(alias qq "wait;slot10;wait;slot10;wait;slot10;wait;slot10;wait;slot10")"),
    fixedLine(R"(alias ex "ww;qq")"),
    emptyLine(),
    emptyLine(),
    fixedLine(R"(//viewmode alias)"),
    fixedLine(R"(alias vm1 "r_drawviewmodel 1;alias vm vm0")"),
    fixedLine(R"(alias vm0 "r_drawviewmodel 0;alias vm vm1")"),
    fixedLine(R"(vm1)"),
    emptyLine(),
    emptyLine(),
    fixedLine(R"(//crosshair color alias)"),
    fixedLine(R"(alias crosshair_color "adjust_crosshair")"),
    emptyLine(),
    emptyLine(),
    fixedLine(R"(//console alias)"),
    fixedLine(R"(alias cons1 "console 1;alias cons cons0)"),
    fixedLine(R"(alias cons0 "console 0;alias cons cons1)"),
    fixedLine(R"(cons1)"),
    emptyLine(),
    emptyLine(),
    fixedLine(R"(//Grenades Throws aliases)"),
    fixedLine(R"(alias +het "weapon_hegrenade;wait;+attack;say_team ** Preparing to throw =HE Grenade= **")"),
    fixedLine(R"(alias -het "-attack;wait;lastinv")"),
    fixedLine(R"(alias +fbt "weapon_flashbang;wait;+attack;say_team ** Preparing to throw =FLASH BANG= **")"),
    fixedLine(R"(alias -fbt "-attack;wait;lastinv")"),
    fixedLine(R"(alias +sgt "weapon_smokegrenade;wait;+attack;say_team ** Preparing to throw =Smoke Grenade= **")"),
    fixedLine(R"(alias -sgt "-attack;wait;lastinv")"),
    emptyLine(),
};
// clang-format on

} // namespace

// The order of the rows matters for the bare calls: vm1 and cons1 stand below the aliases they
// run. vm1 and vm0 make a toggle: vm1 sets r_drawviewmodel 1 and points vm at vm0, so the next vm
// sets 0 and points vm back at vm1. Without the bare vm1, vm would not exist yet. The console
// looks an alias up when it runs, so the buy aliases may name arsarm and ex above their rows. ex
// runs ww, three waits, then qq, five times a wait and slot10. A + alias bound to a key runs on
// its press, the - alias on its release.
const ScriptSection aliasLibrary = lines;

} // namespace bindsmith::sections
