// The weapon-buying section: the binds of the Weapons page's boxes, group by
// group as the page shows them (key_action_rows.h), then the fixed number-key
// slot binds.
#include "sections.h"

namespace bindsmith::sections {
namespace {

// A row a line of the script, as the file reads.
// clang-format off
constexpr auto lines = joinedLines(
    fixedLine("// ** WEAPON BUYING **"),
    emptyLine(),
    bindLinesAt<BindPlace::WeaponBuying>(),
    // Slots
    fixedLine(R"(bind "1" "slot1")"),
    fixedLine(R"(bind "2" "slot2")"),
    fixedLine(R"(bind "3" "slot3")"),
    fixedLine(R"(bind "4" "slot4")"),
    fixedLine(R"(bind "5" "slot5")"),
    fixedLine(R"(bind "6" "slot6")"),
    fixedLine(R"(bind "7" "slot7")"),
    fixedLine(R"(bind "8" "slot8")"),
    fixedLine(R"(bind "9" "slot9")"),
    fixedLine(R"(bind "0" "slot10")"),
    emptyLine(),
    emptyLine());
// clang-format on

} // namespace

const ScriptSection weaponBuying = lines;

} // namespace bindsmith::sections
