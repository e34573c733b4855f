// Starts the program exactly as it starts for the player and ends as soon as
// its main window is first painted: the process's lifetime is the start-up
// time. It ends without taking its windows down, as startup_bare does, so
// that what is timed is the way up and not the way down. Run by
// bench/startup.sh beside startup_bare.
//
// With the argument "all-pages" it goes on until the pages the window does
// not show at first are made too, which the window does right after it shows.
#include "first_paint.h"
#include "font_configuration_load.h"
#include "program.h"

#include <QApplication>

#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[])
{
    bindsmith::FontConfigurationLoad fonts;
    QApplication app(argc, argv);
    const bool allPages = argc > 1 && std::strcmp(argv[1], "all-pages") == 0;
    bindsmith::prepareApplication();
    fonts.wait();
    bindsmith::Program program;
    program.showMainWindow();
    waitForFirstPaint(program.mainWindow());
    if (allPages)
        program.mainWindow().makeAllPages();
    std::_Exit(0);
}
