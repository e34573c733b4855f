#pragma once

#include "access_code_fixtures.h"
#include "byte_writer.h"
#include "fake_prompts.h"
#include "small_disk.h"
#include "vip_settings.h"
#include "window_set.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace bindsmith::testing {

// The program's windows as start-up builds them (the main window; the others
// are made when a test first asks for one), with fake prompts, the VIP
// settings file in a temporary folder and a save folder inside it; every GUI
// test works through one of these.
class GuiFixture {
public:
    GuiFixture() = default;
    // The main window writes through this object's byteWriter, so the
    // fixture stays where it was built.
    GuiFixture(const GuiFixture&) = delete;
    GuiFixture& operator=(const GuiFixture&) = delete;

    FakePrompts prompts;
    QTemporaryDir folder;
    // Where the copies of the files the windows replace are kept: a temporary
    // folder of its own, so that the files a test finds in `folder` are the
    // ones it wrote.
    QTemporaryDir backups;
    // The VIP settings file inside the temporary folder; a test may point it
    // elsewhere before build().
    QString vipSettingsFile = QStringLiteral("vip.ini");
    // How the VIP settings keep the access code: the least cost, so that the
    // tests' many checks take microseconds; a test may put the program's own
    // before build().
    AccessCodeScheme accessCodeScheme = leastCostScheme();
    std::unique_ptr<VipSettings> vipSettings;
    std::unique_ptr<WindowSet> windows;
    // What the main window's commands and the restore window write with
    // (not the VIP settings); a test puts a failing writer here, such as
    // writeOntoFullDisk (small_disk.h), which fails as a real full disk does.
    // It may be swapped after build().
    ByteWriter byteWriter = writeBytes;
    // Whether build() makes every page of the main window at once: tests find
    // the controls of every page by name, as a player who has gone through
    // the pages would. Off, the window is as start-up leaves it.
    bool makeAllPages = true;
    // Whether the windows find the game running: never, unless a test says
    // so, whatever runs on the machine.
    bool gameRuns = false;
    // The program's settings file, where the chosen game folder is kept:
    // inside the temporary folder, so that a build() after reset() is the
    // program's next start.
    QString settingsFile = QStringLiteral("settings.ini");
    // How the program looks for the game when none was chosen; empty: the
    // save folder build() was given. A test may put the program's own
    // search here, with a home folder of its own.
    std::function<QString()> findGame;

    // Builds the windows. The save folder is `saveFolder` inside the
    // temporary folder (the temporary folder itself when empty), created
    // unless `create` is false.
    void build(const QString& saveFolder = {}, bool create = true)
    {
        if (!saveFolder.isEmpty() && create)
            QDir(folder.path()).mkpath(saveFolder);
        vipSettings = std::make_unique<VipSettings>(path(vipSettingsFile), accessCodeScheme);
        windows = std::make_unique<WindowSet>(prompts, gameFolderSetup(saveFolder), *vipSettings);
        if (makeAllPages)
            windows->form1.makeAllPages();
    }

    // What build() gives the game folder: the save folder `saveFolder`
    // inside the temporary folder as the one found, the settings file, the
    // backups' folder, this fixture's writer and its answer whether the game
    // runs. Also for the rare test that needs a main window outside the
    // window set, with a GameFolder of its own.
    GameFolderSetup gameFolderSetup(const QString& saveFolder = {})
    {
        GameFolderSetup setup;
        if (findGame)
            setup.findGame = findGame;
        else
            setup.findGame = [found = QString(path(saveFolder) + u'/')] { return found; };
        setup.settingsFile = path(settingsFile);
        setup.backupFolder = backups.path();
        setup.gameRunning = [this] { return gameRuns; };
        setup.byteWriter
            = [this](QIODevice& file, QByteArrayView bytes) { return byteWriter(file, bytes); };
        return setup;
    }

    // Shows the main window; false when it never came up on the screen.
    [[nodiscard]] bool showMainWindow() const
    {
        mainWindow().show();
        return QTest::qWaitForWindowExposed(&mainWindow());
    }

    void reset()
    {
        windows.reset();
        vipSettings.reset();
    }

    TForm1& mainWindow() const { return windows->form1; }

    // A path inside the temporary folder; the folder itself for an empty one.
    QString path(const QString& relative) const
    {
        return relative.isEmpty() ? folder.path() : folder.filePath(relative);
    }

    // The main window's control of that name and type, or null with a
    // warning that names what was missing.
    template <typename Widget>
    Widget* find(const QString& name) const
    {
        return findIn<Widget>(mainWindow(), name);
    }

    // The names of the widgets that take the focus by Tab, in the window's
    // focus chain after `from`, once round; the toolkit's own parts (a key
    // box's line edit, unnamed, or named "qt_...") are left out.
    static QStringList focusChainAfter(const QWidget& from)
    {
        QStringList names;
        for (const QWidget* next = from.nextInFocusChain(); next != &from;
             next = next->nextInFocusChain()) {
            if (next->focusPolicy() & Qt::TabFocus && !next->objectName().isEmpty()
                && !next->objectName().startsWith(QLatin1String("qt_")))
                names.append(next->objectName());
        }
        return names;
    }

    template <typename Widget>
    static Widget* findIn(const QObject& window, const QString& name)
    {
        auto* widget = window.findChild<Widget*>(name);
        if (!widget)
            qWarning("no %s named %s", Widget::staticMetaObject.className(), qPrintable(name));
        return widget;
    }

    // Shows the main window's notebook page of that object name ("tab1",
    // "TabSheet1"), as a click on its tab does; false when there is none.
    bool showPage(const QString& page) const
    {
        auto* notebook = find<QTabWidget>(QStringLiteral("tab"));
        auto* widget = find<QWidget>(page);
        if (!notebook || !widget || notebook->indexOf(widget) < 0)
            return false;
        notebook->setCurrentWidget(widget);
        return true;
    }

    // The object name of the page the main window's notebook shows.
    QString shownPage() const
    {
        const QWidget* page = find<QTabWidget>(QStringLiteral("tab"))->currentWidget();
        return page ? page->objectName() : QString();
    }

    // Clicks the main window's button of that name with the mouse; false when
    // there is none.
    bool click(const QString& name) const
    {
        auto* button = find<QPushButton>(name);
        if (!button)
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }

    // The menu item whose text, without its access-key marks, is `text`, in
    // the main window's menu bar; null when there is none.
    QAction* menuAction(const QString& text) const
    {
        for (QAction* menu : mainWindow().menuBar()->actions()) {
            if (!menu->menu())
                continue;
            for (QAction* action : menu->menu()->actions()) {
                if (QString(action->text()).remove(u'&') == text)
                    return action;
            }
        }
        qWarning("no menu item %s", qPrintable(text));
        return nullptr;
    }

    // Triggers the menu item with that text, as a click on it does; false
    // when there is none or it is disabled.
    bool trigger(const QString& text) const
    {
        QAction* action = menuAction(text);
        if (!action || !action->isEnabled())
            return false;
        action->trigger();
        return true;
    }
};

} // namespace bindsmith::testing
