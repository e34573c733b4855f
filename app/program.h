#pragma once

#include "qt_prompts.h"
#include "translation.h"
#include "vip_settings.h"
#include "window_set.h"

namespace bindsmith {

// Names the application, applies its look and lets the main window alone
// decide when the program ends. Called once, right after QApplication.
void prepareApplication();

// Everything the running program holds, built in start-up order: the
// translation for the player's language, the prompts, the VIP settings and the
// windows, the first of them the main window.
class Program final {
public:
    Program();

    // Shows the main window, centred the first time.
    void showMainWindow();
    TForm1& mainWindow() { return m_windows.form1; }

private:
    // First: every window and message looks its texts up in it.
    Translation m_translation;
    QtPrompts m_prompts;
    VipSettings m_vipSettings;
    WindowSet m_windows;
};

} // namespace bindsmith
