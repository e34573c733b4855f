// Starts the program exactly as it starts for the player and ends as soon as
// its main window is on the screen: the process's lifetime is the start-up
// time. It ends without taking its windows down, as startup_bare does, so
// that what is timed is the way up and not the way down. Run by
// bench/startup.sh beside startup_bare.
#include "program.h"

#include <QApplication>
#include <QWindow>

#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    bindsmith::prepareApplication();
    bindsmith::Program program;
    program.showMainWindow();
    QWindow* window = program.mainWindow().windowHandle();
    while (!window->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents(); // the first paint
    std::_Exit(0);
}
