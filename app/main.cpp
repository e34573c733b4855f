#include "look.h"
#include "qt_prompts.h"
#include "save_folder.h"
#include "vip_settings.h"
#include "window_operations.h"
#include "window_set.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bindsmith"));
    QApplication::setOrganizationName(QStringLiteral("bindsmith"));
    // Closing the main window ends the program, even while another window is
    // open; the main window quits the event loop itself.
    QApplication::setQuitOnLastWindowClosed(false);
    bindsmith::applyApplicationLook();

    bindsmith::QtPrompts prompts;
    bindsmith::VipSettings vipSettings(bindsmith::VipSettings::defaultFilePath());
    bindsmith::WindowSet windows({prompts, bindsmith::gameSaveFolder()}, vipSettings);
    prompts.setWindow(&windows.form1);

    bindsmith::showWindow(windows.form1);
    return QApplication::exec();
}
