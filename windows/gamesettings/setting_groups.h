#pragma once

#include "game_setting_warnings.h"
#include "game_settings.h"

#include <QString>

#include <span>
#include <string_view>

namespace bindsmith::gamesettings {

// How the window shows a group: its title and the column it stands in.
struct GroupPlace {
    GameSettingGroup group;
    const char* title; // English, translated in the context "GameSettings"
    int column;
};

// The groups in the order the window shows them, down each column in turn;
// the focus follows the same order.
std::span<const GroupPlace> groupPlaces();

// The group's title in the player's language.
QString titleOf(const GroupPlace& place);

// A setting the window names by a caption of its own rather than by its
// name, with a tooltip saying more; the other settings have neither.
struct SettingCaption {
    const char* setting;
    const char* caption; // English, translated in the context "GameSettings"
    const char* toolTip; // the same
};

// The caption of a setting, null when it has none.
const SettingCaption* captionOf(std::string_view setting);

// Why a value is warned of, in the player's language, as plain text.
QString reasonText(const GameSettingWarning& warning);

// The question asked before today's online values are set: each value it
// will set, one a line.
QString onlineValuesQuestion();

} // namespace bindsmith::gamesettings
