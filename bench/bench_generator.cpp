// How long a whole script takes: the generator alone into a plain line sink,
// and Whrite config through the real window beside the editor's own floor
// (one setPlainText of the same text) and the naive line-by-line append.
//
//   build/dev/bench/bench_generator --benchmark_min_time=1
#include "fake_prompts.h"
#include "form1.h"
#include "generator.h"
#include "look.h"
#include "script_fixtures.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using bindsmith::testing::MapReader;

// Keeps only the byte count, so the figure is the generator's own work.
class CountingSink final : public bindsmith::LineSink {
public:
    std::size_t bytes = 0;
    void clear() override { bytes = 0; }
    void appendLine(std::string_view line) override { bytes += line.size() + 1; }
};

void generateIntoPlainSink(benchmark::State& state)
{
    const MapReader reader = MapReader::standard();
    CountingSink sink;
    for (auto _ : state) {
        bindsmith::generate(reader, sink);
        benchmark::DoNotOptimize(sink.bytes);
    }
}
BENCHMARK(generateIntoPlainSink);

QString standardScript()
{
    bindsmith::testing::LineCollector lines;
    bindsmith::generate(MapReader::standard(), lines);
    QString text;
    for (const std::string& line : lines.lines)
        text += QString::fromStdString(line) + '\n';
    return text;
}

void whriteConfigThroughTheWindow(benchmark::State& state)
{
    bindsmith::testing::FakePrompts prompts;
    QTemporaryDir folder;
    bindsmith::TForm1 window({prompts, folder.path() + '/'});
    window.show();
    window.standartt();
    // The player presses Whrite config on the Edit page, so the editor shows.
    window.findChild<QTabWidget*>(QStringLiteral("tab"))->setCurrentIndex(4);
    auto* button = window.findChild<QPushButton*>(QStringLiteral("Button6"));
    for (auto _ : state) {
        button->click();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(whriteConfigThroughTheWindow)->Unit(benchmark::kMillisecond);

void editorSetPlainTextFloor(benchmark::State& state)
{
    const QString text = standardScript();
    QPlainTextEdit editor;
    editor.setFont(bindsmith::fontFor(bindsmith::FontRole::Editor)); // as the window's editor
    editor.setLineWrapMode(QPlainTextEdit::NoWrap);
    editor.resize(689, 361);
    editor.show();
    for (auto _ : state) {
        editor.setPlainText(text);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(editorSetPlainTextFloor)->Unit(benchmark::kMillisecond);

void editorAppendLineByLine(benchmark::State& state)
{
    const QStringList lines = standardScript().split('\n');
    QPlainTextEdit editor;
    editor.resize(689, 361);
    editor.show();
    for (auto _ : state) {
        editor.clear();
        for (const QString& line : lines)
            editor.appendPlainText(line);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(editorAppendLineByLine)->Unit(benchmark::kMillisecond);

} // namespace
