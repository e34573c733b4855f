// Run at every game start and the copies of replaced files: ticking with a
// 1 MiB userconfig.cfg beside QSaveFile writing the same bytes, the tick's
// refresh when the main window becomes active again with the file unchanged,
// and the Restore from a backup window's first show with 500 copies kept,
// beside a bare list of the same rows; File > Choose game folder… of a local
// folder to the painted line that names it, beside a label's new text
// painted.
//
//   build/bench/bench/bench_startup
#include "backup_store.h"
#include "first_paint.h"
#include "gui_fixture.h"
#include "restore_window.h"
#include "save_file_floor.h"
#include "startup_config.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

namespace {

constexpr qint64 kMiB = 1024 * 1024;
const QByteArray kScript = QByteArrayLiteral("bindsmith.cfg");

// A userconfig.cfg of `size` bytes: settings and comments, CR LF.
QByteArray userConfigOfSize(qint64 size)
{
    QByteArray file;
    file.reserve(size + 64);
    for (int line = 0; file.size() < size; ++line)
        file += "cl_updaterate 101 // a comment of the player's own, line "
                + QByteArray::number(line) + "\r\n";
    file.truncate(file.lastIndexOf("\r\n", size - 2) + 2);
    return file;
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

const bindsmith::NoCopyQuestion kNever = [](const QString&, const QString&) { return false; };

// A game folder holding the script and a userconfig.cfg, and a store.
struct GameFolder {
    QTemporaryDir root;
    QString game = root.filePath(QStringLiteral("cstrike/"));
    bindsmith::BackupStore backups{root.filePath(QStringLiteral("backups"))};
    bindsmith::StartupConfig config{game, backups};
    QByteArray start;

    explicit GameFolder(qint64 size)
        : start(userConfigOfSize(size))
    {
        QDir().mkpath(game);
        write(game + QStringLiteral("bindsmith.cfg"), "echo script\r\n");
        write(config.filePath(), start);
    }
};

// Ticking, the file set back to its starting bytes before each (outside the
// timing). Kept: the copy of those bytes is kept already, as from the second
// tick of a file on; New: the file differs each time, so each tick keeps a
// copy first.
void tick(benchmark::State& state, bool newCopy)
{
    GameFolder folder(state.range(0));
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QByteArray start = folder.start;
        if (newCopy)
            start.append("// " + QByteArray::number(++round) + "\r\n");
        // On the disk, as a file the player saved long ago is: none of its
        // bytes waits to be written while the tick runs.
        QSaveFile reset(folder.config.filePath());
        if (!reset.open(QIODevice::WriteOnly) || reset.write(start) != start.size()
            || !reset.commit())
            qFatal("cannot set the file back");
        state.ResumeTiming();
        if (folder.config.tick(kScript, kNever).outcome
            != bindsmith::StartupConfig::Change::Outcome::Written)
            state.SkipWithError("the tick wrote nothing");
    }
    state.SetBytesProcessed(state.iterations() * folder.start.size());
}
void tickWithTheCopyKept(benchmark::State& state) { tick(state, false); }
void tickKeepingANewCopy(benchmark::State& state) { tick(state, true); }
BENCHMARK(tickWithTheCopyKept)->Arg(kMiB)->Unit(benchmark::kMillisecond);
BENCHMARK(tickKeepingANewCopy)->Arg(kMiB)->Unit(benchmark::kMillisecond);

// The floor: QSaveFile writing the bytes the tick writes.
void tickSaveFileFloor(benchmark::State& state)
{
    timeSaveFile(state, userConfigOfSize(state.range(0)) + "exec \"bindsmith.cfg\"\r\n");
}
BENCHMARK(tickSaveFileFloor)->Arg(kMiB)->Unit(benchmark::kMillisecond);

// What the main window does when it becomes active again: the tick worked
// out anew, through the window, with a 1 MiB userconfig.cfg that has not
// changed since the last look.
void refreshWhenActiveAgain(benchmark::State& state)
{
    bindsmith::testing::GuiFixture gui;
    gui.build(QStringLiteral("cstrike"));
    write(gui.path(QStringLiteral("cstrike/userconfig.cfg")),
          userConfigOfSize(state.range(0)) + "exec bindsmith.cfg\r\n");
    gui.find<QLineEdit>(QStringLiteral("Edit6"))->setText(QStringLiteral("bindsmith"));
    gui.mainWindow().refreshRunAtStart();
    for (auto _ : state)
        gui.mainWindow().refreshRunAtStart();
}
BENCHMARK(refreshWhenActiveAgain)->Arg(kMiB)->Unit(benchmark::kMicrosecond);

// A store holding `count` copies of as many files, each a script of a few KiB.
struct FullStore {
    QTemporaryDir root;
    bindsmith::BackupStore backups{root.filePath(QStringLiteral("backups"))};
    explicit FullStore(int count)
    {
        const QByteArray text = userConfigOfSize(4 * 1024);
        for (int file = 0; file < count; ++file) {
            const QString path = root.filePath(QStringLiteral("game%1/config.cfg").arg(file % 10));
            QDir().mkpath(QFileInfo(path).absolutePath());
            write(path, text + QByteArray::number(file));
            if (backups.keep(path))
                qFatal("no copy kept");
        }
    }
};

void restoreWindowFirstShow(benchmark::State& state)
{
    FullStore store(static_cast<int>(state.range(0)));
    bindsmith::testing::FakePrompts prompts;
    for (auto _ : state) {
        auto window = std::make_unique<bindsmith::TRestoreBackup>(store.backups, prompts);
        window->show();
        waitForFirstPaint(*window);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(restoreWindowFirstShow)->Arg(500)->Unit(benchmark::kMillisecond);

// The toolkit's floor: a window with a list of as many rows of the same
// kind of texts and a text view, made, shown and painted.
void restoreWindowFloor(benchmark::State& state)
{
    const auto rows = static_cast<int>(state.range(0));
    const QString text = QString::fromLatin1(userConfigOfSize(4 * 1024));
    for (auto _ : state) {
        auto window = std::make_unique<QWidget>(nullptr, Qt::Window);
        window->resize(760, 520);
        auto* layout = new QVBoxLayout(window.get());
        auto* list = new QTreeWidget(window.get());
        list->setColumnCount(4);
        QList<QTreeWidgetItem*> items;
        for (int row = 0; row < rows; ++row)
            items.append(new QTreeWidgetItem(
                {QStringLiteral("config.cfg"), QStringLiteral("/home/player/game%1").arg(row % 10),
                 QStringLiteral("02/01/2027 03:30"), QStringLiteral("4 KiB")}));
        list->addTopLevelItems(items);
        auto* view = new QPlainTextEdit(window.get());
        view->setPlainText(text);
        layout->addWidget(list);
        layout->addWidget(view);
        window->show();
        waitForFirstPaint(*window);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(restoreWindowFloor)->Arg(500)->Unit(benchmark::kMillisecond);

// Two games installed by hand, each a top folder with its cstrike.
QStringList installTwoGames(const bindsmith::testing::GuiFixture& gui)
{
    QStringList tops;
    for (const QString& top : {QStringLiteral("Games/CS one"), QStringLiteral("Games/CS two")}) {
        QDir().mkpath(gui.path(top + QStringLiteral("/cstrike")));
        write(gui.path(top + QStringLiteral("/cstrike/liblist.gam")), "game \"Counter-Strike\"\n");
        tops.append(gui.path(top));
    }
    return tops;
}

// File > Choose game folder…, the two games in turn, from the menu item to
// the line that names the new folder painted: the folder looked at, kept in
// the settings, Run at every game start worked out again, the line set.
void chooseGameFolderToTheLine(benchmark::State& state)
{
    bindsmith::testing::GuiFixture gui;
    gui.build(QStringLiteral("cstrike"));
    const QStringList tops = installTwoGames(gui);
    gui.find<QLineEdit>(QStringLiteral("Edit6"))->setText(QStringLiteral("bindsmith"));
    if (!gui.showMainWindow())
        qFatal("the main window never showed");
    auto* line = gui.find<QLabel>(QStringLiteral("GameFolderLine"));
    QAction* item = gui.menuAction(QStringLiteral("Choose game folder…"));
    int turn = 0;
    for (auto _ : state) {
        const QString& top = tops.at(++turn % 2);
        gui.prompts.gameFolders.emplace_back(top);
        item->trigger();
        line->repaint();
        if (!line->toolTip().contains(QDir::toNativeSeparators(top)))
            state.SkipWithError("the line does not name the folder");
    }
}
BENCHMARK(chooseGameFolderToTheLine)->Unit(benchmark::kMillisecond);

// The toolkit's floor: a label in a window given the same line's text and
// painted.
void gameFolderLineFloor(benchmark::State& state)
{
    QWidget window;
    window.resize(901, 535);
    auto* line = new QLabel(&window);
    line->setGeometry(16, 489, 869, 20);
    window.show();
    waitForFirstPaint(window);
    int turn = 0;
    for (auto _ : state) {
        line->setText(QStringLiteral("Game folder: /tmp/Games/CS %1/cstrike").arg(++turn % 2));
        line->repaint();
    }
}
BENCHMARK(gameFolderLineFloor)->Unit(benchmark::kMillisecond);

} // namespace
