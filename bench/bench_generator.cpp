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
#include <QFile>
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

// Times Options > Read choices from script on the script in the editor. Before
// each reading the key boxes are emptied (outside the timing), so every box
// really changes, as it does for a player.
void timeReadChoices(WindowOnEditPage& page, benchmark::State& state)
{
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

// Options > Read choices from script on the standard script in the editor,
// through the window: parse, then set every control it names. Before each
// reading the key boxes are emptied (outside the timing), so every box really
// changes, as it does for a player. Its bound is twice Whrite config of the
// same script, above.
void readChoicesThroughTheWindow(benchmark::State& state)
{
    WindowOnEditPage page;
    page.whriteConfig().click();
    timeReadChoices(page, state);
}
BENCHMARK(readChoicesThroughTheWindow)->Unit(benchmark::kMillisecond);

// A config of `size` bytes shaped as players' are: the game's own config.cfg,
// then hand-written settings, binds and unbinds with comments (the tests'
// userconfig.cfg, over and over, as a long file of aliases and binds would).
QString realWorldConfig(qsizetype size)
{
    const auto read = [](const char* name) {
        QFile file(QStringLiteral(BINDSMITH_TEST_DATA "/") + QLatin1String(name));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        return file.readAll();
    };
    QByteArray text = read("config.cfg");
    const QByteArray own = read("userconfig.cfg");
    while (text.size() < size)
        text += own;
    return QString::fromUtf8(text);
}

// Options > Read choices from script on a 50 KiB real-world-shaped config in
// the editor, through the window, the key boxes emptied before each reading
// as above. Its bound is twice Whrite config, above.
void readChoicesOfARealWorldConfig(benchmark::State& state)
{
    WindowOnEditPage page;
    page.window()
        .findChild<QPlainTextEdit*>(QStringLiteral("memo1"))
        ->setPlainText(realWorldConfig(50 * 1024));
    timeReadChoices(page, state);
}
BENCHMARK(readChoicesOfARealWorldConfig)->Unit(benchmark::kMillisecond);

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
