// The header block and the sections fed by the Control and User pages.
#include "sections.h"

namespace bindsmith::sections {
namespace {

// A row a line of the script, as the file reads.
// clang-format off
constexpr ScriptLine headerLines[] = {
    fixedLine("//From Bindsmith by Quonk! (Ver. 1.0)"),
    valueLine("//For ", "Edit1"),
    fixedLine("//Dont forget thank me! :)))"),
    valueLine("//Your config was created ", "Edit8"),
    emptyLine(),
    emptyLine(),
    fixedLine("speak loading"),
    fixedLine("wait;wait;wait;wait;wait;wait;wait;wait"),
};

// The key lines come from bindLinesAt for the Move place, so this table holds no bind text of its
// own. They are joined at compile time between the title and the two empty lines that part this
// section from the next.
constexpr auto moveLines = joinedLines(
    fixedLine("// ** MOVE SETTINGS **"),
    emptyLine(),
    bindLinesAt<BindPlace::Move>(),
    emptyLine(),
    emptyLine());

// The blank before the closing quote is part of this title's text; the other titles here have
// none.
constexpr auto weaponLines = joinedLines(
    fixedLine("// ** WEAPON SETTINGS ** "),
    emptyLine(),
    bindLinesAt<BindPlace::Weapon>(),
    emptyLine(),
    emptyLine());

// Edit1 feeds the `name` line here and the `//For ` line of the header, so renaming that control
// means changing both tables. The two carry the text differently: John Smith gives `name "John
// Smith"` but `//For John Smith`, because a blank needs quotes only in a value.
constexpr auto userLines = joinedLines(
    fixedLine("// ** USER SETTINGS **"),
    emptyLine(),
    bindLinesAt<BindPlace::User>(),
    valueLine("name ", "Edit1"),
    eitherOr("CheckBox10", "setinfo ah 1", "setinfo ah 0"),
    eitherOr("CheckBox11", "setinfo dm 1", "setinfo dm 0"),
    eitherOr("CheckBox12", "setinfo hud_centerid 1", "setinfo hud_centerid 0"),
    eitherOr("CheckBox13", "setinfo vgui_menus 1", "setinfo vgui_menus 0"),
    eitherOr("CheckBox14", "setinfo lefthand 1", "setinfo lefthand 0"),
    eitherOr("CheckBox15", "crosshair 1", "crosshair 0"),
    eitherOr("CheckBox2", "hud_fastswitch 1", "hud_fastswitch 0"),
    emptyLine(),
    emptyLine());

// The Mouse group's Auto aim (CheckBox5) feeds sv_aim; Reverse mouse
// (CheckBox4) feeds nothing.
constexpr ScriptLine mouseLines[] = {
    fixedLine("//** MOUSE SETTINGS **"),
    emptyLine(),
    valueLine("sensitivity ", "Edit4"),
    valueLine("zoom_sensitivity_ratio ", "Edit5"),
    eitherOr("CheckBox3", "m_filter 1", "m_filter 0"),
    eitherOr("CheckBox5", "sv_aim 1", "sv_aim 0"),
    emptyLine(),
    emptyLine(),
};

// The two bind groups are separate places because the net_graph line stands between them. Its pair
// is 3 and 0, not the 1 and 0 of the other check boxes.
constexpr auto consoleLines = joinedLines(
    fixedLine("//** CONSOLE SETTINGS **"),
    emptyLine(),
    valueLine("scr_conspeed ", "Edit2"),
    colourLineOf("ComboBox24"),
    bindLinesAt<BindPlace::ConsoleKey>(),
    eitherOr("CheckBox6", "net_graph 3", "net_graph 0"),
    bindLinesAt<BindPlace::ShowScores>(),
    emptyLine(),
    emptyLine());
// clang-format on

} // namespace

// A namespace-scope const is private to its file unless declared extern first, so these rely on
// the declarations in sections.h.
const ScriptSection header = headerLines;
const ScriptSection moveBinds = moveLines;
const ScriptSection weaponBinds = weaponLines;
const ScriptSection userSettings = userLines;
const ScriptSection mouseSettings = mouseLines;
const ScriptSection consoleSettings = consoleLines;

} // namespace bindsmith::sections
