// Opens every page of the main window and every other window of the program
// in turn and saves a picture of each into the folder given as the one
// argument, in the system's language. tools/screenshots.sh runs it under Xvfb.
#include "backup_store.h"
#include "key_capture_dialog.h"
#include "key_map_view.h"
#include "look.h"
#include "qt_prompts.h"
#include "startup_lines.h"
#include "translation.h"
#include "vip_settings.h"
#include "window_operations.h"
#include "window_set.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace bindsmith;

namespace {

// The game folder of the tour's Steam install in its temporary home, where
// Save writes and the next start is read from.
QString& sampleGame()
{
    static QString folder;
    return folder;
}

struct Shot {
    const char* file;
    std::function<QWidget&(WindowSet&)> open;        // shows what is pictured, returns its window
    std::function<void(WindowSet&)> afterwards = {}; // undoes what only this picture needs
};

// The main window showing its notebook's page of that object name.
QWidget& mainWindowPage(WindowSet& windows, const char* page)
{
    auto* notebook = windows.form1.findChild<QTabWidget*>(QStringLiteral("tab"));
    notebook->setCurrentWidget(notebook->findChild<QWidget*>(QString::fromLatin1(page)));
    showWindow(windows.form1);
    return windows.form1;
}

void typeInto(WindowSet& windows, const char* name, const QString& text)
{
    windows.form1.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
}

// Two choices the script cannot carry out, for the hints and the map: Forward
// on Use's key, and Reload on the key of the first weapon slot.
void chooseBadKeys(WindowSet& windows)
{
    windows.form1.findChild<QComboBox*>(QStringLiteral("ComboBox1"))
        ->setEditText(QStringLiteral("e"));
    windows.form1.findChild<QComboBox*>(QStringLiteral("ComboBox10"))
        ->setEditText(QStringLiteral("1"));
}

const Shot shots[] = {
    {"main-window.png",
     [](WindowSet& windows) -> QWidget& { return mainWindowPage(windows, "tab3"); }},
    {"main-control.png",
     [](WindowSet& windows) -> QWidget& { return mainWindowPage(windows, "tab1"); }},
    {"main-weapons.png",
     [](WindowSet& windows) -> QWidget& { return mainWindowPage(windows, "tab4"); }},
    {"main-special.png",
     [](WindowSet& windows) -> QWidget& { return mainWindowPage(windows, "tab5"); }},
    {"main-hints.png",
     [](WindowSet& windows) -> QWidget& {
         chooseBadKeys(windows);
         return mainWindowPage(windows, "tab1");
     }},
    // Shown without taking the focus from the main window, which would show a
    // focus frame in the pictures that follow; the standard choices again
    // afterwards.
    {"keyboard-map.png",
     [](WindowSet& windows) -> QWidget& {
         windows.keyboardMap().show();
         return windows.keyboardMap();
     },
     [](WindowSet& windows) { windows.form1.standartt(); }},
    // The window a key box's F2 opens, on Use, over the Control page.
    {"press-a-key.png",
     [](WindowSet& windows) -> QWidget& {
         mainWindowPage(windows, "tab1");
         auto* use = windows.form1.findChild<QComboBox*>(QStringLiteral("ComboBox17"));
         QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
         QApplication::sendEvent(use, &f2);
         return *windows.form1.findChild<KeyCaptureDialog*>();
     },
     [](WindowSet& windows) {
         if (auto* capture = windows.form1.findChild<KeyCaptureDialog*>())
             capture->reject();
     }},
    {"game-settings.png",
     [](WindowSet& windows) -> QWidget& {
         windows.gameSettings().show();
         return windows.gameSettings();
     }},
    {"main-edit.png",
     [](WindowSet& windows) -> QWidget& {
         windows.form1.generate();
         return mainWindowPage(windows, "TabSheet1");
     }},
    {"main-vip.png",
     [](WindowSet& windows) -> QWidget& {
         typeInto(windows, "Edit1", QStringLiteral("pyxle"));
         typeInto(windows, "MaskEdit1", QStringLiteral("quin"));
         return mainWindowPage(windows, "tab3");
     }},
    {"about.png",
     [](WindowSet& windows) -> QWidget& {
         showWindow(windows.aboutBox());
         return windows.aboutBox();
     }},
    {"help.png",
     [](WindowSet& windows) -> QWidget& {
         showWindow(windows.form2());
         return windows.form2();
     }},
    {"vip-window.png",
     [](WindowSet& windows) -> QWidget& {
         showWindow(windows.form4());
         return windows.form4();
     }},
    {"restore-backup.png",
     [](WindowSet& windows) -> QWidget& {
         showWindow(windows.restoreBackup());
         return windows.restoreBackup();
     }},
    {"vip-password-changer.png",
     [](WindowSet& windows) -> QWidget& {
         showWindow(windows.form5());
         return windows.form5();
     }},
    // A player's game folder: the game's config.cfg with a bind a server
    // left, autoexec.cfg's bind undone by it, userconfig.cfg running the
    // script (written from the standard choices), which a later line takes a
    // key from.
    {"next-start.png",
     [](WindowSet& windows) -> QWidget& {
         const QString& game = sampleGame();
         const auto put = [&](const char* name, const QByteArray& bytes) {
             QFile file(game + QString::fromLatin1(name));
             if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                 std::fprintf(stderr, "bindsmith_screenshots: cannot write %s\n", name);
         };
         put("config.cfg", "// This file is overwritten whenever you change your user settings "
                           "in the game.\r\n// Add custom configurations to the file "
                           "\"userconfig.cfg\".\r\n\r\nunbindall\r\nbind \"TAB\" "
                           "\"+showscores\"\r\nbind \"F9\" \"connect 203.0.113.7:27015\"\r\n"
                           "bind \"F10\" \"quit prompt\"\r\nbind \"j\" \"+myjump\"\r\n"
                           "sensitivity \"2.500000\"\r\nexec userconfig.cfg\r\n");
         put("autoexec.cfg", "bind \"F11\" \"+jump\"\r\n");
         windows.form1.generate();
         put("unnamed.cfg", windows.form1.scriptBytes());
         put("userconfig.cfg", QByteArray::fromStdString(startupExecLine("unnamed.cfg") + "\r\n")
                                   + "sensitivity 3\r\nexec old.cfg\r\n");
         windows.nextStart().show();
         return windows.nextStart();
     }},
    // A friend's script with the places the game reads otherwise; last, as
    // it leaves the script in the editor.
    {"check-script.png",
     [](WindowSet& windows) -> QWidget& {
         windows.form1.findChild<QPlainTextEdit*>(QStringLiteral("memo1"))
             ->setPlainText(QStringLiteral("// from a friend\n"
                                           "// old bind; bind x \"+jump\"\n"
                                           "name John Smith\n"
                                           "bind kp_multiply \"+attack\"\n"
                                           "alias cl_rebuy \"buy m4a1\"\n"
                                           "exec ../friend.cfg\n"
                                           "bind \"\" \"+duck\"\n"
                                           "bind \"\" \"+use\"\n"
                                           "bind f \"+jump // jump key\n"));
         windows.checkScript().show();
         return windows.checkScript();
     }},
};

// Where the restore window's copies seem to come from: a player's Steam
// install of the game, and when each was kept, the oldest first, some days
// apart as a player's saves are. Fixed, so that every run takes the same
// picture.
const QString kShownHome = QStringLiteral("/home/player");
const QDateTime kShownTimes[] = {
    QDateTime(QDate(2026, 12, 28), QTime(19, 42, 7), Qt::UTC),
    QDateTime(QDate(2027, 1, 2), QTime(21, 15, 40), Qt::UTC),
    QDateTime(QDate(2027, 1, 3), QTime(18, 7, 12), Qt::UTC),
    QDateTime(QDate(2027, 1, 3), QTime(18, 8, 55), Qt::UTC),
};

// Gives the kept copies the player's folder in place of the temporary one
// and the times above. A copy's file is named "<key>-<time>-<rest>.copy",
// the key standing for its source's path (the start of the path's SHA-1),
// and "<key>.source" holds that path: both are written again for the shown
// path, the copies' order (the numbers in <rest>) kept.
void showCopiesAsAPlayersOwn(const BackupStore& backups, const QString& home)
{
    constexpr qsizetype kKeyLength = 16;
    constexpr qsizetype kTimeLength = 18;
    const QDir folder(backups.folder());
    std::vector<BackupCopy> copies = backups.copies(); // the newest first
    std::ranges::reverse(copies);
    for (std::size_t at = 0; at < copies.size() && at < std::size(kShownTimes); ++at) {
        QString source = copies[at].source;
        if (source.startsWith(home))
            source.replace(0, home.size(), kShownHome);
        const QString key = QString::fromLatin1(
            QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Sha1)
                .toHex()
                .left(kKeyLength));
        const QString id = copies[at].id;
        const QString shown = key + u'-'
                              + kShownTimes[at].toString(QStringLiteral("yyyyMMddTHHmmsszzz"))
                              + id.sliced(kKeyLength + 1 + kTimeLength);
        QFile::remove(folder.filePath(id.first(kKeyLength) + QStringLiteral(".source")));
        QFile::rename(folder.filePath(id + QStringLiteral(".copy")),
                      folder.filePath(shown + QStringLiteral(".copy")));
        QFile record(folder.filePath(key + QStringLiteral(".source")));
        if (record.open(QIODevice::WriteOnly))
            record.write(source.toUtf8());
    }
}

