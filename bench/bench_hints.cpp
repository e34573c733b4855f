// How long the hints take after one change of a key box: the reading of the
// script's keys alone, and the whole update through the window (the script
// written in memory, played, the marks and tab signs set), with the keyboard
// map open and painted as well. Each change flips a hint on or off.
//
//   build/bench/bench/bench_hints --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include "gui_fixture.h"
#include "script_fixtures.h"
#include "script_keys.h"

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

namespace {

using bindsmith::testing::GuiFixture;
using bindsmith::testing::MapReader;

// The program's windows with every page made, shown, holding the standard
// choices.
void buildShown(GuiFixture& gui)
{
    gui.build();
    gui.mainWindow().show();
    gui.mainWindow().standartt();
}

void readScriptKeysOfTheStandardChoices(benchmark::State& state)
{
    const MapReader controls = MapReader::standard();
    for (auto _ : state)
        benchmark::DoNotOptimize(bindsmith::readScriptKeys(controls));
}
BENCHMARK(readScriptKeysOfTheStandardChoices)->Unit(benchmark::kMicrosecond);

// A clash, a slot key taken and a key the game does not know.
void readScriptKeysWithHints(benchmark::State& state)
{
    MapReader controls = MapReader::standard();
    controls.texts["ComboBox1"] = "e";
    controls.texts["ComboBox23"] = "1";
    controls.texts["ComboBox8"] = "mouse 4";
    for (auto _ : state)
        benchmark::DoNotOptimize(bindsmith::readScriptKeys(controls));
}
BENCHMARK(readScriptKeysWithHints)->Unit(benchmark::kMicrosecond);

// One box holding ten thousand characters, as a paste can leave it.
void readScriptKeysWithALongText(benchmark::State& state)
{
    MapReader controls = MapReader::standard();
    controls.texts["ComboBox17"] = std::string(10000, 'k');
    for (auto _ : state)
        benchmark::DoNotOptimize(bindsmith::readScriptKeys(controls));
}
BENCHMARK(readScriptKeysWithALongText)->Unit(benchmark::kMicrosecond);

// The player types over Forward's key, alternately another action's key and
// its own; with `longTextBeside`, another box holds ten thousand characters,
// which every change reads again.
void oneChangeThroughTheWindow(benchmark::State& state, bool longTextBeside)
{
    GuiFixture gui;
    buildShown(gui);
    if (longTextBeside)
        gui.find<QComboBox>(QStringLiteral("ComboBox17"))->setEditText(QString(10000, u'k'));
    auto* forward = gui.find<QComboBox>(QStringLiteral("ComboBox1"));
    const QString clashing = longTextBeside ? QStringLiteral("q") : QStringLiteral("e");
    bool clash = false;
    for (auto _ : state) {
        clash = !clash;
        forward->setEditText(clash ? clashing : QStringLiteral("w"));
    }
}
BENCHMARK_CAPTURE(oneChangeThroughTheWindow, alone, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(oneChangeThroughTheWindow, besideALongText, true)->Unit(benchmark::kMicrosecond);

// The whole program's windows with the map open; each change is followed by
// the map's new faces, and, when `painted`, by the window and the map painted
// again. `flips` says whether the change turns a hint on and off (a clash
// on Forward) or leaves the hints as they are (another free key for Next
// weapon), as most typing does. Both boxes stand on the page shown.
void oneChangeWithTheMapOpen(benchmark::State& state, bool painted, bool flips,
                             bool mapShown = true)
{
    GuiFixture gui;
    buildShown(gui);
    // The Control page, where the boxes that change stand.
    gui.showPage(QStringLiteral("tab1"));
    if (mapShown)
        gui.windows->keyboardMap().show();
    QCoreApplication::processEvents();
    auto* box
        = gui.find<QComboBox>(flips ? QStringLiteral("ComboBox1") : QStringLiteral("ComboBox14"));
    const QString texts[2][2]
        = {{QStringLiteral("j"), QStringLiteral("k")}, {QStringLiteral("e"), QStringLiteral("w")}};
    bool second = false;
    for (auto _ : state) {
        second = !second;
        box->setEditText(texts[flips ? 1 : 0][second ? 1 : 0]);
        if (painted)
            QCoreApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(oneChangeWithTheMapOpen, flippingAHint, false, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(oneChangeWithTheMapOpen, sameHints, false, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(oneChangeWithTheMapOpen, flippingAHintPainted, true, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(oneChangeWithTheMapOpen, sameHintsPainted, true, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(oneChangeWithTheMapOpen, sameHintsPaintedNoMap, true, false, false)
    ->Unit(benchmark::kMicrosecond);

// The toolkit's floor: the same program, the same change painted, with the
// box no longer telling the main window, so that nothing of the hints runs.
void oneChangePaintedWithoutHints(benchmark::State& state)
{
    GuiFixture gui;
    buildShown(gui);
    // The Control page, where the boxes that change stand.
    gui.showPage(QStringLiteral("tab1"));
    QCoreApplication::processEvents();
    auto* box = gui.find<QComboBox>(QStringLiteral("ComboBox14"));
    QObject::disconnect(box, &QComboBox::editTextChanged, &gui.mainWindow(), nullptr);
    bool second = false;
    for (auto _ : state) {
        second = !second;
        box->setEditText(second ? QStringLiteral("k") : QStringLiteral("j"));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(oneChangePaintedWithoutHints)->Unit(benchmark::kMicrosecond);

} // namespace
