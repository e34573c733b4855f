// How long Options > Next game start takes over a game folder whose files
// hold 4 MiB in all (the game's config.cfg, a userconfig.cfg running four
// files of 1 MiB each: binds, settings and aliases of a player's scripts),
// beside the floor in the same run: the same files read and cut into
// commands by the console reader alone. And the hints after one change of a
// key box, with the next start read and a key of the box taken by a later
// file.
//
//   build/bench/bench/bench_next_start --benchmark_repetitions=3
//   --benchmark_report_aggregates_only=true
#include "backup_store.h"
#include "config_file.h"
#include "console_script.h"
#include "fake_prompts.h"
#include "gui_fixture.h"
#include "next_start_folder.h"
#include "next_start_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>

#include <benchmark/benchmark.h>

namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr int kBigFiles = 4;

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A player's script of a MiB: binds of the keys, settings, aliases run by
// keys, comments and CR LF line ends.
QByteArray scriptOfAMiB(int seed)
{
    const char* keys[] = {"a", "b", "c", "d", "e", "f", "g", "mouse4", "kp_end", "f11"};
    QByteArray text;
    for (int line = 0; text.size() < kMiB; ++line) {
        const QByteArray n = QByteArray::number(line + seed);
        switch (line % 5) {
        case 0:
            text += "bind \"" + QByteArray(keys[line % 10]) + "\" \"+jump; say go" + n + "\"\r\n";
            break;
        case 1:
            text += "alias buy" + n + " \"buy ak47; buy vesthelm\" // buys\r\n";
            break;
        case 2:
            text += "sensitivity \"2." + n + "\"\r\n";
            break;
        case 3:
            text += "bind " + QByteArray(keys[(line + 3) % 10]) + " buy" + n + "\r\n";
            break;
        default:
            text += "// a comment of the player's; bind x \"quoted\" line " + n + "\r\n";
            break;
        }
    }
    return text;
}

// The game folder, made once for every benchmark of the run.
struct Folder {
    QTemporaryDir root;
    QString mod = root.filePath(QStringLiteral("Half-Life/cstrike/"));
    QStringList files;

    Folder()
    {
        QDir().mkpath(mod);
        QFile game(QStringLiteral(BINDSMITH_TEST_DATA "/game_config.cfg"));
        if (!game.open(QIODevice::ReadOnly))
            qFatal("no game config");
        write(mod + "config.cfg", game.readAll());
        QByteArray userconfig;
        for (int at = 0; at < kBigFiles; ++at) {
            const QString name = QStringLiteral("big%1.cfg").arg(at);
            write(mod + name, scriptOfAMiB(at * 100000));
            userconfig += "exec " + name.toUtf8() + "\r\n";
        }
        write(mod + "userconfig.cfg", userconfig);
        for (const QString& name : QDir(mod).entryList(QDir::Files))
            files << mod + name;
    }
};

Folder& folder()
{
    static Folder made;
    return made;
}

// The floor: each file read and cut into commands by the reader, nothing
// more.
void readerAloneOverTheFiles(benchmark::State& state)
{
    std::int64_t bytes = 0;
    for (auto _ : state) {
        for (const QString& path : folder().files) {
            const bindsmith::ReadResult read = bindsmith::readConfigFile(path);
            bytes += read.bytes.size();
            benchmark::DoNotOptimize(bindsmith::readConsoleCommands(
                {read.bytes.constData(), std::size_t(read.bytes.size())}));
        }
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(readerAloneOverTheFiles)->Unit(benchmark::kMillisecond);

void playNextStartOverTheFolder(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(bindsmith::readNextStart(folder().mod, "bindsmith.cfg"));
}
BENCHMARK(playNextStartOverTheFolder)->Unit(benchmark::kMillisecond);

// The window shown: the folder read, the tables and notes filled, painted.
void windowShownForTheFolder(benchmark::State& state)
{
    QTemporaryDir backups;
    bindsmith::BackupStore store(backups.path());
    bindsmith::testing::FakePrompts prompts;
    bindsmith::TNextStart window(
        store, prompts, [] { return false; }, bindsmith::writeBytes);
    window.setSource([] { return folder().mod; }, [] { return QByteArray("bindsmith.cfg"); });
    for (auto _ : state) {
        window.show();
        window.keys().viewport()->repaint();
        window.hide();
    }
}
BENCHMARK(windowShownForTheFolder)->Unit(benchmark::kMillisecond);

// One change of Forward's box, alternately its own key and another, with the
// next start read from a folder where a later line takes the key.
void oneKeyChangeWithTheNextStartRead(benchmark::State& state)
{
    bindsmith::testing::GuiFixture gui;
    gui.build(QStringLiteral("cstrike"));
    if (!gui.showMainWindow())
        state.SkipWithError("the main window never came up");
    gui.mainWindow().standartt();
    gui.find<QLineEdit>(QStringLiteral("Edit6"))->setText(QStringLiteral("bindsmith"));
    gui.mainWindow().Button6Click();
    gui.mainWindow().Button7Click();
    auto* forward = gui.find<QComboBox>(QStringLiteral("ComboBox1"));
    const QString own = forward->currentText();
    QFile::copy(QStringLiteral(BINDSMITH_TEST_DATA "/game_config.cfg"),
                gui.path(QStringLiteral("cstrike/config.cfg")));
    write(gui.path(QStringLiteral("cstrike/userconfig.cfg")),
          "exec bindsmith.cfg\r\nbind \"" + own.toUtf8() + "\" \"+attack\"\r\n");
    // Painted once, as on the screen: the next start is read from then on.
    gui.mainWindow().repaint();
    QApplication::processEvents();
    gui.mainWindow().reloadNextStart();
    if (forward->toolTip().isEmpty())
        state.SkipWithError("the key is not hinted as taken");
    bool other = false;
    for (auto _ : state) {
        other = !other;
        forward->setEditText(other ? QStringLiteral("i") : own);
    }
}
BENCHMARK(oneKeyChangeWithTheNextStartRead)->Unit(benchmark::kMicrosecond);

} // namespace
