#include "standard_values.h"

#include "key_action_rows.h"

#include <algorithm>
#include <array>

namespace bindsmith {
namespace {

constexpr StandardValue text(std::string_view control, std::string_view value)
{
    return {control, StandardValue::Kind::Text, value};
}

constexpr StandardValue tick(std::string_view control, bool ticked)
{
    return {control, StandardValue::Kind::Tick, {}, ticked};
}

// The choices of the controls that are no key action. Auto aim of the
// Customize group (CheckBox18), the date, the editor, the VIP code box and
// every button's state are not part of the set.
constexpr StandardValue otherValues[] = {
    text("Edit1", "unnamed"),     // Enter your name
    text("Edit6", "unnamed"),     // Enter your config name
    tick("CheckBox10", true),     // Auto help
    tick("CheckBox11", true),     // Map briefings
    tick("CheckBox12", true),     // Center player names
    tick("CheckBox13", true),     // VGUI menu
    tick("CheckBox14", false),    // Left hand
    tick("CheckBox15", true),     // Observer crosshair
    tick("CheckBox2", true),      // Fast switch
    text("Edit4", "4"),           // Sensitivity
    text("Edit5", "1"),           // Zoom sensitivity ratio
    tick("CheckBox3", true),      // Mouse filter
    tick("CheckBox4", false),     // Reverse mouse
    tick("CheckBox5", false),     // Auto aim (Mouse group)
    text("Edit2", "700"),         // Console speed
    text("ComboBox24", "yellow"), // Console color
    tick("CheckBox6", false),     // Net graph
    text("ComboBox12", "F5"),     // Choose team
};

constexpr auto values = [] {
    std::array<StandardValue, keyActionRows().size() + std::size(otherValues)> all{};
    auto at = std::ranges::transform(keyActionRows(), all.begin(), [](const KeyActionRow& row) {
                  return text(row.control, row.standardKey);
              }).out;
    std::ranges::copy(otherValues, at);
    return all;
}();

} // namespace

std::span<const StandardValue> standardValues() { return values; }

} // namespace bindsmith
