// A key pressed in the "Press a key" window, from the key event to the box's
// new text with the hints and the open keyboard map painted again; and the
// keyboard map's menu of a key, from the click to the menu painted. Each
// beside the toolkit's floor, measured in the same run.
//
//   build/bench/bench/bench_key_capture --benchmark_repetitions=5
//   --benchmark_report_aggregates_only=true
#include "gui_fixture.h"
#include "key_capture_dialog.h"
#include "key_map_view.h"
#include "native_keys.h"
#include "scan_codes.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

using bindsmith::KeyCaptureDialog;
using bindsmith::testing::GuiFixture;

// This system's code for the place of a game key.
quint32 codeOf(std::string_view key)
{
    const auto table = bindsmith::nativeKeyCodes() == bindsmith::NativeKeyCodes::WindowsScanCodes
                           ? bindsmith::windowsScanCodes()
                           : bindsmith::x11KeyCodes();
    for (const bindsmith::ScanCodeKey& entry : table) {
        if (entry.key == key)
            return entry.code;
    }
    return 0;
}

// Every page made, the standard choices, the Control page shown and the
// keyboard map open beside it, all painted once.
void buildShownWithTheMap(GuiFixture& gui)
{
    gui.build();
    gui.mainWindow().show();
    gui.mainWindow().standartt();
    gui.showPage(QStringLiteral("tab1"));
    gui.windows->keyboardMap().show();
    QCoreApplication::processEvents();
}

// Forward takes Use's key and its own in turn, a hint coming and going.
// With `hinted` false the box no longer tells the main window: the floor.
void pressedKeyToThePaintedBox(benchmark::State& state, bool hinted)
{
    GuiFixture gui;
    buildShownWithTheMap(gui);
    auto* forward = gui.find<QComboBox>(QStringLiteral("ComboBox1"));
    if (!hinted)
        QObject::disconnect(forward, &QComboBox::editTextChanged, &gui.mainWindow(), nullptr);
    const quint32 codes[2] = {codeOf("e"), codeOf("w")};
    bool second = false;
    for (auto _ : state) {
        state.PauseTiming();
        QTest::keyClick(forward, Qt::Key_F2);
        auto* capture = gui.mainWindow().findChild<KeyCaptureDialog*>();
        QCoreApplication::processEvents();
        second = !second;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, codes[second ? 1 : 0], 0,
                        0);
        state.ResumeTiming();
        QApplication::sendEvent(capture, &press);
        QCoreApplication::processEvents();
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(pressedKeyToThePaintedBox, withHintsAndMap, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pressedKeyToThePaintedBox, floorWithoutHints, false)
    ->Unit(benchmark::kMicrosecond);

// The map's menu of a key, built from the main window's boxes and painted.
void keyMenuShown(benchmark::State& state)
{
    GuiFixture gui;
    buildShownWithTheMap(gui);
    bindsmith::TKeyboardMap& map = gui.windows->keyboardMap();
    const int key = map.view().indexOf("e");
    for (auto _ : state) {
        map.showKeyMenu(key);
        QCoreApplication::processEvents();
        state.PauseTiming();
        map.keyMenu()->close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(keyMenuShown)->Unit(benchmark::kMicrosecond);

// The floor: a bare menu of as many submenus and items, shown and painted.
void bareMenuShown(benchmark::State& state)
{
    GuiFixture gui;
    buildShownWithTheMap(gui);
    const auto groups = gui.mainWindow().keyActions();
    QWidget& parent = gui.windows->keyboardMap();
    for (auto _ : state) {
        auto* menu = new QMenu(&parent);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(QStringLiteral("Put on e"))->setEnabled(false);
        menu->addSeparator();
        for (const bindsmith::KeyActionGroup& group : groups) {
            QMenu* submenu = menu->addMenu(group.title);
            for (const bindsmith::KeyAction& action : group.actions)
                submenu->addAction(action.caption);
        }
        menu->popup(parent.mapToGlobal(QPoint(10, 10)));
        QCoreApplication::processEvents();
        state.PauseTiming();
        menu->close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(bareMenuShown)->Unit(benchmark::kMicrosecond);

} // namespace
