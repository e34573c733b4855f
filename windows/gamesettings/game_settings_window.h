#pragma once

#include "game_settings.h"
#include "user_prompts.h"

#include <QWidget>

#include <string_view>
#include <vector>

class QCheckBox;
class QLineEdit;

namespace bindsmith {

namespace gamesettings {
class CrosshairPreview;
class WarningMark;
} // namespace gamesettings

// The Game settings window (Options > Game settings…): a labelled box for
// every setting of the game the script can write, in groups, over the main
// window's plain model of their values. A box shows the value the script
// will write; the window holds nothing of its own, so Whrite config gives the
// same script whether or not the window was ever made.
class TGameSettings final : public QWidget {
    Q_OBJECT

public:
    TGameSettings(GameSettingValues& values, UserPrompts& prompts, QWidget* parent = nullptr);

    // The values changed outside the window (Read choices from script): the
    // boxes show them again.
    void valuesChanged();

    // The box of a setting, by its name.
    QLineEdit* boxOf(std::string_view setting) const;

    // "Program's values": every box back at the value the program writes.
    void ProgramValuesClick();
    // "Today's online values": asks, then sets the network and frame-rate
    // values that suit today's servers.
    void OnlineValuesClick();

private:
    struct Box {
        QLineEdit* edit = nullptr;
        gamesettings::WarningMark* mark = nullptr;
    };

    void buildBoxes(QWidget& room);
    void boxEdited(std::size_t setting, const QString& text);
    void showValues();
    void showWarnings();

    GameSettingValues& m_values;
    UserPrompts& m_prompts;
    QCheckBox* m_written = nullptr;
    gamesettings::CrosshairPreview* m_preview = nullptr;
    std::vector<Box> m_boxes; // by the place of the setting in gameSettings()
};

} // namespace bindsmith