// Copies of a player's files as the restore window lists them: the game
// folder's userconfig.cfg twice (before and after Run at every game start),
// the game's own config.cfg and a script saved over, in a folder of the
// temporary one shaped as a Steam install's, shown as the player's own.
QString sampleGameFolder(const QString& home)
{
    return home + QStringLiteral("/.steam/steam/steamapps/common/Half-Life/cstrike/");
}

void keepSampleCopies(BackupStore& backups, const QString& home)
{
    const QString game = sampleGameFolder(home);
    QDir().mkpath(game);
    const auto keep = [&](const char* name, const QByteArray& bytes) {
        QFile file(game + QString::fromLatin1(name));
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) {
            file.close();
            backups.keep(file.fileName());
        }
    };
    keep("config.cfg", "// This file is overwritten whenever you change your user settings in "
                       "the game.\r\n// Add custom configurations to the file "
                       "\"userconfig.cfg\".\r\n\r\nunbindall\r\nbind \"TAB\" "
                       "\"+showscores\"\r\nbind \"ESCAPE\" \"cancelselect\"\r\n");
    keep("bindsmith.cfg", "// my first script\r\nbind \"e\" \"+use\"\r\n");
    const QByteArray userConfig = "// userconfig.cfg: my own settings\r\nrate 100000\r\n"
                                  "cl_updaterate 101\r\ncl_cmdrate 105\r\nsensitivity 2.5\r\n";
    keep("userconfig.cfg", userConfig);
    keep("userconfig.cfg",
         userConfig
             + QByteArray::fromStdString(startupExecLine("bindsmith.cfg") + "\r\n"
                                         + startupEchoLine("bindsmith.cfg") + "\r\n"));
    showCopiesAsAPlayersOwn(backups, home);
}

