// How long Options > Check script takes on a script of 1 MiB: the check
// alone, and through the window (the editor's bytes as Save would write
// them, the check, the rows), beside the toolkit doing the bare part of the
// same work in the same run: handing out the editor's text as bytes, and
// filling a list with as many rows.
//
//   build/bench/bench/bench_check_script --benchmark_repetitions=3
//   --benchmark_report_aggregates_only=true
#include "byte_view.h"
#include "check_script_window.h"
#include "generator.h"
#include "gui_fixture.h"
#include "script_check.h"
#include "script_fixtures.h"

#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTreeView>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

constexpr qint64 kMiB = 1024 * 1024;

// Standard scripts one after another (each with its empty key boxes), or one
// line the check reports over and over, cut at a line end at or before 1 MiB.
QByteArray scriptOf(bool everyLineReported)
{
    QByteArray unit = "bind foo x\r\n";
    if (!everyLineReported) {
        bindsmith::testing::LineCollector lines;
        bindsmith::generate(bindsmith::testing::MapReader::standard(), lines);
        unit = QByteArray::fromStdString(lines.fileText());
    }
    QByteArray text;
    while (text.size() < kMiB)
        text += unit;
    text.truncate(text.lastIndexOf("\r\n", kMiB - 2) + 2);
    return text;
}

void checkScriptAlone(benchmark::State& state)
{
    const QByteArray script = scriptOf(state.range(0) != 0);
    std::size_t findings = 0;
    for (auto _ : state) {
        const auto found = bindsmith::checkScript(bindsmith::viewOf(script));
        findings = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["findings"] = static_cast<double>(findings);
    state.SetBytesProcessed(state.iterations() * script.size());
}
BENCHMARK(checkScriptAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Texts of any shape, `size` bytes: the kinds that once made the check grow
// with the square of the text, and random bytes.
enum class AnyText { OpenQuotes, OneLongLine, ManySetinfoKeys, RandomBytes, CommentsAndCuts };

std::string anyText(AnyText kind, std::size_t size)
{
    std::string text;
    text.reserve(size + 64);
    std::mt19937 random(3);
    std::size_t line = 0;
    while (text.size() < size) {
        switch (kind) {
        case AnyText::OpenQuotes:
            text += "bind x \"+jump\r\n";
            break;
        case AnyText::OneLongLine:
            text += "echo \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx ";
            break;
        case AnyText::ManySetinfoKeys:
            text += "setinfo k" + std::to_string(++line) + " 1\n";
            break;
        case AnyText::RandomBytes:
            text += static_cast<char>(1 + random() % 255); // no NUL, which ends the text
            break;
        case AnyText::CommentsAndCuts:
            text += "// a; \"b\" name Bob,\xD0\x92 // c\r";
            break;
        }
    }
    text.resize(size);
    return text;
}

// The check on 1 MiB and 4 MiB of each kind of text, beside its floor: the
// same bytes read once (their line feeds counted).
void checkAnyText(benchmark::State& state)
{
    const std::string text = anyText(static_cast<AnyText>(state.range(0)),
                                     static_cast<std::size_t>(state.range(1)) * kMiB);
    for (auto _ : state)
        benchmark::DoNotOptimize(bindsmith::checkScript(text).size());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(checkAnyText)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1, 4}})
    ->ArgNames({"kind", "MiB"})
    ->Unit(benchmark::kMillisecond);

void readSameBytesFloor(benchmark::State& state)
{
    const std::string text = anyText(static_cast<AnyText>(state.range(0)),
                                     static_cast<std::size_t>(state.range(1)) * kMiB);
    for (auto _ : state)
        benchmark::DoNotOptimize(std::ranges::count(text, '\n'));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(readSameBytesFloor)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1, 4}})
    ->ArgNames({"kind", "MiB"})
    ->Unit(benchmark::kMillisecond);

// The main window holding the script as opened from a file, its Check script
// window open.
struct Windows {
    bindsmith::testing::GuiFixture gui;
    QPlainTextEdit* editor = nullptr;

    explicit Windows(const QByteArray& script)
    {
        gui.build();
        editor = gui.find<QPlainTextEdit>(QStringLiteral("memo1"));
        const QString path = gui.path(QStringLiteral("big.cfg"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
            qFatal("cannot write %s", qPrintable(path));
        file.close();
        gui.mainWindow().show();
        gui.mainWindow().openStartingConfig(path);
        gui.mainWindow().CheckScript1Click();
        QCoreApplication::processEvents();
    }
};

// With `edited`, one character is typed into the script's middle before each
// check, outside the timing, so that its bytes are encoded again in part.
void checkScriptThroughTheWindow(benchmark::State& state, bool everyLineReported, bool edited)
{
    Windows windows(scriptOf(everyLineReported));
    bindsmith::TCheckScript& window = windows.gui.windows->checkScript();
    QTextCursor middle(windows.editor->document());
    middle.setPosition(windows.editor->document()->characterCount() / 2);
    for (auto _ : state) {
        if (edited) {
            state.PauseTiming();
            middle.insertText(QStringLiteral(" "));
            state.ResumeTiming();
        }
        window.check();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = window.list().model()->rowCount();
}
BENCHMARK_CAPTURE(checkScriptThroughTheWindow, standardScripts, false, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(checkScriptThroughTheWindow, standardScriptsEdited, false, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(checkScriptThroughTheWindow, everyLineReported, true, false)
    ->Unit(benchmark::kMillisecond);

// The toolkit's floor: the editor's whole text handed out as UTF-8 bytes.
void editorBytesFloor(benchmark::State& state)
{
    Windows windows(scriptOf(false));
    for (auto _ : state)
        benchmark::DoNotOptimize(windows.editor->document()->toRawText().toUtf8());
}
BENCHMARK(editorBytesFloor)->Unit(benchmark::kMillisecond);

// The toolkit's floor for a long list: as many rows of two texts, put into a
// list shown on the screen.
void listRowsFloor(benchmark::State& state)
{
    const QByteArray script = scriptOf(true);
    const auto rows = bindsmith::checkScript(bindsmith::viewOf(script)).size();
    QTreeWidget list;
    list.setColumnCount(2);
    list.setUniformRowHeights(true);
    list.resize(720, 300);
    list.show();
    const QString text = QStringLiteral("The game knows no key \"foo\": it says the key isn't "
                                        "valid and binds nothing.");
    for (auto _ : state) {
        list.clear();
        QList<QTreeWidgetItem*> items;
        items.reserve(static_cast<qsizetype>(rows));
        for (std::size_t row = 0; row < rows; ++row) {
            auto* item = new QTreeWidgetItem;
            item->setText(0, QString::number(row + 1));
            item->setText(1, text);
            items.append(item);
        }
        list.addTopLevelItems(items);
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(listRowsFloor)->Unit(benchmark::kMillisecond);

} // namespace
