#include "program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    bindsmith::prepareApplication();
    bindsmith::Program program;
    program.showMainWindow();
    return QApplication::exec();
}
