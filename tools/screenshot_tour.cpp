// Opens every page of the main window and every other window of the program
// in turn and saves a picture of each into the folder given as the one
// argument. tools/screenshots.sh runs it under Xvfb.
#include "look.h"
#include "qt_prompts.h"
#include "vip_settings.h"
#include "window_operations.h"
#include "window_set.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace bindsmith;

namespace {

struct Shot {
    const char* file;
    std::function<QWidget&(WindowSet&)> open; // shows what is pictured, returns its window
};

QWidget& mainWindowPage(WindowSet& windows, int page)
{
    windows.form1.findChild<QTabWidget*>(QStringLiteral("tab"))->setCurrentIndex(page);
    showWindow(windows.form1);
    return windows.form1;
}

void typeInto(WindowSet& windows, const char* name, const QString& text)
{
    windows.form1.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
}

const Shot shots[] = {
    {"main-window.png", [](WindowSet& windows) -> QWidget& { return mainWindowPage(windows, 1); }},
    {"main-control.png", [](WindowSet& windows) -> QWidget& { return mainWindowPage(windows, 0); }},
    {"main-weapons.png", [](WindowSet& windows) -> QWidget& { return mainWindowPage(windows, 2); }},
    {"main-special.png", [](WindowSet& windows) -> QWidget& { return mainWindowPage(windows, 3); }},
    {"main-edit.png",
     [](WindowSet& windows) -> QWidget& {
         windows.form1.generate();
         return mainWindowPage(windows, 4);
     }},
    {"main-vip.png",
     [](WindowSet& windows) -> QWidget& {
         typeInto(windows, "Edit1", QStringLiteral("pyxle"));
         typeInto(windows, "MaskEdit1", QStringLiteral("quin"));
         return mainWindowPage(windows, 1);
     }},
    {"about.png",
     [](WindowSet& windows) -> QWidget& {
         showWindow(windows.aboutBox);
         return windows.aboutBox;
     }},
    {"help.png",
     [](WindowSet& windows) -> QWidget& {
         showWindow(windows.form2);
         return windows.form2;
     }},
    {"vip-window.png",
     [](WindowSet& windows) -> QWidget& {
         showWindow(windows.form4);
         return windows.form4;
     }},
    {"vip-password-changer.png",
     [](WindowSet& windows) -> QWidget& {
         showWindow(windows.form5);
         return windows.form5;
     }},
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bindsmith_screenshots FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    applyApplicationLook();
    QApplication::setCursorFlashTime(0); // a steady text cursor: the same picture every run

    // The built-in VIP keys, whatever the user's own settings say.
    const QTemporaryDir settingsFolder;
    VipSettings vipSettings(settingsFolder.filePath(QStringLiteral("vip.ini")));
    QtPrompts prompts;
    WindowSet windows({prompts, QStringLiteral("C:\\Sierra\\Half-Life\\cstrike\\")}, vipSettings);
    prompts.setWindow(&windows.form1);
    windows.form1.standartt(); // every page with its standard choices

    for (const Shot& shot : shots) {
        QWidget& window = shot.open(windows);
        QApplication::processEvents();
        const QString path = folder.filePath(QString::fromLatin1(shot.file));
        if (!window.grab().save(path)) {
            std::fprintf(stderr, "bindsmith_screenshots: cannot write %s\n", qPrintable(path));
            return 1;
        }
        window.hide();
        QApplication::processEvents();
    }
    return 0;
}
