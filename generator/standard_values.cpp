#include "standard_values.h"

namespace bindsmith {
namespace {

constexpr StandardValue text(const char* control, const char* value)
{
    return {control, StandardValue::Kind::Text, value};
}

constexpr StandardValue tick(const char* control, bool ticked)
{
    return {control, StandardValue::Kind::Tick, "", ticked};
}

// Auto aim of the Customize group (CheckBox18), the date, the editor, the VIP
// code box and every button's state are not part of the set.
constexpr StandardValue values[] = {
    text("ComboBox1", "w"),              // Forward
    text("ComboBox2", "s"),              // Backward
    text("ComboBox3", "d"),              // Right
    text("ComboBox4", "a"),              // Left
    text("ComboBox5", "space"),          // Jump
    text("ComboBox6", "ctrl"),           // Duck
    text("ComboBox7", "shift"),          // Speed
    text("ComboBox8", "mouse1"),         // Attack
    text("ComboBox9", "mouse2"),         // Attack2
    text("ComboBox10", "r"),             // Reload
    text("ComboBox16", "g"),             // Drop
    text("ComboBox13", "q"),             // Last used
    text("ComboBox14", ""),              // Next weapon
    text("ComboBox15", ""),              // Previos weapon
    text("ComboBox17", "e"),             // Use
    text("ComboBox18", "t"),             // Spray Logo
    text("ComboBox19", "u"),             // Say
    text("ComboBox20", "i"),             // Say team
    text("ComboBox21", "f"),             // Flashlight
    text("ComboBox22", "n"),             // Nightvision
    text("Edit1", "unnamed"),            // Enter your name
    text("Edit6", "unnamed"),            // Enter your config name
    tick("CheckBox10", true),            // Auto help
    tick("CheckBox11", true),            // Map briefings
    tick("CheckBox12", true),            // Center player names
    tick("CheckBox13", true),            // VGUI menu
    tick("CheckBox14", false),           // Left hand
    tick("CheckBox15", true),            // Observer crosshair
    tick("CheckBox2", true),             // Fast switch
    text("Edit4", "4"),                  // Sensitivity
    text("Edit5", "1"),                  // Zoom sensitivity ratio
    tick("CheckBox3", true),             // Mouse filter
    tick("CheckBox4", false),            // Reverse mouse
    tick("CheckBox5", false),            // Auto aim (Mouse group)
    text("Edit2", "700"),                // Console speed
    text("ComboBox24", "yellow"),        // Console color
    text("Edit3", ""),                   // Console on\off
    tick("CheckBox6", false),            // Net graph
    text("ComboBox29", "tab"),           // Show scores
    text("ComboBox32", "F1"),            // Buy
    text("ComboBox33", "F2"),            // Prim ammo
    text("ComboBox34", "F3"),            // Sec ammo
    text("ComboBox35", "F4"),            // Buy equip
    text("ComboBox36", "kp_ins"),        // Arsenal
    text("ComboBox37", "kp_enter"),      // Armor
    text("ComboBox38", "kp_plus"),       // All amo
    text("ComboBox26", "kp_uparrow"),    // 1-3
    text("ComboBox40", "kp_end"),        // 3-1
    text("ComboBox43", "kp_downarrow"),  // 3-2, 3-4
    text("ComboBox41", "kp_pgdn"),       // 3-5
    text("ComboBox44", "kp_5"),          // 4-1, 4-3
    text("ComboBox45", "kp_leftarrow"),  // 4-2, 4-4
    text("ComboBox47", "kp_rightarrow"), // 4-6
    text("ComboBox39", "kp_pgup"),       // 5-1
    text("ComboBox31", "kp_home"),       // 2-2
    text("ComboBox23", ""),              // 1-1
    text("ComboBox25", ""),              // 1-2
    text("ComboBox27", ""),              // 1-4
    text("ComboBox28", ""),              // 1-5, 1-6
    text("ComboBox30", ""),              // 2-1
    text("ComboBox42", ""),              // 3-3
    text("ComboBox46", ""),              // 4-5
    text("ComboBox48", ""),              // 4-7, 4-8
    text("ComboBox49", "kp_del"),        // HE Grenade (Equipment)
    text("ComboBox50", ""),              // Flashbang (Equipment)
    text("ComboBox51", ""),              // Smoke Grenade (Equipment)
    text("ComboBox52", ""),              // NightVision Goggles
    text("ComboBox53", ""),              // Defuse Kit
    text("ComboBox54", "y"),             // Show\hide
    text("ComboBox11", "h"),             // Crosshair color
    text("ComboBox55", ","),             // HE Grenade (Grenades Throws)
    text("ComboBox56", "."),             // Flashbang (Grenades Throws)
    text("ComboBox57", "/"),             // Smoke Grenade (Grenades Throws)
    text("ComboBox58", "["),             // Terrorist
    text("ComboBox59", "]"),             // Counter-Terrorist
    text("ComboBox12", "F5"),            // Choose team
};

} // namespace

std::span<const StandardValue> standardValues() { return values; }

} // namespace bindsmith
