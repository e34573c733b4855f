// The weapon-buying section: one bind per box of the Weapons page, group by
// group as the page shows them, then the fixed number-key slot binds.
#include "sections.h"

namespace bindsmith::sections {
namespace {

constexpr ScriptLine lines[] = {
    fixedLine("// ** WEAPON BUYING **"),
    emptyLine(),
    // Handguns
    bindLine("ComboBox23", "1-1"),
    bindLine("ComboBox25", "1-2"),
    bindLine("ComboBox26", "1-3"),
    bindLine("ComboBox27", "1-4"),
    bindLine("ComboBox28", "1-51-6"),
    // Shotguns
    bindLine("ComboBox30", "2-1"),
    bindLine("ComboBox31", "2-2"),
    // Buy
    bindLine("ComboBox32", "buy"),
    bindLine("ComboBox33", "buyammo1"),
    bindLine("ComboBox34", "buyammo2"),
    bindLine("ComboBox35", "buyequip"),
    bindLine("ComboBox36", "arsarm"),
    bindLine("ComboBox37", "armor"),
    bindLine("ComboBox38", "patron"),
    // Sub-machine guns: the box names do not follow the positions
    bindLine("ComboBox40", "3-1"),
    bindLine("ComboBox43", "3-23-4"),
    bindLine("ComboBox42", "3-3"),
    bindLine("ComboBox41", "3-5"),
    // Rifles
    bindLine("ComboBox44", "4-14-3"),
    bindLine("ComboBox45", "4-24-4"),
    bindLine("ComboBox46", "4-5"),
    bindLine("ComboBox47", "4-6"),
    bindLine("ComboBox48", "4-74-8"),
    // Machine gun
    bindLine("ComboBox39", "5-1"),
    // Equipment
    bindLine("ComboBox49", "grenka"),
    bindLine("ComboBox50", "flash"),
    bindLine("ComboBox51", "smoke"),
    bindLine("ComboBox52", "nightvis"),
    bindLine("ComboBox53", "defuse"),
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
    emptyLine(),
};

} // namespace

const ScriptSection weaponBuying = lines;

} // namespace bindsmith::sections
