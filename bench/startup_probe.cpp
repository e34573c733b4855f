// Starts the program exactly as it starts for the player and quits as soon as
// its main window is on the screen: the process's lifetime is the start-up
// time. Run by bench/startup.sh beside startup_bare.
#include "program.h"

#include <QApplication>
#include <QWindow>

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
    return 0;
}
