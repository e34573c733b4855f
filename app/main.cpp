#include "command_line.h"
#include "font_configuration_load.h"
#include "program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Before QApplication, which aborts when it finds no display: --help and
    // --version answer without one, and a start without one says so plainly.
    QString fileToOpen; // a script the player opened with the program
    if (const std::optional<int> status = bindsmith::answerCommandLine(argc, argv, fileToOpen))
        return *status;
    bindsmith::FontConfigurationLoad fonts;
    QApplication app(argc, argv);
    bindsmith::prepareApplication();
    fonts.wait(); // the main window measures its captions as it is built
    bindsmith::Program program;
    program.showMainWindow();
    if (!fileToOpen.isEmpty())
        program.mainWindow().openStartingConfig(fileToOpen);
    return QApplication::exec();
}
