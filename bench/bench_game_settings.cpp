// The Game settings window: opening it the first time (made, shown and
// painted), beside the toolkit's floor of a plain window with as many labelled
// boxes; and the warnings worked out again after one change, alone and
// through the window.
//
//   build/bench/bench/bench_game_settings --benchmark_repetitions=3
//   --benchmark_report_aggregates_only=true
#include "fake_prompts.h"
#include "first_paint.h"
#include "game_setting_warnings.h"
#include "game_settings.h"
#include "game_settings_window.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using bindsmith::GameSettingValues;

void openGameSettingsTheFirstTime(benchmark::State& state)
{
    bindsmith::testing::FakePrompts prompts;
    GameSettingValues values;
    for (auto _ : state) {
        auto window = std::make_unique<bindsmith::TGameSettings>(values, prompts);
        window->show();
        waitForFirstPaint(*window);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(openGameSettingsTheFirstTime)->Unit(benchmark::kMillisecond);

// The toolkit's floor: a window with a label and a box for each setting in a
// scroll area, made, shown and painted.
void openPlainBoxesFloor(benchmark::State& state)
{
    const auto settings = bindsmith::gameSettings();
    for (auto _ : state) {
        auto window = std::make_unique<QWidget>(nullptr, Qt::Window);
        window->resize(760, 620);
        auto* scroll = new QScrollArea(window.get());
        scroll->resize(window->size());
        scroll->setWidgetResizable(true);
        auto* room = new QWidget(scroll);
        auto* form = new QFormLayout(room);
        for (const bindsmith::GameSetting& setting : settings) {
            auto* edit = new QLineEdit(room);
            edit->setText(QString::fromLatin1(setting.startValue));
            form->addRow(new QLabel(QString::fromLatin1(setting.name), room), edit);
        }
        scroll->setWidget(room);
        window->show();
        waitForFirstPaint(*window);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(openPlainBoxesFloor)->Unit(benchmark::kMillisecond);

// fps_max flips above the cap and back, which turns a warning on and off.
void warningsAfterAChange(benchmark::State& state)
{
    GameSettingValues values;
    const std::size_t fpsMax = *bindsmith::gameSettingIndex("fps_max");
    bool above = false;
    for (auto _ : state) {
        above = !above;
        values.setValue(fpsMax, above ? "200" : "100");
        benchmark::DoNotOptimize(bindsmith::gameSettingWarnings(values));
    }
}
BENCHMARK(warningsAfterAChange)->Unit(benchmark::kMicrosecond);

// The same change typed into the window's box: the model, the warnings, the
// signs, tooltips and descriptions of the boxes that change, the preview.
void warningsAfterAChangeThroughTheWindow(benchmark::State& state)
{
    bindsmith::testing::FakePrompts prompts;
    GameSettingValues values;
    bindsmith::TGameSettings window(values, prompts);
    window.show();
    waitForFirstPaint(window);
    QLineEdit* box = window.boxOf("fps_max");
    const QString texts[2] = {QStringLiteral("200"), QStringLiteral("100")};
    bool above = false;
    for (auto _ : state) {
        above = !above;
        box->setText(texts[above ? 0 : 1]);
        Q_EMIT box->textEdited(box->text());
    }
}
BENCHMARK(warningsAfterAChangeThroughTheWindow)->Unit(benchmark::kMicrosecond);

} // namespace