// The message box of Options > Read choices from script, over a script
// written from the standard choices less its weapon-switching and colour
// lines, as a player's older script might be.
bool pictureReadReport(WindowSet& windows, const QString& path)
{
    windows.form1.standartt();
    windows.form1.generate();
    auto* editor = windows.form1.findChild<QPlainTextEdit*>(QStringLiteral("memo1"));
    QStringList lines = editor->toPlainText().split(u'\n');
    lines.removeIf([](const QString& line) {
        return line.contains(QLatin1String("\"invnext\""))
               || line.contains(QLatin1String("\"invprev\""))
               || line.startsWith(QLatin1String("con_color"));
    });
    editor->setPlainText(lines.join(u'\n'));
    mainWindowPage(windows, "TabSheet1");
    bool saved = false;
    // The box waits for the player: picture it once it is up, then close it.
    QTimer::singleShot(200, &windows.form1, [&saved, &path] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            saved = box->grab().save(path);
            box->close();
        }
    });
    windows.form1.ReadChoices1Click();
    if (!saved)
        std::fprintf(stderr, "bindsmith_screenshots: cannot write %s\n", qPrintable(path));
    return saved;
}

// The keyboard map with the menu of a key open and its first group shown,
// as the screen shows them together.
bool pictureKeyMenu(WindowSet& windows, const QString& path)
{
    windows.form1.standartt();
    TKeyboardMap& map = windows.keyboardMap();
    map.show();
    map.raise();
    QApplication::processEvents();
    map.showKeyMenu(map.view().indexOf("f"));
    QMenu* menu = map.keyMenu();
    QMenu* group = nullptr;
    for (QAction* item : menu->actions()) {
        if (item->menu() && !group) {
            group = item->menu();
            menu->setActiveAction(item);
        }
    }
    QApplication::processEvents();
    if (group)
        group->popup(menu->mapToGlobal(menu->actionGeometry(menu->activeAction()).topRight()));
    // Time for the window manager and the menus' painting to settle.
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();
    // Each painted by itself where it stands on the screen, over the
    // window's own background: the virtual display has no desktop to show.
    QRect shown = map.geometry().united(menu->geometry());
    if (group)
        shown = shown.united(group->geometry());
    QPixmap picture(shown.size());
    picture.fill(map.palette().color(QPalette::Window));
    {
        QPainter painter(&picture);
        painter.drawPixmap(map.geometry().topLeft() - shown.topLeft(), map.grab());
        painter.drawPixmap(menu->geometry().topLeft() - shown.topLeft(), menu->grab());
        if (group)
            painter.drawPixmap(group->geometry().topLeft() - shown.topLeft(), group->grab());
    }
    menu->close();
    map.hide();
    const bool saved = picture.save(path);
    if (!saved)
        std::fprintf(stderr, "bindsmith_screenshots: cannot write %s\n", qPrintable(path));
    return saved;
}

