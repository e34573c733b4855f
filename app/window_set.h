#pragma once

#include "about_box.h"
#include "check_script_window.h"
#include "form1.h"
#include "form2.h"
#include "form4.h"
#include "form5.h"
#include "game_folder.h"
#include "game_settings_window.h"
#include "keyboard_map.h"
#include "next_start_window.h"
#include "restore_window.h"
#include "window_on_demand.h"

#include <array>

namespace bindsmith {

class VipSettings;

// The program's windows, alive until the program ends, and the game folder
// they work on. The main window is made at once; each of the others (the
// help window, the About box, the VIP window, the password changer, the
// keyboard map, the game settings, the check of the script, the kept copies
// and the next game start) is made, hidden, the first time it is asked for:
// when its command shows it, or when a test looks at it. File > Exit closes
// them all.
class WindowSet final {
public:
    // The prompts answer for every window; the game folder's writer writes
    // Save's and Restore's bytes too.
    WindowSet(UserPrompts& prompts, const GameFolderSetup& gameFolderSetup,
              VipSettings& vipSettings);

    // The game folder in use and what hangs on it: the main window and the
    // Restore window work on it.
    GameFolder gameFolder;
    // The values the script gives the game's settings: the main window
    // writes and reads them, the Game settings window shows and changes them.
    GameSettingValues gameSettingValues;
    TForm1 form1;

    TForm2& form2() { return m_form2.get(); }
    TAboutBox& aboutBox() { return m_aboutBox.get(); }
    TForm4& form4() { return m_form4.get(); }
    TForm5& form5() { return m_form5.get(); }
    TKeyboardMap& keyboardMap() { return m_keyboardMap.get(); }
    TGameSettings& gameSettings() { return m_gameSettings.get(); }
    TCheckScript& checkScript() { return m_checkScript.get(); }
    TRestoreBackup& restoreBackup() { return m_restoreBackup.get(); }
    TNextStart& nextStart() { return m_nextStart.get(); }

private:
    // Every window but the main one, in the one list File > Exit closes.
    std::array<WindowOnDemand*, 9> companions();
    void closeCompanions();

    MadeOnDemand<TForm2> m_form2;
    MadeOnDemand<TAboutBox> m_aboutBox;
    MadeOnDemand<TForm4> m_form4;
    MadeOnDemand<TForm5> m_form5;
    MadeOnDemand<TKeyboardMap> m_keyboardMap;
    MadeOnDemand<TGameSettings> m_gameSettings;
    MadeOnDemand<TCheckScript> m_checkScript;
    MadeOnDemand<TRestoreBackup> m_restoreBackup;
    MadeOnDemand<TNextStart> m_nextStart;
};

} // namespace bindsmith
