// How long a whole script takes: the generator alone into a plain line sink,
// and Whrite config through the real window beside the editor's own floor
// (one setPlainText of the same text) and the naive line-by-line append.
//
//   build/dev/bench/bench_generator --benchmark_min_time=1
#include "generator.h"
#include "gui_fixture.h"
#include "look.h"
#include "script_fixtures.h"
#include "script_reader.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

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

// The main window with the standard choices, shown on its Edit page as when
// the player presses Whrite config, so the editor shows.
struct WindowOnEditPage {
    bindsmith::testing::GuiFixture gui;
    bindsmith::testing::FakePrompts& prompts = gui.prompts;

    WindowOnEditPage()
    {
        gui.build();
        gui.mainWindow().show();
        gui.mainWindow().standartt();
        gui.showPage(QStringLiteral("TabSheet1"));
    }

    bindsmith::TForm1& window() const { return gui.mainWindow(); }
    QPushButton& whriteConfig() const { return *gui.find<QPushButton>(QStringLiteral("Button6")); }
};

void whriteConfigThroughTheWindow(benchmark::State& state)
{
    const WindowOnEditPage page;
    QPushButton& button = page.whriteConfig();
    for (auto _ : state) {
        button.click();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(whriteConfigThroughTheWindow)->Unit(benchmark::kMillisecond);

// Options > Read choices from script on the standard script in the editor,
// through the window: parse, then set every control it names. Before each
// reading the key boxes are emptied (outside the timing), so every box really
// changes, as it does for a player. Its bound is twice Whrite config of the
// same script, above.
void readChoicesThroughTheWindow(benchmark::State& state)
{
    WindowOnEditPage page;
    page.whriteConfig().click();
    auto* read = page.window().findChild<QAction*>(QStringLiteral("ReadChoices1"));
    const QList<QComboBox*> boxes = page.window().findChildren<QComboBox*>();
    for (auto _ : state) {
        state.PauseTiming();
        for (QComboBox* box : boxes)
            box->setEditText(QString());
        QCoreApplication::processEvents();
        state.ResumeTiming();
        read->trigger();
        QCoreApplication::processEvents();
        page.prompts.messages.clear();
    }
}
BENCHMARK(readChoicesThroughTheWindow)->Unit(benchmark::kMillisecond);

// A null writer, so that the reading alone is timed.
class DiscardingWriter final : public bindsmith::ControlWriter {
public:
    void setText(std::string_view, std::string_view) override {}
    void setTicked(std::string_view, bool) override {}
};

// The reading alone of a script of the editor's full size: standard scripts
// one after another. It must grow in step with the size.
void readScriptOfSize(benchmark::State& state)
{
    const std::string one = standardScript().toStdString();
    std::string script;
    while (script.size() < std::size_t(state.range(0)))
        script += one;
    DiscardingWriter writer;
    for (auto _ : state)
        benchmark::DoNotOptimize(bindsmith::readScript(script, writer));
    state.SetBytesProcessed(state.iterations() * std::int64_t(script.size()));
}
BENCHMARK(readScriptOfSize)->Arg(1024 * 1024)->Arg(4 * 1024 * 1024)->Unit(benchmark::kMillisecond);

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
