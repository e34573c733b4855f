#include "program.h"

#include "look.h"
#include "save_folder.h"
#include "window_operations.h"

#include <QApplication>
#include <QLocale>

namespace bindsmith {

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("bindsmith"));
    QApplication::setOrganizationName(QStringLiteral("bindsmith"));
    // Lets the desktop match the running program to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("net.bindsmith.Bindsmith"));
    // Closing the main window ends the program, even while another window is
    // open; the main window quits the event loop itself.
    QApplication::setQuitOnLastWindowClosed(false);
    applyApplicationLook();
}

Program::Program()
    : m_translation(QLocale().uiLanguages())
    , m_vipSettings(VipSettings::defaultFilePath(), AccessCodeScheme::interactive())
    , m_windows(m_prompts, {gameSaveFolder, GameFolder::defaultSettingsFile()}, m_vipSettings)
{
    m_prompts.setWindow(&m_windows.form1);
    // The game's folder holds its config.cfg and the player's scripts.
    m_prompts.setStartFolder(m_windows.gameFolder.saveFolder());
}

void Program::showMainWindow() { showWindow(m_windows.form1); }

} // namespace bindsmith
