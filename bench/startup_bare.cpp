// The toolkit's floor for start-up: an empty main window with a menu bar and a
// five-page notebook, shown, and ended as soon as it is first painted, without
// taking the window down (as startup_probe ends).
#include "first_paint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>

#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* menu : {"&File", "&Options", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Item"));
    auto* notebook = new QTabWidget(&window);
    for (const char* page : {"Control", "User", "Weapons", "Special functions", "Edit"})
        notebook->addTab(new QWidget(notebook), QString::fromLatin1(page));
    window.setCentralWidget(notebook);
    window.resize(901, 554);
    window.show();
    waitForFirstPaint(window);
    std::_Exit(0);
}