// The main window naming a game folder chosen by hand, with the File menu
// open on Choose game folder…, as the screen shows them together. The game
// lies under a folder of a steady name, so that the picture is the same
// every run.
bool pictureGameFolder(WindowSet& windows, const QString& path)
{
    QDir games(QDir::tempPath() + QStringLiteral("/bindsmith-tour"));
    const QString top = games.filePath(QStringLiteral("Games/Counter-Strike 1.6"));
    QDir().mkpath(top + QStringLiteral("/cstrike"));
    QFile(top + QStringLiteral("/cstrike/liblist.gam")).open(QIODevice::WriteOnly);
    windows.gameFolder.choose(top);
    mainWindowPage(windows, "tab3");
    windows.form1.raise();
    QApplication::processEvents();
    auto* file = windows.form1.findChild<QMenu*>(QStringLiteral("N2"));
    auto* bar = windows.form1.menuBar();
    file->popup(bar->mapToGlobal(bar->actionGeometry(file->menuAction()).bottomLeft()));
    file->setActiveAction(windows.form1.findChild<QAction*>(QStringLiteral("ChooseGameFolder1")));
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();
    const QRect window = windows.form1.geometry();
    const QRect shown = window.united(file->geometry());
    QPixmap picture(shown.size());
    picture.fill(windows.form1.palette().color(QPalette::Window));
    {
        QPainter painter(&picture);
        painter.drawPixmap(window.topLeft() - shown.topLeft(), windows.form1.grab());
        painter.drawPixmap(file->geometry().topLeft() - shown.topLeft(), file->grab());
    }
    file->close();
    games.removeRecursively();
    const bool saved = picture.save(path);
    if (!saved)
        std::fprintf(stderr, "bindsmith_screenshots: cannot write %s\n", qPrintable(path));
    return saved;
}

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
    // In the language the tour runs in, as the program would show itself.
    const Translation translation(QLocale().uiLanguages());
    QApplication::setCursorFlashTime(0); // a steady text cursor: the same picture every run

    // The built-in VIP keys, whatever the user's own settings say.
    const QTemporaryDir settingsFolder;
    VipSettings vipSettings(settingsFolder.filePath(QStringLiteral("vip.ini")),
                            AccessCodeScheme::interactive());
    QtPrompts prompts;
    // The copies the restore window lists are the tour's own, not the user's.
    const QString home = settingsFolder.filePath(QStringLiteral("home/player"));
    sampleGame() = sampleGameFolder(home);
    GameFolderSetup setup{[] { return sampleGame(); },
                          settingsFolder.filePath(QStringLiteral("settings.ini"))};
    setup.backupFolder = settingsFolder.filePath(QStringLiteral("backups"));
    {
        BackupStore backups(setup.backupFolder);
        keepSampleCopies(backups, home);
    }
    WindowSet windows(prompts, setup, vipSettings);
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
        if (shot.afterwards)
            shot.afterwards(windows);
        QApplication::processEvents();
    }
    if (!pictureKeyMenu(windows, folder.filePath(QStringLiteral("keyboard-map-menu.png"))))
        return 1;
    if (!pictureGameFolder(windows, folder.filePath(QStringLiteral("game-folder.png"))))
        return 1;
    return pictureReadReport(windows, folder.filePath(QStringLiteral("read-choices.png"))) ? 0 : 1;
}
