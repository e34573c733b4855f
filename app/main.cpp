#include "command_line.h"
#include "font_configuration_load.h"
#include "program.h"
#include "toolkit_start.h"

#include <QApplication>

#include <optional>

int main(int argc, char* argv[])
{
    // Before QApplication, which aborts when it finds no display: --help and
    // --version answer without one, and a start without one says so plainly.
    QString fileToOpen; // a script the player opened with the program
    if (const std::optional<int> status = bindsmith::answerCommandLine(argc, argv, fileToOpen))
        return *status;
    bindsmith::FontConfigurationLoad fonts;
    // A display named but gone would end in the toolkit's abort.
    std::optional<bindsmith::ToolkitStart> start(std::in_place,
                                                 bindsmith::DisplayEnvironment::current());
    QApplication app(argc, argv);
    start.reset();
    bindsmith::prepareApplication();
    fonts.wait(); // the main window measures its captions as it is built
    bindsmith::Program program;
    program.showMainWindow();
    if (!fileToOpen.isEmpty())
        program.mainWindow().openStartingConfig(fileToOpen);
    return QApplication::exec();
}
